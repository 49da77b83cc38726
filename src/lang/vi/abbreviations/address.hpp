#pragma once
// Address abbreviations written before a number: a road ("QL1A", "ĐT.741",
// "TL.10"), a ward, a district or a street ("P.5", "Q. 10", "Đ.3"), and a
// page, a chapter, a volume or a figure ("tr. 45", "Ch.3", "t. 2", "H.3").
// Those written before a name are the symbol clean-up's (address_dots.hpp).
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// P., Q. or Đ. at the start of a word, white space, before a digit.
const util::Regex& RE_ADDR_ABBR();

// "QL" before a road's number (a dot and one space allowed), or "ĐT." or
// "TL." before one; the number is not part of the match.
const util::Regex& kRoadNumber();

// QL1A -> " quốc lộ 1A", ĐT.741 -> " đường tỉnh 741", TL.10 -> " tỉnh lộ
// 10"; then P.5 -> " phường 5", Q. 10 -> " quận 10", Đ.3 -> " đường 3".
std::string stage_abbreviations(std::string_view text);

// tr. 45 -> " trang 45", Ch.3 -> " chương 3", H.3 -> " hình 3"; t. 2 -> " tập 2"
// in a sentence of a book or a citation. Read before the technical
// tokens, which would take "Tr.12-15" for a dotted code.
std::string read_references(std::string text);

}  // namespace lang::vi
