#pragma once
// Products written with "x" or "×" between numbers, read with "nhân":
// "3x4", "2m x 3m", "20 x 30 x 15 cm". The pipeline's products step.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// A product: a number with an optional unit, then one or more factors of
// "x" or "×" and a number with an optional unit; white space inside is
// horizontal, so a line break never joins two factors. An "x" that stands
// before a number is always a factor, never a unit: "20 x 30 x 15 cm" is
// one product of three factors.
const util::Regex& kProduct();

// 3x4 -> "3 nhân 4", 2m x 3m -> "2m nhân 3m".
std::string stage_arithmetic(std::string_view text);

}  // namespace lang::vi
