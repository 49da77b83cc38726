// Clock times written with a dot, ranges of clock times, and the dates of
// news writing that the date pattern does not take: day and month after a
// weekday, and dates written with dots.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/durations.hpp"
#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// Words after which a dotted number is a clock time: prayer times,
// opening hours and schedules (lower case; "dimulai" and "dibuka" end
// with "mulai" and "buka").
constexpr std::array<std::string_view, 26> kScheduleWords = {
    "imsak",  "imsyak", "subuh", "shubuh",  "zuhur",   "dzuhur", "dhuhur",   "duhur",    "lohor",
    "asar",   "ashar",  "magrib", "maghrib", "isya",   "terbit", "sahur",    "buka",     "tutup",
    "jadwal", "mulai",  "selesai", "berangkat", "tiba", "tayang", "lanjutkan", "lanjut",
};

// Whether the text before `pos`, without white space and the colon of a
// label ("Imsak: 04.29"), ends with a schedule word.
bool after_schedule_word(std::string_view text, std::size_t pos) {
  static const util::Forever<core::neighbours::GluedWords> schedule(kScheduleWords);
  return schedule->end_before(
      text, core::neighbours::skip_gap_back(text, pos, {.gap = core::neighbours::Gap::kWhiteSpace, .marks = ":"}));
}

// Words after which a dotted number is a version, not a clock time or a
// decimal.
constexpr std::array<std::string_view, 25> kVersionWords = {
    "versi", "version", "ver", "v", "rilis", "update", "pembaruan", "android", "ios", "macos",
    "windows", "ubuntu", "python", "firmware",
    // Standards and system skins numbered by version ("Bluetooth 5.3",
    // "One UI 6.1", "UFS 4.0").
    "bluetooth", "usb", "hdmi", "ufs", "pcie", "nvme", "ui", "miui", "hyperos", "coloros", "emui",
};

// Whether the dotted time of groups 2 to 4 reads as a clock time by its
// shape alone: a two-digit hour ("07.30", "13.15"), standing free of
// other numbers, after no version word and before no unit or counter
// ("10.15 detik", "12.50%").
bool time_by_shape(std::string_view text, const util::Match& m) {
  static const util::Forever<core::neighbours::GluedWords> versions(kVersionWords);
  if (m.group(3) != "." || m.group(2).size() != 2) return false;
  const size_t start = m.start(2);
  const size_t end = m.end(4);
  if (start >= 2 && (text[start - 1] == '.' || text[start - 1] == ',') && util::is_ascii_digit(text[start - 2])) return false;
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1])) return false;
  const size_t sign = util::skip_blanks(text, end);
  if (sign < text.size() && text[sign] == '%') return false;
  return !counter_follows(text.substr(end)) && !versions->end_before(text, start);
}

struct SpanTime {
  std::string_view hour;
  std::string_view minutes;
  std::uint32_t minute_value = 0;
};

// Groups `first` to `first` + 2 of a clock span when they are a valid
// time: with a colon hours 0 to 23, with a dot 0 to 24 ("24.00").
std::optional<SpanTime> span_time(const util::Match& m, std::size_t first) {
  const auto hour = parse_ascii(m.group(first));
  const auto minutes = parse_ascii(m.group(first + 2));
  if (!hour || !minutes || *minutes >= 60) return std::nullopt;
  if (m.group(first + 1) == "." ? *hour > 24 : *hour >= 24) return std::nullopt;
  return SpanTime{m.group(first), m.group(first + 2), *minutes};
}

void write_time(std::string& out, std::string_view clock, const SpanTime& time) {
  write_clock(out, clock, time.hour, time.minutes, time.minute_value);
}

// Whether a digit, "." or ":" and two digits that end a number stand in a
// row: the shape of every clock time ("1.500" has none).
bool has_clock_shape(std::string_view text) {
  for (size_t pos = text.find_first_of(".:"); pos != std::string_view::npos; pos = text.find_first_of(".:", pos + 1))
    if (pos > 0 && pos + 2 < text.size() && util::is_ascii_digit(text[pos - 1]) && util::is_ascii_digit(text[pos + 1]) &&
        util::is_ascii_digit(text[pos + 2]) && (pos + 3 == text.size() || !util::is_ascii_digit(text[pos + 3])))
      return true;
  return false;
}

