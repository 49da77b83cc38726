#include "lang/vi/numbers/stages.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

#include "core/token_decimals.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/numbers/roman_lists.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/tables.hpp"
#include "lang/vi/units/units.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

namespace {

std::string without(std::string_view text, std::string_view chars) {
  std::string out;
  for (const char c : text) {
    if (chars.find(c) == std::string_view::npos) out += c;
  }
  return out;
}

// The digits of `text` split at `mark`, each piece read as decimals, joined
// by " phẩy ".
std::string read_comma_list(std::string_view text) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(',', start);
    if (start > 0) out += " phẩy ";
    out += num2vi::n2w_decimal(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return out;
    start = end + 1;
  }
}

// Whether the dash, en dash, em dash or minus sign ending at byte `end` of
// `text` is a minus sign: it opens the text, or follows white space or one
// of ( , . ; [ (as the number reader tells a sign from a joining dash).
// Returns the sign's first byte, or npos.
size_t minus_sign_before(std::string_view text, size_t end) {
  size_t pos = end;
  const char32_t sign = uc::decode_prev(text, pos);
  if (end == 0 || (sign != U'-' && sign != U'\u2013' && sign != U'\u2014' && sign != U'\u2212')) {
    return std::string_view::npos;
  }
  const size_t sign_start = pos;
  if (pos == 0) return sign_start;
  const char32_t before = uc::decode_prev(text, pos);
  const bool opens = uc::is_white_space(before) || before == U'(' || before == U',' || before == U'.' ||
                     before == U';' || before == U'[';
  return opens ? sign_start : std::string_view::npos;
}

bool all_capitals(std::string_view word) {
  for (const char c : word) {
    if (c < 'A' || c > 'Z') return false;
  }
  return !word.empty();
}

// Whether `text` opens with a minute's prime mark (an apostrophe, U+2019 or
// U+2032).
bool starts_with_prime(std::string_view text) {
  return text.starts_with('\'') || text.starts_with("\u2019") || text.starts_with("\u2032");
}

void append_range(const util::Match& m, std::string& out, bool glued_unit) {
  const std::string_view first = m.group(1), second = m.group(4);
  if (!m.group(2).empty() && m.group(3).empty()) {
    out += m.group();
    return;
  }
  const long a = static_cast<long>(without(first, ",.").size());
  const long b = static_cast<long>(without(second, ",.").size());
  // Numbers of very different lengths stand side by side, but never where
  // that changes a value: a range from zero ("0-100 km/h" would read as one
  // hundred), or a second number of three digits that the first would take
  // as its thousands ("1-100" would read as eleven hundred).
  const bool plain = first.find_first_of(",.") == std::string_view::npos && second.find_first_of(",.") == std::string_view::npos;
  const bool from_zero = first == "0";
  const bool would_merge = plain && a <= 3 && b == 3;
  out += ' ';
  out += first;
  out += std::labs(a - b) < 2 || from_zero || would_merge ? " đến " : " ";
  out += second;
  if (!glued_unit) out += ' ';
}

}  // namespace

// --- Powers of ten and ranges ------------------------------------------------

const util::Regex& RE_POWER_OF_TEN_IMPLICIT() {
  static const util::Forever<util::Regex> re(R"(\b10\^([-+]?\d+)\b)");
  return re;
}

namespace {

// A number of a range: an amount with two or more dotted thousands groups
// ("4.000.000") is taken whole, before the plain form, which holds one
// group or decimal at most.
constexpr std::string_view kRangeNumber = R"((?:\d{1,3}(?:\.\d{3}){2,}+(?:,\d{1,15})?|\d{1,15}(?:[,.]\d{1,15})?))";
constexpr std::string_view kRangeHead = R"((?<!\d)(?<!\d[,.])(?<![a-zA-Z])()";
constexpr std::string_view kRangeDash = R"()(\s*)[\u2013\-\u2014](\s*)()";
constexpr std::string_view kRangeTail = R"()(?!\d)(?![.,]\d))";

std::string range_pattern(std::string_view after) {
  std::string out;
  for (std::string_view piece : {kRangeHead, kRangeNumber, kRangeDash, kRangeNumber, kRangeTail, after}) out += piece;
  return out;
}

}  // namespace

