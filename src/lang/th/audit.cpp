#include "lang/th/audit.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "core/numeric.hpp"
#include "core/units.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

// Marks the formula and address readers take, primes, sentence marks, and
// punctuation and invisible characters the normalizer turns into pauses or
// spaces without anything lost worth reporting.
constexpr std::u32string_view kHandledMarks =
    U"-\u2013\u2014"                                    // dashes
    U"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207B"  // superscripts
    U"\u2080\u2081\u2082\u2083\u2084\u2085\u2086\u2087\u2088\u2089"        // subscripts
    U"^\u00D7*/"                                        // formula signs
    U"@:/_%?=&#+"                                       // address marks
    U"\u00B0'\"\u2032\u2033"                            // degree sign and primes
    U"!,.?"                                             // sentence marks
    U"\u201C\u201D\u2018\u2019()[]{}\u00AB\u00BB|\\\u2026;\u200B\uFEFF";

bool is_dash(char32_t c) { return c == U'-' || c == U'\u2013' || c == U'\u2014'; }

bool is_ascii_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool is_ascii_alnum(char32_t c) {
  return is_ascii_digit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool is_handled(char32_t c) {
  if (is_ascii_alnum(c) || (c >= U'\u0E01' && c <= U'\u0E4E')) return true;
  // The normalizer reads a decimal digit of any script, Thai digits
  // included, by its value.
  if (util::unicode::is_decimal_digit(c) || util::unicode::is_white_space(c)) return true;
  if (kHandledMarks.find(c) != std::u32string_view::npos) return true;
  if (resources::TH_SYMBOLS().contains(c)) return true;
  std::string key;
  util::unicode::append_utf8(key, c);
  return resources::TH_UNITS().contains(key);
}

// The first dash the formula reader leaves touching an ASCII digit.
bool dash_touches_digit(std::string_view expanded) {
  const std::u32string e = util::unicode::decode_utf8(expanded);
  for (size_t i = 0; i < e.size(); ++i) {
    if (!is_dash(e[i])) continue;
    if ((i > 0 && is_ascii_digit(e[i - 1])) || (i + 1 < e.size() && is_ascii_digit(e[i + 1]))) return true;
  }
  return false;
}

}  // namespace

std::vector<char32_t> audit_unmapped(std::string_view text) {
  std::vector<char32_t> found;
  if (dash_touches_digit(
          core::numeric::expand(text, resources::TH_NUMERIC_WORDS, num2th::digit_word, num2th::n2w))) {
    found.push_back(U'-');
  }
  if (const std::optional<char32_t> prime = core::units::unhandled_prime(text, UNITS)) found.push_back(*prime);
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = util::unicode::decode_next(text, pos);
    if (!is_handled(c) && std::ranges::find(found, c) == found.end()) found.push_back(c);
  }
  return found;
}

}  // namespace lang::th::normalizer
