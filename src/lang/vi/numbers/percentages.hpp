#pragma once
// Percentages that the unit readers would not read whole: a range of two
// numbers before "%" and a negative percentage.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// Two numbers joined by a dash, then "%".
const util::Regex& RE_RANGE_PCT();
// A dash that does not follow a number, a number, then "%".
const util::Regex& RE_PCT_NEG();

// 10-20% -> "10 đến 20%", then -5% -> " âm 5% ".
std::string stage_percentages(std::string_view text);

}  // namespace lang::vi
