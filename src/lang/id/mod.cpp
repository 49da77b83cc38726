#include "lang/id/mod.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/latin_tokens.hpp"
#include "core/other_scripts.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/rules.hpp"
#include "lang/id/syllable.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id {

namespace {

namespace uni = util::unicode;

// Dictionary section of Indonesian words and their phones.
constexpr std::uint32_t kIndonesianSection = 5;

bool is_sentence_mark(char c) { return c == '!' || c == ',' || c == '.' || c == '?'; }

// What a word keeps: letters, numbers, and the apostrophe and hyphen within
// it. Not the regex \w, which takes marks and "_" but no apostrophe.
bool kept_in_word(char32_t c) { return c == '\'' || c == '-' || uni::is_alnum(c); }

// Calls `take` with each piece of `text` between runs of white space, in
// order.
template <typename F>
void for_each_between_white_space(std::string_view text, F&& take) {
  std::size_t pos = 0;
  std::size_t start = 0;
  for (std::size_t step = 0; pos < text.size(); ++step) {
    util::cancellation_point(step);
    const std::size_t before = pos;
    if (uni::is_white_space(uni::decode_next(text, pos))) {
      if (before > start) take(text.substr(start, before - start));
      start = pos;
    }
  }
  if (text.size() > start) take(text.substr(start));
}

// The pieces of `text` between runs of white space, in order.
std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> out;
  for_each_between_white_space(text, [&out](std::string_view piece) { out.push_back(piece); });
  return out;
}

std::string syllables_of(std::span<const std::string_view> phones) {
  std::string out;
  syllable::append_syllables(out, phones);
  return out;
}

std::string syllables_of(std::span<const std::uint8_t> phone_ids) {
  std::string out;
  syllable::append_syllables(out, phone_ids);
  return out;
}

bool marked_english(const core::dict::PhonemeDict& dict, std::string_view word) {
  const auto merged = dict.lookup_merged(word);
  if (merged && merged->starts_with("<en>")) return true;
  return dict.lookup_common(word).has_value();
}

bool in_section(const core::dict::PhonemeDict& dict, std::string_view word) {
  return dict.lookup_section(kIndonesianSection, word).has_value();
}

// The phones of the Indonesian letter names, each "e" a full /e/ where the
// letter rules would read a schwa: "D" is "de", never "də".
constexpr std::pair<char, std::string_view> kLetterNamePhones[] = {
    {'a', "a"},     {'b', "b e"}, {'c', "t͡ʃ e"}, {'d', "d e"},   {'e', "e"},   {'f', "e f"}, {'g', "ɡ e"},
    {'h', "h a"},   {'i', "i"},   {'j', "d͡ʒ e"}, {'k', "k a"},   {'l', "e l"}, {'m', "e m"}, {'n', "e n"},
    {'o', "o"},     {'p', "p e"}, {'q', "k i"},   {'r', "e r"},   {'s', "e s"}, {'t', "t e"}, {'u', "u"},
    {'v', "v e"},   {'w', "w e"}, {'x', "e k s"}, {'y', "j e"},   {'z', "z e t"},
};

std::string_view letter_name_phones(char letter) {
  for (const auto& [c, phones] : kLetterNamePhones)
    if (c == letter) return phones;
  return {};
}

// The phones of a word that is the name of a consonant, as the normalizer
// writes a spelled acronym ("de pe er", "ka"); empty for any other word.
// The names of the vowels are words of their own ("a", "e").
std::string_view named_letter(std::string_view word) {
  if (word.size() < 2 || word.size() > 3) return {};
  const auto& names = resources::ID_LETTER_NAMES();
  for (const auto& [c, phones] : kLetterNamePhones)
    if (const auto it = names.find(char32_t(c)); it != names.end() && it->second == word) return phones;
  return {};
}

// One to six capitals: a token that may be an acronym, or a letter said by
// its name ("Vitamin C", "Blok B").
bool is_capitals(std::string_view kept) { return kept.size() <= 6 && core::latin_tokens::is_capitals(kept); }

// Two to six letters with no vowel ("bmkg", "cs", "mp", "SpPD"): no
// Indonesian word, so letters to spell. "y" counts as a vowel, for the
// English words that carry their syllable with it ("gym").
bool has_no_vowel(std::string_view word) {
  return word.size() >= 2 && word.size() <= 6 && std::all_of(word.begin(), word.end(), [](char c) {
           return util::is_ascii_lower(c) && c != 'a' && c != 'e' && c != 'i' && c != 'o' && c != 'u' && c != 'y';
         });
}

