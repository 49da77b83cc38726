// Words neither dictionary table holds: the lowest-cost split into pieces
// the dictionary knows (short unknown pieces spelled at a high cost), and
// the letter-by-letter reading.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "g2p/mod.hpp"
#include "g2p/reading.hpp"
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

std::optional<std::string> G2PEngine::segment_oov(std::string_view word, std::string_view lang) const {
  // Character boundaries (bytes) and running counts of vowels and consonants.
  std::vector<std::size_t> bound{0};
  std::vector<char32_t> chars;
  std::vector<std::uint32_t> vowels{0};
  std::vector<std::uint32_t> consonants{0};
  for (std::size_t pos = 0; pos < word.size();) {
    const char32_t c = util::unicode::decode_next(word, pos);
    const std::uint8_t cls = letter_class(c);
    chars.push_back(c);
    bound.push_back(pos);
    vowels.push_back(vowels.back() + ((cls & kVowel) != 0));
    consonants.push_back(consonants.back() + ((cls & kConsonant) != 0));
  }
  const std::size_t n = chars.size();

  // A piece longer than every key has no reading, and unless it is short
  // enough to spell it gives no candidate: such pieces are never formed,
  // which keeps the search at O(n * longest key).
  const std::size_t max_piece = std::max(kMaxSpelled, longest_key_chars());

  // Each character's spelled reading, asked once per call.
  std::vector<std::optional<std::string>> spelled(n);
  const auto spelled_char = [&](std::size_t k) -> const std::string& {
    if (!spelled[k]) spelled[k] = char_reading(chars[k], lang);
    return *spelled[k];
  };

  // Entry k holds the best path over the first k characters as its cost,
  // its count of pieces in EN_TOP_WORDS, where its last piece starts and
  // that piece's reading. A path is its predecessors' path plus its last
  // piece; entries before the current start never change again, so the
  // chain of `from` links is the path itself.
  struct Entry {
    bool reached = false;
    std::uint64_t cost = 0;
    std::uint64_t top_hits = 0;
    std::size_t from = 0;
    std::string reading;
  };
  std::vector<Entry> best(n + 1);
  best[0].reached = true;

  // Whether the path ending with piece [i, j) beats the one at entry j on
  // piece lengths (mod 256), compared from the last piece backwards; at the
  // first difference the longer piece wins, else the path with fewer
  // pieces, else the one already there. Starts ascend, so the lengths of
  // the last pieces differ and this ends at once unless a piece reaches
  // 256 characters.
  const auto longer_tail = [&best](std::size_t i, std::size_t j) {
    std::size_t cand_end = j, cand_from = i;
    std::size_t kept_end = j, kept_from = best[j].from;
    for (;;) {
      const auto cand_len = static_cast<std::uint8_t>(cand_end - cand_from);
      const auto kept_len = static_cast<std::uint8_t>(kept_end - kept_from);
      if (cand_len != kept_len) return cand_len > kept_len;
      if (cand_from == kept_from) return false;  // the same path from here on
      if (cand_from == 0 || kept_from == 0) return cand_from == 0;
      cand_end = cand_from;
      cand_from = best[cand_from].from;
      kept_end = kept_from;
      kept_from = best[kept_from].from;
    }
  };

  for (std::size_t i = 0; i < n; ++i) {
    util::cancellation_point(i);
    if (!best[i].reached) continue;
    const std::size_t last = max_piece < n - i ? i + max_piece : n;
    for (std::size_t j = i + 1; j <= last; ++j) {
      const std::size_t len = j - i;
      const std::string_view piece = word.substr(bound[i], bound[j] - bound[i]);
      std::optional<std::string> reading;
      if (vowels[j] > vowels[i] && consonants[j] > consonants[i]) reading = piece_reading(piece, lang);
      std::uint64_t cost;
      if (reading) {
        cost = dictionary_cost(*reading, len);
      } else if (len <= kMaxSpelled) {
        reading.emplace();
        for (std::size_t k = i; k < j; ++k) *reading += spelled_char(k);
        if (trim_white_space(*reading).empty()) continue;
        cost = len + 4;
      } else {
        continue;
      }
      const std::uint64_t cand_cost = best[i].cost + cost;
      const std::uint64_t cand_hits = best[i].top_hits + (lang::en::top_words::contains(piece) ? 1 : 0);
      Entry& target = best[j];
      const bool wins = !target.reached || cand_cost < target.cost ||
                        (cand_cost == target.cost &&
                         (cand_hits > target.top_hits || (cand_hits == target.top_hits && longer_tail(i, j))));
      if (wins) target = {true, cand_cost, cand_hits, i, std::move(*reading)};
    }
  }

  if (!best[n].reached) return std::nullopt;
  std::vector<std::size_t> ends;
  for (std::size_t k = n; k > 0; k = best[k].from) ends.push_back(k);
  std::string out;
  for (auto it = ends.rbegin(); it != ends.rend(); ++it) {
    if (it != ends.rbegin()) out += ' ';
    out += best[*it].reading;
  }
  return out;
}

}  // namespace g2p
