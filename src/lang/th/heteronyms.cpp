#include "lang/th/heteronyms.hpp"

#include <array>

#include "util/forever.hpp"

namespace lang::th::resources {

namespace {

// เพลา read as "time of day" next to a part of the day.
constexpr std::array<std::string_view, 8> kPhelaContexts = {
    "เช้า", "สาย", "บ่าย", "เย็น", "ค่ำ", "กลางวัน", "กลางคืน", "ยาม",
};
// แหน read as the duckweed next to water and water plants.
constexpr std::array<std::string_view, 6> kNaeContexts = {
    "จอก", "สาหร่าย", "บัว", "สระ", "บ่อ", "น้ำ",
};

}  // namespace

const std::unordered_map<std::string_view, std::vector<Heteronym>>& TH_HETERONYMS() {
  static const util::Forever<std::unordered_map<std::string_view, std::vector<Heteronym>>> table = {
      {"เพลา", {{"pʰeː˧ laː˧", kPhelaContexts}}},
      {"แหน", {{"nɛː˩˩˦", kNaeContexts}}},
  };
  return table;
}

}  // namespace lang::th::resources
