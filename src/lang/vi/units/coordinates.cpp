#include "lang/vi/units/coordinates.hpp"

#include "lang/vi/units/units.hpp"

namespace lang::vi {
namespace {

// A single letter after a bare degree value may be a scale ("30°C") or a
// word: the compass letters count after minutes only.
constexpr core::HemisphereWord kHemispheres[] = {
    {"B", "bắc", true},
    {"N", "nam", true},
    {"\u0110", "đông", true},  // Đ
    {"T", "tây", true},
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
