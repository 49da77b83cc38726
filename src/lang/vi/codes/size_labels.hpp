#pragma once
// Clothing sizes after "size" or "cỡ", spelled as a seller says them ("cỡ
// XL" reads "cỡ ích lờ"), and a dash between two sizes read as a range.
//
// Pure functions of their text, safe on any thread and on invalid UTF-8.
// All patterns are plain and run in linear time; none can fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::codes {

// "size" or "cỡ" in any case (group 1), white space, and one size code or
// several joined by "/" with optional white space around each "/" (group
// 2), ending at a word boundary. The codes are xxxl, xxl, xl, xs, s, m and l
// in any case. Written so that a long list is matched without backtracking
// into it.
const util::Regex& RE_SIZE_LABEL();

// "size" or "cỡ" (group 1), white space (group 2), a size code (group 3), a
// dash before a second code.
const util::Regex& kSizeRange();

// The dash between two sizes reads "đến": "size M-XL" -> "size M đến XL",
// "cỡ S – L" -> "cỡ S đến L". It runs before a spaced dash becomes a pause.
std::string read_size_ranges(std::string_view text);

// Spells each size code after "size" or "cỡ": with Vietnamese letter names
// ("cỡ XL" reads "cỡ ích lờ"), or, in English context, as lower-case
// letters marked for English reading, one marked span per code. The label
// keeps its case, one space follows it, the "/" go.
std::string expand_size_labels(std::string_view text, bool english_ctx);

}  // namespace lang::vi::codes
