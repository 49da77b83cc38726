#pragma once
// Coordinates of geography lessons and weather bulletins ("8°34'B",
// "102°09'Đ") read with the words of the compass: "tám độ ba mươi bốn phút
// bắc". Each reading is masked, so no later step takes its parts for a
// clock time or a letter to spell.
#include <string>
#include <string_view>

#include "core/coordinates.hpp"
#include "lang/vi/text/mask.hpp"

namespace lang::vi {

extern const core::CoordinateWords VI_COORDINATE_WORDS;

std::string read_coordinates(std::string_view text, Masks& masks);

}  // namespace lang::vi
