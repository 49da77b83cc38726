#include "lang/vi/ranges_quantity.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lang/vi/text.hpp"
#include "lang/vi/units_tables.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace uc = util::unicode;

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool is_lower_letter(char c) { return c >= 'a' && c <= 'z'; }

// Units of the clock: "8h - 10h" and "8g-10g" are clock ranges, read by
// their own reader.
constexpr std::string_view kClockUnits[] = {"h", "g", "p"};
// Capitals that are a unit on their own.
constexpr std::string_view kCapitalUnits[] = {"L", "V", "W"};
// Money slang: millions and thousands.
constexpr std::string_view kMoneySlang[] = {"tr", "k"};

template <size_t N>
bool among(std::string_view word, const std::string_view (&words)[N]) {
  for (const std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

bool is_range_unit(std::string_view unit) {
  if (among(unit, kClockUnits)) return false;
  if (among(unit, kMoneySlang) || among(unit, kCapitalUnits)) return true;
  if (unit.size() == 1 && !is_lower_letter(unit[0])) return false;
  return units::ALL_UNITS_MAP().contains(uc::to_lower(unit));
}

// The unit of the quantity `token` (digits and marks, letters, an optional
// digit tail); nothing when the token has another shape.
std::optional<std::string_view> unit_of(std::string_view token) {
  size_t pos = 0;
  if (pos >= token.size() || !is_digit(token[pos])) return std::nullopt;
  while (pos < token.size() && (is_digit(token[pos]) || ((token[pos] == '.' || token[pos] == ',') &&
                                                         pos + 1 < token.size() && is_digit(token[pos + 1])))) {
    ++pos;
  }
  const size_t letters = pos;
  while (pos < token.size() && is_ascii_letter(token[pos])) ++pos;
  if (pos == letters) return std::nullopt;
  const size_t letters_end = pos;
  while (pos < token.size() && is_digit(token[pos])) ++pos;
  if (pos != token.size()) return std::nullopt;
  return token.substr(letters, letters_end - letters);
}

bool is_token_char(std::string_view text, size_t pos) {
  const char c = text[pos];
  return is_digit(c) || is_ascii_letter(c);
}

// Where the quantity that ends at `end` starts, or npos when what ends
// there is no free-standing token.
size_t token_start(std::string_view text, size_t end) {
  size_t pos = end;
  while (pos > 0 && (is_token_char(text, pos - 1) || ((text[pos - 1] == '.' || text[pos - 1] == ',') &&
                                                      pos >= 2 && is_digit(text[pos - 2]) && pos < end &&
                                                      is_digit(text[pos])))) {
    --pos;
  }
  if (pos == end) return std::string_view::npos;
  if (pos > 0) {
    size_t before = pos;
    const char32_t c = uc::decode_prev(text, before);
    if (uc::is_word_char(c) || c == U'/' || c == U'.' || c == U',' || c == U':') return std::string_view::npos;
  }
  return pos;
}

// Where the quantity that starts at `start` ends, or npos when it is no
// free-standing token or a power or a superscript follows it. A slash may
// ("300k-500k/đêm", "50km-60km/h"): the rate is read with the second end.
size_t token_end(std::string_view text, size_t start) {
  size_t pos = start;
  while (pos < text.size() && (is_token_char(text, pos) || ((text[pos] == '.' || text[pos] == ',') && pos > start &&
                                                            is_digit(text[pos - 1]) && pos + 1 < text.size() &&
                                                            is_digit(text[pos + 1])))) {
    ++pos;
  }
  if (pos == start) return std::string_view::npos;
  if (pos < text.size()) {
    size_t next = pos;
    const char32_t c = uc::decode_next(text, next);
    if (uc::is_word_char(c) || c == U'^' || c == U'\u00b2' || c == U'\u00b3') return std::string_view::npos;
  }
  return pos;
}

// The byte length of the dash at `pos`, 0 when none stands there.
size_t dash_at(std::string_view text, size_t pos) {
  if (text[pos] == '-') return 1;
  const std::string_view rest = text.substr(pos);
  return rest.starts_with("\u2013") || rest.starts_with("\u2014") ? 3 : 0;
}

}  // namespace

std::string read_quantity_ranges(std::string_view text) {
  if (text.find('=') != std::string_view::npos || !has_ascii_letter_next_to_digit(text)) return std::string(text);
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const size_t dash = dash_at(text, pos);
    if (dash == 0) continue;
    const size_t left_end = run_start(text, pos, is_horizontal_space);
    const size_t right_start = run_end(text, pos + dash, is_horizontal_space);
    if (left_end < copied || right_start >= text.size()) continue;
    const size_t left_start = token_start(text, left_end);
    if (left_start == std::string_view::npos) continue;
    const size_t right_end = token_end(text, right_start);
    if (right_end == std::string_view::npos) continue;
    const auto first = unit_of(text.substr(left_start, left_end - left_start));
    const auto second = unit_of(text.substr(right_start, right_end - right_start));
    if (!first || !second || *first != *second || !is_range_unit(*first)) continue;
    out.append(text, copied, left_end - copied);
    out += " đến ";
    copied = right_start;
    pos = right_start - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi
