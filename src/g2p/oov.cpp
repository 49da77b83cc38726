// Words neither dictionary table holds: the lowest-cost split into pieces
// the dictionary knows (short unknown pieces spelled at a high cost), and
// the letter-by-letter reading.
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "g2p/mod.hpp"
#include "g2p/reading.hpp"
#include "g2p/syllables.hpp"
#include "lang/en/top_words.hpp"
#include "util/cancel.hpp"
#include "util/unicode.hpp"

namespace g2p {
namespace {

// "aeiouy" and the 66 marked Vietnamese vowels.
constexpr std::u32string_view kVowels =
    U"aeiouyàáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵ";
static_assert(kVowels.size() == 72);

// Unknown pieces longer than this are never spelled.
constexpr std::size_t kMaxSpelled = 3;

enum : std::uint8_t { kVowel = 1, kConsonant = 2 };

// Whether a character, in its lower-case form, is a vowel, a consonant
// (any other alphabetic character) or neither.
std::uint8_t letter_class(char32_t c) {
  char32_t lower = c;
  if (c < 0x80) {
    if (c >= 'A' && c <= 'Z') lower = c - 'A' + 'a';
  } else {
    const std::string mapped = util::unicode::to_lower(c);
    std::size_t pos = 0;
    lower = util::unicode::decode_next(mapped, pos);
  }
  if (kVowels.find(lower) != std::u32string_view::npos) return kVowel;
  return util::unicode::is_alphabetic(lower) ? kConsonant : 0;
}

std::size_t count_of(std::string_view s, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + what.size())) ++n;
  return n;
}

// A dictionary piece costs 1 unless its reading has too many stress marks
// for its length.
std::uint64_t dictionary_cost(std::string_view reading, std::size_t len) {
  const std::size_t primary = count_of(reading, "\u02C8");
  const bool too_many = len < 5 ? primary + count_of(reading, "\u02CC") >= 2 : primary >= 2;
  return too_many ? len + 4 : 1;
}

// Which reading of a common-table entry a word of language `lang` takes:
// the English one for English when it has one, else the Vietnamese one when
// it has one, else the English one. Emptiness is judged before cleaning.
bool takes_english(const std::pair<std::string, std::string>& values, std::string_view lang) {
  return (lang == "en" && !values.second.empty()) || values.first.empty();
}

}  // namespace

std::size_t G2PEngine::longest_key_chars() const {
  return longest_key_.get_or_init([this] {
    return dict_.longest_table_key_chars().value_or(std::numeric_limits<std::size_t>::max());
  });
}

std::optional<std::string> G2PEngine::piece_reading(std::string_view piece, std::string_view lang) const {
  const std::string key = util::unicode::to_lower(piece);
  if (std::optional<std::string> value = cached_lookup_merged(key)) {
    clean_reading(*value);
    return value;
  }
  const auto values = cached_lookup_common(key);
  if (!values) return std::nullopt;
  if (takes_english(*values, lang)) return cleaned(values->second);
  return std::string(trim_white_space(values->first));
}

std::string G2PEngine::char_reading(char32_t c, std::string_view lang) const {
  std::string key = util::unicode::to_lower(c);
  if (std::optional<std::string> value = cached_lookup_merged(key)) {
    clean_reading(*value);
    return std::move(*value);
  }
  if (const auto values = cached_lookup_common(key)) {
    return cleaned(takes_english(*values, lang) ? values->second : values->first);
  }
  return key;
}

std::string G2PEngine::char_fallback(std::string_view word, std::string_view lang) const {
  std::string out;
  for (std::size_t pos = 0, step = 0; pos < word.size(); ++step) {
    util::cancellation_point(step);
    out += char_reading(util::unicode::decode_next(word, pos), lang);
  }
  return out;
}

std::optional<std::string> G2PEngine::syllable_entry(std::string_view written) const {
  std::string reading;
  if (const auto merged = dict_.lookup_merged(written)) {
    if (merged->find("<en>") != std::string_view::npos) return std::nullopt;
    reading = trim_white_space(*merged);
  } else if (const auto common = dict_.lookup_common(written)) {
    reading = trim_white_space(common->first);
  }
  // A reading of more than one syllable says nothing of the parts.
  if (reading.empty() || std::any_of(reading.begin(), reading.end(), [](char c) { return c == ' '; })) {
    return std::nullopt;
  }
  return reading;
}

