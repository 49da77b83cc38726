#pragma once
// Money shorthand written by shoppers, landlords and streamers: "5tr",
// "5tr2", "12,5tr", "35k", "40M", "50k/h", read as the amount a listener
// hears.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// 1 to 4 digits, "tr", an optional digit, at the end of a word.
const util::Regex& RE_MONEY_TR();
// A number with one or more "." or "," marks glued to "tr" that ends the
// word (12,5tr, 2.5tr, 1.500tr).
const util::Regex& kMoneyTrMarked();
// A number glued to a lower-case "k" that ends the word (35k, 2,5k).

// 5tr -> " năm triệu ", 5tr2 -> " năm triệu hai trăm nghìn ", 12,5tr ->
// "12,5 triệu" (the marked number stays for the number reader), then the
// thousands of read_thousands: 35k -> "35 nghìn", 3.8k -> "3.800", 30K in
// a sentence about money -> "30 nghìn". "kg", "km" and the kelvin "300K"
// are left to the unit readers. An amount per hour reads "một giờ": 50k/h ->
// "50 nghìn một giờ", 30.000đ/h -> "30.000đ một giờ".
std::string expand_money_slang(std::string_view text);

// The reading of one money-shorthand match: group 1 the one to four digits
// before "tr", group 2 the optional digit after it, which counts hundreds
// of thousands. Appends " A triệu B trăm nghìn " ("5tr2": " năm triệu hai
// trăm nghìn "), or " A triệu " without group 2. Meant as the callback of a
// replace-all: `re.replace_all(text, read_money_slang)`.
void read_money_slang(const util::Match& m, std::string& out);

}  // namespace lang::vi
