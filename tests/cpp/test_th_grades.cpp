// Thai school grades, kindergarten classes and the classes of a driving
// licence, and ranges of them; the same letters as a unit, a village or
// a university keep their reading.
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

TEST(ThGrades, SchoolGrades) {
  expect_normalized({
      {"ลูกสาวเรียนชั้น ม.6 แล้ว", "ลูกสาวเรียนชั้น มอ หก แล้ว"},
      {"นักเรียนชั้น ม.3 สอบเข้า ม.4", "นักเรียนชั้น มอ สาม สอบเข้า มอ สี่"},
      {"น้องเรียน ป.4 โรงเรียนวัดใหม่", "น้องเรียน ปอ สี่ โรงเรียนวัดใหม่"},
      {"ชั้น ม. 6", "ชั้น มอ หก"},
      {"ม.3", "มอ สาม"},
      {"ป.๑", "ปอ หนึ่ง"},
  });
  expect_unchanged_reading({
      {"วิ่ง 400 ม. 6 รอบ", "วิ่ง สี่ร้อย เมตร หก รอบ"},
      {"บ้านเลขที่ 7 ม.2 ต.บ้านใหม่", "บ้าน เลขที่ เจ็ด หมู่ที่ สอง ตำบล บ้านใหม่"},
      {"ม.เกษตรศาสตร์", "มหาวิทยาลัย เกษตรศาสตร์"},
      {"ม.ค.", "มกราคม"},
  });
}

TEST(ThGrades, RangesKeepTheirRangeWord) {
  expect_normalized({
      {"ป.4-ป.6", "ปอ สี่ ถึง ปอ หก"},
      {"ม.1-ม.3", "มอ หนึ่ง ถึง มอ สาม"},
      {"ชั้น ม.4 – ม.6", "ชั้น มอ สี่ ถึง มอ หก"},
  });
  // A village number is read by the abbreviations; the range word stays.
  const std::string villages = thn::normalize("บริเวณ ม.1-ม.7 ต.บางพลีใหญ่");
  EXPECT_NE(villages.find("หนึ่ง ถึง"), std::string::npos) << villages;
}

TEST(ThGrades, KindergartenGrades) {
  expect_normalized({
      {"รับสมัครนักเรียนใหม่ ชั้น อ.1 และ ป.1", "รับสมัครนักเรียนใหม่ ชั้น อนุบาล หนึ่ง และ ปอ หนึ่ง"},
      {"ชั้น อ.1-อ.3", "ชั้น อนุบาล หนึ่ง ถึง อนุบาล สาม"},
  });
}

TEST(ThGrades, ClassOfADrivingLicence) {
  expect_normalized({
      {"ต้องการพนักงานขับรถ มีใบขับขี่ ท.2", "ต้องการพนักงานขับรถ มีใบขับขี่ ทอ สอง"},
      {"ใบขับขี่ บ.2", "ใบขับขี่ บอ สอง"},
      {"ใบอนุญาตขับขี่ประเภท ท.3 และ บ.2", "ใบอนุญาตขับขี่ประเภท ทอ สาม และ บอ สอง"},
  });
  // Without a licence, "บ." after a number stays the baht.
  expect_normalized({
      {"ราคา 200 บ.", "ราคา สองร้อย บาท"},
      {"ใบขับขี่ ราคา 300 บ.", "ใบขับขี่ ราคา สามร้อย บาท"},
      {"เรียน ม.4", "เรียน มอ สี่"},
  });
}

}  // namespace
