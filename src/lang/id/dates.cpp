// Dates that no lead word announces: the shopping days ("12.12"), dates
// written year first ("2025-02-14"), and a day and month or a month and
// year after a word of dates, deadlines or validity ("batas akhir 20/7",
// "exp 09/2027") or before a clock time ("31/12 pkl. 19.00").
#include <string>
#include <string_view>

#include "core/dates.hpp"
#include "core/reading_ranges.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {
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

// Words that end a range of times or dates ("pukul 08.00-selesai").
constexpr std::string_view kRangeEndWords[] = {"selesai", "habis", "sekarang", "kini", "seterusnya", "tuntas"};

}  // namespace

void stage_ranges_to_words(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  text = core::reading_ranges::dash_to_words(text, kRangeEndWords, "sampai");
}

void stage_undated_dates(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  text = core::dates::read_sale_days(text, kDateWords, &num2id::n2w);
  text = core::dates::read_iso_dates(text, &day_month_reading);
  text = core::dates::read_cued_dates(text, kDateWords, &day_month_reading, &month_year_reading);
}

}  // namespace lang::id::normalizer
