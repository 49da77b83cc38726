#pragma once
// Indonesian codes read character by character: account, order, tracking,
// customer and ID numbers, booking codes, PINs, hotlines and short numbers
// in a list, star codes («*123#»). The words are the record of the shared
// code reader.
#include <string>
#include <string_view>

#include "core/codes.hpp"

namespace lang::id::normalizer {

const core::CodeWords& ID_CODE_WORDS();

// Each code after its cue word read digit by digit, its letters as
// written: «Hubungi 112 atau 110» → «Hubungi satu satu dua atau satu satu
// nol».
std::string read_codes(std::string_view text);

// Digit groups joined by dots or spaces that make no amount, with no cue
// before them («1903.2456.7788», «915 2746 3380»), digit by digit with a
// pause between the groups.
void stage_digit_groups(std::string& text);

}  // namespace lang::id::normalizer
