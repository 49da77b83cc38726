#include "lang/id/audit.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/numeric.hpp"
#include "core/units.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "util/unicode.hpp"

namespace lang::id {
namespace {

bool is_dash(char32_t c) { return c == U'-' || c == U'\u2013' || c == U'\u2014'; }

// Characters outside ASCII letters, digits and white space that the
// normalizer reads or removes without a word: plain punctuation, formula
// characters, address characters, the degree sign and primes, and silent
// marks. The keys of ID_SYMBOLS are tested separately.
constexpr std::u32string_view kHandledMarks =
    U"!',-.?"
    U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207B"
    U"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089^\u00D7*/"
    U"@:/_%?=&#+"
    U"\u00B0'\"\u2032\u2033"
    U"\"\u201C\u201D\u2018\u2019()[]{}\u00AB\u00BB_|\\*#\u2026:;\u200B\uFEFF";

// Digits of every script count as handled: the number readers read each
// decimal digit by its value.
bool handled(char32_t c) {
  if (c < 0x80 && ((c | 0x20) >= U'a' && (c | 0x20) <= U'z')) return true;
  if (util::unicode::is_decimal_digit(c) || util::unicode::is_white_space(c)) return true;
  return kHandledMarks.find(c) != std::u32string_view::npos || resources::ID_SYMBOLS().contains(c);
}

// Whether the formula-number reader leaves a dash that touches a digit: the
// digit is read later, the dash is not.
bool dash_next_to_digit(std::string_view text) {
  const std::u32string chars = util::unicode::decode_utf8(
      core::numeric::expand(text, resources::ID_NUMERIC_WORDS, &num2id::digit_word, &num2id::n2w));
  const std::size_t n = chars.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!is_dash(chars[i])) continue;
    if ((i > 0 && util::unicode::is_decimal_digit(chars[i - 1])) ||
        (i + 1 < n && util::unicode::is_decimal_digit(chars[i + 1])))
      return true;
  }
  return false;
}

}  // namespace

std::vector<char32_t> audit(std::string_view text) {
  std::vector<char32_t> found;
  if (dash_next_to_digit(text)) found.push_back(U'-');
  if (const auto prime = core::units::unhandled_prime(text, normalizer::UNITS)) found.push_back(*prime);
  std::unordered_set<char32_t> reported;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = util::unicode::decode_next(text, pos);
    if (!handled(c) && reported.insert(c).second) found.push_back(c);
  }
  return found;
}

}  // namespace lang::id
