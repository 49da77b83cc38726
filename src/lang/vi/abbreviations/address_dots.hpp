#pragma once
// Address abbreviations written with a dot before a place name or number:
// "TP. Đà Nẵng", "TX. Sơn Tây", ", H. Củ Chi". The dot is part of the
// abbreviation, not a full stop, so it must not reach the punctuation
// clean-up, which would make it a pause between the word and its name.
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

namespace lang::vi::misc {

// Replaces each listed abbreviation that stands as a word, with its dot and
// the spaces or tabs after it, by its reading and one space, where a
// capital or an ASCII digit follows. "TP", "Tp", "tp" (thành phố), "TX",
// "Tx" (thị xã) and "KP", "Kp" (khu phố) never end a sentence and are read
// wherever they stand. "TT", "Tt" (thị trấn), "H" (huyện), "X" (xã) and
// "Đ" (đường) also end a name or a title ("Nguyễn Văn H. Bà H. cho
// biết", "TT. Trump"): they are read only as a part of an address, right
// after ",", ";", ":", "(" or a dash (spaces and tabs aside).
std::string expand_address_dots(std::string_view text);

}  // namespace lang::vi::misc
