#include "lang/vi/units/ranges_quantity.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/reading_ranges.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/tables.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

constexpr std::string_view kEras[] = {"TCN", "SCN", "CN"};
constexpr std::string_view kDegreeWords[] = {"độ"};
constexpr std::string_view kTemperatureWords[] = {"nhiệt độ", "nhiệt", "trời", "thời tiết"};

constexpr core::LikeEndWords kLikeEnds = {
    .to = "đến",
    .eras = kEras,
    .degree_words = kDegreeWords,
    .temperature_words = kTemperatureWords,
};

namespace uc = util::unicode;


// Units of the clock: "8h - 10h" and "8g-10g" are clock ranges, read by
// their own reader.
constexpr std::string_view kClockUnits[] = {"h", "g", "p"};
// Capitals that are a unit on their own.
constexpr std::string_view kCapitalUnits[] = {"L", "V", "W"};
// Money slang: millions and thousands, and the đồng sign.
constexpr std::string_view kMoneySlang[] = {"tr", "k", "K", "đ"};

// A clock unit after a decimal comma ("0,5h - 7,5h") counts hours, not a
// time of day, and no clock reader takes it.
bool is_range_unit(std::string_view unit, bool decimal_comma) {
  if (among(unit, kClockUnits)) return decimal_comma;
  if (among(unit, kMoneySlang) || among(unit, kCapitalUnits)) return true;
  if (unit.size() == 1 && !util::is_ascii_lower(unit[0])) return false;
  return units::ALL_UNITS_MAP().contains(uc::to_lower(unit));
}

// The unit of the quantity `token` (digits and marks, letters, an optional
// digit tail), empty for a bare number; nothing when the token has another
// shape.
std::optional<std::string_view> unit_of(std::string_view token) {
  size_t pos = 0;
  if (pos >= token.size() || !util::is_ascii_digit(token[pos])) return std::nullopt;
  while (pos < token.size() && (util::is_ascii_digit(token[pos]) ||
                                ((token[pos] == '.' || token[pos] == ',') && pos + 1 < token.size() &&
                                 util::is_ascii_digit(token[pos + 1])))) {
    ++pos;
  }
  const size_t letters = pos;
  if (token.substr(pos).starts_with("đ")) pos += std::string_view("đ").size();
  while (pos < token.size() && util::is_ascii_letter(token[pos])) ++pos;
  if (pos == letters) return pos == token.size() ? std::optional<std::string_view>(std::string_view()) : std::nullopt;
  const size_t letters_end = pos;
  while (pos < token.size() && util::is_ascii_digit(token[pos])) ++pos;
  if (pos != token.size()) return std::nullopt;
  return token.substr(letters, letters_end - letters);
}

// Either byte of the đồng sign "đ" (C4 91), which ends an amount as a unit
// letter does.
bool in_dong_sign(std::string_view text, size_t pos) {
  if (text[pos] == '\xC4') return pos + 1 < text.size() && text[pos + 1] == '\x91';
  return text[pos] == '\x91' && pos > 0 && text[pos - 1] == '\xC4';
}

bool is_token_char(std::string_view text, size_t pos) {
  const char c = text[pos];
  return util::is_ascii_digit(c) || util::is_ascii_letter(c) || in_dong_sign(text, pos);
}

