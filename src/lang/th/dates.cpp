// Dates that no lead word announces: the shopping days ("11.11"), dates
// written year first ("2025-02-14"), and a day and month or a month and
// year after a word of dates, prices or deadlines ("ราคา 12/03",
// "หมดอายุ 09/2027"); and the dash of a range of school grades
// ("ม.1-ม.3"), which the grade reader leaves unread.
#include <string>
#include <string_view>

#include "core/dates.hpp"
#include "core/neighbours.hpp"
#include "core/reading_ranges.hpp"
#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {
namespace {

using core::detail::format_to;

// Lower case; Thai writes them glued to what stands before, so each is a
// suffix of the text before the date: none may be the end of a common word
// ("ณ" ends "งบประมาณ").
constexpr std::string_view kDateCueWords[] = {
    "วันที่", "หมดอายุ", "ใช้ได้ถึง", "ใช้ได้ก่อน", "ควรบริโภคก่อน", "exp", "mfg", "mfd", "ผลิต",  "ราคา",
    "ถึง",   "ภายใน",  "ก่อน",     "ตั้งแต่",   "ครบกำหนด",    "กำหนดส่ง", "เริ่ม",
    // "ณ" alone ends common words; after a price or a balance it is "as of".
    "ราคา ณ", "ข้อมูล ณ", "ยอด ณ",
    // The papers of a car are paid up to a month and year.
    "ต่อภาษี", "ภาษีหมด", "ประกันหมด",
};

// The words of a label's expiry or make, after which "09/27" is a month and
// a year.
// The tax, insurance and registration of a car are paid up to a month and
// year too ("ภาษีถึง 10/68").
constexpr std::string_view kShortYearWords[] = {
    "หมดอายุ", "exp",    "mfg",     "mfd",       "ผลิต",      "ใช้ได้ถึง", "ควรบริโภคก่อน",
    "ภาษีถึง", "ต่อภาษี", "ภาษีหมด", "ประกันถึง", "ประกันหมด", "ทะเบียนถึง",
};

// Before a dotted pair they make it a clock time.
constexpr std::string_view kClockWordsBefore[] = {"เวลา", "ตอน"};

// After a pair they make it a clock time, an amount or a count.
constexpr std::string_view kClockWordsAfter[] = {"น.", "นาฬิกา"};

bool amount_or_clock_after(std::string_view after) {
  return unit_after(after) || core::neighbours::starts_with_any(after, 0, kClockWordsAfter);
}

constexpr core::DateWords kDateWords = {
    .cue_words = kDateCueWords,
    .whole_words = false,
    .clock_words_before = kClockWordsBefore,
    .unit_after = &amount_or_clock_after,
    .short_year_words = kShortYearWords,
};

unsigned month_value(std::string_view digits) {
  unsigned v = 0;
  for (const char c : digits) v = v * 10 + unsigned(c - '0');
  return v;
}

void day_month_reading(std::string_view day, std::string_view month, std::string_view year, std::string& out) {
  format_to(out, "{} {}", {num2th::n2w(day), resources::TH_MONTH_NAMES[month_value(month) - 1]});
  if (!year.empty()) format_to(out, " {}", {num2th::n2w(year)});
}

void month_year_reading(std::string_view month, std::string_view year, std::string& out) {
  format_to(out, "{} {}", {resources::TH_MONTH_NAMES[month_value(month) - 1], num2th::n2w(year)});
}

// The abbreviated grades and village numbers a range may end in.
constexpr std::string_view kGradeWords[] = {"ม.", "ป.", "อ.", "ปวช.", "ปวส."};

}  // namespace

// A day, a month and a year of two digits ("12/03/68", the short year of
// either era), none of them a number a date cannot have.
const util::Regex& kShortYearDate() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,/])(\d{1,2})/(\d{1,2})/(\d{2})(?![\d/]|[.,]\d))");
  return re;
}

void read_short_year_dates(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::detail::replace_in(text, kShortYearDate(), [](const util::Match& m, std::string& r) {
    const unsigned day = month_value(m.group(1)), month = month_value(m.group(2));
    if (day < 1 || day > 31 || month < 1 || month > 12) return false;
    r += ' ';
    day_month_reading(m.group(1), m.group(2), m.group(3), r);
    r += ' ';
    return true;
  });
}

void read_undated_dates(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  text = core::dates::read_sale_days(text, kDateWords, &num2th::n2w);
  text = core::dates::read_iso_dates(text, &day_month_reading);
  // Thai reads only the pairs joined by a slash as cued dates: kDateWords
  // leaves the dotted ones to the clock and the decimals. A date with a
  // two-digit year needs its slashes too.
  if (text.find('/') != std::string::npos) {
    text = core::dates::read_cued_dates(text, kDateWords, &day_month_reading, &month_year_reading);
    read_short_year_dates(text);
  }
}

void read_grade_ranges(std::string& text) {
  if (!util::contains(text, "-") && !util::contains(text, "\u2013")) return;
  text = core::reading_ranges::dash_to_words(text, kGradeWords, "ถึง");
}

}  // namespace lang::th::normalizer
