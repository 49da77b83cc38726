#include "lang/vi/units/letter_units.hpp"

#include "core/sentences.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::vi::units {
namespace {

// A number with a point or a comma of its decimals, then "T", glued or
// after one blank, which no letter or digit continues; spaced, not before a
// name, where it is an initial.
const util::Regex& kTonnes() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,])(\d{1,3}+(?:[.,]\d{1,2}+)?+)(?:T|[ \t]T(?![ \t]++\p{Lu}))(?![\p{L}\p{N}]|[.,]\d))");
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
constexpr core::WordSet kLoad{.words = kLoadWords};

}  // namespace

std::string read_letter_units(std::string_view text) {
  if (text.find('T') == std::string_view::npos) return std::string(text);
  core::SentenceContext context(text);
  return kTonnes().replace_all(text, [&](const util::Match& m, std::string& out) {
    if (!context.holds(m.start(), kLoad)) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += " tấn";
  });
}

}  // namespace lang::vi::units