const SyllableAnalogy& G2PEngine::analogy() const {
  return analogy_.get_or_init(
      [this] { return SyllableAnalogy([this](std::string_view written) { return syllable_entry(written); }); });
}

std::optional<std::string> G2PEngine::syllable_reading(std::string_view word, std::string_view key,
                                                      bool vietnamese_letter) const {
  if (!vietnamese_letter) {
    const auto is_letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const bool letters = std::all_of(word.begin(), word.end(), [&](char c) { return is_letter(c) || c == '\''; });
    const bool capitals = std::none_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (!letters || capitals || word.size() < 2) return std::nullopt;
  }
  // «H'Mông», «K'Bang», «R'Lấp»: consonants set before a syllable with an
  // apostrophe, each read as the onset it is alone, then the syllable as
  // the dictionary holds it or by analogy.
  std::string_view written = key;
  std::optional<std::string> before;
  if (const std::size_t at = key.find('\''); at != std::string_view::npos) {
    written = key.substr(at + 1);
    before = analogy().consonants_reading(key.substr(0, at));
    if (!before) return std::nullopt;
  }
  const std::optional<syllables::Syllable> syllable = syllables::parse(written);
  if (!syllable) return std::nullopt;
  std::optional<std::string> reading;
  if (before) reading = syllable_entry(written);
  if (!reading) {
    if (!vietnamese_letter && (!syllables::spelled_right(*syllable) || !analogy().knows_parts(*syllable))) {
      return std::nullopt;
    }
    reading = analogy().reading(*syllable);
  }
  if (!reading || !before) return reading;
  return *before + *reading;
}

