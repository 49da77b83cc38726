#include "lang/id/coordinates.hpp"

#include "lang/id/readers.hpp"

namespace lang::id::normalizer {
namespace {

// The letters of the English hemispheres agree with the Indonesian ones
// where they meet ("S"), so both are read.
constexpr core::HemisphereWord kHemispheres[] = {
    {"LU", "Lintang Utara"},
    {"LS", "Lintang Selatan"},
    {"BT", "Bujur Timur"},
    {"BB", "Bujur Barat"},
    {"U", "Lintang Utara", true},
    {"N", "Lintang Utara", true},
    {"S", "Lintang Selatan", true},
    {"T", "Bujur Timur", true},
    {"E", "Bujur Timur", true},
    {"B", "Bujur Barat", true},
    {"W", "Bujur Barat", true},
};

}  // namespace

const core::CoordinateWords ID_COORDINATE_WORDS = {
    .hemispheres = kHemispheres,
    .degree = "derajat",
    .minute = "menit",
    .second = "detik",
    .to = "sampai",
    .number = &read_number,
};

void stage_coordinates(std::string& text) {
  if (text.find("\u00B0") == std::string::npos) return;
  text = core::coordinates::read(text, ID_COORDINATE_WORDS);
}

}  // namespace lang::id::normalizer
