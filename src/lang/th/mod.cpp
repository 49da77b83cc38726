/*
 * Builds the Thai word segmenter from a phoneme dictionary and supplies readings the dictionary
 * alone lacks. create prefers the word and frequency pairs of section 4, parsed by read_frequency,
 * and falls back to the keys of section 3. final_word and heteronym look words up in section 3 and
 * the heteronym table, and join_phonemes strings the pieces together.
 */
#include "lang/th/mod.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "lang/th/heteronyms.hpp"
#include "util/unicode.hpp"

namespace lang::th {

// An empty text, any non-digit or a value past UINT64_MAX gives 1, so the word still counts once;
// "+12" gives 12.
std::uint64_t read_frequency(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return 1;
  std::uint64_t value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return 1;
    const auto digit = static_cast<std::uint64_t>(ch - '0');
    // Tested before multiplying: value * 10 + digit overflows exactly when value exceeds
    // (UINT64_MAX - digit) / 10.
    if (value > (UINT64_MAX - digit) / 10) return 1;
    value = value * 10 + digit;
  }
  return value;
}

Thai Thai::create(const core::dict::PhonemeDict& dict) {
  const std::vector<core::dict::PhonemeDict::Pair> entries = dict.section_entries(4);
  if (!entries.empty()) {
    std::vector<std::pair<std::string_view, std::uint64_t>> pairs;
    pairs.reserve(entries.size());
    for (const auto& [word, frequency] : entries) pairs.emplace_back(word, read_frequency(frequency));
    return Thai(segment::WordTrie::from_frequencies(pairs));
  }
  return Thai(segment::WordTrie::from_words(dict.section_keys(3)));
}

std::optional<std::string> Thai::final_word(std::string_view word, const core::dict::PhonemeDict& dict) {
  std::vector<size_t> offsets;  // byte offset after each character
  for (size_t pos = 0; pos < word.size();) {
    util::unicode::decode_next(word, pos);
    offsets.push_back(pos);
  }
  const size_t n = offsets.size();
  if (n < 4) return std::nullopt;
  // g is the number of characters in the head; head and tail keep at least two each, so a
  // four-character word tries only the cut after two. The first cut with both halves in section 3
  // gives the tail's reading.
  for (size_t g = 2; g <= n - 2; ++g) {
    const size_t cut = offsets[g - 1];
    if (!dict.lookup_section(3, word.substr(0, cut))) continue;
    if (const auto tail = dict.lookup_section(3, word.substr(cut))) return std::string(*tail);
  }
  return std::nullopt;
}

std::optional<std::string_view> Thai::heteronym(std::string_view word, std::span<const segment::Token> tokens,
                                                std::size_t index) {
  const auto& table = resources::TH_HETERONYMS();
  const auto found = table.find(word);
  if (found == table.end()) return std::nullopt;
  // Two tokens before and two after index, without index itself; the first entry with a matching
  // context wins.
  const size_t lo = index >= 2 ? index - 2 : 0;
  const size_t hi = index < tokens.size() ? std::min(tokens.size(), index + 3) : tokens.size();
  for (const resources::Heteronym& entry : found->second) {
    for (size_t pos = lo; pos < hi; ++pos) {
      if (pos == index) continue;
      for (const std::string_view context : entry.contexts) {
        if (tokens[pos].text == context) return entry.reading;
      }
    }
  }
  return std::nullopt;
}

void append_phoneme(std::string& out, std::string_view piece) {
  // A piece of only these punctuation marks glues to what precedes it.
  const bool attaches = !piece.empty() && piece.find_first_not_of("!,.?") == std::string_view::npos;
  if (!attaches && !out.empty()) out += ' ';
  out += piece;
}

std::string join_phonemes(std::span<const std::string> pieces) {
  std::string out;
  for (const std::string& piece : pieces) append_phoneme(out, piece);
  return out;
}

}  // namespace lang::th
