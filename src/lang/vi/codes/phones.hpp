#pragma once
// Cleaning-pipeline stages for digit groups read digit by digit: runs of
// three or more groups joined by dashes, telephone numbers with an area
// code or in spaced groups, and 1800/1900 hotlines. Groups are read one
// digit word per ASCII digit and joined by ", "; a hotline's two parts by
// a space.
//
// Pure functions, safe on any thread and on invalid UTF-8. The landline
// pattern holds look-around: an engine limit throws util::InternalError;
// no valid text reaches one.
#include <string>
#include <string_view>

#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// Three or more digit runs joined by single dashes, between word
// boundaries.
const util::Regex& RE_NUMERIC_DASH_GROUPS();
// An optional "(", "+84" or "0" and an area code, an optional ")", then two
// groups of 3 or 4 digits after single white space characters. Never the
// tail of a number grouped by spaces: "1 000 000 000" is one number.
const util::Regex& RE_LANDLINE();
// "0" and 2 or 3 digits, then two groups of 3 digits; never the tail of a
// number grouped by spaces either.
const util::Regex& RE_PHONE_SPACE();
// "1800" or "1900", an optional separator, 3 to 6 digits.
const util::Regex& RE_HOTLINE();
// "1800" or "1900" and two groups of three digits, all three parted by one
// space, dot or dash, the same each time (1900 545 413, 1800.599.920).
const util::Regex& kHotlineGroups();
// "kết thúc bằng", "đuôi" or "số cuối", then four digits that end the
// number: the tail of a card's or an ID's number.
const util::Regex& kNumberTail();

// A number that starts with "0", its groups parted by blanks or by dots,
// the same mark each time ("0236 3 888 999", "0909.68.68.68"; the mark is
// group 1).
const util::Regex& kGroupedPhone();
// Each kGroupedPhone match of four groups or more (a landline's three or
// more) parted by dots that holds as many digits as a number of the
// country's plan (ten, eleven for a landline's "02") read
// digit by digit as one number: the dots are never "chấm". With `masks`
// the reading is hidden from the later steps. Those parted by blanks are
// read by `stage_phones`, a pause after each group.
std::string read_dotted_phones(std::string_view text, Masks* masks = nullptr);

// 0912-345-678 -> "không chín một hai, ba bốn năm, sáu bảy tám"; the
// shares of a grade after its name, numbers of two digits at most, are
// numbers: "NPK 16-16-8" -> "NPK mười sáu, mười sáu, tám".
std::string stage_dash_groups(std::string_view text);
// Landlines, then spaced numbers, then hotlines:
// (028) 3822 1234 -> " không hai tám, ba tám hai hai, một hai ba bốn ",
// 1900 6789 -> " một chín không không sáu bảy tám chín ",
// 1900 545 413 -> " một chín không không, năm bốn năm, bốn một ba ";
// then the tail of a number: kết thúc bằng 5678 -> "kết thúc bằng năm
// sáu bảy tám".
std::string stage_phones(std::string_view text);

}  // namespace lang::vi
