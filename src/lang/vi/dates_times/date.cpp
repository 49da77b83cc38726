#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "core/roman.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::datestime {

using num2vi::n2w;

namespace {

// The pieces the numeric date patterns are built from, one group each.
constexpr std::string_view kDateHead = R"((?<![a-zA-Z\d])(?<![a-zA-Z\d][.,])(\d{1,2}))";
constexpr std::string_view kDateSeparator = R"((\/|-|\.))";
constexpr std::string_view kDayMonthSeparator = R"((\/|-))";

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out += piece;
  return out;
}

}  // namespace

// Linear as they stand: a pattern either does a bounded amount of work at
// each start (fixed-width look-arounds, bounded digit groups) or starts at a
// word boundary before a letter, so that each run of white space or digits
// is scanned from one start only.

const util::Regex& RE_QUY_YEAR() {
  static const util::Forever<util::Regex> re(
      joined({R"((?i)\b(quý)\s+(\d{1,2}|IV|III|II|I))", kHorizontalSpace, R"(*[/\-\x{2013}])", kHorizontalSpace,
              R"(*(\d{4})\b)"}));
  return re;
}

// A quarter written "Q3" before its year, after a slash, a dash or a
// blank ("Q3/2026", "Q1-2025", "Q4 2025"): group 1 the quarter, group 2
// the year.
const util::Regex& kQuarterYear() {
  static const util::Forever<util::Regex> re(
      joined({R"(\bQ([1-4])(?:)", kHorizontalSpace, R"(*+[/\-\x{2013}])", kHorizontalSpace, R"(*+|)",
              kHorizontalSpace, R"(++)((?:19|20)\d{2})(?![\p{L}\p{N}]|[.,]\d|/))"}));
  return re;
}

const util::Regex& RE_ISO_FIX() {
  static const util::Forever<util::Regex> re(R"((\d{2})T(\d{2})|(\d{2})Z\b)");
  return re;
}

const util::Regex& RE_YYYY_MM_DD() {
  static const util::Forever<util::Regex> re(R"((?<![a-zA-Z\d])(?<![a-zA-Z\d][.,])(\d{4})-(\d{2})-(\d{2})(?!\d|[.,]\d))");
  return re;
}

const util::Regex& RE_PERIOD_YEAR() {
  static const util::Forever<util::Regex> re(R"((?i)\b([a-zA-Z]\d*)/(\d{4})\b)");
  return re;
}

const util::Regex& RE_FULL_DATE() {
  static const util::Forever<util::Regex> re(
      joined({kDateHead, kDateSeparator, R"({1}(\d{1,2}))", kDateSeparator, R"({1}(\d{4})(?!\d|[.,]\d))"}));
  return re;
}

const util::Regex& kYearDateRange() {
  static const util::Forever<util::Regex> re(joined({R"((?<!/))", kDateHead, R"(/(\d{1,2})(?:/(\d{4}))?)", kHorizontalSpace,
                                                     R"(*+[-\x{2013}])", kHorizontalSpace,
                                                     R"(*+(\d{1,2})/(\d{1,2})/(\d{4})(?!\d|[.,]\d))"}));
  return re;
}

const util::Regex& RE_MONTH_YEAR() {
  static const util::Forever<util::Regex> re(joined({kDateHead, kDateSeparator, R"({1}(\d{4})(?!\d|[.,]\d))"}));
  return re;
}

const util::Regex& RE_DATE_RANGE() {
  static const util::Forever<util::Regex> re(joined({R"((?i)\b(từ|ngày|hôm)\s+(\d{1,2})/(\d{1,2}))", kHorizontalSpace,
                                      "*(đến hết|đến|tới|-|–)", kHorizontalSpace, R"(*(\d{1,2})/(\d{1,2})\b)"}));
  return re;
}

const util::Regex& RE_DAY_MONTH() {
  static const util::Forever<util::Regex> re(joined({kDateHead, kDayMonthSeparator, R"({1}(\d{1,2})(?!\d|[.,]\d))"}));
  return re;
}

// Each dedup pattern starts at its lead word and ends with a greedy \S+ that
// cannot fail, so each space or word run is scanned from one start only.

