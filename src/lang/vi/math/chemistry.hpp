#pragma once
// A digit written before a chemical formula, set apart from it so that the
// formula reads whole ("2H2O" -> "2 H2O"). The pipeline's step before the
// powers of ten.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit
// hit throws util::InternalError; no valid text reaches one.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// One digit that begins a word, before a formula-like token (not H and two
// digits that end the word).
const util::Regex& RE_CHEM_DIGIT_PREFIX();

std::string stage_chem_digit_prefix(std::string_view text);  // 2H2O -> "2 H2O"

}  // namespace lang::vi
