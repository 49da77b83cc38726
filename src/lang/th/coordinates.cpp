/*
 * Reads coordinates with a degree sign in Thai: the shared reader walks the text with this record,
 * which gives the compass word for each hemisphere letter, the degree, minute and second words,
 * and a number helper that splits a comma decimal.
 */
#include "lang/th/coordinates.hpp"

#include "lang/th/num2th.hpp"

namespace lang::th::normalizer {
namespace {

constexpr core::HemisphereWord kHemispheres[] = {
    {"N", "เหนือ", true, 'e'},
    {"S", "ใต้", true, 'e'},
    {"E", "ตะวันออก", true, 'e', true},
    {"W", "ตะวันตก", true, 'e', true},
};

// The reader hands a decimal value with a comma ("18,79").
std::string number(std::string_view digits) {
  const size_t comma = digits.find(',');
  if (comma == std::string_view::npos) return num2th::n2w(digits);
  return num2th::n2w_decimal(digits.substr(0, comma), digits.substr(comma + 1));
}

}  // namespace

const core::CoordinateWords TH_COORDINATE_WORDS = {
    .hemispheres = kHemispheres,
    .degree = "องศา",
    .minute = "ลิปดา",
    .second = "ฟิลิปดา",
    .to = "ถึง",
    .number = &number,
};

void read_coordinates(std::string& text) {
  // A text with no degree sign skips the shared reader and its copy.
  if (text.find("\u00B0") == std::string::npos) return;
  text = core::coordinates::read(text, TH_COORDINATE_WORDS);
}

}  // namespace lang::th::normalizer
