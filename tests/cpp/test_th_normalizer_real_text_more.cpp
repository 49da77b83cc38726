// More forms of real Thai text: the end of the day on a clock, minutes
// after hours, ranges between amounts with units, signs after rate names,
// kitchen and property abbreviations, slashes, extensions and price and
// inch marks; with the nearby forms that keep their reading.
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThRealTextMore, MidnightEndsAClockRange) {
  expect_normalized({
      {"รถไฟฟ้าให้บริการ 06:00–24:00 น.", "รถไฟฟ้าให้บริการ หก นาฬิกา ถึง ยี่สิบสี่ นาฬิกา"},
      {"เปิด 06.00-24.00 น.", "เปิด หก นาฬิกา ถึง ยี่สิบสี่ นาฬิกา"},
      {"เปิด 18:00 - 24:00", "เปิด สิบแปด นาฬิกา ถึง ยี่สิบสี่ นาฬิกา"},
      {"เปิด 24:00 น.", "เปิด ยี่สิบสี่ นาฬิกา"},
      {"ปิด 24.00 น.", "ปิด ยี่สิบสี่ นาฬิกา"},
  });
  // Past midnight there is no hour 24: these stay as they read.
  expect_normalized({
      {"เปิด 24.30 น.", "เปิด ยี่สิบสี่จุดสามศูนย์ นาฬิกา"},
      {"เวลา 25.00 น.", "เวลา ยี่สิบห้าจุดศูนย์ศูนย์ นาฬิกา"},
      {"เปิด 23:00 น.", "เปิด ยี่สิบสาม นาฬิกา"},
  });
}

TEST(ThRealTextMore, MinutesAfterACountOfHours) {
  expect_normalized({
      {"ใช้เวลาประมาณ 9 ชม. 30 น.", "ใช้เวลาประมาณ เก้า ชั่วโมง สามสิบ นาที"},
      {"ใช้เวลา 2 ชม.45 น.", "ใช้เวลา สอง ชั่วโมง สี่สิบห้า นาที"},
      {"ใช้เวลา 2 ชั่วโมง 45 น.", "ใช้เวลา สอง ชั่วโมง สี่สิบห้า นาที"},
  });
  // Anywhere else "น." after a number is the clock.
  expect_normalized({
      {"ออกเดินทาง 9 น. ถึงที่ 10.30 น.", "ออกเดินทาง เก้า นาฬิกา ถึงที่ สิบ นาฬิกา สามสิบ นาที"},
      {"ประชุม 3 ชม. เริ่ม 10 น.", "ประชุม สาม ชั่วโมง เริ่ม สิบ นาฬิกา"},
  });
}

}  // namespace
