#include "lang/vi/units/counters.hpp"

#include <cstddef>
#include <string>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/tables.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace uc = util::unicode;

constexpr std::string_view kCounterWords[] = {
    // Time spans and times.
    "giây", "phút", "tiếng", "giờ", "buổi", "ngày", "đêm", "tuần", "tháng", "quý", "năm", "mùa", "kỳ", "kì",
    // How often.
    "lần", "lượt", "bước", "vòng", "đợt", "cơn", "vụ", "ca", "mũi", "liều",
    // What a match counts ("2-3 cầu thủ", "thẻ vàng", "pha bóng", "cú sút").
    "cầu", "thẻ", "pha", "cú",
    // People and animals.
    "người", "con", "đứa", "vị", "khách", "tuổi",
    // Things.
    "cái", "chiếc", "quả", "trái", "cây", "bông", "hạt", "viên", "tờ", "cuốn", "quyển", "bộ", "đôi", "cặp",
    "chai", "lon", "ly", "cốc", "bát", "chén", "đĩa", "gói", "hộp", "thùng", "túi", "bao", "bó", "miếng",
    "lát", "muỗng", "thìa", "củ", "tấm", "sợi", "căn", "phòng", "tầng", "xe", "chuyến", "suất", "phần", "món",
    "trang", "bài", "câu", "chương", "dòng", "điểm", "bàn", "lớp", "bậc", "cấp", "độ", "giọt", "ổ", "lọ",
    "hũ", "tô", "bức", "cuộc", "chỗ", "loại", "lá", "bản", "hộ", "nhánh", "tép",
    // Money, weights and lengths written as words.
    "đồng", "chục", "trăm", "nghìn", "ngàn", "vạn", "triệu", "tỷ", "tỉ", "ký", "cân", "lạng", "tạ", "tấn",
    "lít", "mét", "gam", "phân", "tấc", "sào", "mẫu",
};

// The counter nouns that name a span or a point of time: "15/3 năm nay",
// "30/4 tuần này" are dates whatever the count before them looks like.
constexpr std::string_view kTimeCounters[] = {"giây", "phút", "tiếng", "giờ", "buổi", "ngày", "đêm",
                                              "tuần", "tháng", "quý", "năm", "mùa", "kỳ", "kì"};

// A share of a whole: "1/4 số học sinh" is a quarter of the pupils.
constexpr std::string_view kShareWords[] = {"số"};

// The longest counter noun or unit has fewer characters than this; a
// longer word is never looked up.
constexpr std::size_t kLongestWord = 8;

bool is_unit(const std::string& lower) { return units::ALL_UNITS_MAP().contains(lower); }

}  // namespace

const resources::TextSet& COUNTER_WORDS() {
  static const util::Forever<resources::TextSet> set(kCounterWords);
  return set;
}

namespace {

enum class Nouns { Units, Counters, Measures };

bool follows(std::string_view after, Nouns nouns) {
  if (after.empty()) return false;
  const auto counted = [&](const std::string& lower) {
    switch (nouns) {
      case Nouns::Units:
        return false;
      case Nouns::Counters:
        return COUNTER_WORDS().contains(lower);
      case Nouns::Measures:
        return (COUNTER_WORDS().contains(lower) && !among(lower, kTimeCounters)) || among(lower, kShareWords);
    }
    return false;
  };
  // Glued to the number (a unit, or a counter noun written without a
  // space) or after blanks.
  namespace nb = core::neighbours;
  const std::string_view word =
      nb::word_after(after, 0, {.word = nb::Word::kWordChars, .gap = nb::Gap::kBlanksOrNbsp});
  if (word.empty() || util::unicode::char_count(word) > kLongestWord) return false;
  const std::string lower = uc::to_lower(word);
  return is_unit(lower) || counted(lower);
}

}  // namespace

bool unit_or_counter_follows(std::string_view after) { return follows(after, Nouns::Counters); }

bool unit_follows(std::string_view after) { return follows(after, Nouns::Units); }

bool measured_noun_follows(std::string_view after) { return follows(after, Nouns::Measures); }

}  // namespace lang::vi