const util::Regex& RE_REDUNDANT_NGAY() {
  static const util::Forever<util::Regex> re(R"((?i)\bngày\s+ngày\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_THANG() {
  static const util::Forever<util::Regex> re(R"((?i)\btháng\s+tháng\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_NAM() {
  static const util::Forever<util::Regex> re(R"((?i)\bnăm\s+năm\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_HOM_NGAY() {
  static const util::Forever<util::Regex> re(R"((?i)\bhôm\s+ngày\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_MUNG_NGAY() {
  static const util::Forever<util::Regex> re(R"((?i)\b(mùng|mồng)\s+ngày\s+(\S+))");
  return re;
}

const resources::TextSet& NUM_WORDS() {
  static constexpr std::string_view kWords[] = {
      "không", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín",
      "mười", "mươi", "mốt", "lăm", "tư", "trăm", "nghìn", "ngàn", "triệu", "tỷ",
  };
  static const util::Forever<resources::TextSet> set(kWords);
  return set;
}

std::optional<std::int32_t> detail::parse_i32(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;
  if (i == text.size()) return std::nullopt;
  // One past the largest magnitude, so that -2147483648 still parses.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<std::int32_t>(-value);
  if (value == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

namespace {

constexpr std::array<std::int32_t, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The value of a digit group; 0 when it is not a number (digits of another
// script). Groups hold at most four digits.
std::int32_t value_of(std::string_view group) { return detail::parse_i32(group).value_or(0); }

std::string decimal_words(std::int32_t value) { return n2w(std::to_string(value)); }

void append_date(std::string& out, std::string_view day, std::string_view month, std::string_view year) {
  out += "ngày ";
  out += detail::day_word(day);
  out += " tháng ";
  out += detail::month_word(month);
  out += " năm ";
  out += n2w(year);
}

bool all_ascii_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), util::is_ascii_digit<char>);
}

}  // namespace

std::string detail::day_word(std::string_view group) { return decimal_words(value_of(group)); }

std::string detail::month_word(std::string_view group) {
  const std::int32_t value = value_of(group);
  return value == 4 ? std::string("tư") : decimal_words(value);
}

bool is_valid_date(std::string_view day, std::string_view month) {
  const std::int32_t m = value_of(month);
  if (m < 1 || m > 12) return false;
  const std::int32_t d = value_of(day);
  return d >= 1 && d <= kDaysInMonth[static_cast<std::size_t>(m - 1)];
}

// ---- Passes 1 to 6 ----------------------------------------------------------

// Each pass first checks for what its pattern cannot match without.

// The year after a slash or a dash ("quý IV-2024"), or after "Q3" and a
// slash, a dash or a blank ("Q3/2026", "Q4 2025"): a quarter joined to its
// year, never a range, a date or a code.
std::string read_quarters(std::string_view text) {
  std::string quarters = text.find('Q') == std::string_view::npos
                             ? std::string(text)
                             : kQuarterYear().replace_all(text, [](const util::Match& m, std::string& out) {
                                 out += "quý ";
                                 out += n2w(m.group(1));
                                 out += " năm ";
                                 out += n2w(m.group(2));
                               });
  if (quarters.find_first_of("/-\xE2") == std::string::npos) return quarters;
  return RE_QUY_YEAR().replace_all(quarters, [](const util::Match& m, std::string& out) {
    const std::string_view quarter = m.group(2);
    out += "quý ";
    out += all_ascii_digits(quarter) ? n2w(quarter) : decimal_words(core::roman::value_of(quarter));
    out += " năm ";
    out += n2w(m.group(3));
  });
}

std::string separate_iso_time(std::string_view text) {
  // A digit, T and a digit, or a digit and Z.
  if (!has_ascii_digits_around(text, "T") && !has_ascii_digit_then(text, "Z") && !has_non_ascii_digit(text)) {
    return std::string(text);
  }
  return RE_ISO_FIX().replace_all(text, [](const util::Match& m, std::string& out) {
    if (m.matched(1)) {
      out += m.group(1);
      out += " T ";
      out += m.group(2);
    } else {
      out += m.group(3);
      out += " Z ";
    }
  });
}

std::string read_iso_dates(std::string_view text) {
  if (text.find('-') == std::string_view::npos) return std::string(text);
  return RE_YYYY_MM_DD().replace_all(text, [](const util::Match& m, std::string& out) {
    if (is_valid_date(m.group(3), m.group(2))) {
      append_date(out, m.group(3), m.group(2), m.group(1));
    } else {
      out += m.group();
    }
  });
}

std::string read_period_codes(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return RE_PERIOD_YEAR().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view code = m.group(1);
    // A quarter of the year before its year ("Q1/2025", "q1/2025").
    if (code.size() == 2 && (code[0] == 'q' || code[0] == 'Q') && code[1] >= '1' && code[1] <= '4') {
      out += "quý ";
      out += n2w(code.substr(1));
      out += " năm ";
      out += n2w(m.group(2));
      return;
    }
    std::string reading;
    // A "q" with at most one ASCII digit is a quarter; any longer code is
    // spelled out.
    if (code.size() <= 2 && (code[0] == 'q' || code[0] == 'Q')) {
      reading = "quý ";
      if (code.size() == 2) reading += n2w(code.substr(1));
    } else {
      for (std::size_t pos = 0; pos < code.size();) {
        const std::size_t begin = pos;
        const char32_t c = util::unicode::decode_next(code, pos);
        if (!reading.empty()) reading += ' ';
        if (util::is_ascii_digit(c)) {
          reading += n2w(code.substr(begin, 1));
          continue;
        }
        const std::string lower = util::unicode::to_lower(c);
        reading += resources::VI_LETTER_NAMES().get(lower).value_or(lower);
      }
    }
    // Only the letter-alone quarter leaves white space at an end.
    while (!reading.empty() && reading.back() == ' ') reading.pop_back();
    out += reading;
    out += ' ';
    out += num2vi::n2w_decimal(m.group(2));
  });
}

// The year of the second date says both are dates: the dash between them
// reads as the range it is, not as a pause.
std::string read_year_date_ranges(std::string_view text) {
  if (!may_hold_digits_around(text, "/")) return std::string(text);
  return kYearDateRange().replace_all(text, [](const util::Match& m, std::string& out) {
    if (!is_valid_date(m.group(1), m.group(2)) || !is_valid_date(m.group(4), m.group(5))) {
      out += m.group();
      return;
    }
    if (m.matched(3)) {
      append_date(out, m.group(1), m.group(2), m.group(3));
    } else {
      out += "ngày ";
      out += detail::day_word(m.group(1));
      out += " tháng ";
      out += detail::month_word(m.group(2));
    }
    out += " đến ";
    append_date(out, m.group(4), m.group(5), m.group(6));
  });
}

std::string read_full_dates(std::string_view text) {
  if (!may_hold_digits_around(text, "/-.")) return std::string(text);
  return RE_FULL_DATE().replace_all(text, [](const util::Match& m, std::string& out) {
    if (is_valid_date(m.group(1), m.group(3))) {
      append_date(out, m.group(1), m.group(3), m.group(5));
      return;
    }
    // Not a date: a chain of divisions, the groups read as written.
    out += ' ';
    out += n2w(m.group(1));
    out += " trên ";
    out += n2w(m.group(3));
    out += " trên ";
    out += n2w(m.group(5));
    out += ' ';
  });
}

std::string read_months_years(std::string_view text) {
  if (!may_hold_digits_around(text, "/-.")) return std::string(text);
  return RE_MONTH_YEAR().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::int32_t month = value_of(m.group(1));
    const std::int32_t year = value_of(m.group(3));
    if (month < 1 || month > 12 || year > 2500) {
      out += m.group();
      return;
    }
    out += "tháng ";
    out += month == 4 ? std::string("tư") : decimal_words(month);
    out += " năm ";
    out += decimal_words(year);
  });
}

