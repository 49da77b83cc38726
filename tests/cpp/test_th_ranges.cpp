// Thai ranges: a dash between two amounts, with separators, decimals,
// units or fractions, keeps its range word; the shop "7-11" is no range.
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

TEST(ThRanges, NumberRangesWithSeparators) {
  expect_normalized({
      {"ราคา 1,200-1,800 บาท", "ราคา หนึ่งพันสองร้อย ถึง หนึ่งพันแปดร้อย บาท"},
      {"500-2,000 บาท", "ห้าร้อย ถึง สองพัน บาท"},
      {"2.5 - 3.5 ล้าน", "สองจุดห้า ถึง สามจุดห้า ล้าน"},
      {"ราคา100-200บาท", "ราคา หนึ่งร้อย ถึง สองร้อย บาท"},  // against Thai words
  });
  expect_unchanged_reading({
      {"1,000", "หนึ่งพัน"},
      {"3-5", "สาม ถึง ห้า"},
  });
}

TEST(ThRanges, RangeBetweenAmountsWithUnits) {
  expect_normalized({
      {"เด็กอายุ 6 เดือน-2 ปี ควรได้รับวัคซีน", "เด็กอายุ หก เดือน ถึง สอง ปี ควรได้รับวัคซีน"},
      {"อายุ 18 เดือน - 3 ปี", "อายุ สิบแปด เดือน ถึง สาม ปี"},
      {"อายุ 1 ปี\u20135 ปี", "อายุ หนึ่ง ปี ถึง ห้า ปี"},
      {"ใช้เวลา 2 วัน-1 สัปดาห์", "ใช้เวลา สอง วัน ถึง หนึ่ง สัปดาห์"},
      {"ระยะ 5 กม.-10 กม.", "ระยะ ห้า กิโลเมตร ถึง สิบ กิโลเมตร"},
      {"ระยะ 5 km-10 km", "ระยะ ห้า กิโลเมตร ถึง สิบ กิโลเมตร"},
      {"ราคา 100 บาท-200 บาท", "ราคา หนึ่งร้อย บาท ถึง สองร้อย บาท"},
  });
  // A dash with no amount on one side, or no unit before it, reads as it did.
  expect_normalized({
      {"อายุ 6-12 ปี", "อายุ หก ถึง สิบสอง ปี"},
      {"เมื่อ 3 ปีก่อน-ตอนนี้", "เมื่อ สาม ปีก่อน ตอนนี้"},
      {"ชนะ 3-2 ในนัดนี้", "ชนะ สาม ต่อ สอง ในนัดนี้"},
  });
}

TEST(ThRanges, AFractionToAnAmountBeforeAUnit) {
  expect_normalized({
      {"1/2-1 ถ้วย", "ครึ่ง ถึง หนึ่ง ถ้วย"},
      {"ใส่น้ำตาล 1/4 – 1/2 ถ้วย", "ใส่น้ำตาล หนึ่ง ส่วน สี่ ถึง ครึ่ง ถ้วย"},
  });
  // Without a unit after it the dash is not a range of amounts.
  const std::string formula = thn::normalize("1/2-1 = ?");
  EXPECT_EQ(formula.find("ถึง"), std::string::npos) << formula;
}

TEST(ThRanges, SevenElevenIsTheShop) {
  expect_normalized({
      {"แวะซื้อขนมที่ 7-11 หน้าปากซอย", "แวะซื้อขนมที่ เซเว่นอีเลฟเว่น หน้าปากซอย"},
      {"ร้าน 7-Eleven เปิด 24 ชม.", "ร้าน เซเว่นอีเลฟเว่น เปิด ยี่สิบสี่ ชั่วโมง"},
      {"ไป7-elevenกัน", "ไป เซเว่นอีเลฟเว่น กัน"},
      {"จ่ายบิลที่ 7 - 11 ได้", "จ่ายบิลที่ เซเว่นอีเลฟเว่น ได้"},
  });
  // Ages, dates, hours, counts and longer numbers stay ranges.
  expect_normalized({
      {"อายุ 7-11 ปี", "อายุ เจ็ด ถึง สิบเอ็ด ปี"},
      {"วันที่ 7-11 มี.ค.", "วันที่ เจ็ด ถึง สิบเอ็ด มีนาคม"},
      {"เปิด 7-11 โมง", "เปิด เจ็ด ถึง สิบเอ็ด โมง"},
      {"รับสมัคร 7-11 คน", "รับสมัคร เจ็ด ถึง สิบเอ็ด คน"},
      {"ข้อ 7-11", "ข้อ เจ็ด ถึง สิบเอ็ด"},
      {"17-11", "สิบเจ็ด ถึง สิบเอ็ด"},
      {"7-111", "เจ็ด ถึง หนึ่งร้อยสิบเอ็ด"},
      {"1.7-11", "หนึ่งจุดเจ็ด ถึง สิบเอ็ด"},
      // A score in a sentence about a match.
      {"เซตแรกแพ้ 7-11", "เซตแรกแพ้ เจ็ด ต่อ สิบเอ็ด"},
  });
}

}  // namespace
