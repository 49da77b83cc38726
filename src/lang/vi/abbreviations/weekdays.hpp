#pragma once
// Weekday abbreviations (T2 to T7, CN) written out as words where the
// context shows a weekday is meant, and a dash between two weekdays read as
// the range it is.
//
// Pure functions of their text, safe on any thread and on invalid UTF-8.
// All patterns are plain and run in linear time; none can fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::abbreviations {

// A lead word (a time of day or a preposition such as "sáng", "từ", "mỗi";
// group 1), white space, and "T" with a digit 2-7 (group 2) or "CN", ending
// at a word boundary; case-insensitive.
const util::Regex& RE_WEEKDAY_LEAD();
// A written-out weekday "thứ hai" to "thứ bảy" (group 1), a separator ",",
// "và", "-", "–", "đến" or "tới" with the white space around it (group 2),
// and "T" with a digit 2-7 (group 3) or "CN"; case-sensitive.
const util::Regex& RE_WEEKDAY_CHAIN();

// "thứ" or "Thứ" and a digit 2-7 (group 1), a separator as in
// RE_WEEKDAY_CHAIN or an em dash (group 2), and "T" with a digit 2-7
// (group 3) or "CN".
const util::Regex& kWeekdayDigitChain();
// A weekday written out ("thứ hai" to "thứ bảy", also with the digit, or
// "chủ nhật"; group 1) and a dash before another one, case-insensitive.
const util::Regex& kWeekdayRange();

// "T" with a digit 2-7 (group 1), a dash, and "T" with a digit 2-7 (group
// 2) or "CN", neither inside a longer code ("A-T2-T7").
const util::Regex& kWeekdayBareRange();
const util::Regex& kWeekdayBeforeDate();
const util::Regex& kWeekdayList();
const util::Regex& kWeekdayInBrackets();

// Writes out T2 to T7 and CN after a lead word, then the first item after
// a weekday written with its digit ("thứ 2 – CN"), then the further items
// of a list that begins with a written-out weekday, with the two days of
// a dashed range with no lead word ("T2-T7", "T2 – CN", the second day
// later in the week) between; each chain pass
// reaches one item further, at most six passes. A text without a capital
// "T" and without "CN" comes back unchanged.
std::string expand_weekday_abbr(std::string_view text);

// A dash between two written-out weekdays reads as the range it is:
// "thứ hai - thứ sáu" -> "thứ hai đến thứ sáu".
std::string read_weekday_ranges(std::string_view text);

// expand_weekday_abbr, then read_weekday_ranges, then the days no lead word
// announced: a list or a range of them, or one beside a clock time or a
// schedule word.
std::string expand_weekdays(std::string_view text);

}  // namespace lang::vi::abbreviations