// ---- Document numbers -----------------------------------------------------------

namespace {

constexpr std::size_t kDocumentNumberDigits = 6;

// The length of the capital ("Đ" included) at `pos`, or 0.
std::size_t capital_at(std::string_view text, std::size_t pos) {
  if (pos < text.size() && util::is_ascii_upper(text[pos])) return 1;
  return text.substr(pos).starts_with("Đ") ? std::string_view("Đ").size() : 0;
}

// Whether a document code starts at `pos`: a capital, then a capital or a
// digit ("TT-BYT", "QĐ-UBND", "QH15").
bool code_at(std::string_view text, std::size_t pos) {
  const std::size_t first = capital_at(text, pos);
  if (first == 0) return false;
  const std::size_t next = pos + first;
  return capital_at(text, next) > 0 || (next < text.size() && util::is_ascii_digit(text[next]));
}

// Whether a number may start at `pos`: nothing of a word, a number or a
// chain stands right before it.
bool starts_free(std::string_view text, std::size_t pos) {
  if (pos == 0) return true;
  std::size_t before = pos;
  const char32_t c = util::unicode::decode_prev(text, before);
  return !util::unicode::is_word_char(c) && c != U'/' && c != U'.' && c != U',';
}

}  // namespace

std::string read_document_numbers(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    if (slash < copied || !code_at(text, slash + 1)) continue;
    // Walk back over the chain of numbers that ends at this slash.
    std::size_t start = slash;
    std::size_t numbers = 0;
    while (true) {
      std::size_t digits = start;
      while (digits > copied && util::is_ascii_digit(text[digits - 1])) --digits;
      if (digits == start || start - digits > kDocumentNumberDigits) break;
      ++numbers;
      start = digits;
      if (start == copied || text[start - 1] != '/' || start - 1 == copied) break;
      if (!util::is_ascii_digit(text[start - 2])) break;
      --start;
    }
    // A chain of two numbers or more: a single one before a code is read
    // well by the slash reader.
    if (numbers < 2 || !starts_free(text, start)) continue;
    if (out.empty()) out.reserve(text.size() + 64);
    out.append(text, copied, start - copied);
    out += ' ';
    for (std::size_t pos = start; pos < slash;) {
      const std::size_t end = text.find('/', pos);
      const std::string_view number = text.substr(pos, end - pos);
      const std::size_t first = number.find_first_not_of('0');
      out += n2w(first == std::string_view::npos ? std::string_view("0") : number.substr(first));
      out += " trên ";
      pos = end + 1;
    }
    copied = slash + 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// ---- The stage ----------------------------------------------------------------

std::string normalize_date(std::string text) {
  using Pass = std::string (*)(std::string_view);
  static constexpr Pass kPasses[] = {
      read_quarters,    separate_iso_time, read_iso_dates, read_period_codes, read_year_date_ranges, read_full_dates,
      read_months_years, read_date_ranges, read_days_months, read_undated_dates, dedup_ngay, dedup_thang,
      dedup_year_label, dedup_hom_ngay,    dedup_mung_ngay,
  };
  for (const Pass pass : kPasses) text = pass(text);
  return text;
}

}  // namespace lang::vi::datestime
