#pragma once
// Thai number words. Thai writes the words of one number together, so the
// cardinal and decimal readings have no spaces; only the digit-by-digit
// reading separates its words.
//
// Every function reads only the ASCII digits '0' to '9' of its argument and
// passes over every other byte (separators, signs, letters, digits of other
// scripts), so any input, invalid UTF-8 included, is safe. No number is
// converted to a machine integer: there is no upper limit on its length.
// Pure functions over constant data; any thread.
#include <string>
#include <string_view>

namespace lang::th::num2th {

// The cardinal reading, in groups of six digits joined by "ล้าน"; "ศูนย์"
// when there is no non-zero digit.
std::string n2w(std::string_view text);

// One digit word per ASCII digit, single spaces between; empty without
// digits.
std::string n2w_single(std::string_view text);

// n2w(integer), "จุด", then one digit word per ASCII digit of `fraction`,
// all written together.
std::string n2w_decimal(std::string_view integer, std::string_view fraction);

// The word of an ASCII digit; empty for any other character.
std::string_view digit_word(char32_t c);

}  // namespace lang::th::num2th
