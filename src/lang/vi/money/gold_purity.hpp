#pragma once
// The purity of gold as traders say it: «vàng 9999», «vàng nhẫn 999.9» is
// gold of four nines, «bốn số chín»; «vàng 999» of three, «ba số chín».
// Read as an amount, «chín nghìn chín trăm chín mươi chín» names no gold
// anyone sells.
//
// Pure function, linear in the length of the text, safe on any thread and
// on invalid UTF-8.
#include <string>
#include <string_view>

namespace lang::vi {

// Every run of three or four nines (a dot may part the last one or two:
// «999.9», «99.99»; not a percent) that stands alone within three words after «vàng»
// with no digit between, made the count of its nines and «số chín».
std::string read_gold_purity(std::string_view text);

}  // namespace lang::vi
