#include "lang/id/like_ranges.hpp"

#include <string_view>

#include "core/reading_ranges.hpp"
#include "util/chars.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kEras[] = {"SM", "M"};
constexpr std::string_view kOrdinalMarks[] = {"ke-"};
constexpr std::string_view kDegreeWords[] = {"derajat"};
constexpr std::string_view kTemperatureWords[] = {"suhu", "temperatur", "cuaca"};

// "C.301" is said as its letter and its number, "C 301": glued, the
// letter and digits would be read as one code.
constexpr core::LikeEndWords kLikeEnds = {
    .to = "sampai",
    .eras = kEras,
    .ordinal_marks = kOrdinalMarks,
    .degree_words = kDegreeWords,
    .temperature_words = kTemperatureWords,
    .part_prefix = true,
};

}  // namespace

void stage_like_ranges(std::string& text) {
  if (!util::has_dash(text)) return;
  text = core::reading_ranges::join_like_ends(text, kLikeEnds);
}

}  // namespace lang::id::normalizer
