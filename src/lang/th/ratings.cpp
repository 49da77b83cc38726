// The sizes and electrical ratings of product sheets: the letters that name
// the sides of a box ("(กxลxส)"), the times sign between counts ("10 เม็ด
// x 10 แผง"), "~" after a voltage and "A" after a current.
#include <string>

#include "core/dimensions.hpp"
#include "lang/th/stages.hpp"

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
};

// The voltage alone is read: "~" says nothing a listener needs.
constexpr core::ElectricWords kElectric = {
    .ampere = "แอมแปร์",
    .current_words = kCurrentWords,
    .whole_words = false,
    .alternating = "",
};

}  // namespace

void read_ratings(std::string& text) {
  text = core::dimensions::read_product_sheet(text, kDimensions, kElectric);
}

}  // namespace lang::th::normalizer
