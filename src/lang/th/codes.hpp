#pragma once
// Thai codes read character by character: parcel, account, receipt, room
// and record numbers, course codes, hotlines in a list, star codes
// («*121#»). The words are the record of the shared code reader.
#include <string>
#include <string_view>

#include "core/codes.hpp"

namespace lang::th::normalizer {

const core::CodeWords& TH_CODE_WORDS();

// Each code after its cue word read digit by digit, its letters as
// written: «แจ้ง 191 หรือ 199» → «แจ้ง หนึ่ง เก้า หนึ่ง หรือ หนึ่ง เก้า เก้า».
std::string read_code_groups(std::string_view text);

// Digit groups joined by dots or spaces that make no amount, with no cue
// before them («1903.2456.7788», «915 2746 3380»), digit by digit with a
// pause between the groups.
void read_digit_groups(std::string& text);

}  // namespace lang::th::normalizer
