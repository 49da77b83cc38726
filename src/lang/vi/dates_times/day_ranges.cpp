#include "lang/vi/dates_times/day_ranges.hpp"

#include <string>
#include <string_view>

#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/forever.hpp"

namespace lang::vi {

const util::Regex& kDayRangeMonth() {
  static const util::Forever<util::Regex> re(R"((?i)\b(ngày|mùng|mồng)(\s+)(\d{1,2})\s*[-–—]\s*(\d{1,2})/(\d{1,2})\b)");
  return re;
}

// Two days and a month with no lead word ("diễn ra 18-20/9"). Never
// starts inside a number, a date or a dash chain; only a non-word
// character or a year ("/2024") may follow the month.
const util::Regex& kDayRangeBare() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w/.,:\-\x{2013}\x{2014}])(\d{1,2})[ \t]*+[-\x{2013}\x{2014}][ \t]*+(\d{1,2})/(\d{1,2})(?!\w|[.,]\d))");
  return re;
}

namespace {

bool rising(std::string_view first, std::string_view second) {
  return std::stoi(std::string(first)) < std::stoi(std::string(second));
}

// "18-20/9" -> "ngày 18 đến 20/9": the second day is left with its month
// (and year) to the date reader, which reads it as a date after "đến".
std::string read_bare_day_ranges(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return kDayRangeBare().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view first = m.group(1), second = m.group(2), month = m.group(3);
    if (has_non_ascii_digit(m.group()) || !datestime::is_valid_date(first, month) ||
        !datestime::is_valid_date(second, month) || !rising(first, second) ||
        unit_follows(m.subject().substr(m.end()))) {
      out += m.group();
      return;
    }
    out += "ngày ";
    out += first;
    out += " đến ";
    out += second;
    out += '/';
    out += month;
  });
}

}  // namespace

std::string stage_day_ranges(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  return read_bare_day_ranges(kDayRangeMonth().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view month = m.group(5);
    if (!datestime::is_valid_date(m.group(3), month) || !datestime::is_valid_date(m.group(4), month)) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += m.group(2);
    out += m.group(3);
    out += " đến ";
    out += m.group(4);
    out += '/';
    out += month;
  }));
}

}  // namespace lang::vi
