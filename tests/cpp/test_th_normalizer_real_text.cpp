// Forms of real Thai text whose reading goes beyond the single patterns:
// minus signs and prose dashes, with the nearby forms that keep their
// reading.
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThRealText, MinusSign) {
  expect_normalized({
      {"\u22125", "ลบ ห้า"},
      {"อุณหภูมิ \u22125 องศา", "อุณหภูมิ ลบ ห้า องศา"},
      {"x \u2212 7", "เอ็กซ์ ลบ เจ็ด"},
      {"-5", "ลบ ห้า"},
      // Read after the percent and money readers took the number.
      {"\u22125%", "ลบ ห้า เปอร์เซ็นต์"},
      {"\u2212฿5", "ลบ ห้า บาท"},
  });
}

TEST(ThRealText, DashBetweenWordsIsAPause) {
  expect_normalized({
      {"มีปัญหาความขึ้นต่อกัน - จะทิ้งไว้", "มีปัญหาความขึ้นต่อกัน, จะทิ้งไว้"},
      {"ไฟล์เสียหาย \u2014 ลองใหม่", "ไฟล์เสียหาย, ลองใหม่"},
      {"x - 5", "เอ็กซ์ ลบ ห้า"},
      {"5 - 3", "ห้า ถึง สาม"},
  });
}

}  // namespace
