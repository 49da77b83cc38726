#pragma once
// Informal written shorthand replaced by full words: the abbreviations
// "v.v", "v/v" and "đ/c", and the money shorthand "5tr" and "5tr2".
//
// Pure functions, safe on any thread and on invalid UTF-8; neither can
// fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::misc {

// Replaces each whole-token "ĐC" that a colon and a number follow ("ĐC:
// 12 Lê Lợi") by "địa chỉ"; then each whole-token occurrence (no word
// character on either side) of "v.v", "v/v", "V/v" and "đ/c" (also written
// "Đ/c", "Đ/C" or "đ/C"), one key after the other in that order, by its
// reading: " vân vân", " về việc", " về việc", and "đồng chí" when a
// capitalised name follows "đ/c", "địa chỉ" otherwise. Keys compare
// exactly ("V.V" stays); what a replacement writes is not searched again.
std::string expand_abbreviations(std::string_view text);

}  // namespace lang::vi::misc

namespace lang::vi {

// The reading of one money-shorthand match: group 1 the one to four digits
// before "tr", group 2 the optional digit after it, which counts hundreds
// of thousands. Appends " A triệu B trăm nghìn " ("5tr2": " năm triệu hai
// trăm nghìn "), or " A triệu " without group 2. Meant as the callback of a
// replace-all: `re.replace_all(text, read_money_slang)`.
void read_money_slang(const util::Match& m, std::string& out);

}  // namespace lang::vi
