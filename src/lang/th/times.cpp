// Times written with colons and dots: durations, clock times and the
// ranges of clock times.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/durations.hpp"
#include "core/neighbours.hpp"
#include "core/reading_ranges.hpp"
#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "lang/th/patterns.hpp"
#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {

// Two dotted times joined by a dash, without the clock word that makes
// each of them a time by itself.
const util::Regex& kDottedTimeRange() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})\.(\d{2})\s*+[-–—]\s*+(\d{1,2})\.(\d{2})\b)");
  return re;
}

namespace {

namespace nb = core::neighbours;
using core::detail::format_to;
using core::detail::replace_in;

// Lower case: the words after which, in their clause, figures with colons
// are a length.
constexpr std::string_view kLengthWords[] = {
    "ความยาว", "ยาว",     "ใช้เวลา", "ระยะเวลา", "นาน",     "เวลารวม", "รวมเวลา", "เวลาที่ใช้", "ด้วยเวลา", "ทำเวลา",
    "ดูไป",    "ดูแล้ว",   "คลิป",    "วิดีโอ",    "เพลง",    "สถิติ",    "เข้าเส้นชัย", "จับเวลา", "เหลือเวลา", "นับถอยหลัง",
    "มาราธอน",
};

// A place in a video or a match: "นาที 12:08".
constexpr std::string_view kLengthLeads[] = {"นาที"};

// The words right before a time of day.
constexpr std::string_view kClockWords[] = {"เวลา", "ตั้งแต่", "จนถึง", "ตอน", "เปิด", "ปิด", "ก่อน", "หลัง"};

constexpr std::string_view kHours = "ชั่วโมง";
constexpr std::string_view kOClock = "นาฬิกา";
constexpr std::string_view kHourUnits[] = {kHours};
constexpr std::string_view kMinuteUnits[] = {"นาที"};
constexpr std::string_view kClockUnits[] = {kOClock};

// The hour and each of minutes and seconds that is not zero.
std::string clock_with_seconds(std::string_view hour, std::string_view minutes, std::string_view seconds, bool) {
  std::string out;
  format_to(out, "{} {}", {num2th::n2w(hour), kOClock});
  if (minutes.find_first_not_of('0') != std::string_view::npos) format_to(out, " {} นาที", {num2th::n2w(minutes)});
  if (seconds.find_first_not_of('0') != std::string_view::npos) format_to(out, " {} วินาที", {num2th::n2w(seconds)});
  return out;
}

// A day or a part of the day after the figures makes them a time of day.
constexpr std::string_view kDayPartWords[] = {"วัน", "เช้า", "บ่าย", "เย็น", "คืน"};

constexpr core::DurationWords kDurations = {
    .hours = kHours,
    .minutes = "นาที",
    .seconds = "วินาที",
    .length_words = kLengthWords,
    .length_leads = kLengthLeads,
    .clock_words = kClockWords,
    .hour_units = kHourUnits,
    .minute_units = kMinuteUnits,
    .day_words = kDayPartWords,
    .clock_units = kClockUnits,
    .clock = clock_with_seconds,
    .decimal = num2th::n2w_decimal,
    .glued = true,
};

// A time written before a dash starts a range: "09.00" of "09.00-18.00 น.".
std::optional<std::string> read_range_start(std::string_view token) {
  const size_t mark = token.find_first_of(".:");
  if (mark == std::string_view::npos || mark == 0 || mark > 2 || token.size() - mark != 3) return std::nullopt;
  const std::string_view minutes = token.substr(mark + 1);
  if (minutes.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return read_clock_time(token.substr(0, mark), minutes);
}

constexpr core::RangeWords kClockRanges = {.to = "ถึง", .minus = {}, .sign_after_letters = false, .read_from = read_range_start};

void read_clocks(std::string& text, const util::Regex& re) {
  core::reading_ranges::replace_in(text, re, kClockRanges, [](const util::Match& m, std::string& r) {
    std::optional<std::string> time = read_clock_time(m.group(1), m.group(2));
    if (!time) return false;
    r += *time;
    return true;
  });
}

// The names that a dash joins into a range of days or months.
constexpr std::string_view kDayNames[] = {"จันทร์", "อังคาร", "พุธ", "พฤหัสบดี", "พฤหัส", "ศุกร์", "เสาร์", "อาทิตย์"};

// The word a day's name may follow ("วันจันทร์").
constexpr std::string_view kDayWords[] = {"วัน"};

bool is_calendar_name_end(std::string_view text, size_t end) {
  return nb::ends_with_any(text, end, resources::TH_MONTH_NAMES, nb::Gap::kNone) ||
         nb::ends_with_any(text, end, kDayNames, nb::Gap::kNone);
}

bool is_calendar_name_start(std::string_view text, size_t start) {
  if (nb::starts_with_any(text, start, resources::TH_MONTH_NAMES, nb::Gap::kNone) ||
      nb::starts_with_any(text, start, kDayNames, nb::Gap::kNone))
    return true;
  return nb::starts_with_any(text, start, kDayWords, nb::Gap::kNone) &&
         is_calendar_name_start(text, start + kDayWords[0].size());
}

bool is_dash_at(std::string_view text, size_t pos, size_t& after) {
  after = pos;
  const char32_t c = util::unicode::decode_next(text, after);
  return c == U'-' || c == U'\u2013' || c == U'\u2014';
}

// Whether a day or month ends at `end`, a year after a month aside
// ("มกราคม 2567 - ธันวาคม 2567").
bool range_start_before(std::string_view text, size_t end) {
  end = util::skip_spaces_back(text, end);
  if (is_calendar_name_end(text, end)) return true;
  const size_t digits = util::skip_digits_back(text, end);
  return digits < end && is_calendar_name_end(text, util::skip_spaces_back(text, digits));
}

// Whether a day or month starts at `start`, a day of the month before a
// month aside ("31 สิงหาคม").
bool range_end_after(std::string_view text, size_t start) {
  start = util::skip_spaces(text, start);
  if (is_calendar_name_start(text, start)) return true;
  const size_t digits = util::skip_digits(text, start);
  return digits > start && is_calendar_name_start(text, util::skip_spaces(text, digits));
}

// Words before a pair of dotted times that make it hours: opening hours,
// a time of day, a period.
constexpr std::string_view kTimeWords[] = {"เวลา", "เปิด", "ปิด", "ตั้งแต่", "ช่วง", "ระหว่าง", "ทำการ", "รอบ"};

// How far after a pair of dotted times a clock word makes it hours
// ("9.00-12.00 และ 13.00-16.00 น.").
constexpr size_t kClockWordWindow = 200;

bool reads_as_hours(std::string_view text, size_t start, size_t end) {
  if (nb::holds_word(nb::phrase_before(text, start), kTimeWords, false)) return true;
  std::string_view after = text.substr(end, kClockWordWindow);
  after = after.substr(0, after.find('\n'));
  return after.find(kOClock) != std::string_view::npos;
}

}  // namespace

// A dash between two days or two months is a range: "จันทร์-ศุกร์",
// "มกราคม-มีนาคม", "1 มิถุนายน - 31 สิงหาคม". The abbreviations are names by
// now.
void read_calendar_ranges(std::string& text) {
  if (!util::has_dash(text)) return;
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const char b = text[pos];
    if (b != '-' && b != '\xE2') continue;
    size_t after = pos;
    if (!is_dash_at(text, pos, after) || !range_start_before(text, pos) || !range_end_after(text, after)) continue;
    if (out.empty()) out.reserve(text.size() + 16);
    out.append(text, copied, util::skip_spaces_back(text, pos) - copied);
    out += " ถึง ";
    copied = util::skip_spaces(text, after);
    pos = copied - 1;
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

void read_durations(std::string& text) { core::durations::read_in_place(text, kDurations, &num2th::n2w); }

void read_clock_times(std::string& text) {
  if (text.find(':') != std::string::npos) read_clocks(text, RE_TIME_COLON());
  if (text.find('.') == std::string::npos) return;
  read_clocks(text, RE_TIME_DOT());
  if (text.find('.') == std::string::npos || !util::has_dash(text)) return;
  replace_in(text, kDottedTimeRange(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (unit_after(s.substr(m.end())) || !reads_as_hours(s, m.start(), m.end())) return false;
    std::optional<std::string> from = read_clock_time(m.group(1), m.group(2));
    std::optional<std::string> to = read_clock_time(m.group(3), m.group(4));
    if (!from || !to) return false;
    format_to(r, "{} ถึง {}", {*from, *to});
    return true;
  });
}

}  // namespace lang::th::normalizer
