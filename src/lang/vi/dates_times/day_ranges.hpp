#pragma once
// Two days of one month joined by a dash ("ngày 3-4/6", "18-20/9"), read as
// a range before the date reader, which would take them for a day and a
// month.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// "ngày", "mùng" or "mồng", two days joined by a dash, "/" and a month.
const util::Regex& kDayRangeMonth();

// Two days joined by a dash, "/" and a month, with no lead word before.
const util::Regex& kDayRangeBare();

// ngày 3-4/6 -> "ngày 3 đến 4/6", 18-20/9 -> "ngày 18 đến 20/9": two days
// of one month, which the date reader would otherwise take for a day and a
// month. Valid dates only, and without a lead word only a rising pair.
std::string stage_day_ranges(std::string_view text);

}  // namespace lang::vi
