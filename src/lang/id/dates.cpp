// Dates that no lead word announces: the shopping days ("12.12"), dates
// written year first ("2025-02-14"), and a day and month or a month and
// year after a word of dates, deadlines or validity ("batas akhir 20/7",
// "exp 09/2027") or before a clock time ("31/12 pkl. 19.00"), and a day,
// a month and a two-digit year after such a word or before a clock time
// ("pada 08/06/25", "08/06/25 10:17").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/dates.hpp"
#include "core/reading_ranges.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {

// The values that every reader of dates and clock times checks.
std::optional<std::uint32_t> parse_ascii(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (const char d : digits) {
    if (d < '0' || d > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(d - '0');
  }
  return value;
}

std::optional<std::uint32_t> month_of_date(std::string_view day, std::string_view month) {
  const auto d = parse_ascii(day);
  const auto m = parse_ascii(month);
  if (!d || !m || *d < 1 || *d > 31 || *m < 1 || *m > 12) return std::nullopt;
  return m;
}

namespace {

using core::detail::format_to;

// Lower case. "tgl" and "s.d" are read before their abbreviations are.
constexpr std::string_view kDateCueWords[] = {
    "tgl",          "tanggal", "hingga",      "sampai", "sampai dengan",  "s.d",     "s/d",    "berlaku",     "sejak",
    "mulai",        "batas",   "batas akhir", "deadline", "per",    "hari ini", "paling lambat", "sebelum",
    "exp",          "expired", "kedaluwarsa", "jatuh tempo", "tenggat", "berakhir",
};

// Before a dotted pair they make it a clock time or a count.
constexpr std::string_view kClockWordsBefore[] = {"jam", "pukul", "pkl", "rp", "versi", "v"};

// After a day and month they make it the date of that clock time.
constexpr std::string_view kClockWordsAfter[] = {"pukul", "pkl"};

bool amount_after(std::string_view after) { return counter_follows(after) || fraction_noun_follows(after); }

constexpr core::DateWords kDateWords = {
    .cue_words = kDateCueWords,
    .whole_words = true,
    .clock_words_before = kClockWordsBefore,
    .clock_words_after = kClockWordsAfter,
    .unit_after = &amount_after,
};

void day_month_reading(std::string_view day, std::string_view month, std::string_view year, std::string& out) {
  const auto m = parse_ascii(month);
  format_to(out, "{} {}", {num2id::n2w(day), resources::ID_MONTH_NAMES[*m - 1]});
  if (!year.empty()) format_to(out, " {}", {num2id::n2w(year)});
}

void month_year_reading(std::string_view month, std::string_view year, std::string& out) {
  format_to(out, "{} {}", {resources::ID_MONTH_NAMES[*parse_ascii(month) - 1], num2id::n2w(year)});
}

// A day and a month, a year of two digits where the stamp has one, a blank
// and a clock time ("12/05 14:32", "8/3 19.00", "08/06/25 10:17"), as bank
// messages and schedules stamp them.
const util::Regex& kDateBeforeTime() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d/.,])(\d{1,2}+)/(\d{1,2}+)(?:/(\d\d))?+[ \t]++(\d{1,2}+)[:.](\d\d)(?![\d.,:/]))");
  return re;
}

// A day, a month and a year of two digits ("08/06/25"), read as a date
// only after a word of dates (kShortYearCueWords); before a clock time
// kDateBeforeTime reads it.
const util::Regex& kShortYearDate() {
  static const util::Forever<util::Regex> re(R"((?<![\d/.,])(\d{1,2}+)/(\d{1,2}+)/(\d\d)(?![\d/]|[.,]\d))");
  return re;
}

// Lower case. Words after which a day, a month and a two-digit year are a
// date; "tgl" is read before its abbreviation is. "pada" is one only here:
// before a day and a month alone it as often stands before a fraction
// ("pada 2/3 kasus").
constexpr std::string_view kShortYearCueWords[] = {"tgl", "tanggal", "pada", "per", "sejak", "berlaku", "exp"};

