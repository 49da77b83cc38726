#pragma once
// Superscript exponents: units squared and cubed made plain ("km²" -> "km2"),
// signed exponents and runs of superscript digits read with "mũ". Each
// stage is one pipeline step.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit
// hit throws util::InternalError; no valid text reaches one.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// km, cm, mm or m at the start of a word, then ² (RE_SUP_UNIT) or ³.
const util::Regex& RE_SUP_UNIT();
const util::Regex& RE_SUP_UNIT3();
// A superscript plus or minus and a run of superscript digits.
const util::Regex& RE_SUPERSCRIPT_SIGNED();
// Two or more superscript digits.
const util::Regex& RE_SUPERSCRIPT_RUN();

// Superscript digits (⁰ ¹ ² ³ ⁴-⁹) to the ASCII digits of the same value;
// any other character is kept.
std::string sup_digits(std::string_view text);

// km² -> km2, m³ -> m3: the plain forms the unit readers know; glued to a
// number too (20m² -> 20m2), unless a formula sign follows ("2m² - 5m").
std::string stage_sup_units(std::string_view text);
// x⁻¹² -> "x mũ trừ mười hai ", 10⁺³ -> "10 mũ ba ".
std::string stage_superscript_signed(std::string_view text);
// 2¹⁰ -> "2 mũ mười "; a lone superscript digit is left for later.
std::string stage_superscript_runs(std::string_view text);

}  // namespace lang::vi
