#include "lang/vi/units/units.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::units {
namespace {

using num2vi::n2w;
using num2vi::n2w_decimal;

std::string strip_trailing_zeros(std::string_view digits) {
  const size_t end = digits.find_last_not_of('0');
  return std::string(digits.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

// The integer words, then `word` and the fraction words; the integer alone
// when the fraction is nothing but zeros.
std::string read_decimal(std::string_view integer, std::string_view fraction, std::string_view word) {
  const std::string kept = strip_trailing_zeros(fraction);
  if (kept.empty()) return n2w(integer);
  std::string out = n2w(integer);
  out += ' ';
  out += word;
  out += ' ';
  out += n2w_decimal(kept);
  return out;
}

// "a.b.c" split at the first and second mark: {a, b}; a missing second
// piece is empty.
std::pair<std::string_view, std::string_view> first_two_pieces(std::string_view s, char mark) {
  const size_t first = s.find(mark);
  if (first == std::string_view::npos) return {s, {}};
  const std::string_view rest = s.substr(first + 1);
  return {s.substr(0, first), rest.substr(0, rest.find(mark))};
}

// A token with only one kind of mark: one mark with anything but exactly
// three digits after it is a decimal mark, and so is one mark after a lone
// 0 (0,123 is a fraction, never a thousands group); anything else groups
// thousands.
std::string read_single_mark(std::string_view number, char mark, std::string_view word) {
  const size_t first = number.find(mark);
  const bool one_mark = number.find(mark, first + 1) == std::string_view::npos;
  const std::string_view integer = number.substr(0, first);
  const std::string_view fraction = number.substr(first + 1);
  if (one_mark && (fraction.size() != 3 || integer == "0")) return read_decimal(integer, fraction, word);
  std::string digits;
  for (const char c : number) {
    if (c != mark) digits += c;
  }
  return n2w(digits);
}

std::string read_mantissa(std::string_view mantissa) {
  for (const auto& [mark, word] : {std::pair{'.', "chấm"}, std::pair{',', "phẩy"}}) {
    if (mantissa.find(mark) != std::string_view::npos) {
      const auto [integer, fraction] = first_two_pieces(mantissa, mark);
      return read_decimal(integer, fraction, word);
    }
  }
  return n2w(mantissa);
}

// Leading '+' signs say nothing; a '-' reads "trừ".
std::string read_exponent(std::string_view exponent) {
  exponent.remove_prefix(std::min(exponent.find_first_not_of('+'), exponent.size()));
  if (exponent.starts_with('-')) return "trừ " + n2w(exponent.substr(1));
  return n2w(exponent);
}

// The number before a power of ten (one mark at most): a comma is the
// decimal mark whatever the digits after it ("6,022.10^23" is six point oh
// two two), since no one groups thousands there.
std::string power_mantissa(std::string_view number) {
  const size_t comma = number.find(',');
  if (comma == std::string_view::npos) return expand_number_with_sep(number);
  return read_decimal(number.substr(0, comma), number.substr(comma + 1), "phẩy");
}

std::string times_ten_to(std::string_view mantissa_words, std::string_view exponent_words) {
  std::string out(mantissa_words);
  out += " nhân mười mũ ";
  out += exponent_words;
  return out;
}

}  // namespace

const util::Regex& RE_POWER_OF_TEN() {
  // Only horizontal white space around the sign: a line break never joins
  // two numbers.
  static const util::Forever<util::Regex> re(std::string(R"((?i)\b(\d+(?:[.,]\d+)?))") + std::string(kHorizontalSpace) +
                              R"(*[x*×])" + std::string(kHorizontalSpace) + R"(*10\^([-+]?\d+)\b)");
  return re;
}

const util::Regex& RE_SCIENTIFIC_NOTATION() {
  // Written plainly, the pattern tries a long digit run from each of its
  // digits. A match never starts after a digit (one from the run's first
  // digit always comes first) and never gives digits back (what the pattern
  // wants after each digit run is never a digit), so this form matches the
  // same in linear time.
  static const util::Forever<util::Regex> re(R"((?i)([-\u2013\u2014])?(?<!\d)(\d++(?:[.,]\d++)?e[+-]?\d++))");
  return re;
}

// The groups repeat possessively, so a long run costs the engine no stack;
// a group is kept when another group or the number's end follows it, which
// is the longest number backtracking would have found.
const util::Regex& RE_ENGLISH_STYLE_NUMBERS() {
  static const util::Forever<util::Regex> re(R"((?i)\b\d{1,3}(?:,\d{3}(?=,\d{3}|(?:\.\d+)?\b))++(?:\.\d+)?\b)");
  return re;
}

std::string expand_number_with_sep(std::string_view number) {
  if (number.empty()) return {};
  if (const size_t e = number.find_first_of("eE"); e != std::string_view::npos) {
    return times_ten_to(read_mantissa(number.substr(0, e)), read_exponent(number.substr(e + 1)));
  }
  const size_t comma = number.rfind(',');
  const size_t dot = number.rfind('.');
  if (comma != std::string_view::npos && dot != std::string_view::npos) {
    // The mark that comes last is the decimal mark; both read "phẩy".
    const char decimal = comma > dot ? ',' : '.';
    const char group = comma > dot ? '.' : ',';
    std::string digits;
    for (const char c : number) {
      if (c != group) digits += c;
    }
    const auto [integer, fraction] = first_two_pieces(digits, decimal);
    return read_decimal(integer, fraction, "phẩy");
  }
  if (comma != std::string_view::npos) return read_single_mark(number, ',', "phẩy");
  if (dot != std::string_view::npos) return read_single_mark(number, '.', "chấm");
  return n2w(number);
}

std::string expand_amount_number(std::string_view number) {
  if (number.find_first_of(",eE") == std::string_view::npos && number.find('.') != std::string_view::npos)
    return read_single_mark(number, '.', "phẩy");
  return expand_number_with_sep(number);
}

const util::Regex& kDotPowerOfTen() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])(\d++(?:,\d++|\.\d++(?=\.10))?+)\.10(?:\^([-+]?\d+)\b|(?= mũ |[\x{2070}\x{00B9}\x{00B2}\x{00B3}\x{2074}-\x{207B}])))");
  return re;
}

