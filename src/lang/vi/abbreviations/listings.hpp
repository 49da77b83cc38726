#pragma once
// The shorthand of classified ads, tours and market news that a listener
// hears as words, each only where its context makes it one: "LH" before a
// colon or a phone number is "liên hệ", "DT" before an area "diện tích",
// "PN" after a number "phòng ngủ", "cp" after a number or a price per
// share "cổ phiếu", "tr" after a spaced number "triệu", and a tour's
// "3N2Đ" "3 ngày 2 đêm". Elsewhere each is left to the acronym and letter
// readers.
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::abbreviations {

// "LH" before a colon, a "+" or a digit.
const util::Regex& kContactLead();
// "DT" before an area: a number, or two joined by "x", and m, m², m2, ha,
// km² or km2, a colon allowed between.
const util::Regex& kAreaLead();
// One or two digits and "PN". Group 1 the number.
const util::Regex& kBedrooms();
// A number and "cp" (group 1 the number), or "cp" after a currency and a
// slash.
const util::Regex& kShares();
// A number, white space and "tr". Group 1 the number.
const util::Regex& kMillionsSpaced();
// Days and nights of a tour, "3N2Đ" (also "n", "đ", "D"). Groups 1 the
// days, 2 the nights.
const util::Regex& kTourDays();

// Every form above replaced by its words; the numbers stay digits for the
// number reader.
std::string expand_listing_shorthand(std::string_view text);

}  // namespace lang::vi::abbreviations
