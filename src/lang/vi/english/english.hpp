#pragma once
// The English reading of text that the Vietnamese normalizer judged English
// (clock times, percentages, dollar amounts, unit quantities, number pairs,
// letter-digit tokens, signs, numbers, dots between letters), and the
// digits 2 and 4 between letters ("b2b", "face2face") in every text.
//
// Pure functions from text to text, safe on any thread and on invalid
// UTF-8. The words written are plain lower-case English with no markers,
// except the single-letter sides of expand_sandwich_digits; letters copied
// from the input keep their case. Every pattern runs in linear time; the
// percent pattern, which would retry a long digit run from each of its
// digits, is written so that it does not, and matches exactly what its
// plain form matches.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::num2en {

// A clock time: one or two digits, ':', minutes 00 to 59, on word
// boundaries. Groups: 1 hour, 2 minutes.
const util::Regex& RE_EN_TIME();
// A number with an optional decimal part, optional white space and "%".
// Group 1 the number.
const util::Regex& RE_EN_PERCENT();
// "$", optional white space and an amount with comma groups of three and
// a decimal part. Group 1 the amount.
const util::Regex& RE_EN_DOLLAR();
// A number with an optional decimal part, optional white space and one of
// seventeen units in any case, on word boundaries. Groups: 1 number, 2 unit.
const util::Regex& RE_EN_UNIT();
// Two runs of one to four digits joined by '/', on word boundaries.
// Groups: 1 and 2 the numbers.
const util::Regex& RE_EN_SLASH_NUM();
// A run of ASCII letters and digits between word boundaries.
const util::Regex& RE_EN_ALNUM();
// A run of ASCII letters or a run of digits.
const util::Regex& RE_EN_SUB_TOKENS();
// A number: digits, comma groups of three, an optional decimal part.
const util::Regex& RE_EN_NUMBER();
// A lower-case ASCII letter run, the digit 2 or 4 and another such run,
// making up a whole word. Groups: 1 left run, 2 digit, 3 right run.
const util::Regex& RE_SANDWICH_24();

// Reads the numbers, units, times and signs of English text, by the passes
// of detail below in their order.
std::string english_prenormalize(std::string_view text);

// Reads the numbers, units, times and signs of a caller's English span by
// the same passes, all but the dots between letters: those belong to the
// words the caller wrote ("U.S.", "Node.js"), which stay as written.
std::string read_caller_span(std::string_view text);

// Reads 2 and 4 between two lower-case letter runs of one word as " two "
// and " four "; a one-letter side is marked for English letter reading.
// A left run that names a mathematical function ("sin2x", "log2n") keeps
// the word as written.
std::string expand_sandwich_digits(std::string_view text);

namespace detail {

// A "-" before a digit, at the start or after white space or "(".
// Groups: 1 what stands before the sign, 2 the digit.
const util::Regex& RE_EN_MINUS();
// A "+", optional white space and a digit. Group 1 the digit.
const util::Regex& RE_EN_PLUS();
// A '.' between two ASCII letters. Groups: 1 and 2 the letters.
const util::Regex& RE_EN_INNER_DOT();

// The passes of english_prenormalize, in the order it runs them.
std::string read_en_times(std::string_view text);
std::string read_en_percentages(std::string_view text);
std::string read_en_dollars(std::string_view text);
std::string read_en_units(std::string_view text);
std::string read_en_slash_numbers(std::string_view text);
std::string read_en_alnum_tokens(std::string_view text);
std::string read_en_minus_signs(std::string_view text);
std::string read_en_plus_signs(std::string_view text);
std::string read_en_numbers(std::string_view text);
std::string read_en_inner_dots(std::string_view text);
std::string read_en_spaced_signs(std::string_view text);

}  // namespace detail

}  // namespace lang::vi::num2en
