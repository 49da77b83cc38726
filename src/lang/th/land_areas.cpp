// The area of a plot of land as deeds write it: rai, ngan and square wa
// joined by dashes ("2-1-50 ไร่", "เนื้อที่ 0-3-25.5 ไร่"), said with each
// unit after its number. Read as numbers the dashes become a range and a
// minus.
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {
namespace {

using core::detail::format_to;
using core::detail::replace_in;

constexpr std::string_view kRai = "ไร่";
constexpr std::string_view kNgan = "งาน";
constexpr std::string_view kSquareWa = "ตารางวา";

// Words of a deed or a listing before an area that carries no unit after
// it ("เนื้อที่ 2-1-50"); Thai writes them against the words before.
constexpr std::string_view kAreaWords[] = {"เนื้อที่", "ที่ดิน", "โฉนด", "พื้นที่"};

}  // namespace

// Rai (any whole number), ngan (0 to 3) and square wa (0 to 99, perhaps
// with a decimal), joined by dashes with no blank, and perhaps the word
// "ไร่" after them.
const util::Regex& kLandArea() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,/\-])(\d{1,5}+)-([0-3])-(\d{1,2}+(?:\.\d{1,2}+)?+)(?![\d,/\-]|\.\d)([ \t]*+ไร่)?+)");
  return re;
}

void read_land_areas(std::string& text) {
  if (text.find('-') == std::string::npos) return;
  replace_in(text, kLandArea(), [](const util::Match& m, std::string& r) {
    if (!m.matched(4)) {
      if (!core::neighbours::ends_with_any(m.subject(), m.start(), kAreaWords, core::neighbours::Gap::kSpaces))
        return false;
    }
    // The digits stay for the reader of numbers.
    format_to(r, " {} {} {} {} {} {} ", {m.group(1), kRai, m.group(2), kNgan, m.group(3), kSquareWa});
    return true;
  });
}

}  // namespace lang::th::normalizer
