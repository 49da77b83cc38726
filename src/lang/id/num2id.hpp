#pragma once
// Indonesian number words: the cardinal reading of a whole number, the
// digit-by-digit reading, the decimal reading with "koma" and the word of a
// single digit. Words are lower case, joined by single spaces, with no space
// at either end. Pure functions: no state, no failure, any thread; any bytes
// are accepted.
//
// The readers of digit text take each decimal digit (Unicode category Nd,
// of any script) by its value and skip every other character, so signs,
// dots, commas and letters are never read and a digit of another script
// never reads as a zero.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace lang::id::num2id {

// Index = digit value.
inline constexpr std::array<std::string_view, 10> ID_DIGIT_WORDS = {
    "nol", "satu", "dua", "tiga", "empat", "lima", "enam", "tujuh", "delapan", "sembilan",
};

// Index = group of three digits (group i weighs 1000^i). An unsigned 64-bit
// value has at most seven groups, so the table reaches 10^18.
inline constexpr std::array<std::string_view, 7> ID_SCALE_WORDS = {
    "", "ribu", "juta", "miliar", "triliun", "kuadriliun", "kuintiliun",
};

// The digits of `text` in order, each written as the ASCII digit of its
// value; every other character is dropped.
std::string digits_of(std::string_view text);

// The cardinal reading of the number formed by the digits of `text`, leading
// zeros ignored; "nol" when there is no digit or only zeros. A number above
// 18446744073709551615 is read digit by digit.
std::string n2w(std::string_view text);

// The words of one group of three digits, 0 to 999; 0 gives "".
std::string triple(std::uint32_t n);

// One word per digit of `text`; "" when there is none.
std::string n2w_single(std::string_view text);

// n2w of `int_part`, " koma", then one word per digit of `frac_part`: the
// fraction is never read as a cardinal (",5" and ",50" differ).
std::string n2w_decimal(std::string_view int_part, std::string_view frac_part);

// The word of an ASCII digit '0' to '9'; "" for any other character. The
// formula-number reader hands it ASCII digits only.
std::string_view digit_word(char32_t c);

}  // namespace lang::id::num2id