// Whether digits stand on both sides of two dots with digits between them.
bool has_two_dot_run(std::string_view text) {
  size_t dots = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (util::is_ascii_digit(text[pos])) continue;
    const bool joins = text[pos] == '.' && pos > 0 && util::is_ascii_digit(text[pos - 1]) && pos + 1 < text.size() &&
                       util::is_ascii_digit(text[pos + 1]);
    dots = joins ? dots + 1 : 0;
    if (dots == 2) return true;
  }
  return false;
}

bool is_dash(std::string_view joiner) { return joiner == "-" || joiner == "\u2013" || joiner == "\u2014"; }

}  // namespace

std::span<const std::string_view> version_words() { return kVersionWords; }

void write_clock(std::string& out, std::string_view clock, std::string_view hour, std::string_view minutes,
                 std::uint32_t minute_value) {
  if (minute_value == 0) {
    format_to(out, " {} {} ", {clock, num2id::n2w(hour)});
  } else {
    format_to(out, " {} {} lewat {} menit ", {clock, num2id::n2w(hour), num2id::n2w(minutes)});
  }
}

// A clock time with its clock word (group 1), hour, separator and minutes
// (2 to 4); then perhaps a joiner (5) and a second time (6 to 8); then
// perhaps a time zone (9). The possessive items give back nothing the
// next item could take.
const util::Regex& kClockSpan() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(?:(pukul|jam)\s++)?(\d{1,2})([.:])(\d{2})\b)"
      R"((?:([ \t]*+[-–—][ \t]*+|\s++(?:sampai dengan|sampai|hingga)\s++)(\d{1,2})([.:])(\d{2})\b)?)"
      R"((?:\s*+((?-i:WITA|WIT|WIB))\b)?)");
  return re;
}

// A range with a dash is read wherever it stands; one joined by words, and
// a single dotted time, need the clock word, a time zone, a schedule word
// before it or a two-digit hour (or colons, for a range). A lone time with
// a colon is left to the clock stage. Whatever follows a time that is read (a zone,
// or the rest of a range that is no range) stays as written.
void stage_clock_spans(std::string& text) {
  if (!has_clock_shape(text)) return;
  core::detail::replace_in(text, kClockSpan(), [&](const util::Match& m, std::string& r) {
    const bool clock_word = m.matched(1);
    const bool range = m.matched(5);
    const bool zone = m.matched(9);
    const std::string_view clock = clock_word ? m.group(1) : "pukul";
    const bool plain = time_by_shape(text, m);
    const bool context = clock_word || zone || plain || after_schedule_word(text, m.start());
    if (range) {
      const auto first = span_time(m, 2);
      const auto second = span_time(m, 6);
      const std::string_view joiner = util::unicode::trim_white_space(m.group(5));
      const bool dash = is_dash(joiner);
      const bool colons = m.group(3) == ":" && m.group(7) == ":";
      if (first && second && (dash || context || colons)) {
        write_time(r, clock, *first);
        r += dash ? resources::ID_NUMERIC_WORDS.to : joiner;
        write_time(r, clock, *second);
        r += text.substr(m.end(8), m.end() - m.end(8));
        return true;
      }
    }
    // A zone after a range that is none belongs to its second number.
    const auto time = span_time(m, 2);
    const bool first_context = clock_word || (zone && !range) || plain || after_schedule_word(text, m.start());
    if (!time || m.group(3) == ":" || !first_context) return false;
    write_time(r, clock, *time);
    r += text.substr(m.end(4), m.end() - m.end(4));
    return true;
  });
}

