#pragma once
// Words written together in camel case, set apart where a reader hears two
// words ("iPhone" -> "i Phone", "HTMLParser" -> "HTML Parser"). The
// pipeline's camel-case step.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit
// hit throws util::InternalError; no valid text reaches one.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// A whole word of three or more ASCII letters.
const util::Regex& RE_POTENTIAL_CONCAT();
// The empty places inside a word where a space splits camel case.
const util::Regex& RE_CAMEL_CASE();

// iPhone -> "i Phone", HTMLParser -> "HTML Parser"; chemical formulas,
// words without a lower-case letter, unit names and the mixed-case pieces
// of the abbreviation table's keys ("TTg" of "QĐ-TTg") stay whole.
std::string stage_camel_case(std::string_view text);

}  // namespace lang::vi
