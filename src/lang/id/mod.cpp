#include "lang/id/mod.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "lang/id/normalizer.hpp"
#include "lang/id/readers.hpp"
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

std::string join_blank(const std::vector<std::string>& parts) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += ' ';
    out += parts[i];
  }
  return out;
}

std::string syllables_of(std::span<const std::string_view> phones) {
  std::string out;
  syllable::append_syllables(out, phones);
  return out;
}

bool marked_english(const core::dict::PhonemeDict& dict, std::string_view word) {
  const auto merged = dict.lookup_merged(word);
  if (merged && merged->starts_with("<en>")) return true;
  return dict.lookup_common(word).has_value();
}

// A hyphenated word that section 5 lacks, every part of it marked English
// and none an Indonesian word ("check-in", "check-out"; not "main-main",
// whose part section 5 holds). The English reader reads its parts.
bool english_compound(const core::dict::PhonemeDict& dict, std::string_view word) {
  if (word.find('-') == std::string_view::npos) return false;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(word.find('-', start), word.size());
    const std::string_view part = word.substr(start, end - start);
    if (part.empty() || dict.lookup_section(kIndonesianSection, part) || !marked_english(dict, part)) return false;
    if (end == word.size()) return true;
    start = end + 1;
  }
}

// One to six capitals: a token that may be an acronym, or a letter said by
// its name ("Vitamin C", "Blok B").
bool is_capitals(std::string_view kept) {
  return !kept.empty() && kept.size() <= 6 &&
         std::all_of(kept.begin(), kept.end(), util::is_ascii_upper<char>);
}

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

// The Indonesian letter names of `word`, each read as an Indonesian word:
// from section 5 or by the rules, never by the English reader ("be" and
// "a" are English words too).
std::string spelled(std::string_view word, const core::dict::PhonemeDict& dict) {
  const std::string names = normalizer::spell_latin(word);
  std::vector<std::string> readings;
  for (const std::string_view name : split_white_space(names)) {
    const auto value = dict.lookup_section(kIndonesianSection, name);
    readings.push_back(value ? syllables_of(split_white_space(*value)) : syllables_of(rules::phones_of(name)));
  }
  return join_blank(readings);
}

// `kept` is the token's word characters as written, `word` them lower-cased.
// A word in lower or mixed case with no vowel is spelled unless the
// dictionary holds it. An acronym that section 5 lacks and that no Indonesian syllables can
// carry ("NPWP", "OJK", "HP", a lone "C") is spelled, even when the
// dictionary marks it English.
std::string read_word(std::string_view kept, std::string_view word, const core::dict::PhonemeDict& dict,
                      const EnglishReader& english) {
  if (const auto value = dict.lookup_section(kIndonesianSection, word)) {
    return syllables_of(split_white_space(*value));
  }
  if (!is_capitals(kept)) {
    if (marked_english(dict, word) || english_compound(dict, word)) return english(word);
    if (has_no_vowel(word) && !is_interjection(word)) return spelled(word, dict);
    return syllables_of(rules::phones_of(word));
  }
  const std::vector<std::string_view> phones = rules::phones_of(word);
  if (!syllable::splits_into_syllables(phones)) return spelled(word, dict);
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
  return phonemize_normalized(normalizer::normalize(text), dict, english);
}

}  // namespace lang::id
