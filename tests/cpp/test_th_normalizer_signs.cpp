// Signs and written forms of Thai recipes, deeds, ratings, insurance, brands
// and prices that say words of their own, through the whole normalizer:
// fraction glyphs and the colon of a ratio, the area of a plot in rai, ngan
// and square wa, "+" after a class or a tier, stars after a rating, "&"
// inside a brand, "k" after an amount of money, a Roman numeral after a
// Thai word, kindergarten grades; with the nearby forms that keep their
// reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThSigns, FractionGlyphsAreSaidNotDropped) {
  expect_normalized({
      // A half after a whole number is said after the measure it halves.
      {"ผงฟู 1 ½ ช้อนชา", "ผงฟู หนึ่ง ช้อนชา ครึ่ง"},
      {"น้ำ 2½ ถ้วย", "น้ำ สอง ถ้วย ครึ่ง"},
      {"อบ 1½ ชั่วโมงก่อนเสิร์ฟ", "อบ หนึ่ง ชั่วโมง ครึ่ง ก่อนเสิร์ฟ"},
      {"เนย ½ ถ้วย", "เนย ครึ่ง ถ้วย"},
      {"น้ำตาล ¼ ถ้วย", "น้ำตาล หนึ่ง ส่วน สี่ ถ้วย"},
      {"แป้ง 1¾ ถ้วย", "แป้ง หนึ่ง กับ สาม ส่วน สี่ ถ้วย"},
      {"ได้ 3½", "ได้ สามครึ่ง"},
  });
}

TEST(ThSigns, TheColonOfARatioIsTor) {
  expect_normalized({
      {"ข้าวหอมมะลิ 2 ถ้วย : น้ำ 2½ ถ้วย", "ข้าวหอมมะลิ สอง ถ้วย ต่อ น้ำ สอง ถ้วย ครึ่ง"},
      {"ข้าว 1 ถ้วย:น้ำ 1.5 ถ้วย", "ข้าว หนึ่ง ถ้วย ต่อ น้ำ หนึ่งจุดห้า ถ้วย"},
      {"ปูน 1 : ทราย 3", "ปูน หนึ่ง ต่อ ทราย สาม"},
      {"ผสมอัตราส่วน 1:3", "ผสมอัตราส่วน หนึ่ง ต่อ สาม"},
      // Bare numbers with no measure, part or ratio word: a clock time.
      {"เริ่ม 10:30 น.", "เริ่ม สิบ นาฬิกา สามสิบ นาที"},
  });
  // A colon that ends a label is no ratio, nor is a clock time later in the
  // sentence of a ratio.
  for (const std::string text : {"ผู้ใหญ่และเด็กอายุ 12 ปีขึ้นไป: ครั้งละ 2 เม็ด", "ขนาด 2 ถ้วย: เหมาะสำหรับ 3 คน",
                                  "ผสมอัตราส่วนที่กำหนด เริ่ม 10:30 น."}) {
    const std::string out = thn::normalize(text);
    EXPECT_EQ(out.find("ต่อ"), std::string::npos) << text << " -> " << out;
  }
}

TEST(ThSigns, LandAreaInRaiNganAndSquareWa) {
  expect_normalized({
      {"ขายที่ดินเนื้อที่ 2-1-50 ไร่ ให้แก่ผู้ซื้อ", "ขายที่ดินเนื้อที่ สอง ไร่ หนึ่ง งาน ห้าสิบ ตารางวา ให้แก่ผู้ซื้อ"},
      {"ที่ดิน 15-3-8 ไร่", "ที่ดิน สิบห้า ไร่ สาม งาน แปด ตารางวา"},
      {"โฉนดเนื้อที่ 0-2-75", "โฉนดเนื้อที่ ศูนย์ ไร่ สอง งาน เจ็ดสิบห้า ตารางวา"},
  });
  // No area word and no rai, a fourth group, or a ngan past three: no area.
  for (const std::string text : {"ชนะ 2-1-0", "เลขบัญชี 2-1-50-3 ไร่", "เนื้อที่ 2-5-50 ไร่"}) {
    const std::string out = thn::normalize(text);
    EXPECT_EQ(out.find("งาน"), std::string::npos) << text << " -> " << out;
  }
}

