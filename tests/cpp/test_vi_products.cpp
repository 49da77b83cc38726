// The Vietnamese "x": "nhân" between the factors of a product, after a
// counted quantity, before a multiplier and between the sides of a box;
// the letter elsewhere. Each stage alone, then through the whole
// normalizer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/pipeline.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

namespace vi = lang::vi;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;
using tests::expect_heard;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

// The cleaning pipeline alone, outside English context.
std::string normalize_vi(const std::string& text) { return lang::vi::clean_vietnamese_text_ctx(text, false); }

TEST(ViStageArithmetic, ProductSignsReadNhan) {
  expect_cases(vi::stage_arithmetic, {
      {"3x4", "3 nhân 4"},
      {"2m x 3m", "2m nhân 3m"},
      {"3 X 4", "3 nhân 4"},
      {"kích thước 10cm×20cm", "kích thước 10cm nhân 20cm"},
  });
  expect_unchanged(vi::stage_arithmetic, {"3 xe", "x4", "3\nx 4"});
}

// Every sign of a spaced product is read, the last factor's unit included.
TEST(ViStageArithmetic, EverySignOfAChainReadsNhan) {
  expect_cases(vi::stage_arithmetic, {
      {"20 x 30 x 15 cm", "20 nhân 30 nhân 15 cm"},
      {"2 x 3 x 4", "2 nhân 3 nhân 4"},
      {"20 × 30 × 15 cm", "20 nhân 30 nhân 15 cm"},
      {"1 x 2 x 3 x 4 x 5", "1 nhân 2 nhân 3 nhân 4 nhân 5"},
      {"2cm x 3cm x 4cm", "2cm nhân 3cm nhân 4cm"},
  });
}

TEST(ViProducts, AnXAfterACountedQuantityReadsNhan) {
  expect_cases(normalize, {
      {"Uống 1 viên x 2 lần/ngày sau ăn.", "uống một viên nhân hai lần trên ngày sau ăn."},
      {"Uống 2 gói x 3 lần.", "uống hai gói nhân ba lần."},
      {"Uống 1 viên X 2 lần.", "uống một viên nhân hai lần."},
      {"Uống 1,5 viên x 2 lần.", "uống một phẩy năm viên nhân hai lần."},
      {"Tiêm 2 mũi x 2 liều.", "tiêm hai mũi nhân hai liều."},
      {"Bán 10 thùng x 24 lon.", "bán mười thùng nhân hai mươi bốn lon."},
      {"Tập 3 hiệp x 12 lần.", "tập ba hiệp nhân mười hai lần."},
      // As before: a number and a unit, the sign itself.
      {"Bơi 4 x 25 m.", "bơi bốn nhân hai mươi lăm mét."},
      {"Uống 1 viên × 2 lần.", "uống một viên nhân hai lần."},
      // No count before it, a word that counts nothing, or no number after:
      // the letter.
      {"Anh x 2 lần.", "anh ích hai lần."},
      {"Ông Nguyễn x 2 lần.", "ông nguyễn ích hai lần."},
      {"Có 2 bạn x và y.", "có hai bạn ích và y."},
      {"Zoom 3x.", "zoom ba ích."},
  });
}

TEST(ViProducts, TheSignBetweenACountAndANumberIsNhan) {
  expect_cases(normalize, {
      {"Uống 1 viên x 3 lần/ngày x 5 ngày.", "uống một viên nhân ba lần trên ngày nhân năm ngày."},
      {"Hộp 10 vỉ x 10 viên.", "hộp mười vỉ nhân mười viên."},
      {"Hộp 3 vỉ × 10 viên nén.", "hộp ba vỉ nhân mười viên nén."},
      {"Mức đóng 22% x 1.500.000đ.", "mức đóng hai mươi hai phần trăm nhân một triệu năm trăm nghìn đồng."},
      {"Thùng 24 lon x 330ml.", "thùng hai mươi bốn lon nhân ba trăm ba mươi mi li lít."},
      // No count before the letter, or no number after it.
      {"Anh x 2 lần.", "anh ích hai lần."},
      {"Có 2 bạn x và y.", "có hai bạn ích và y."},
  });
}

TEST(ViProducts, AnXBeforeANumberIsAMultiplier) {
  expect_heard({
      {"nhận 1.000 kim cương, x2 cho lần nạp đầu", "nhận một nghìn kim cương nhân hai cho lần nạp đầu"},
      {"Sự kiện x3 kinh nghiệm", "sự kiện nhân ba kinh nghiệm"},
      {"(x2)", "nhân hai"},
      {"×2 kinh nghiệm", "nhân hai kinh nghiệm"},
      // A variable, a code and a product keep their reading.
      {"x2 + 3 = 7", "ích hai cộng ba bằng bảy"},
      {"mã x2", "mã ích hai"},
      {"kích thước 2x2", "kích thước hai nhân hai"},
  });
}

TEST(ViProducts, SideLettersOfABoxReadTheirNames) {
  expect_cases(normalize, {
      {"Kích thước D x R x C 600 x 550 x 850 mm.",
       "kích thước dài nhân rộng nhân cao sáu trăm nhân năm trăm năm mươi nhân tám trăm năm mươi mi li mét."},
      {"Tủ Dài x Rộng x Cao 60 x 50 x 80 cm.",
       "tủ dài nhân rộng nhân cao sáu mươi nhân năm mươi nhân tám mươi xen ti mét."},
      {"Hộp L x W x H 30 x 20 x 10 cm.",
       "hộp dài nhân rộng nhân cao ba mươi nhân hai mươi nhân mười xen ti mét."},
      {"Bể DxRxC 1 x 2 x 3 m.", "bể dài nhân rộng nhân cao một nhân hai nhân ba mét."},
      {"Mặt bàn dài x rộng 120 x 60 cm.", "mặt bàn dài nhân rộng một trăm hai mươi nhân sáu mươi xen ti mét."},
  });
}

TEST(ViProducts, SizeLettersAreNoBoxSides) {
  tests::expect_cases(normalize_vi, {
      {"đủ size S M L XL", "đủ size ét mờ lờ ích lờ"},
      {"còn size M L XL", "còn size mờ lờ ích lờ"},
      {"size S XS", "size ét ích ét"},
      // The sides of a box still read as a product of their names.
      {"Kích thước D x R x C", "kích thước dài nhân rộng nhân cao"},
      {"Kích thước L x W x H", "kích thước dài nhân rộng nhân cao"},
      {"kích thước LxWxH", "kích thước dài nhân rộng nhân cao"},
  });
}

TEST(ViStageArithmetic, CountedTimesOnLongInputs) {
  const auto products = [](const std::string& t) { return lang::vi::stage_arithmetic(t); };
  expect_cases(products, {
      {repeat("1 viên x ", 20'000) + "2", repeat("1 viên nhân ", 20'000) + "2"},
      {repeat("1 " + repeat("ư", 9) + " x ", 20'000), repeat("1 " + repeat("ư", 9) + " x ", 20'000)},
      {repeat("1 ", 50'000) + "viên x", repeat("1 ", 50'000) + "viên x"},
  });
}

}  // namespace