// Where the quantity that ends at `end` starts, or npos when what ends
// there is no free-standing token.
size_t token_start(std::string_view text, size_t end) {
  size_t pos = end;
  while (pos > 0 && (is_token_char(text, pos - 1) || ((text[pos - 1] == '.' || text[pos - 1] == ',') &&
                                                      pos >= 2 && util::is_ascii_digit(text[pos - 2]) && pos < end &&
                                                      util::is_ascii_digit(text[pos])))) {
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
  while (pos < text.size() &&
         (is_token_char(text, pos) || ((text[pos] == '.' || text[pos] == ',') && pos > start &&
                                       util::is_ascii_digit(text[pos - 1]) && pos + 1 < text.size() &&
                                       util::is_ascii_digit(text[pos + 1])))) {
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

// Signs written after a number as its unit, longest first where one starts
// another.
constexpr std::string_view kSigns[] = {"\u00b0C", "\u00b0F", "\u00b0", "%"};

// The sign that ends at `end`; empty when none does.
std::string_view sign_before(std::string_view text, size_t end) {
  for (const std::string_view sign : kSigns) {
    if (end >= sign.size() && text.substr(end - sign.size(), sign.size()) == sign) return sign;
  }
  return {};
}

// The sign that starts at `pos` and ends its word; empty when none does.
std::string_view sign_at(std::string_view text, size_t pos) {
  for (const std::string_view sign : kSigns) {
    if (text.substr(pos, sign.size()) != sign) continue;
    size_t next = pos + sign.size();
    if (next < text.size() && uc::is_word_char(uc::decode_next(text, next))) return {};
    return sign;
  }
  return {};
}

// Whether `text` may hold a quantity: a letter glued to a digit, or a sign;
// or a tilde, which joins bare numbers too.
bool may_hold_quantities(std::string_view text) {
  if (has_ascii_letter_next_to_digit(text) || text.find('%') != std::string_view::npos ||
      text.find('~') != std::string_view::npos ||
      text.find("\u00b0") != std::string_view::npos)
    return true;
  for (size_t pos = text.find("đ"); pos != std::string_view::npos; pos = text.find("đ", pos + 1))
    if (pos > 0 && util::is_ascii_digit(text[pos - 1])) return true;
  return false;
}

// The byte length of the dash at `pos`, 0 when none stands there.
size_t dash_at(std::string_view text, size_t pos) {
  if (text[pos] == '-') return 1;
  const std::string_view rest = text.substr(pos);
  return rest.starts_with("\u2013") || rest.starts_with("\u2014") ? 3 : 0;
}

// A tilde between two values is the range mark of tables and labels
// ("0°C ~ 5°C", "5~7 ngày"); before a lone number it is "about", which the
// symbol reader says.
constexpr char kTilde = '~';

}  // namespace

std::string read_quantity_ranges(std::string_view text) {
  if (text.find('=') != std::string_view::npos || !may_hold_quantities(text)) return std::string(text);
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const bool tilde = text[pos] == kTilde;
    const size_t dash = tilde ? 1 : dash_at(text, pos);
    if (dash == 0) continue;
    const size_t left_end = uc::skip_horizontal_space_back(text, pos);
    const size_t right_start = uc::skip_horizontal_space(text, pos + dash);
    if (left_end < copied || right_start >= text.size()) continue;
    const std::string_view left_sign = sign_before(text, left_end);
    const size_t number_end = left_end - left_sign.size();
    const size_t left_start = token_start(text, number_end);
    if (left_start == std::string_view::npos) continue;
    const size_t right_end = token_end(text, right_start);
    if (right_end == std::string_view::npos) continue;
    const std::string_view right_sign = sign_at(text, right_end);
    const auto first = unit_of(text.substr(left_start, number_end - left_start));
    const auto second = unit_of(text.substr(right_start, right_end - right_start));
    if (!first || !second) continue;
    if (tilde && left_sign.empty() && right_sign.empty() && first->empty() && second->empty()) {
      // "5~7 ngày": two bare numbers.
    } else if (!left_sign.empty() || !right_sign.empty()) {
      // "10% - 20%", "20°C - 25°C": bare numbers with one sign.
      if (left_sign != right_sign || !first->empty() || !second->empty()) continue;
    } else if (!is_range_unit(*second, text.substr(left_start, right_end - left_start).find(',') !=
                                             std::string_view::npos) || (*first != *second && !(first->empty() && *second == "tr"))) {
      // The number before millions written short shares their unit
      // ("2-3tr"): the money reader reads "3tr" whole, and the dash would
      // be lost.
      continue;
    }
    out.append(text, copied, left_end - copied);
    out += " đến ";
    copied = right_start;
    pos = right_start - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string read_like_ranges(std::string_view text) {
  if (!util::has_dash(text)) return std::string(text);
  return core::reading_ranges::join_like_ends(text, kLikeEnds);
}

}  // namespace lang::vi
