#pragma once
// The Thai normalizer: raw Thai text to the Thai words a speaker would say,
// on one line with single spaces. Runs of two or more Latin letters stay as
// written for the English reader, and "ๆ" stays for the phonemizer, which
// repeats the word before it.
//
// Pure and total: any text, invalid UTF-8 included, gives a well-formed
// UTF-8 result; any thread. The patterns and tables are built once, on
// first use.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::th::normalizer {

std::string normalize(std::string_view text);

// The normalizer in the parts that the coverage audit looks between:
// normalize(t) is drop_unreadable(after_formula_numbers(formula_numbers(
// before_formula_numbers(t)))). The last part only removes what no stage
// read, settles spaces and punctuation runs and trims.
std::string before_formula_numbers(std::string_view text);
std::string formula_numbers(std::string text);
std::string after_formula_numbers(std::string text);
std::string drop_unreadable(std::string text);

// The normalizer's rules, process-wide and built on first use.
const util::Regex& RE_WEEKDAY();
const util::Regex& RE_ABBREV();
const util::Regex& RE_DATE_SLASH();
const util::Regex& RE_TIME_COLON();
const util::Regex& RE_TIME_DOT();
const util::Regex& RE_PHONE();
const util::Regex& RE_CURRENCY_PREFIX();
const util::Regex& RE_PERCENT();
const util::Regex& RE_DEGREE();
const util::Regex& RE_NUMBER();
const util::Regex& RE_MARKUP_RUN();
const util::Regex& RE_PAUSE();
const util::Regex& RE_ELLIPSIS();
const util::Regex& RE_DROP();
const util::Regex& RE_SPACES();

}  // namespace lang::th::normalizer
