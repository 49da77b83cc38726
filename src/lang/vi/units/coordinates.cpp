#include "lang/vi/units/coordinates.hpp"

#include "lang/vi/units/units.hpp"

namespace lang::vi {
namespace {

// Vietnamese writes its own compass letters (B, N, Đ, T); maps and
// devices write the English ones. "N" is in both: "nam" in the first,
// north beside an "E" or a "W".
constexpr core::HemisphereWord kHemispheres[] = {
    {"B", "bắc", true, 'v'},
    {"N", "nam", true, 'v'},
    {"\u0110", "đông", true, 'v', true},  // Đ
    {"T", "tây", true, 'v', true},
    {"N", "bắc", true, 'e'},
    {"S", "nam", true, 'e'},
    {"E", "đông", true, 'e', true},
    {"W", "tây", true, 'e', true},
};

}  // namespace

const core::CoordinateWords VI_COORDINATE_WORDS = {
    .hemispheres = kHemispheres,
    .degree = "độ",
    .minute = "phút",
    .second = "giây",
    .to = "đến",
    .number = &units::expand_number_with_sep,
};

std::string read_coordinates(std::string_view text, Masks& masks) {
  if (text.find("\u00B0") == std::string_view::npos) return std::string(text);
  return core::coordinates::read(text, VI_COORDINATE_WORDS,
                                 [&masks](std::string reading) { return masks.mask(std::move(reading)); });
}

}  // namespace lang::vi
