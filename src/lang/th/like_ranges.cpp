#include <string>
#include <string_view>

#include "core/reading_ranges.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"

namespace lang::th::normalizer {
namespace {

constexpr std::string_view kDegreeWords[] = {"องศา"};
constexpr std::string_view kTemperatureWords[] = {"อุณหภูมิ", "อากาศ"};

constexpr core::LikeEndWords kLikeEnds = {
    .to = "ถึง",
    .degree_words = kDegreeWords,
    .temperature_words = kTemperatureWords,
    .script_prefixes = true,
};

}  // namespace

void read_like_ranges(std::string& text) {
  if (!util::has_dash(text)) return;
  text = core::reading_ranges::join_like_ends(text, kLikeEnds);
}

}  // namespace lang::th::normalizer
