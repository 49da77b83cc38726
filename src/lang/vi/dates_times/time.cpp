#include <string>
#include <string_view>

#include <cstdint>
#include <optional>

#include "core/prime_times.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"

namespace lang::vi::datestime {

using num2vi::n2w;

// Every pattern starts at a word boundary, so a digit run is entered only at
// its start, and each white space run is reached from one start only: the
// passes stay linear on long digit or space runs as the patterns stand.

const util::Regex& RE_FULL_TIME() {
  static const util::Forever<util::Regex> re(R"((?i)\b(\d+)(g|:|h)(\d{1,2})(p|:|m)(\d{1,2})(?:\s*(giây|s|g))?\b)");
  return re;
}

const util::Regex& RE_TIME() {
  static const util::Forever<util::Regex> re(
      "(?ix)\n        "
      R"(\b(\d+)(g|h|:)(\d{1,2})(?:\s*(phút|p|m|giây|s|g))?\b(?![.,]\d))"
      "\n    ");
  return re;
}

const util::Regex& RE_HOUR_CONTEXT() {
  static const util::Forever<util::Regex> re(R"((?i)\b(\d+)g\s*(sáng|trưa|chiều|tối|khuya)\b)");
  return re;
}

const util::Regex& RE_LUC_HOUR() {
  static const util::Forever<util::Regex> re(R"((?i)\blúc\s*(\d+)g\b)");
  return re;
}

namespace {

// A group without its leading zeros, "0" when nothing else is left, so that
// "05" reads "năm" rather than "không năm".
std::string_view stripped(std::string_view group) {
  const std::size_t first = group.find_first_not_of('0');
  return first == std::string_view::npos ? std::string_view("0") : group.substr(first);
}

// A clock time holds a digit, then g, h or a colon, then a digit; an hour
// before a part of the day holds a digit, then g. Where the text has no
// such ASCII digits, nor digits of another script, the pattern cannot
// match. No letter here has a case variant outside ASCII.
bool may_hold_clock(std::string_view text) {
  return has_ascii_digits_around(text, "gGhH:") || has_non_ascii_digit(text);
}

bool may_hold_hour_g(std::string_view text) {
  return has_ascii_digit_then(text, "g") || has_ascii_digit_then(text, "G") || has_non_ascii_digit(text);
}

}  // namespace

std::string read_full_times(std::string_view text) {
  if (!may_hold_clock(text)) return std::string(text);
  return RE_FULL_TIME().replace_all(text, [](const util::Match& m, std::string& out) {
    // Byte lengths: a colon time wants two-digit minutes and seconds.
    if (m.group(2) == ":" && m.group(4) == ":" && (m.group(3).size() != 2 || m.group(5).size() != 2)) {
      out += m.group();
      return;
    }
    out += n2w(stripped(m.group(1)));
    out += " giờ ";
    out += n2w(stripped(m.group(3)));
    out += " phút ";
    out += n2w(stripped(m.group(5)));
    out += " giây";
  });
}

std::string read_hours_minutes(std::string_view text) {
  if (!may_hold_clock(text)) return std::string(text);
  return RE_TIME().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view hours = m.group(1);
    const std::string_view separator = m.group(2);
    const std::string_view minutes = m.group(3);
    // A unit word vouches for a one-digit minute; it is consumed, never read.
    if (!m.matched(4) && (separator == ":" ? minutes.size() != 2 : minutes.size() == 1)) {
      out += m.group();
      return;
    }
    const auto minute_value = detail::parse_i32(minutes);
    if (!minute_value || *minute_value >= 60) {
      out += m.group();
      return;
    }
    if (separator == ":") {
      // "45:30" cannot be a clock time: minutes and seconds.
      if (const auto hour_value = detail::parse_i32(hours); hour_value && *hour_value >= 24) {
        out += n2w(hours);
        out += " phút ";
        out += n2w(stripped(minutes));
        out += " giây";
        return;
      }
    }
    out += n2w(stripped(hours));
    out += " giờ ";
    out += n2w(stripped(minutes));
    out += " phút";
  });
}

