#pragma once
// Coordinates of maps, weather and quake reports ("6° LU – 11° LS",
// "10,5°LS", "121,3°BT", "3,45 LS") read with the words of latitude and
// longitude.
#include <string>

#include "core/coordinates.hpp"

namespace lang::id::normalizer {

extern const core::CoordinateWords ID_COORDINATE_WORDS;

void stage_coordinates(std::string& text);

}  // namespace lang::id::normalizer
