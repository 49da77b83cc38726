// The sizes and electrical ratings of product sheets: the letters that name
// the sides of a box ("(กxลxส)"), the times sign between counts ("10 เม็ด
// x 10 แผง"), "~" after a voltage and "A" after a current.
#include <string>

#include "core/dimensions.hpp"
#include "core/rewrite.hpp"
#include "lang/th/stages.hpp"
#include "util/forever.hpp"

namespace lang::th::normalizer {
namespace {

constexpr std::string_view kTimes = "คูณ";

constexpr core::DimensionLetter kSideLetters[] = {
    {"ก", "กว้าง"}, {"ย", "ยาว"}, {"ส", "สูง"}, {"ล", "ลึก"},
};

constexpr core::DimensionWords kDimensions = {kSideLetters, kTimes};

constexpr std::string_view kCurrentWords[] = {
    "กระแส", "เบรกเกอร์", "เบรคเกอร์", "ฟิวส์", "ปลั๊ก",  "เต้ารับ",   "กำลังไฟ", "พิกัด",
    "ชาร์จ", "แอมป์",    "ไฟฟ้า",    "ไฟบ้าน", "ใช้ไฟ", "อะแดปเตอร์", "หม้อแปลง", "สายไฟ",
    "มิเตอร์", "เฟส",
};

// The voltage alone is read: "~" says nothing a listener needs.
constexpr core::ElectricWords kElectric = {
    .ampere = "แอมแปร์",
    .current_words = kCurrentWords,
    .whole_words = false,
    .alternating = "",
};

}  // namespace

// A generation of mobile networks, "4G", "5G": the letter, never a gram.
const util::Regex& kNetworkGeneration() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}.,])([2-6])G(?![\p{L}\p{N}]))");
  return re;
}

// The side letters of a box added up ("(ก+ย+ส) ไม่เกิน 120 ซม.", the
// limit of a parcel): each letter the side it names.
const util::Regex& kSideSum() {
  static const util::Forever<util::Regex> re(R"((?<!\p{Thai})[กยสล](?:[ \t]*+\+[ \t]*+[กยสล])++(?!\p{Thai}))");
  return re;
}

void read_side_sums(std::string& text) {
  if (text.find('+') == std::string::npos) return;
  core::detail::replace_in(text, kSideSum(), [](const util::Match& m, std::string& r) {
    const std::string_view sum = m.group();
    r += ' ';
    for (size_t pos = 0; pos < sum.size();) {
      const size_t start = pos;
      const char32_t c = util::unicode::decode_next(sum, pos);
      if (c == U'+') {
        r += " บวก ";
        continue;
      }
      const std::string_view letter = sum.substr(start, pos - start);
      for (const core::DimensionLetter& side : kSideLetters)
        if (side.key == letter) r += side.word;
    }
    r += ' ';
    return true;
  });
}

void read_network_generations(std::string& text) {
  if (text.find('G') == std::string::npos) return;
  text = kNetworkGeneration().replace_all(text, " $1 จี ");
}

// The rating of a meter, its base current and in brackets its most
// ("15(45) A"): the bracket is not said, the ampere belongs to both.
const util::Regex& kMeterRating() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])(\d{1,3}+)[ \t]?+\((\d{1,3}+)\)(?=[ \t]?+A(?![A-Za-z])))");
  return re;
}

void read_ratings(std::string& text) {
  if (text.find('(') != std::string::npos) text = kMeterRating().replace_all(text, "$1 $2");
  text = core::dimensions::read_product_sheet(text, kDimensions, kElectric);
}

}  // namespace lang::th::normalizer