std::string read_hours_of_day(std::string_view text) {
  if (!may_hold_hour_g(text)) return std::string(text);
  return RE_HOUR_CONTEXT().replace_all(text, [](const util::Match& m, std::string& out) {
    out += n2w(m.group(1));
    out += " giờ ";
    out += m.group(2);
  });
}

std::string read_luc_hours(std::string_view text) {
  if (!may_hold_hour_g(text)) return std::string(text);
  return RE_LUC_HOUR().replace_all(text, [](const util::Match& m, std::string& out) {
    out += "lúc ";
    out += n2w(m.group(1));
    out += " giờ";
  });
}

// Two clock times joined by a dash: each "7:00", "18h" or "7h15" (hours
// below 25, minutes below 60 checked by the reader), never inside a word,
// a number or a chain of times. ASCII digits only, as the number words
// read no others.
const util::Regex& kClockRange() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w:.,])([0-9]{1,2})(?::([0-9]{2})|[hH]([0-9]{2})?+)[ \t]*+[-\x{2013}\x{2014}][ \t]*+)"
      R"(([0-9]{1,2})(?::([0-9]{2})|[hH]([0-9]{2})?+)(?![\w:]))");
  return re;
}

namespace {

// One time of a range: its hours and its minutes (empty when none), or
// nothing when it is no clock time.
bool append_range_time(std::string& out, std::string_view hours, std::string_view minutes) {
  const auto hour_value = detail::parse_i32(hours);
  const auto minute_value = minutes.empty() ? std::optional<std::int32_t>(0) : detail::parse_i32(minutes);
  if (!hour_value || *hour_value > 24 || !minute_value || *minute_value >= 60) return false;
  out += n2w(stripped(hours));
  out += " giờ";
  // A whole hour reads as the hour alone: "7:00-21:00" is "bảy giờ đến
  // hai mươi mốt giờ".
  if (*minute_value != 0) {
    out += ' ';
    out += n2w(stripped(minutes));
    out += " phút";
  }
  return true;
}

std::string_view group_or(const util::Match& m, int first, int second) {
  return m.matched(first) ? m.group(first) : m.matched(second) ? m.group(second) : std::string_view();
}

}  // namespace

std::string read_clock_ranges(std::string_view text) {
  // A range needs a dash and a digit right before ":", "h" or "H".
  if (!has_dash_or_minus(text) || (!has_ascii_digit_then(text, ":") && !has_ascii_digit_then(text, "h") &&
                          !has_ascii_digit_then(text, "H"))) {
    return std::string(text);
  }
  return kClockRange().replace_all(text, [](const util::Match& m, std::string& out) {
    std::string reading = " ";
    if (!append_range_time(reading, m.group(1), group_or(m, 2, 3))) {
      out += m.group();
      return;
    }
    reading += " đến ";
    if (!append_range_time(reading, m.group(4), group_or(m, 5, 6))) {
      out += m.group();
      return;
    }
    out += reading;
    out += ' ';
  });
}

std::string normalize_time(std::string text) {
  text = read_full_times(text);
  text = read_hours_minutes(text);
  text = read_hours_of_day(text);
  return read_luc_hours(text);
}

}  // namespace lang::vi::datestime

namespace lang::vi::datestime {
namespace {

// Sentences about a run, a ride, a swim or a race, where "4'50\"" is a time.
constexpr std::string_view kPrimeTimeWords[] = {
    "pace", "chạy", "chạy bộ", "bơi", "đạp xe", "thành tích", "về đích", "thời gian", "tốc độ",
    "marathon", "cự ly", "cự li", "vòng", "km", "lap", "kỷ lục",
};

constexpr core::PrimeTimeWords kPrimeTimes = {.minute = "phút", .second = "giây", .time_words = kPrimeTimeWords};

}  // namespace

std::string read_prime_times(std::string_view text) { return core::prime_times::read(text, kPrimeTimes); }

}  // namespace lang::vi::datestime
