#pragma once
// Cleaning-pipeline stages for the numeric forms left late in the pipeline:
// bare powers of ten, ranges of two numbers, lone dashes and arrows, long
// digit runs, number lists, decimal commas and dotted thousands, a doubled
// minus word, and a dot between digit runs. Each stage is one pipeline step.
//
// Pure functions, safe on any thread and on invalid UTF-8. A stage whose
// pattern holds look-around throws util::InternalError when the engine hits
// a limit; no valid text does.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// --- Powers of ten and ranges ------------------------------------------------

// A whole word 10^ and a signed exponent (group 1).
const util::Regex& RE_POWER_OF_TEN_IMPLICIT();
// Two numbers of at most 15 digits (and at most 15 after one "," or "."),
// joined by a dash with optional white space, neither glued to a digit or
// an ASCII letter. Groups: 1 first number, 2 and 3 the white space before
// and after the dash, 4 second number.
const util::Regex& RE_RANGE();
// The same range with a unit glued to the second number (200-300mm); group
// 5 the letters and digits of the unit, which the stage looks up.
const util::Regex& kRangeUnit();

// 10^5 -> "mười mũ năm", 10^3 m -> "mười mũ ba mét "; then 5-10 -> " 5 đến
// 10 ", 1-100 -> " 1 100 ", 200-300mm -> " 200 đến 300mm", 1-1,5HP -> " 1
// đến 1,5 HP"; "5 -3" stays.
std::string stage_ranges_signs(std::string_view text);

// --- Lone dashes and arrows --------------------------------------------------

// A dash with white space on both sides.
const util::Regex& RE_DASH_TO_COMMA();
// "->" or "=>" with the white space around it.
const util::Regex& RE_TO_SANG();

// "a - b" -> "a , b", then "A->B" -> "A sang B". A dash between two items
// of a Roman list ("Chương I – III") stays for the list reader.
std::string stage_dashes_arrows(std::string_view text);

// --- Long digit runs ---------------------------------------------------------

// An optional minus and seven or more digits, not inside a number.
const util::Regex& RE_LONG_NUM();

// 1234567 -> " một hai ba bốn năm sáu bảy ", -1234567 with "âm" first.
std::string stage_units(std::string_view text);

// --- Number lists, decimal commas, dotted thousands ---------------------------

// Digit groups joined by two or more commas.
const util::Regex& RE_MULTI_COMMA();
// An integer part (optionally in dotted thousands), a decimal comma, digits
// and an optional "%". Groups: 1 integer part, 2 decimals, 3 "%".
const util::Regex& RE_FLOAT_WITH_COMMA();
// A number in dotted thousands (1.000.000).
const util::Regex& RE_STRIP_DOT_SEP();
// A dotted-thousands number right before a full stop that ends a sentence.
const util::Regex& kThousandsBeforeFullStop();

// 1,2,3 -> "một phẩy hai phẩy ba"; 3,14 -> " ba phẩy một bốn ", a minus
// sign before it read "âm"; 1.000.000 -> 1000000.
std::string stage_decimals(std::string_view text);
// A decimal glued to the letters of a name ("PM2.5", "M6.1", "v2.1"): its
// point said "chấm", never taken for a full stop.
std::string read_token_decimals(std::string_view text);

// --- Doubled minus word, dots between digits ----------------------------------

// "âm" twice and the word after them (group 1).
const util::Regex& RE_DOUBLE_AM();
// Two digit runs joined by a dot.
const util::Regex& RE_DOT_BETWEEN_DIGITS();

// "âm âm năm" -> "âm năm"; the second "âm" stays before anything but a
// number word.
std::string stage_double_am(std::string_view text);
// 3.14 -> "3 chấm 14"; a text without "." is not searched.
std::string stage_dot_between_digits(std::string_view text);

}  // namespace lang::vi
