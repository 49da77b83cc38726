#pragma once
// The sizes, ratings and numbered items of technical text: the letters that
// name the sides of a box ("D x R x C"), the times sign between counts,
// electrical ratings ("230V~50Hz", "9A"), points in a video and "#"
// before a number.
#include <string>
#include <string_view>

namespace lang::vi::ratings {

// Side letters and electrical ratings, a point in a video ("đoạn 1:45"),
// and "#" before a number: read before the technical tokens, letters and
// clock times take them apart.
std::string read_ratings(std::string_view text);

// "1 viên x 3 lần", "hộp 10 vỉ x 10 viên": the sign between a count and a
// number is "nhân".
std::string read_counted_times(std::string_view text);

}  // namespace lang::vi::ratings
