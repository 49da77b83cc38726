#include "lang/vi/units/letter_units.hpp"

#include <optional>

#include "core/sentences.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::vi::units {
namespace {

// A number with a point or a comma of its decimals, then a letter unit,
// glued or after one blank, which no letter or digit continues; spaced, not
// before a name, where it is an initial.
const util::Regex& kLetterUnit() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,])(\d{1,3}+(?:[.,]\d{1,2}+)?+)(?:(T|HL|min)|[ \t](T|HL|min)(?![ \t]++\p{Lu}))(?![\p{L}\p{N}]|[.,]\d))");
  return re;
}

// Words of a vehicle, of what it carries and of the weight a road or a
// bridge allows.
constexpr std::string_view kLoadWords[] = {
    "xe",      "xe tải",    "tải",      "tải trọng", "trọng tải", "ô tô",       "container", "đầu kéo",
    "rơ moóc", "xe ben",    "xe cẩu",   "cẩu",       "cần cẩu",   "sức nâng",   "sức chở",   "chở",
    "hàng",    "hàng hóa",  "hàng hoá", "tấn",       "cầu",       "biển cấm",   "lưu thông", "khối lượng",
    "trọng lượng", "xà lan", "tàu",     "sà lan",    "máy xúc",   "xe lu",
};

// Words of the sea, of its lights and its boats, where "HL" is a nautical
// mile and not a hectolitre.
constexpr std::string_view kSeaWords[] = {
    "biển",  "hàng hải", "hải đăng", "đèn biển", "phao",     "luồng",     "tầm hiệu lực", "tầm nhìn xa",
    "tàu",   "tàu cá",   "ngư dân",  "cảng",     "cửa biển", "đảo",       "bờ",           "cách bờ",
    "neo",   "neo đậu",  "hải lý",   "vịnh",     "hải phận", "vùng nước", "ngoài khơi",   "hải trình",
};

struct LetterUnit {
  std::string_view letters;
  std::string_view reading;
  // Empty: the unit holds in any sentence.
  core::WordSet cues = {};
};

constexpr LetterUnit kLetterUnits[] = {
    {"T", " tấn", {.words = kLoadWords}},
    {"HL", " hải lý", {.words = kSeaWords}},
    // Small letters only: "MIN" is a minimum, a word of its own.
    {"min", " phút"},
};

}  // namespace

std::string read_letter_units(std::string_view text) {
  if (text.find('T') == std::string_view::npos && text.find("HL") == std::string_view::npos &&
      text.find("min") == std::string_view::npos) {
    return std::string(text);
  }
  // Built on the first unit that asks for its sentence's words.
  std::optional<core::SentenceContext> context;
  return kLetterUnit().replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view letters = m.matched(2) ? m.group(2) : m.group(3);
    for (const LetterUnit& unit : kLetterUnits) {
      if (unit.letters != letters) continue;
      if (!unit.cues.words.empty()) {
        if (!context) context.emplace(text);
        if (!context->holds(m.start(), unit.cues)) continue;
      }
      out += m.group(1);
      out += unit.reading;
      return;
    }
    out += m.group();
  });
}

}  // namespace lang::vi::units