std::optional<std::string> G2PEngine::segment_oov(std::string_view word, std::string_view lang) const {
  // A long word is a long text in one piece, so what is kept per character
  // is small: its letter class and one entry of the search. Byte offsets
  // and readings are worked out again for the pieces of the path only.
  std::vector<std::uint8_t> classes;
  for (std::size_t pos = 0; pos < word.size();) classes.push_back(letter_class(util::unicode::decode_next(word, pos)));
  const std::size_t n = classes.size();
  // Counts and piece lengths are kept in 32 bits.
  if (n >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;

  // A piece longer than every key has no reading, and unless it is short
  // enough to spell it gives no candidate: such pieces are never formed,
  // which keeps the search at O(n * longest key).
  const std::size_t max_piece = std::max(kMaxSpelled, longest_key_chars());

  // The spelled reading of the characters [first, first + count) that
  // start at byte `at`, each character asked once per call while the
  // search passes it: a spelled piece starts at the current character.
  struct Spelled {
    std::size_t index = SIZE_MAX;
    std::string reading;
  };
  std::array<Spelled, kMaxSpelled> ring;
  const auto spell = [&](std::size_t first, std::size_t count, std::size_t at, bool remember) {
    std::string out;
    for (std::size_t k = first; k < first + count; ++k) {
      const char32_t c = util::unicode::decode_next(word, at);
      if (!remember) {
        out += char_reading(c, lang);
        continue;
      }
      Spelled& slot = ring[k % kMaxSpelled];
      if (slot.index != k) slot = {k, char_reading(c, lang)};
      out += slot.reading;
    }
    return out;
  };
  // The reading of the piece [i, j) (at bytes [from, to)) and its cost, or
  // nothing when it is no candidate. `with_vowel_and_consonant`: the piece
  // holds both, so the dictionary is asked.
  const auto candidate = [&](std::size_t i, std::size_t j, std::size_t from, std::size_t to,
                             bool with_vowel_and_consonant, bool remember)
      -> std::optional<std::pair<std::string, std::uint64_t>> {
    const std::size_t len = j - i;
    if (with_vowel_and_consonant) {
      if (std::optional<std::string> reading = piece_reading(word.substr(from, to - from), lang)) {
        const std::uint64_t cost = dictionary_cost(*reading, len);
        return std::pair{std::move(*reading), cost};
      }
    }
    if (len > kMaxSpelled) return std::nullopt;
    std::string reading = spell(i, len, from, remember);
    if (trim_white_space(reading).empty()) return std::nullopt;
    return std::pair{std::move(reading), std::uint64_t{len + 4}};
  };

  // Entry k holds the best path over the first k characters as its cost,
  // its count of pieces in EN_TOP_WORDS and the length of its last piece.
  // A path is its predecessors' path plus its last piece; entries before
  // the current start never change again, so the chain of lengths is the
  // path itself.
  constexpr std::uint64_t kUnreached = std::numeric_limits<std::uint64_t>::max();
  struct Entry {
    std::uint64_t cost = kUnreached;
    std::uint32_t top_hits = 0;
    std::uint32_t length = 0;
  };
  std::vector<Entry> best(n + 1);
  best[0].cost = 0;
  const auto from_of = [&best](std::size_t k) { return k - best[k].length; };

  // Whether the path ending with piece [i, j) beats the one at entry j on
  // piece lengths (mod 256), compared from the last piece backwards; at the
  // first difference the longer piece wins, else the path with fewer
  // pieces, else the one already there. Starts ascend, so the lengths of
  // the last pieces differ and this ends at once unless a piece reaches
  // 256 characters.
  const auto longer_tail = [&](std::size_t i, std::size_t j) {
    std::size_t cand_end = j, cand_from = i;
    std::size_t kept_end = j, kept_from = from_of(j);
    for (;;) {
      const auto cand_len = static_cast<std::uint8_t>(cand_end - cand_from);
      const auto kept_len = static_cast<std::uint8_t>(kept_end - kept_from);
      if (cand_len != kept_len) return cand_len > kept_len;
      if (cand_from == kept_from) return false;  // the same path from here on
      if (cand_from == 0 || kept_from == 0) return cand_from == 0;
      cand_end = cand_from;
      cand_from = from_of(cand_from);
      kept_end = kept_from;
      kept_from = from_of(kept_from);
    }
  };

  for (std::size_t i = 0, at = 0; i < n; ++i, util::unicode::decode_next(word, at)) {
    util::cancellation_point(i);
    if (best[i].cost == kUnreached) continue;
    const std::size_t last = max_piece < n - i ? i + max_piece : n;
    bool vowel = false, consonant = false;
    for (std::size_t j = i + 1, to = at; j <= last; ++j) {
      util::unicode::decode_next(word, to);
      vowel = vowel || (classes[j - 1] & kVowel) != 0;
      consonant = consonant || (classes[j - 1] & kConsonant) != 0;
      if (j - i > kMaxSpelled && !(vowel && consonant)) continue;
      auto found = candidate(i, j, at, to, vowel && consonant, true);
      if (!found) continue;
      const std::uint64_t cand_cost = best[i].cost + found->second;
      const std::string_view piece = word.substr(at, to - at);
      const std::uint64_t cand_hits = best[i].top_hits + (lang::en::top_words::contains(piece) ? 1 : 0);
      Entry& target = best[j];
      const bool wins = target.cost == kUnreached || cand_cost < target.cost ||
                        (cand_cost == target.cost &&
                         (cand_hits > target.top_hits || (cand_hits == target.top_hits && longer_tail(i, j))));
      if (wins) target = {cand_cost, static_cast<std::uint32_t>(cand_hits), static_cast<std::uint32_t>(j - i)};
    }
  }

  if (best[n].cost == kUnreached) return std::nullopt;
  // Turn the chain around: entry k then holds the length of the piece that
  // starts at k.
  std::uint32_t next = 0;
  for (std::size_t k = n; k > 0;) {
    const std::size_t from = from_of(k);
    best[k].length = next;
    next = static_cast<std::uint32_t>(k - from);
    k = from;
  }
  best[0].length = next;
  std::string out;
  for (std::size_t k = 0, at = 0; k < n;) {
    const std::size_t j = k + best[k].length;
    std::size_t to = at;
    bool vowel = false, consonant = false;
    for (std::size_t c = k; c < j; ++c) {
      util::unicode::decode_next(word, to);
      vowel = vowel || (classes[c] & kVowel) != 0;
      consonant = consonant || (classes[c] & kConsonant) != 0;
    }
    const auto found = candidate(k, j, at, to, vowel && consonant, false);
    if (!found) return std::nullopt;  // the same piece, asked again: never
    if (k > 0) out += ' ';
    out += found->first;
    k = j;
    at = to;
  }
  return out;
}

}  // namespace g2p