namespace {

// Lower case: the words after which, in their clause, figures with colons
// are a length.
constexpr std::string_view kLengthWords[] = {
    "durasi",   "berdurasi", "panjang",  "lama",     "selama",   "lamanya",  "waktu tempuh", "catatan waktu",
    "mencatat waktu", "mencatatkan waktu", "finis", "finish", "ditonton", "menonton", "video", "klip", "lagu",
    "sisa waktu", "hitung mundur", "rekor", "dalam waktu", "tercepat", "maraton", "marathon",
};

// A place in a video or a match: "menit 12:08".
constexpr std::string_view kLengthLeads[] = {"menit"};

// Lower case: the words right before a time of day.
constexpr std::string_view kClockWords[] = {
    "pukul", "jam", "pkl", "sejak", "mulai", "hingga", "sampai", "tiba", "berangkat", "buka", "tutup", "antara",
};
constexpr std::string_view kClockLeads[] = {"pukul", "jam"};

constexpr std::string_view kHourUnits[] = {"jam"};
constexpr std::string_view kMinuteUnits[] = {"menit"};
// A zone, a part of the day or a day after the figures makes them a time
// of day.
constexpr std::string_view kDayWords[] = {
    "wib", "wita", "wit", "pagi", "siang", "sore", "malam", "tanggal", "hari", "besok", "nanti",
};

// "pukul empat belas lewat tiga puluh menit lima belas detik".
std::string clock_with_seconds(std::string_view hour, std::string_view minutes, std::string_view seconds,
                               bool lead_said) {
  const auto zero = [](std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; };
  std::string out = lead_said ? "" : "pukul ";
  out += num2id::n2w(hour);
  if (!zero(minutes)) format_to(out, " lewat {} menit", {num2id::n2w(minutes)});
  if (!zero(seconds)) format_to(out, zero(minutes) ? " lewat {} detik" : " {} detik", {num2id::n2w(seconds)});
  return out;
}

constexpr core::DurationWords kDurations = {
    .hours = "jam",
    .minutes = "menit",
    .seconds = "detik",
    .length_words = kLengthWords,
    .length_leads = kLengthLeads,
    .clock_words = kClockWords,
    .hour_units = kHourUnits,
    .minute_units = kMinuteUnits,
    .day_words = kDayWords,
    .clock = clock_with_seconds,
    .clock_leads = kClockLeads,
    .decimal = num2id::n2w_decimal,
};

}  // namespace

void stage_durations(std::string& text) { core::durations::read_in_place(text, kDurations, &num2id::n2w); }

const util::Regex& kWeekdayDate() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(senin|selasa|rabu|kamis|jumat|sabtu|minggu)([ \t]*+,?[ \t]*+\(?[ \t]*+)(\d{1,2})/(\d{1,2})\b)");
  return re;
}

// "Minggu (17/8)": the day and the month; a third number after another
// slash would make it something else.
void stage_weekday_dates(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::detail::replace_in(text, kWeekdayDate(), [&](const util::Match& m, std::string& r) {
    const auto month = month_of_date(m.group(3), m.group(4));
    if (!month) return false;
    if (m.end() < text.size() && (text[m.end()] == '/' || text[m.end()] == '.' || text[m.end()] == ',') &&
        m.end() + 1 < text.size() && util::is_ascii_digit(text[m.end() + 1]))
      return false;
    format_to(r, "{}{} {} {} ", {m.group(1), m.group(2), num2id::n2w(m.group(3)),
                                 resources::ID_MONTH_NAMES[*month - 1]});
    return true;
  });
}

const util::Regex& kDottedDate() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})\.(\d{1,2})\.(\d{4})\b)");
  return re;
}

void stage_dotted_dates(std::string& text) {
  if (!has_two_dot_run(text)) return;
  core::detail::replace_in(text, kDottedDate(), [&](const util::Match& m, std::string& r) {
    const auto month = month_of_date(m.group(1), m.group(2));
    if (!month) return false;
    // Part of a longer dotted number: a version or an address.
    if (m.start() >= 2 && text[m.start() - 1] == '.' && util::is_ascii_digit(text[m.start() - 2]))
      return false;
    if (m.end() + 1 < text.size() && text[m.end()] == '.' && util::is_ascii_digit(text[m.end() + 1]))
      return false;
    format_to(r, " {} {} {} ", {num2id::n2w(m.group(1)), resources::ID_MONTH_NAMES[*month - 1],
                                num2id::n2w(m.group(3))});
    return true;
  });
}

}  // namespace lang::id::normalizer
