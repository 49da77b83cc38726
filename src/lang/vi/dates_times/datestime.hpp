#pragma once
// Clock times and dates written with digits in Vietnamese text, read as
// Vietnamese words: "14:30" becomes "mười bốn giờ ba mươi phút", "15/4/2024"
// becomes "ngày mười lăm tháng tư năm hai nghìn không trăm hai mươi bốn".
//
// Each stage and each of its passes is a plain function from text to text:
// one left-to-right replace-all over the whole text, a refused match written
// back as it was (and not searched again by the same pass). A text without a
// match comes back equal to the input. No state, no flags; any thread.
// A regex engine failure throws util::InternalError and ends the call.
//
// Where a pattern lets white space stand between two numbers of one reading
// (a quarter and its year, the two dates of a range), it takes horizontal
// white space only: a line break never joins two numbers, and stays.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/resources/table.hpp"
#include "util/regex.hpp"

namespace lang::vi::datestime {

// ---- Clock times ----------------------------------------------------------

// Hours, minutes and seconds: 14:30:05, 10g30p15, 14h30m05s.
const util::Regex& RE_FULL_TIME();
// Hours and minutes, with an optional unit word: 8:30, 8g30, 8h30p.
const util::Regex& RE_TIME();
// An hour with a period of the day: 8g sáng.
const util::Regex& RE_HOUR_CONTEXT();
// An hour after "lúc": lúc 8g.
const util::Regex& RE_LUC_HOUR();

// Two clock times joined by a dash: 7:00-21:00, 9h - 18h, 7h15–10h45.
const util::Regex& kClockRange();

// Every clock range read as its two times joined by "đến", a whole hour as
// the hour alone, one space at each end: "7:00-21:00" -> " bảy giờ đến hai
// mươi mốt giờ ", "7h15 - 10h45" -> " bảy giờ mười lăm phút đến mười giờ bốn
// mươi lăm phút ". A range with an hour above 24 or minutes above 59 stays.
// Runs before the date stage, which would take "00-21" for a day and a
// month.
std::string read_clock_ranges(std::string_view text);

// Minutes and seconds written with prime marks, a pace or a lap
// ("5'33\"/km", "6’05”/km"): "5 phút 33 giây", digits kept. Runs before
// the technical tokens, which would take "\"/km" for a path.
std::string read_prime_times(std::string_view text);

// Lengths written with colons, where the words around them say so or an
// hour of "0" does: "Video dài 3:45" -> " ba phút bốn mươi lăm giây ",
// "đã xem 0:37" -> " ba mươi bảy giây ". Times of day stay for the clock
// readers.
std::string read_durations(std::string_view text);

// The four time passes below, in order, each replacing the text it is given.
std::string normalize_time(std::string text);

std::string read_full_times(std::string_view text);     // pass 1, RE_FULL_TIME
std::string read_hours_minutes(std::string_view text);  // pass 2, RE_TIME
std::string read_hours_of_day(std::string_view text);   // pass 3, RE_HOUR_CONTEXT
std::string read_luc_hours(std::string_view text);      // pass 4, RE_LUC_HOUR

// ---- Dates ----------------------------------------------------------------

const util::Regex& RE_QUY_YEAR();
const util::Regex& RE_ISO_FIX();
const util::Regex& RE_YYYY_MM_DD();
const util::Regex& RE_PERIOD_YEAR();
const util::Regex& RE_FULL_DATE();
// Two dates joined by a dash, the second with its year: "10/10 – 20/10/2024",
// "1/3/2025-15/3/2025". Groups: 1 to 3 the first day, month and optional
// year, 4 to 6 the second day, month and year.
const util::Regex& kYearDateRange();
const util::Regex& RE_MONTH_YEAR();
const util::Regex& RE_DATE_RANGE();
const util::Regex& RE_DAY_MONTH();
const util::Regex& RE_REDUNDANT_NGAY();
const util::Regex& RE_REDUNDANT_THANG();
const util::Regex& RE_REDUNDANT_NAM();
const util::Regex& RE_REDUNDANT_HOM_NGAY();
const util::Regex& RE_REDUNDANT_MUNG_NGAY();

// The fifteen date passes below, in order, each replacing the text it is
// given.
std::string normalize_date(std::string text);

std::string read_quarters(std::string_view text);        //  1: quý 2/2024, Q3/2026
std::string separate_iso_time(std::string_view text);    //  2: 15T10 -> 15 T 10, 00Z -> 00 Z
std::string read_iso_dates(std::string_view text);       //  3: 2024-04-05
std::string read_period_codes(std::string_view text);    //  4: Q1/2024, H2/2023
std::string read_year_date_ranges(std::string_view text);  //  5: 1/3-15/3/2025
std::string read_full_dates(std::string_view text);      //  6: 15/4/2024
std::string read_months_years(std::string_view text);    //  7: 4/2024
std::string read_date_ranges(std::string_view text);     //  8: từ 1/4 đến 30/4
std::string read_days_months(std::string_view text);     //  9: 5/10 by its context
std::string read_undated_dates(std::string_view text);   //  9b: 11.11, ngày 20.10
std::string dedup_ngay(std::string_view text);           // 10: ngày ngày X
std::string dedup_thang(std::string_view text);          // 11: tháng tháng X
std::string dedup_year_label(std::string_view text);     // 12: năm năm X
std::string dedup_hom_ngay(std::string_view text);       // 13: hôm ngày X
std::string dedup_mung_ngay(std::string_view text);      // 14: mùng/mồng ngày X

// A slash chain of two numbers or more that ends in a letter code, the
// number of a legal document ("05/2023/TT-BYT", "12/2022/QH15"), is no
// date: its numbers are read as numbers (a leading zero dropped), each
// followed by " trên ", and the code is left to the later readers:
// "Thông tư 05/2023/TT-BYT" -> "Thông tư  năm trên hai nghìn không trăm
// hai mươi ba trên TT-BYT".
std::string read_document_numbers(std::string_view text);

// True when the month reads 1 to 12 and the day 1 to that month's length,
// February counting 29 days; no year. A text that is not a decimal number
// (digits of another script included) counts 0.
bool is_valid_date(std::string_view day, std::string_view month);

// For each match of `re` (group 1 the word after a doubled lead word):
// when the lower-cased word is in NUM_WORDS, "lead word" (as passed) and
// the word as written, joined by one space; otherwise the match unchanged.
// Passes 9, 10 and 12 are this with their pattern and lead word.
std::string dedup_lead(std::string_view text, const util::Regex& re, std::string_view lead);

// The twenty lower-case Vietnamese number words the dedup passes test.
const resources::TextSet& NUM_WORDS();

// The context words of the span [start, end) of `text`: up to three pieces
// (split at Unicode white space) before it and up to three after it, each
// stripped at both ends of the characters ,.!?;()[]{} and lower-cased. A
// piece stripped to nothing stays as an empty string.
std::vector<std::string> get_context_words(std::string_view text, std::size_t start, std::size_t end);

namespace detail {
// The text as a decimal signed 32-bit integer (one leading + or - allowed);
// empty when it is not one.
std::optional<std::int32_t> parse_i32(std::string_view text);
// The words of a day group: its value, so "05" reads "năm".
std::string day_word(std::string_view group);
// The words of a month group: its value, month four "tư", not "bốn".
std::string month_word(std::string_view group);
}  // namespace detail

}  // namespace lang::vi::datestime
