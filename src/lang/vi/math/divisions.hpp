#pragma once
// The colon between two numbers of a calculation («Tính 45 : 9 = ?») is
// «chia»; after a ratio's word («tỉ lệ 1 : 3») it is «trên», with blanks
// around it or none.
//
// Pure; any thread.
#include <string>
#include <string_view>

namespace lang::vi {

std::string read_divisions(std::string_view text);

// The colon after the number of an exercise or a chapter («Bài 3 : 15 : 3»)
// is a pause.
std::string read_item_labels(std::string_view text);

// The parts of a ratio joined by colons («tỷ lệ nước:gạo 2:1») and their
// amounts are «trên».
std::string read_word_ratios(std::string_view text);

}  // namespace lang::vi
