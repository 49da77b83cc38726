#pragma once
// Vietnamese codes read character by character: lot, account, order and
// record numbers, serials, booking codes, hotlines and short numbers to
// call or text, star codes («*101#»). The words are the record of the
// shared code reader.
#include <string>
#include <string_view>

#include "core/codes.hpp"
#include "lang/vi/text/mask.hpp"

namespace lang::vi {

const core::CodeWords& VI_CODE_WORDS();

// Each code after its cue word read digit by digit, its letters kept apart
// from the digit words for the letter readers: «Số lô: 240517» →
// «Số lô: hai bốn không năm một bảy».
// With `masks`, each run of digit words is hidden from the later steps
// (one of them folds a doubled «năm», which a code's digits may hold).
std::string read_codes(std::string_view text, Masks* masks = nullptr);

// Digit groups joined by dots or spaces that make no amount, with no cue
// before them («1903.2456.7788», «915 2746 3380»), digit by digit with a
// pause between the groups; each run of digit words hidden as above.
std::string read_digit_groups(std::string_view text, Masks* masks = nullptr);

}  // namespace lang::vi
