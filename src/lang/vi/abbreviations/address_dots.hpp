#pragma once
// Address and title abbreviations written with a dot before a place name,
// a number or a name: "TP. Đà Nẵng", "TX. Sơn Tây", ", H. Củ Chi", "Q.1",
// "TS. Lan". The dot is part of the abbreviation, not a full stop, so it
// must not reach the punctuation clean-up, which would make it a pause
// between the word and its name. These are the first two passes of the
// symbol clean-up.
//
// Pure functions, safe on any thread and on invalid UTF-8; none can fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::abbreviations {

// Replaces each listed abbreviation that stands as a word, with its dot and
// the spaces or tabs after it, by its reading and one space, where a
// capital or an ASCII digit follows. "TP", "Tp", "tp" (thành phố), "TX",
// "Tx" (thị xã) and "KP", "Kp" (khu phố) never end a sentence and are read
// wherever they stand. "TT", "Tt" (thị trấn), "H" (huyện), "X" (xã) and
// "Đ" (đường) also end a name or a title ("Nguyễn Văn H. Bà H. cho
// biết", "TT. Trump"): they are read only as a part of an address, right
// after ",", ";", ":", "(" or a dash (spaces and tabs aside).
std::string expand_address_dots(std::string_view text);

// ---- The first two passes of the symbol clean-up ----------------------------

// A title abbreviation (TS GS BS ThS PGS KS ĐH), its dot and the white space
// after it, before a capital. Group 1 the abbreviation.
const util::Regex& RE_TITLE_DOT();
// "Q." or "P." and any white space, before a digit or a capital followed by
// a lower-case letter.
const util::Regex& RE_DISTRICT_DOT();
const util::Regex& RE_WARD_DOT();

// Pass 1: TS. Lan -> TS Lan (the title's dot is no full stop).
std::string drop_title_dots(std::string_view text);
// Pass 2, before expand_address_dots: Q.1 -> quận 1, P. Bến Nghé -> phường Bến Nghé.
std::string expand_district_ward(std::string_view text);

}  // namespace lang::vi::abbreviations
