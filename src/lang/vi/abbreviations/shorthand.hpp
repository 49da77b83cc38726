#pragma once
// Informal written shorthand replaced by full words: the abbreviations
// "v.v", "v/v" and "đ/c", and "ĐC" before an address.
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

namespace lang::vi::abbreviations {

// Replaces each whole-token "ĐC" that a colon and a number follow ("ĐC:
// 12 Lê Lợi") by "địa chỉ"; then each whole-token occurrence (no word
// character on either side) of "v.v", "v/v", "V/v" and "đ/c" (also written
// "Đ/c", "Đ/C" or "đ/C"), one key after the other in that order, by its
// reading: " vân vân", " về việc", " về việc", and "đồng chí" when a
// capitalised name follows "đ/c", "địa chỉ" otherwise. Keys compare
// exactly ("V.V" stays); what a replacement writes is not searched again.
std::string expand_abbreviations(std::string_view text);

}  // namespace lang::vi::abbreviations
