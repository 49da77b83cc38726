// Forms of fines, listings, recipes, prescriptions and product labels
// through the whole Vietnamese normalizer: ranges of large amounts, the
// prime after a number of minutes, the "x" of a dose, units after a number
// and the abbreviations a listener hears as words; each beside the nearby
// forms that keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViListingsAndDoses, ARangeOfDottedMillionsReadsDen) {
  expect_cases(normalize, {
      {"Phạt từ 4.000.000 – 6.000.000 đồng với lỗi vượt đèn đỏ.",
       "phạt từ bốn triệu đến sáu triệu đồng với lỗi vượt đèn đỏ."},
      {"Phạt từ 4.000.000-6.000.000 đồng.", "phạt từ bốn triệu đến sáu triệu đồng."},
      {"Giá 1.500.000 - 2.000.000 đồng.", "giá một triệu năm trăm nghìn đến hai triệu đồng."},
      {"Lương 10.000.000—15.000.000 đồng.", "lương mười triệu đến mười lăm triệu đồng."},
      {"Giá 500.000 - 1.200.000 đồng.", "giá năm trăm nghìn đến một triệu hai trăm nghìn đồng."},
      {"Thuê 1.000.000-1.500.000đ/tháng", "thuê một triệu đến một triệu năm trăm nghìn đồng trên tháng"},
      {"Phạt 4.000.000 – 6.000.000 VND.", "phạt bốn triệu đến sáu triệu việt nam đồng."},
      {"Giá 1.200.000 – 1.500.000.", "giá một triệu hai trăm nghìn đến một triệu năm trăm nghìn."},
      // Smaller amounts, as before.
      {"Giá 12.000 - 15.000 đồng.", "giá mười hai nghìn đến mười lăm nghìn đồng."},
      {"Lương 25 – 30 tỷ.", "lương hai mươi lăm đến ba mươi tỷ."},
      // Two phone numbers joined by a dash are no range.
      {"SĐT 0912.345.678 - 0987.654.321",
       "sđt không chín một hai ba bốn năm sáu bảy tám, không chín tám bảy sáu năm bốn ba hai một"},
  });
}

}  // namespace
