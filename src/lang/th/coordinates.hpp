#pragma once
// Coordinates of maps, news and travel notes ("13°45'N 100°30'E",
// "18.79°N") read with the compass words: "สิบสาม องศา สี่สิบห้า ลิปดา
// เหนือ".
#include <string>

#include "core/coordinates.hpp"

namespace lang::th::normalizer {

extern const core::CoordinateWords TH_COORDINATE_WORDS;

void read_coordinates(std::string& text);

}  // namespace lang::th::normalizer
