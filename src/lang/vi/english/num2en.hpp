#pragma once
// English number words for the English readers inside the Vietnamese
// normalizer: numbers in text judged English, digit runs of technical
// tokens read in English, and numbers in e-mail addresses.
//
// Words are lower case and joined by single spaces: no "and", no hyphen, no
// commas and no English-span markers (callers add those). A decimal digit
// of any script is read by its value, never dropped. Pure functions: no
// state, no failure, any thread, any bytes (invalid UTF-8 included).
#include <cstdint>
#include <string>
#include <string_view>

namespace lang::vi::num2en {

// A number as written: commas are ignored anywhere, a '.' reads "point"
// and the fraction is read digit by digit, one leading '+' is skipped, a
// number of two or more digits that begins with 0 and one longer than 15
// characters are read digit by digit, and anything that is not a number
// (a '-' sign, a space, a letter) is read digit by digit, so "12a" reads
// "one two" and "+" reads "". Signs are read by the callers.
std::string n2w_en(std::string_view text);

// The cardinal words of n: 0 reads "zero", 1001 "one thousand one". The
// largest scale is "trillion"; n of 10^15 or more is read digit by digit.
std::string n2w_en_int(uint64_t n);

// One word, "zero" to "nine", per decimal digit of the text; every other
// character is skipped, so a text without digits reads "".
std::string n2w_en_digits(std::string_view text);

// The words of n below one thousand ("one hundred fifteen") and below one
// hundred ("twenty one"). A larger n is read as n2w_en_int reads it.
std::string three_digits(uint32_t n);
std::string two_digits(uint32_t n);

}  // namespace lang::vi::num2en
