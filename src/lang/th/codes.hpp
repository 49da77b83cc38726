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

}  // namespace lang::th::normalizer