const util::Regex& RE_RANGE() {
  static const util::Forever<util::Regex> re(range_pattern(R"((?![a-zA-Z]))"));
  return re;
}

const util::Regex& kRangeUnit() {
  static const util::Forever<util::Regex> re(range_pattern(R"((?=([a-zA-Z][a-zA-Z0-9]*+)(?!\w)))"));
  return re;
}

std::string stage_ranges_signs(std::string_view text) {
  std::string out = units::read_with_unit_after(text, RE_POWER_OF_TEN_IMPLICIT(), [](const util::Match& m, std::string& out) {
    const std::string_view exponent = m.group(1);
    if (exponent.starts_with('-')) {
      out += "mười mũ trừ ";
      out += num2vi::n2w(exponent.substr(1));
    } else {
      out += "mười mũ ";
      out += num2vi::n2w(without(exponent, "+"));
    }
  });
  // Both range patterns need a dash.
  if (!has_dash_or_minus(out)) return out;
  // A prime stays glued to the second number ("3-5'"): the minute reader
  // reads it there.
  out = RE_RANGE().replace_all(out, [](const util::Match& m, std::string& out) {
    append_range(m, out, starts_with_prime(m.subject().substr(m.end())));
  });
  // A range whose second number carries a unit keeps its range word; the
  // unit stays glued to the number for the unit reader. Capitals that no
  // table knows ("1-1,5HP", "1-2XL") are parted from the number instead,
  // so that neither merges with the other.
  return kRangeUnit().replace_all(out, [](const util::Match& m, std::string& out) {
    if (units::ALL_UNITS_MAP().contains(uc::to_lower(m.group(5)))) {
      append_range(m, out, true);
    } else if (all_capitals(m.group(5))) {
      append_range(m, out, false);
    } else {
      out += m.group();
    }
  });
}

// --- Lone dashes and arrows --------------------------------------------------

const util::Regex& RE_DASH_TO_COMMA() {
  static const util::Forever<util::Regex> re(R"((?<=\s)[\u2013\-\u2014](?=\s))");
  return re;
}

// A match never starts inside a run of white space: one that could also
// starts at the run's first character, which the search meets first (a
// match never ends inside such a run). Only where the previous match ended
// right before the arrow may the arrow follow white space directly. So a
// long run of white space is scanned once, not once per character.
const util::Regex& RE_TO_SANG() {
  static const util::Forever<util::Regex> re(R"((?:(?<!\s)\s*+)?(?:->|=>)\s*)");
  return re;
}

std::string stage_dashes_arrows(std::string_view text) {
  // A dash between two Roman numerals of a list is read "đến" by the list
  // reader, later.
  const auto comma = [&](const util::Match& m, std::string& out) {
    out += roman::dash_joins_roman_run(text, m.start(), m.end()) ? m.group() : std::string_view(",");
  };
  const std::string commas = has_dash_or_minus(text) ? RE_DASH_TO_COMMA().replace_all(text, comma) : std::string(text);
  return RE_TO_SANG().replace_all(commas, " sang ");
}

// --- Long digit runs ---------------------------------------------------------

// The run is taken whole: a digit may not follow it.
const util::Regex& RE_LONG_NUM() {
  static const util::Forever<util::Regex> re(R"((?<!\d)(?<!\d[,.])([-–—\u2212]?)(\d{7,}+)(?!\d)(?![.,]\d))");
  return re;
}

std::string stage_units(std::string_view text) {
  if (!has_ascii_digit_run(text, 7) && !has_non_ascii_digit(text)) return std::string(text);
  return RE_LONG_NUM().replace_all(text, [](const util::Match& m, std::string& out) {
    out += ' ';
    if (!m.group(1).empty()) out += "âm ";
    out += num2vi::n2w_single(m.group(2));
    out += ' ';
  });
}

// --- Number lists, decimal commas, dotted thousands ---------------------------

// Each group after the first is taken only when a boundary or another comma
// and digit follows it: exactly where the quoted \b(\d+(?:,\d+){2,})\b can
// end, so the repetition never gives a group back and the engine's stack
// stays flat on a long list.
const util::Regex& RE_MULTI_COMMA() {
  static const util::Forever<util::Regex> re(R"(\b(\d++(?:,\d++(?=,\d|\b)){2,}+)\b)");
  return re;
}