constexpr core::DateWords kShortYearWords = {.cue_words = kShortYearCueWords, .whole_words = true, .clock_words_before = {}};

// The year a stamp of two digits names, as the C library's strptime reads
// "%y": 69 to 99 are of the last century, 00 to 68 of this one.
std::string full_year(std::string_view two_digits) {
  return std::string(two_digits < "69" ? "20" : "19") + std::string(two_digits);
}

// The date of such a pair, and the time after it with its clock word, for
// the clock reader.
void read_dates_before_times(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::detail::replace_in(text, kDateBeforeTime(), [](const util::Match& m, std::string& r) {
    const auto hour = parse_ascii(m.group(4));
    const auto minutes = parse_ascii(m.group(5));
    if (!core::dates::valid_day_month(m.group(1), m.group(2)) || !hour || !minutes || *hour >= 24 || *minutes >= 60)
      return false;
    r += ' ';
    day_month_reading(m.group(1), m.group(2), m.matched(3) ? full_year(m.group(3)) : std::string(), r);
    format_to(r, " pukul {}:{}", {m.group(4), m.group(5)});
    return true;
  });
}

void read_short_year_dates(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::detail::replace_in(text, kShortYearDate(), [&text](const util::Match& m, std::string& r) {
    if (!core::dates::valid_day_month(m.group(1), m.group(2)) ||
        !core::dates::cue_before(text, m.start(), kShortYearWords))
      return false;
    r += ' ';
    day_month_reading(m.group(1), m.group(2), full_year(m.group(3)), r);
    r += ' ';
    return true;
  });
}

// Months cut short, in Indonesian and in English, with their numbers.
constexpr std::pair<std::string_view, unsigned> kShortMonths[] = {
    {"jan", 1}, {"feb", 2},  {"mar", 3},  {"apr", 4},  {"mei", 5},  {"may", 5},  {"jun", 6},
    {"jul", 7}, {"agu", 8},  {"agt", 8},  {"ags", 8},  {"aug", 8},  {"sep", 9},  {"sept", 9},
    {"okt", 10}, {"oct", 10}, {"nov", 11}, {"nop", 11}, {"des", 12}, {"dec", 12},
};

// A day, a month cut short and a year joined by dashes ("25-Jun-2025",
// "03-AUG-24"), as banks print them, or by slashes ("5/Agu/2025").
const util::Regex& kDashedMonthDate() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,/-])(\d{1,2}+)([-/])([A-Za-z]{3,4}+)\2(\d{4}+|\d{2}+)(?![\w/-]|[.,]\d))");
  return re;
}

// Words that end a range of times or dates ("pukul 08.00-selesai").
constexpr std::string_view kRangeEndWords[] = {"selesai", "habis", "sekarang", "kini", "seterusnya", "tuntas"};

}  // namespace

void stage_ranges_to_words(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  text = core::reading_ranges::dash_to_words(text, kRangeEndWords, "sampai");
}

void stage_dashed_month_dates(std::string& text) {
  if ((!util::has_dash(text) && text.find('/') == std::string::npos) || !core::detail::has_decimal_digit(text)) return;
  core::detail::replace_in(text, kDashedMonthDate(), [](const util::Match& m, std::string& r) {
    const std::string month = util::unicode::to_lower(m.group(3));
    for (const auto& [written, number] : kShortMonths) {
      if (written != month) continue;
      // The padding zero of the day ("03-AUG") is not said.
      std::string_view day = m.group(1);
      if (day.size() == 2 && day[0] == '0') day.remove_prefix(1);
      format_to(r, " {} {} {} ", {day, resources::ID_MONTH_NAMES[number - 1], m.group(4)});
      return true;
    }
    return false;
  });
}

void stage_undated_dates(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  read_dates_before_times(text);
  read_short_year_dates(text);
  text = core::dates::read_sale_days(text, kDateWords, &num2id::n2w);
  text = core::dates::read_iso_dates(text, &day_month_reading);
  text = core::dates::read_cued_dates(text, kDateWords, &day_month_reading, &month_year_reading);
}

}  // namespace lang::id::normalizer
