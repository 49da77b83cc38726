#pragma once
// Fractions said as shares. A half before what it measures is "nửa" ("1/2
// viên", "1/2 số học sinh"). A denominator written with thousands dots is a
// frequency or a scale ("1/10.000": một phần mười nghìn), and two of them
// joined by a dash are a range ("1/10.000 – 1/1.000": ... đến ...). Other
// fractions, dates and rates are left as they are for their own readers.
//
// A pure function of its argument and of read-only tables; any thread; any
// bytes. A regex limit hit throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// "1/2" standing free.
const util::Regex& kHalf();
// A number over a number grouped by thousands dots ("1/10.000"), then
// optionally a dash and another one. Groups: 1 and 2 the first fraction,
// 3 the dash and what stands around it, 4 and 5 the second fraction.
const util::Regex& kGroupedFraction();

// "1/2 viên" -> "nửa viên", "1/10.000 – 1/1.000" -> "một phần mười nghìn
// đến một phần một nghìn".
std::string read_shares(std::string_view text);

}  // namespace lang::vi
