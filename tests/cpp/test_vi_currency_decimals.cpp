// The decimal point of an amount of money is said "phẩy", as the decimal
// comma of the same amount is: "$5.99" reads as "5,99 USD" does. A dot
// before three digits still groups thousands, and a dot outside an amount
// keeps its own reading.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

const std::string kUsd = "<en>u s d</en>";

TEST(ViCurrencyDecimals, ThePointOfAnAmountIsSaidAsItsComma) {
  expect_cases(normalize, {
      {"Gói này $5.99", "gói này năm phẩy chín chín " + kUsd},
      {"$0.99 một bài", "không phẩy chín chín " + kUsd + " một bài"},
      {"Giá $1,299.50", "giá một nghìn hai trăm chín mươi chín phẩy năm " + kUsd},
      {"Chỉ 5.99$ thôi", "chỉ năm phẩy chín chín " + kUsd + " thôi"},
      {"Giá US$5.99", "giá năm phẩy chín chín " + kUsd},
      {"Phí US$ 12.5", "phí mười hai phẩy năm " + kUsd},
      {"Cà phê €3.50", "cà phê ba phẩy năm euro"},
      {"Vé £4.20", "vé bốn phẩy hai pound"},
      {"Gói $19.99/tháng", "gói mười chín phẩy chín chín " + kUsd + " trên tháng"},
      {"Vốn $2.5M", "vốn hai phẩy năm triệu " + kUsd},
      {"Giá 5.99 USD", "giá năm phẩy chín chín " + kUsd},
      {"Giá 7.5EUR", "giá bảy phẩy năm euro"},
      // The comma form reads the same.
      {"Giá 5,99 USD", "giá năm phẩy chín chín " + kUsd},
  });
}

TEST(ViCurrencyDecimals, OtherDotsKeepTheirReading) {
  expect_cases(normalize, {
      // A dot before three digits groups thousands.
      {"Giá $1.200", "giá một nghìn hai trăm " + kUsd},
      {"Giá 5.990đ", "giá năm nghìn chín trăm chín mươi đồng"},
      {"Giá 1.200 USD", "giá một nghìn hai trăm " + kUsd},
      // A version, a weight, a share: no amount.
      {"Bản v5.99 ra mắt", "bản vê năm chấm chín chín ra mắt"},
      {"Nặng 5.99 kg", "nặng năm chấm chín chín ki lô gam"},
      {"Tăng 5.5%", "tăng năm chấm năm phần trăm"},
      {"Giá $5", "giá năm " + kUsd},
  });
}

}  // namespace