// The integer part can only be followed by the comma, and the decimals by
// an optional "%": both are taken whole, with no group given back.
const util::Regex& RE_FLOAT_WITH_COMMA() {
  static const util::Forever<util::Regex> re(R"((?<![\d.])(\d++(?:\.\d{3})*+),(\d++)(%)?)");
  return re;
}

// A group given back would leave a "." after the match, which may not
// follow it: the groups are taken whole.
const util::Regex& RE_STRIP_DOT_SEP() {
  static const util::Forever<util::Regex> re(R"((?<![\d.])\d++(?:\.\d{3})++(?![\d.]))");
  return re;
}

// The same number at the end of a sentence, its full stop after it
// ("Giá 1.500.000."), which the pattern above refuses as the dot of a
// longer number.
const util::Regex& kThousandsBeforeFullStop() {
  static const util::Forever<util::Regex> re(R"((?<![\d.])\d++(?:\.\d{3})++(?=\.(?!\d)))");
  return re;
}

std::string read_token_decimals(std::string_view text) {
  // A point written in a name is read as the dotted decimals and versions
  // of running text are.
  static constexpr core::TokenDecimalWords kWords{.point = "chấm", .digits = num2vi::n2w_single};
  return core::token_decimals::read(text, kWords);
}

std::string stage_decimals(std::string_view text) {
  // The first two patterns need a comma between two digits, the third a dot
  // between two digits; digits of another script may stand for them.
  const bool other_digits = has_non_ascii_digit(text);
  if (!other_digits && !has_ascii_digits_around(text, ",.")) return std::string(text);
  const std::string lists = RE_MULTI_COMMA().replace_all(
      text, [](const util::Match& m, std::string& out) { out += read_comma_list(m.group(1)); });

  // A minus sign before a decimal is read with it; the sign is taken out of
  // the text copied before the match.
  std::string out;
  size_t copied = 0;
  RE_FLOAT_WITH_COMMA().for_each(lists, [&](const util::Match& m) {
    const size_t sign = minus_sign_before(lists, m.start());
    const bool negative = sign != std::string::npos && sign >= copied;
    out.append(lists, copied, (negative ? sign : m.start()) - copied);
    std::string reading = num2vi::n2w(without(m.group(1), "."));
    const std::string_view decimals = m.group(2);
    const std::string_view fraction = decimals.substr(0, decimals.find_last_not_of('0') + 1);
    if (!fraction.empty()) reading += " phẩy " + num2vi::n2w_decimal(fraction);
    if (m.matched(3)) reading += " phần trăm";
    out += negative ? " âm " : " ";
    out += reading;
    out += ' ';
    copied = m.end();
  });
  out.append(lists, copied);

  const auto strip = [](const util::Match& m, std::string& out) { out += without(m.group(), "."); };
  return kThousandsBeforeFullStop().replace_all(RE_STRIP_DOT_SEP().replace_all(out, strip), strip);
}

// --- Doubled minus word, dots between digits ----------------------------------

const util::Regex& RE_DOUBLE_AM() {
  static const util::Forever<util::Regex> re(R"((?i)\bâm\s+âm\s+(\S+))");
  return re;
}

// Never starts inside a digit run (a match from there implies one from the
// run's first digit, and a match never ends right before a digit); the runs
// are taken whole.
const util::Regex& RE_DOT_BETWEEN_DIGITS() {
  static const util::Forever<util::Regex> re(R"((?<!\d)(\d++)\.(\d++))");
  return re;
}

std::string stage_double_am(std::string_view text) {
  return RE_DOUBLE_AM().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view word = m.group(1);
    if (!datestime::NUM_WORDS().contains(uc::to_lower(word))) {
      out += m.group();
      return;
    }
    out += "âm ";
    out += word;
  });
}

std::string stage_dot_between_digits(std::string_view text) {
  if (!may_hold_digits_around(text, ".")) return std::string(text);
  return RE_DOT_BETWEEN_DIGITS().replace_all(text, "$1 chấm $2");
}

}  // namespace lang::vi
