// Thai numbers that are read by their shape rather than their value:
// laughter written in fives, dotted versions and a Roman numeral after a
// Thai word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

// The nearby forms, which keep the reading they had.
void expect_unchanged_reading(const std::vector<tests::Case>& cases) { expect_normalized(cases); }

TEST(ThNumbers, Laughter) {
  expect_normalized({
      {"ขำมาก 5555", "ขำมาก ห้าห้าห้าห้า"},
      {"ขำ555", "ขำ ห้าห้าห้า"},
      {"๕๕๕๕ ตลกมาก", "ห้าห้าห้าห้า ตลกมาก"},
  });
  expect_unchanged_reading({
      {"555 บาท", "ห้าร้อยห้าสิบห้า บาท"},
      {"ปี 1555", "ปี หนึ่งพันห้าร้อยห้าสิบห้า"},
      {"55", "ห้าสิบห้า"},
      {"5,555", "ห้าพันห้าร้อยห้าสิบห้า"},
      {"555.5", "ห้าร้อยห้าสิบห้าจุดห้า"},
  });
}

TEST(ThNumbers, DottedVersions) {
  expect_normalized({
      {"เวอร์ชัน 17.4.1", "เวอร์ชัน สิบเจ็ดจุดสี่จุดหนึ่ง"},
      {"iOS 17.4.1 ออกแล้ว", "iOS สิบเจ็ดจุดสี่จุดหนึ่ง ออกแล้ว"},
      {"v1.10.2", "วี หนึ่งจุดสิบจุดสอง"},
      {"1.04.2", "หนึ่งจุดศูนย์สี่จุดสอง"},
  });
  expect_unchanged_reading({{"3.14", "สามจุดหนึ่งสี่"}, {"10.30 น.", "สิบ นาฬิกา สามสิบ นาที"}});
}

TEST(ThNumbers, RomanNumeralAfterAThaiWord) {
  expect_normalized({
      {"วิชาแคลคูลัส I สอบ", "วิชาแคลคูลัส หนึ่ง สอบ"},
      {"ฟิสิกส์ II และเคมี III", "ฟิสิกส์ สอง และเคมี สาม"},
      // A lone V or X after a Thai word is a letter.
      {"แกน X", "แกน เอ็กซ์"},
  });
}

}  // namespace
