#pragma once
// The marks between the items of a listing line, read before the symbol
// clean-up would read them as symbols: a spaced middle dot parts two items
// («1,8 km · 25 phút»), a pause, not a product; the stars of a rating
// («4.6★», «★★★★☆») are «sao», its point a «phẩy»; an arrow before a
// number says «tăng» or «giảm» («▼ 3%»); an en dash glued before a number
// is its minus («–5°C»).
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

namespace lang::vi::symbols {

// The middle dots and stars above read; every other character stays. Run
// while the numbers are still digits (the pipeline's labels step).
std::string read_item_marks(std::string_view text);

// The arrows of a change and the en dashes that sign a number, read.
std::string read_number_signs(std::string_view text);

}  // namespace lang::vi::symbols