// Sounds written with letters ("hmm", "hm", "sst", "psst", "zzz", "wkwk",
// "ckck") are said as written, not spelled: a doubled last letter, a hum
// or hush, or two letters written over and over.
bool is_interjection(std::string_view word) {
  if (word[word.size() - 1] == word[word.size() - 2]) return true;
  const std::string_view start = word.substr(0, 2);
  if ((start == "hm" || start == "ps" || start == "ss" || start == "sh") &&
      word.find_first_not_of("hmpst") == std::string_view::npos)
    return true;
  if (word.size() < 4) return false;
  for (std::size_t i = 2; i < word.size(); ++i)
    if (word[i] != word[i - 2]) return false;
  return true;
}

// The Indonesian letter names of `word`, each a syllable of its own.
std::string spelled(std::string_view word) {
  std::string out;
  for (const char c : word) {
    const std::string_view phones = letter_name_phones(util::ascii_lower(c));
    if (phones.empty()) continue;
    if (!out.empty()) out += ' ';
    out += syllables_of(split_white_space(phones));
  }
  return out;
}

// `kept` is the token's word characters as written, `word` them lower-cased.
// A word in lower or mixed case with no vowel is spelled unless the
// dictionary holds it. A short acronym that is no Indonesian word ("HP",
// "DM", "ATM") is spelled even when English has the word ("IT"); a longer
// one is spelled where no Indonesian syllables can carry it ("NPWP"). A
// letter name the normalizer wrote is read as that name.
std::string read_word(std::string_view kept, std::string_view word, const core::dict::PhonemeDict& dict,
                      const EnglishReader& english) {
  namespace latin = core::latin_tokens;
  if (const std::string_view phones = named_letter(word); !phones.empty()) {
    return syllables_of(split_white_space(phones));
  }
  if (const auto value = dict.lookup_section(kIndonesianSection, word)) {
    return syllables_of(split_white_space(*value));
  }
  const latin::WordTest own = [&dict](std::string_view w) { return in_section(dict, w); };
  if (latin::is_capitals(kept) &&
      latin::read_capitals(kept, resources::ID_LATIN_WORDS, own) == latin::Reading::kSpelled) {
    return spelled(word);
  }
  if (const std::vector<std::string_view> parts = latin::compound_parts(kept); !parts.empty()) {
    const latin::WordTest en = [&dict](std::string_view w) { return marked_english(dict, w); };
    if (latin::english_compound(parts, own, en)) return english(word);
    // An acronym or a letter in a compound of no English ("e-KTP") keeps
    // its own reading beside the rest.
    if (std::ranges::any_of(parts, [](std::string_view p) { return p.size() == 1 || latin::is_capitals(p); })) {
      std::string out;
      for (const std::string_view part : parts) {
        if (!out.empty()) out += ' ';
        out += part.size() == 1 ? spelled(part) : read_word(part, util::unicode::to_lower(part), dict, english);
      }
      return out;
    }
  }
  if (!is_capitals(kept)) {
    if (marked_english(dict, word)) return english(word);
    if (has_no_vowel(word) && !is_interjection(word)) return spelled(word);
    return syllables_of(rules::phone_ids(word));
  }
  const rules::PhoneIds phones = rules::phone_ids(word);
  if (!syllable::splits_into_syllables(phones)) return spelled(word);
  if (marked_english(dict, word)) return english(word);
  return syllables_of(phones);
}

}  // namespace

void attach(std::vector<std::string>& pieces, std::string_view marks) {
  if (pieces.empty()) {
    pieces.emplace_back(marks);
  } else {
    pieces.back() += marks;
  }
}

std::string phonemize_normalized(std::string_view normalized, const core::dict::PhonemeDict& dict,
                                 const EnglishReader& english) {
  // The readings go straight into the result, joined as join_blank joins
  // them, the marks after a word glued to its reading: no list of the
  // pieces of a long text stands beside it.
  std::string out;
  bool any = false;
  std::string kept;
  const auto read_token = [&](std::string_view token) {
    util::cancellation_point();
    kept.clear();
    for (std::size_t pos = 0; pos < token.size();) {
      const std::size_t at = pos;
      if (kept_in_word(uni::decode_next(token, pos))) kept.append(token.substr(at, pos - at));
    }
    // Marks are ASCII, so a byte scan from the end cannot land inside a
    // multi-byte character.
    std::size_t marks_start = token.size();
    while (marks_start > 0 && is_sentence_mark(token[marks_start - 1])) --marks_start;
    const std::string_view marks = token.substr(marks_start);

    const std::string word = uni::to_lower(kept);
    if (!word.empty()) {
      if (any) out += ' ';
      out += read_word(kept, word, dict, english);
      any = true;
    }
    if (!marks.empty()) {
      out += marks;
      any = true;
    }
  };
  for_each_between_white_space(normalized, read_token);
  return out;
}

std::string Indonesian::phonemize_with(std::string_view text, const core::dict::PhonemeDict& dict,
                                       const EnglishReader& english) const {
  return core::other_scripts::read_around(text, {}, [&](std::string_view piece) {
    return phonemize_normalized(normalizer::normalize(piece), dict, english);
  });
}

}  // namespace lang::id
