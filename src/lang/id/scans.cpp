// Scans that tell a stage its pattern cannot match: most texts hold none
// of what a stage needs, and a pattern whose start PCRE2 cannot find by a
// first character is tried at every position of the text.
#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {

namespace {


// The keys of ID_ABBREV in small letters, and the bounds of their lengths;
// no bounds (every text may hold one) when a key is more than ASCII
// letters.
struct AbbreviationWords {
  std::vector<std::string> keys;
  std::unordered_set<std::string_view> set;
  size_t shortest = 0;
  size_t longest = 0;
  bool scannable = true;
};

const AbbreviationWords& abbreviation_words() {
  static const util::Forever<AbbreviationWords> words = [] {
    AbbreviationWords w;
    for (const std::string_view key : resources::ID_ABBREV().keys()) {
      if (key.empty() || !std::all_of(key.begin(), key.end(), util::is_ascii_letter<char>)) w.scannable = false;
      std::string lower(key);
      std::transform(lower.begin(), lower.end(), lower.begin(), util::ascii_lower);
      w.keys.push_back(std::move(lower));
    }
    for (const std::string& key : w.keys) {
      w.set.insert(key);
      w.shortest = w.shortest == 0 ? key.size() : std::min(w.shortest, key.size());
      w.longest = std::max(w.longest, key.size());
    }
    return w;
  }();
  return words;
}

}  // namespace

bool may_hold_abbreviation(std::string_view text) {
  const AbbreviationWords& words = abbreviation_words();
  if (!words.scannable) return true;
  // Caseless matching takes the long s (U+017F) for "s" and the Kelvin
  // sign (U+212A) for "k": a text with one is searched as it is.
  if (text.find("\xC5\xBF") != std::string_view::npos || text.find("\xE2\x84\xAA") != std::string_view::npos)
    return true;
  char lower[16];
  for (size_t pos = 0; pos < text.size();) {
    if (!util::is_ascii_letter(text[pos])) {
      ++pos;
      continue;
    }
    const size_t start = pos;
    while (pos < text.size() && util::is_ascii_letter(text[pos])) ++pos;
    const size_t size = pos - start;
    if (size < words.shortest || size > words.longest || size > sizeof lower) continue;
    for (size_t i = 0; i < size; ++i) lower[i] = util::ascii_lower(text[start + i]);
    if (words.set.contains(std::string_view(lower, size))) return true;
  }
  return false;
}

bool digit_before(std::string_view text, bool (*next)(char), bool over_gap) {
  for (size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    bool digit = false;
    if (byte < 0x80) {
      digit = util::is_ascii_digit(byte);
      ++pos;
    } else {
      digit = util::unicode::is_decimal_digit(util::unicode::decode_next(text, pos));
    }
    if (!digit) continue;
    size_t after = pos;
    if (over_gap)
      while (after < text.size() && (util::is_blank(text[after]) || text[after] == '-')) ++after;
    if (after < text.size() && next(text[after])) return true;
  }
  return false;
}

}  // namespace lang::id::normalizer