namespace {

// The words of a written exponent: its "+" signs dropped, a leading "-"
// read "trừ".
std::string exponent_words(std::string_view written) {
  std::string exponent;
  for (const char c : written) {
    if (c != '+') exponent += c;
  }
  return exponent.starts_with('-') ? "trừ " + n2w(std::string_view(exponent).substr(1)) : n2w(exponent);
}

}  // namespace

namespace {

// Whether a unit's letters end at `end`: no word character, and no "/",
// "^" or square or cube sign that would make them part of a longer unit.
bool unit_ends_at(std::string_view text, size_t end) {
  if (end >= text.size()) return true;
  size_t next = end;
  const char32_t c = util::unicode::decode_next(text, next);
  return !util::unicode::is_word_char(c) && c != U'/' && c != U'^' && c != U'\u00b2' && c != U'\u00b3';
}

// The unit of a count per unit right after byte `pos`: a slash and the
// unit, glued ("10^9/L", "10^6/mL"). A capital alone is a unit here: after
// a slash it names what the count is taken in, never a letter.
std::optional<UnitAfter> per_unit_after(std::string_view text, size_t pos) {
  if (pos >= text.size() || text[pos] != '/') return std::nullopt;
  size_t end = pos + 1;
  while (end < text.size() && util::is_ascii_letter(text[end])) ++end;
  if (end == pos + 1 || !unit_ends_at(text, end)) return std::nullopt;
  const auto reading = resources::MEASUREMENT_KEY_VI().get(util::unicode::to_lower(text.substr(pos + 1, end - pos - 1)));
  if (!reading) return std::nullopt;
  return UnitAfter{end, *reading};
}

}  // namespace

