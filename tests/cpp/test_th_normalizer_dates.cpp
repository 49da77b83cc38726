// Thai dates without a lead word and ranges of school grades, through the
// whole normalizer, each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThUndatedDates, MonthAndYearAfterADateWord) {
  expect_normalized({
      {"หมดอายุ 09/2027", "หมดอายุ กันยายน สองพันยี่สิบเจ็ด"},
      {"วันหมดอายุ 12/2026", "วันหมดอายุ ธันวาคม สองพันยี่สิบหก"},
      {"ใช้ได้ถึง 3/2028", "ใช้ได้ถึง มีนาคม สองพันยี่สิบแปด"},
      // A year of two digits after an expiry or make word.
      {"หมดอายุ 09/27", "หมดอายุ กันยายน ยี่สิบเจ็ด"},
      {"EXP 12/28", "EXP ธันวาคม ยี่สิบแปด"},
      {"ผลิต 01/26 หมดอายุ 01/28", "ผลิต มกราคม ยี่สิบหก หมดอายุ มกราคม ยี่สิบแปด"},
  });
}

TEST(ThUndatedDates, DayAndMonthAfterAPriceOrDeadlineWord) {
  expect_normalized({
      {"ราคา 12/03", "ราคา สิบสอง มีนาคม"},
      {"ส่งงานได้ถึง 15/03", "ส่งงานได้ถึง สิบห้า มีนาคม"},
      {"ชำระภายใน 5/7 นี้", "ชำระภายใน ห้า กรกฎาคม นี้"},
  });
}

TEST(ThUndatedDates, IsoDates) {
  expect_normalized({
      {"2025-02-14", "สิบสี่ กุมภาพันธ์ สองพันยี่สิบห้า"},
      {"อัปเดต 2024-12-01 แล้ว", "อัปเดต หนึ่ง ธันวาคม สองพันยี่สิบสี่ แล้ว"},
  });
}

TEST(ThUndatedDates, SaleDays) {
  expect_normalized({
      {"โปร 9.9", "โปร เก้า เก้า"},
      {"ลดแรง 11.11 และ 12.12", "ลดแรง สิบเอ็ด สิบเอ็ด และ สิบสอง สิบสอง"},
  });
}

TEST(ThUndatedDates, NearbyFormsStay) {
  // A house number, a fraction of a cup, a clock time, a decimal, a pair
  // without a date word and a pair after a word that only ends like one
  // are no dates.
  for (const std::string text :
       {"บ้านเลขที่ 25/1", "ผสม 1/2 ถ้วย", "เวลา 12.12 น.", "น้ำหนัก 9.9 กิโลกรัม", "ได้ 12/03 คะแนน", "ข้อ 3/2",
        "งบประมาณ 3/4 ใช้ไป"}) {
    const std::string out = thn::normalize(text);
    for (const char* month : {"มกราคม", "กุมภาพันธ์", "มีนาคม", "ธันวาคม"})
      EXPECT_EQ(out.find(month), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("เก้า เก้า"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("สิบสอง สิบสอง"), std::string::npos) << text << " -> " << out;
  }
}

TEST(ThGradeRanges, KeepTheirRangeWord) {
  expect_normalized({
      {"ป.4-ป.6", "ปอ สี่ ถึง ปอ หก"},
      {"ม.1-ม.3", "มอ หนึ่ง ถึง มอ สาม"},
      {"ชั้น ม.4 – ม.6", "ชั้น มอ สี่ ถึง มอ หก"},
  });
  // A village number is read by the abbreviations; the range word stays.
  const std::string villages = thn::normalize("บริเวณ ม.1-ม.7 ต.บางพลีใหญ่");
  EXPECT_NE(villages.find("หนึ่ง ถึง"), std::string::npos) << villages;
}

TEST(ThFractionRanges, AFractionToAnAmountBeforeAUnit) {
  expect_normalized({
      {"1/2-1 ถ้วย", "ครึ่ง ถึง หนึ่ง ถ้วย"},
      {"ใส่น้ำตาล 1/4 – 1/2 ถ้วย", "ใส่น้ำตาล หนึ่ง ส่วน สี่ ถึง ครึ่ง ถ้วย"},
  });
  // Without a unit after it the dash is not a range of amounts.
  const std::string formula = thn::normalize("1/2-1 = ?");
  EXPECT_EQ(formula.find("ถึง"), std::string::npos) << formula;
}

TEST(ThDashedCodes, RoomAndRecordNumbersDigitByDigit) {
  expect_normalized({
      {"ห้อง 3-201", "ห้อง สาม สอง ศูนย์ หนึ่ง"},
      {"ห้อง 12-05", "ห้อง หนึ่ง สอง ศูนย์ ห้า"},
  });
  const std::string record = thn::normalize("HN 64-001234");
  EXPECT_NE(record.find("หก สี่ ศูนย์ ศูนย์ หนึ่ง สอง สาม สี่"), std::string::npos) << record;
  // Rooms three to five, and a range of amounts without a code word, stay
  // ranges.
  for (const std::string text : {"ห้อง 3-5", "ราคา 100-200 บาท"}) {
    const std::string out = thn::normalize(text);
    EXPECT_NE(out.find("ถึง"), std::string::npos) << text << " -> " << out;
  }
}

}  // namespace
