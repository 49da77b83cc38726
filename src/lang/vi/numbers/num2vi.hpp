#pragma once
// Vietnamese number words. Every Vietnamese stage that speaks a number goes
// through these three readings.
//
// They look only at the ASCII digits '0' to '9' of their argument: no sign,
// decimal mark or percent sign is read (callers split those off first), and
// a text without any ASCII digit comes back unchanged, so a capture of
// digits of another script stays as written. Words are lower case and
// joined by single spaces; a reading has no space at either end. Pure
// functions: no state, no failure, any thread; invalid UTF-8 is safe since
// only single ASCII bytes are ever read.
#include <string>
#include <string_view>

namespace lang::vi::num2vi {

// The cardinal reading of the integer formed by all ASCII digits of `text`,
// in groups of three: 1005 reads "một nghìn không trăm lẻ năm". Exactly two
// digits with a leading zero read as two words (07 reads "không bảy"). A
// number of more than 36 significant digits is read digit by digit, as
// n2w_single reads its digits, since the group reading repeats " tỷ" per
// group and would grow with the square of the length.
std::string n2w(std::string_view text);

// One digit word per ASCII digit. A leading "+84" (the country code, at the
// very start of the text) reads as a single 0.
std::string n2w_single(std::string_view text);

// One digit word per ASCII digit, read as the digits after a decimal mark:
// a final 5 after a digit other than 0 reads "lăm".
std::string n2w_decimal(std::string_view text);

// Whether `text` is a count written with a padding zero: two ASCII digits,
// the first "0" ("04 bản", "02 kg"). Such a count reads as its last digit:
// "không bốn" would say "not four".
bool is_padded_count(std::string_view text);

}  // namespace lang::vi::num2vi
