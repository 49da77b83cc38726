#pragma once
// Codes a reader types in digit by digit: a one-time password, a
// confirmation, order or tracking code, a PIN. "Mã OTP của bạn là 482915"
// reads "... là bốn tám hai chín một năm", not four hundred and eighty-two
// thousand.
//
// A pure function of its text, safe on any thread and on invalid UTF-8; it
// cannot fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::codes {

// A code word: "mã" or "OTP" in any case, "PIN" in capitals ("pin" is a
// battery).
const util::Regex& kCodeWord();

// Each run of 4 to 12 ASCII digits that a code word announces, read digit
// by digit with one space at each end. The run is the first number after
// the code word, at most five words after it on the same line and in the
// same sentence (no ".", "!", "?" or ";" ends a word between them); no
// separator joins it to more digits ("1.250", "12-34"), no letter is glued
// to it, no word before it says it is a year ("năm 2024"), and no unit,
// currency or counter noun follows it ("mã giảm giá 50000 đồng" is an
// amount). Everything else stays as written.
std::string read_code_numbers(std::string_view text);

}  // namespace lang::vi::codes