std::optional<UnitAfter> unit_after_number_words(std::string_view text, size_t pos) {
  const size_t start = run_end(text, pos, util::unicode::is_blank_or_nbsp);
  if (start == pos) return std::nullopt;
  size_t end = start;
  while (end < text.size() && util::is_ascii_letter(text[end])) {
    ++end;
  }
  const std::string_view unit = text.substr(start, end - start);
  // A capital alone is a letter or a symbol (C, A, V), not a unit to say.
  if (unit.empty() || (unit.size() == 1 && (unit[0] < 'a' || unit[0] > 'z'))) return std::nullopt;
  // A unit of a rate or a power ("m/s", "m²") is read with the rest of it.
  if (!unit_ends_at(text, end)) return std::nullopt;
  const auto reading = resources::MEASUREMENT_KEY_VI().get(util::unicode::to_lower(unit));
  if (!reading) return std::nullopt;
  return UnitAfter{end, *reading};
}

std::string read_with_unit_after(std::string_view text, const util::Regex& re, const MatchReading& read) {
  std::string out;
  size_t copied = 0;
  re.for_each(text, [&](const util::Match& m) {
    if (m.start() < copied) return;
    if (out.empty()) out.reserve(text.size() + 64);
    out.append(text, copied, m.start() - copied);
    read(m, out);
    copied = m.end();
    if (const std::optional<UnitAfter> unit = unit_after_number_words(text, m.end())) {
      out += ' ';
      out += unit->reading;
      out += ' ';
      copied = unit->end;
    } else if (const std::optional<UnitAfter> per = per_unit_after(text, m.end())) {
      out += " trên ";
      out += per->reading;
      out += ' ';
      copied = per->end;
    }
  });
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string expand_power_of_ten(std::string_view text) {
  std::string out = read_with_unit_after(text, RE_POWER_OF_TEN(), [](const util::Match& m, std::string& out) {
    out += ' ';
    out += times_ten_to(power_mantissa(m.group(1)), exponent_words(m.group(2)));
    out += ' ';
  });
  // "2.10^6", "6,02.10²³": a dot before ten to a power is a product sign.
  // An exponent in superscript digits has been read already (" mũ ...")
  // or is read later; only the product is read here.
  if (out.find(".10") == std::string::npos) return out;
  return read_with_unit_after(out, kDotPowerOfTen(), [](const util::Match& m, std::string& out) {
    out += ' ';
    if (m.matched(2)) {
      out += times_ten_to(power_mantissa(m.group(1)), exponent_words(m.group(2)));
      out += ' ';
    } else {
      out += power_mantissa(m.group(1));
      out += " nhân mười";
    }
  });
}

std::string expand_scientific_notation(std::string_view text) {
  // The exponent's "e" stands right after a digit.
  if (!has_ascii_digit_then(text, "e") && !has_ascii_digit_then(text, "E") && !has_non_ascii_digit(text)) {
    return std::string(text);
  }
  return RE_SCIENTIFIC_NOTATION().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1).empty() ? " " : " âm ";
    out += expand_number_with_sep(m.group(2));
    out += ' ';
  });
}

std::string fix_english_style_numbers(std::string_view text) {
  // A match holds a comma between two digits.
  if (!has_ascii_digits_around(text, ",") && !has_non_ascii_digit(text)) return std::string(text);
  return RE_ENGLISH_STYLE_NUMBERS().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view number = m.group();
    const size_t commas = static_cast<size_t>(std::count(number.begin(), number.end(), ','));
    if (commas < 2 && number.find('.') == std::string_view::npos) {
      out += number;
      return;
    }
    for (const char c : number) {
      if (c == '.') {
        out += ',';
      } else if (c != ',') {
        out += c;
      }
    }
  });
}

}  // namespace lang::vi::units
