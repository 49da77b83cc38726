#pragma once
// Vietnamese readings of the numbers still written in digits late in the
// cleaning pipeline (ordinals, mobile numbers, plain, decimal and grouped
// numbers), and the products such as 10cm x 20cm read with "nhân".
//
// A line break never joins two numbers: where a pattern lets white space
// stand between two numbers (thousands groups, the sides of a product sign),
// only horizontal white space counts, so the text keeps its line breaks.
//
// Every function is pure and thread-safe. A regex limit hit throws
// util::InternalError; there is no partial result.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::numerical {

// "thứ" or "hạng" (any case), white space, digits not followed by a word
// character. Groups: 1 lead word, 2 white space, 3 digits.
const util::Regex& RE_ORDINAL();
// A mobile number: "+84", "84", "0" or "0084", one of 3 5 7 8 9, eight ASCII
// digits; no boundaries, so it also matches inside longer digit runs.
const util::Regex& RE_PHONE();
// An optional sign (named "neg": hyphen-minus, en dash or em dash) and a
// number token (group 2): digits with at most one tail (decimal comma,
// thousands dots, decimal dot, thousands groups after horizontal spaces).
// Never starts right after a digit, never ends right before one.
const util::Regex& RE_NUMBER();
// A whole product: a number with an optional unit, then one or more factors
// of "x" or "×" and a number with an optional unit. Searched over the whole
// text by the caller, each match handed to expand_multiply_number.
const util::Regex& RE_MULTIPLY();
// A product sign with the horizontal white space around it, between a digit
// or unit character and a digit.
const util::Regex& RE_EXPAND_MULTIPLY();

// Reads ordinals, then mobile numbers, then every other number of `text`.
// Taken by value, as normalize_others takes its text.
std::string normalize_number_vi(std::string text);

// The reading of one number token (group 2 of RE_NUMBER); `negative` puts
// "âm" in front.
std::string num_to_words(std::string_view token, bool negative);

// Replaces every product sign of `text` (one RE_MULTIPLY match, searched
// alone) by " nhân ".
std::string expand_multiply_number(std::string_view text);

// The passes of normalize_number_vi, in the order it runs them.
namespace detail {
// Whether the dots of a number token group thousands: the token is exactly
// what the leftmost match of \d+(\.\d{3})+ covers, and not a lone "0"
// before a single dot (0.123 is a fraction).
bool thousands_dots(std::string_view token);

std::string read_ordinals(std::string_view text);
std::string read_mobile_numbers(std::string_view text);
std::string read_numbers(std::string_view text);
}  // namespace detail

}  // namespace lang::vi::numerical
