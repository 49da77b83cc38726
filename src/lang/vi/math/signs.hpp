#pragma once
// Cleaning-pipeline stages that read the signs of formulas: factorial
// marks, minus and negative signs in formulas and around "=", and a dash
// between two numbers read by the word beside it (superscript exponents
// are superscripts.hpp's). Each stage is one pipeline step: the pipeline
// calls it with the working text and takes the result, in step order.
//
// A minus sign written as U+2212 is read wherever these stages read a dash
// as a minus before a number; before a letter it stays as written.
//
// Pure functions, safe on any thread and on invalid UTF-8. A stage whose
// pattern holds look-around throws util::InternalError when the engine hits
// a limit; no valid text does.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// --- Factorials and minus signs in formulas ----------------------------------

// "!" after a one-character word, before an operator or bracket.
const util::Regex& RE_FACTORIAL_INLINE();
// A dash after white space, right before a function name.
const util::Regex& RE_NEG_FUNC();
// A spaced dash between two single lower-case letters.
const util::Regex& RE_MINUS_SINGLE_VARS();

std::string stage_factorials(std::string_view text);       // 5! = 120 -> "5 giai thừa  = 120"
std::string stage_neg_functions(std::string_view text);    // y = -sin x -> "y =  âm sin x"
std::string stage_minus_single_vars(std::string_view text);  // a - b -> "a trừ b"

// --- A dash between two numbers, and "=" -------------------------------------

// "bằng", "tính" or "kết quả", then two numbers joined by a dash.
const util::Regex& RE_CONTEXT_TRU();
// Two numbers joined by a dash, then one of the words above.
const util::Regex& RE_CONTEXT_TRU_POST();
// "từ", "khoảng" or "trong", then two numbers joined by a dash.
const util::Regex& RE_CONTEXT_DEN();
// Two numbers (digits, dots, slashes) joined by a dash, then "=".
const util::Regex& RE_EQ_MINUS();
// "=", then a dash glued to a number.
const util::Regex& RE_EQ_NEG();

// First the ranges of two quantities with one unit (read_quantity_ranges:
// "5kg - 10kg" -> "5kg đến 10kg"); then the dash read "trừ" after or before
// a calculation word, "đến" after a range word: "bằng 7 - 2" -> " bằng 7
// trừ 2 ", "từ 5-10" -> " từ 5 đến 10 ". Two numbers of one or two digits
// in a sentence about a match are a score, left for the score reader
// ("Trận đấu có kết quả 3-1"); two days of one month after a range word are
// read as days, the second left with its month for the date reader: "từ
// 18-20/9" -> " từ ngày 18 đến 20/9".
std::string stage_context_dash(std::string_view text);
// 5 - 3 = 2 -> "5 trừ 3 = 2".
std::string stage_eq_minus(std::string_view text);
// x = -5 -> "x = âm 5".
std::string stage_eq_neg(std::string_view text);

// --- Signs after operators, exponents and coefficients -----------------------

// A dash right after one of ( [ { = ± + * / × ÷ (VAR1), or after one of them
// and one white space character (VAR2), before a function name or a single
// letter.
const util::Regex& RE_NEG_VAR1();
const util::Regex& RE_NEG_VAR2();
// A dash after a superscript exponent.
const util::Regex& RE_MATH_MINUS_SUP();
// A spaced dash before a coefficient such as 2y.
const util::Regex& RE_MATH_MINUS_COEF();
// A spaced dash after a term such as 2x and before a digit.
const util::Regex& RE_MATH_MINUS_COEFL();

// (-x + 1) -> "( âm x  + 1)".
std::string stage_neg_vars(std::string_view text);
// x² - 1 -> "x² trừ 1", x - 2y -> "x trừ 2y", 2x - 3 -> "2x trừ 3".
std::string stage_math_minus(std::string_view text);

}  // namespace lang::vi
