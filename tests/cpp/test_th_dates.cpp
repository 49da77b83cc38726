// Thai dates beyond a full slashed date: a day and a month or a month and a
// year after the words that make them dates, ISO dates and sale days, ranges
// of days and months, two-digit years, and a weekday or a date word that is
// not said twice; each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;
using tests::cat;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThDates, MonthAndYearAfterADateWord) {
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

TEST(ThDates, DayAndMonthAfterAPriceOrDeadlineWord) {
  expect_normalized({
      {"ราคา 12/03", "ราคา สิบสอง มีนาคม"},
      {"ส่งงานได้ถึง 15/03", "ส่งงานได้ถึง สิบห้า มีนาคม"},
      {"ชำระภายใน 5/7 นี้", "ชำระภายใน ห้า กรกฎาคม นี้"},
  });
}

TEST(ThDates, IsoDates) {
  expect_normalized({
      {"2025-02-14", "สิบสี่ กุมภาพันธ์ สองพันยี่สิบห้า"},
      {"อัปเดต 2024-12-01 แล้ว", "อัปเดต หนึ่ง ธันวาคม สองพันยี่สิบสี่ แล้ว"},
  });
}

TEST(ThDates, SaleDays) {
  expect_normalized({
      {"โปร 9.9", "โปร เก้า เก้า"},
      {"ลดแรง 11.11 และ 12.12", "ลดแรง สิบเอ็ด สิบเอ็ด และ สิบสอง สิบสอง"},
  });
}

TEST(ThDates, UndatedNearbyFormsStay) {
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

// The nearby forms, which keep the reading they had.
void expect_unchanged_reading(const std::vector<tests::Case>& cases) { expect_normalized(cases); }

constexpr const char* k2567 = "สองพันห้าร้อยหกสิบเจ็ด";

TEST(ThDates, RangesOfDaysAndMonths) {
  expect_normalized({
      {"เปิดจันทร์-ศุกร์", "เปิดจันทร์ ถึง ศุกร์"},
      {"เสาร์ – อาทิตย์ ปิด", "เสาร์ ถึง อาทิตย์ ปิด"},
      {"วันจ.-ศ.", "วันจันทร์ ถึง ศุกร์"},
      {"เปิด จ.-ศ.", "เปิด จันทร์ ถึง ศุกร์"},
      {"ไตรมาสแรก ม.ค.-มี.ค. 2567", cat({"ไตรมาสแรก มกราคม ถึง มีนาคม ", k2567})},
      {"1 มิ.ย. - 31 ส.ค.", "หนึ่ง มิถุนายน ถึง สามสิบเอ็ด สิงหาคม"},
  });
  expect_unchanged_reading({{"วันศ.", "วันศุกร์"}, {"อาทิตย์หน้า", "อาทิตย์หน้า"}});
}

TEST(ThDates, LeadWordsAreNotDoubled) {
  const std::string date = cat({"ห้า เมษายน พุทธศักราช ", k2567});
  expect_normalized({
      {"ประชุมวันที่ 5/4/2567", "ประชุมวันที่ " + date},
      {"วันที่ 5/4/2567", "วันที่ " + date},
      {"วันจันทร์ที่ 5/4/2567", "วันจันทร์ที่ " + date},
      {"1/4/2567 - 30/4/2567", cat({"วันที่ หนึ่ง เมษายน พุทธศักราช ", k2567, " ถึง วันที่ สามสิบ เมษายน พุทธศักราช ", k2567})},
  });
  expect_unchanged_reading({{"5/4/2567", "วันที่ " + date}, {"เมื่อ 5/4/2567", "เมื่อ วันที่ " + date}});
}

TEST(ThDates, DayAndMonthBeforeAClockTime) {
  expect_normalized({
      {"มีเงินเข้าบัญชี 500 บาท เมื่อ 14/02 09:12",
       "มีเงินเข้าบัญชี ห้าร้อย บาท เมื่อ สิบสี่ กุมภาพันธ์ เก้า นาฬิกา สิบสอง นาที"},
      {"โอนเมื่อ 3/11 เวลา 18:45 น.", "โอนเมื่อ สาม พฤศจิกายน เวลา สิบแปด นาฬิกา สี่สิบห้า นาที"},
      {"นัด 5/6 10.30 น.", "นัด ห้า มิถุนายน สิบ นาฬิกา สามสิบ นาที"},
  });
  // No clock after it, or no valid month: a fraction or as before.
  expect_normalized({
      {"ใช้ 1/2 ถ้วย", "ใช้ หนึ่ง ส่วน สอง ถ้วย"},
      {"ลดราคา 1/2 ชั่วโมง", "ลดราคา หนึ่ง ส่วน สอง ชั่วโมง"},
      {"คะแนน 14/20 10.5", "คะแนน สิบสี่ ส่วน ยี่สิบ สิบจุดห้า"},
      {"ประชุมวันที่ 5/4/2567 10:00",
       "ประชุมวันที่ ห้า เมษายน พุทธศักราช สองพันห้าร้อยหกสิบเจ็ด สิบ นาฬิกา"},
  });
}

TEST(ThDates, MonthAndYearOfACarsPapers) {
  expect_normalized({
      {"ภาษีถึง 10/68", "ภาษีถึง ตุลาคม หกสิบแปด"},
      {"ต่อภาษี 3/69 แล้ว", "ต่อภาษี มีนาคม หกสิบเก้า แล้ว"},
      {"ประกันถึง 12/67", "ประกันถึง ธันวาคม หกสิบเจ็ด"},
      {"ภาษีถึง 10/68 พ.ร.บ.ครบ", "ภาษีถึง ตุลาคม หกสิบแปด พอ รอ บอ ครบ"},
  });
  // No valid month: as before.
  expect_normalized({{"ภาษีถึง 13/68", "ภาษีถึง สิบสาม ส่วน หกสิบแปด"}});
}

TEST(ThDates, DatesWithAYearOfTwoDigits) {
  expect_normalized({
      {"ราคา ณ 12/03/68 กก.ละ 68 บาท", "ราคา ณ สิบสอง มีนาคม หกสิบแปด กิโลกรัม ละ หกสิบแปด บาท"},
      {"ประกาศ 1/10/67", "ประกาศ หนึ่ง ตุลาคม หกสิบเจ็ด"},
      {"ส่งของ 31/12/24 แล้ว", "ส่งของ สามสิบเอ็ด ธันวาคม ยี่สิบสี่ แล้ว"},
  });
  // No such day or month, or a longer chain: as before.
  expect_normalized({
      {"ค่า 60/90/12", "ค่า หกสิบ เก้าสิบ สิบสอง"},
      {"ค่า 12/13/68", "ค่า สิบสอง สิบสาม หกสิบแปด"},
  });
}

TEST(ThDates, WeekdayAbbreviationBeforeADate) {
  expect_normalized({
      {"เช็กเอาต์ อา. 28 ธ.ค. 2569", "เช็กเอาต์ อาทิตย์ ยี่สิบแปด ธันวาคม สองพันห้าร้อยหกสิบเก้า"},
      {"นัดครั้งหน้า พฤ. 5 มีนาคม", "นัดครั้งหน้า พฤหัสบดี ห้า มีนาคม"},
  });
  // Before a bare number it stands for other words and stays.
  const std::string out = thn::normalize("จ. 5 คน");
  EXPECT_EQ(out.find("จันทร์"), std::string::npos) << out;
}

// Before a date written with a slash the abbreviation is the weekday too.
TEST(ThDates, WeekdayAbbreviationBeforeASlashedDate) {
  EXPECT_NE(thn::normalize("นัด ส. 5/10 นะ").find("นัด เสาร์ "), std::string::npos);
  EXPECT_NE(thn::normalize("อ. 6/1").find("อังคาร "), std::string::npos);
}

}  // namespace