TEST(ThSigns, PlusAfterAClassOrTierIsPlus) {
  expect_normalized({
      {"ประกันชั้น 2+ ซ่อมอู่", "ประกันชั้น สอง พลัส ซ่อมอู่"},
      {"ประกันภัยชั้น 3+ และ 2+", "ประกันภัยชั้น สาม พลัส และ สอง พลัส"},
      {"ตัวระดับ S+ ได้แก่", "ตัวระดับ เอส พลัส ได้แก่"},
      {"ได้เกรด B+ วิชาเคมี", "ได้เกรด บี พลัส วิชาเคมี"},
      // Elsewhere "+" is still "บวก": an age rating, a sum, a raise.
      {"ภาพยนตร์เรื่องนี้ 18+", "ภาพยนตร์เรื่องนี้ สิบแปด บวก"},
      {"ชั้น 2+3 เท่ากับ 5", "ชั้น สอง บวก สาม เท่ากับ ห้า"},
  });
}

TEST(ThSigns, StarsAfterARatingAreDao) {
  expect_normalized({
      {"ตัวละคร 5★ เป็น", "ตัวละคร ห้า ดาว เป็น"},
      {"โรงแรม 4 ★ ใจกลางเมือง", "โรงแรม สี่ ดาว ใจกลางเมือง"},
      {"รีวิว ★★★★☆ ดีมาก", "รีวิว สี่ ดาว ดีมาก"},
  });
}

TEST(ThSigns, AmpersandInsideABrandOfCapitals) {
  expect_normalized({
      {"เลขพัสดุ J&T", "เลขพัสดุ เจ แอนด์ ที"},
      {"แชมพู P&G", "แชมพู พี แอนด์ จี"},
      // Between words it is still "and".
      {"ขนม & เครื่องดื่ม", "ขนม และ เครื่องดื่ม"},
  });
}

TEST(ThSigns, KAfterACurrencySignIsAThousand) {
  expect_normalized({
      {"BTC ทะลุ $100k แล้ว", "BTC ทะลุ หนึ่งแสน ดอลลาร์ แล้ว"},
      {"งบ ฿2.5K", "งบ สองพันห้าร้อย บาท"},
      {"เป้า $1,200k", "เป้า หนึ่งล้านสองแสน ดอลลาร์"},
      // Without a sign the k is read as written; a unit stays a unit.
      {"เงินเดือน 25K ขึ้นไป", "เงินเดือน ยี่สิบห้า เค ขึ้นไป"},
      {"จอ 4K", "จอ สี่ เค"},
  });
}

TEST(ThSigns, RomanNumeralAfterAThaiWord) {
  expect_normalized({
      {"วิชาแคลคูลัส I สอบ", "วิชาแคลคูลัส หนึ่ง สอบ"},
      {"ฟิสิกส์ II และเคมี III", "ฟิสิกส์ สอง และเคมี สาม"},
      // A lone V or X after a Thai word is a letter.
      {"แกน X", "แกน เอ็กซ์"},
  });
}

TEST(ThSigns, KindergartenGrades) {
  expect_normalized({
      {"รับสมัครนักเรียนใหม่ ชั้น อ.1 และ ป.1", "รับสมัครนักเรียนใหม่ ชั้น อนุบาล หนึ่ง และ ปอ หนึ่ง"},
      {"ชั้น อ.1-อ.3", "ชั้น อนุบาล หนึ่ง ถึง อนุบาล สาม"},
  });
}

TEST(ThSigns, InchMarksOfGarmentsAndCurrentWords) {
  expect_normalized({
      {"เดรสตัวนี้อก 36\" เอว 28\" ยาว 40\" ค่ะ", "เดรสตัวนี้อก สามสิบหก นิ้ว เอว ยี่สิบแปด นิ้ว ยาว สี่สิบ นิ้ว ค่ะ"},
      {"กางเกงไซส์ L สะโพก 40\"", "กางเกงไซส์ แอล สะโพก สี่สิบ นิ้ว"},
      {"ใช้ไฟ 10A", "ใช้ไฟ สิบ แอมแปร์"},
      {"อะแดปเตอร์ 12V 2A", "อะแดปเตอร์ สิบสอง โวลต์ สอง แอมแปร์"},
  });
}

TEST(ThSigns, WeekdayAbbreviationBeforeADate) {
  expect_normalized({
      {"เช็กเอาต์ อา. 28 ธ.ค. 2569", "เช็กเอาต์ อาทิตย์ ยี่สิบแปด ธันวาคม สองพันห้าร้อยหกสิบเก้า"},
      {"นัดครั้งหน้า พฤ. 5 มีนาคม", "นัดครั้งหน้า พฤหัสบดี ห้า มีนาคม"},
  });
  // Before a bare number it stands for other words and stays.
  const std::string out = thn::normalize("จ. 5 คน");
  EXPECT_EQ(out.find("จันทร์"), std::string::npos) << out;
}

}  // namespace
