#pragma once
// The marks between the items of a listing line, read before the symbol
// clean-up would read them as symbols: a spaced middle dot parts two items
// («1,8 km · 25 phút»), a pause, not a product; a star after a rating
// number («4.6★») is «sao».
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

namespace lang::vi::symbols {

// The middle dots and stars above read; every other character stays. Run
// while the numbers are still digits (the pipeline's labels step).
std::string read_item_marks(std::string_view text);

}  // namespace lang::vi::symbols
