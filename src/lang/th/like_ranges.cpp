#include <string>
#include <string_view>

#include "core/reading_ranges.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"

namespace lang::th::normalizer {
namespace {

constexpr std::string_view kDegreeWords[] = {"องศา"};
constexpr std::string_view kTemperatureWords[] = {"อุณหภูมิ", "อากาศ"};

// Eras after a count of years ("300 ปีก่อน ค.ศ.", "500 ปีก่อนคริสตกาล"),
// the words between them, and eras before a year ("ค.ศ. 200").
constexpr std::string_view kEras[] = {"ค.ศ.", "พ.ศ.", "ร.ศ.", "คริสต์ศักราช", "พุทธศักราช", "คริสตกาล", "คริสต์กาล"};
constexpr std::string_view kYearWords[] = {"ปี", "ก่อน", "หลัง"};
constexpr std::string_view kErasBefore[] = {"ค.ศ.", "พ.ศ.", "ร.ศ.", "คริสต์ศักราช", "พุทธศักราช"};

constexpr core::LikeEndWords kLikeEnds = {
    .to = "ถึง",
    .eras = kEras,
    .year_words = kYearWords,
    .eras_before = kErasBefore,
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
