// Signs that Thai text reads as words of their own: fraction glyphs, the
// colon of a ratio, the area of a plot in rai, ngan and square wa, "+" after
// a class or a tier, stars after a rating, "&" inside a brand, minus signs
// and prose dashes, the change arrow, the sides of a box and the "x" between
// them, and the dots of a level; with the nearby forms that keep their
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

// The nearby forms, which keep the reading they had.
void expect_unchanged_reading(const std::vector<tests::Case>& cases) { expect_normalized(cases); }

TEST(ThSigns, MinusSign) {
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

TEST(ThSigns, MinusAfterALendingRate) {
  expect_normalized({
      {"ดอกเบี้ยสินเชื่อบ้าน MRR-1.5% ในปีแรก", "ดอกเบี้ยสินเชื่อบ้าน MRR ลบ หนึ่งจุดห้า เปอร์เซ็นต์ ในปีแรก"},
      {"MLR-2% ต่อปี", "MLR ลบ สอง เปอร์เซ็นต์ ต่อปี"},
      {"MRR - 1.5%", "MRR ลบ หนึ่งจุดห้า เปอร์เซ็นต์"},
      {"MOR\u22120.75%", "MOR ลบ ศูนย์จุดเจ็ดห้า เปอร์เซ็นต์"},
      {"MRR+1%", "MRR บวก หนึ่ง เปอร์เซ็นต์"},
  });
  // Without the percent sign the dash is no rate's sign.
  expect_normalized({
      {"MRR-1.5", "MRR หนึ่งจุดห้า"},
  });
}

TEST(ThSigns, SignsAndRangesBeforeAUnit) {
  expect_normalized({
      {"อุณหภูมิ -3°C", "อุณหภูมิ ลบ สาม องศาเซลเซียส"},
      {"หนาว -10 °C", "หนาว ลบ สิบ องศาเซลเซียส"},
      {"(-5°C)", "ลบ ห้า องศาเซลเซียส"},
      {"หนาว-3°C", "หนาว ลบ สาม องศาเซลเซียส"},  // against a Thai word
      {"-5 – -3°C", "ลบ ห้า ถึง ลบ สาม องศาเซลเซียส"},
      {"-2.5°", "ลบ สองจุดห้า องศา"},
      {"GDP -0.5%", "GDP ลบ ศูนย์จุดห้า เปอร์เซ็นต์"},
      {"5-8 °C", "ห้า ถึง แปด องศาเซลเซียส"},
      {"25–30°C", "ยี่สิบห้า ถึง สามสิบ องศาเซลเซียส"},
      {"10-20%", "สิบ ถึง ยี่สิบ เปอร์เซ็นต์"},
      {"ลด 10%-20%", "ลด สิบ เปอร์เซ็นต์ ถึง ยี่สิบ เปอร์เซ็นต์"},
      {"100-200฿", "หนึ่งร้อย ถึง สองร้อย บาท"},
      {"฿100-200", "หนึ่งร้อย ถึง สองร้อย บาท"},
  });
  expect_unchanged_reading({
      {"เหลือ -7 องศา", "เหลือ ลบ เจ็ด องศา"},
      {"\u22122 องศา", "ลบ สอง องศา"},
      {"30-35 องศา", "สามสิบ ถึง สามสิบห้า องศา"},
      {"5-10 km", "ห้า ถึง สิบ กิโลเมตร"},
      {"ราคา 3-5 บาท", "ราคา สาม ถึง ห้า บาท"},
  });
}

TEST(ThSigns, DashBetweenWordsIsAPause) {
  expect_normalized({
      {"มีปัญหาความขึ้นต่อกัน - จะทิ้งไว้", "มีปัญหาความขึ้นต่อกัน, จะทิ้งไว้"},
      {"ไฟล์เสียหาย \u2014 ลองใหม่", "ไฟล์เสียหาย, ลองใหม่"},
      {"x - 5", "เอ็กซ์ ลบ ห้า"},
      {"5 - 3", "ห้า ถึง สาม"},
  });
}

TEST(ThSigns, ChangeArrowBetweenAmounts) {
  expect_normalized({
      {"คูลดาวน์ 120 → 100 วินาที", "คูลดาวน์ หนึ่งร้อยยี่สิบ เป็น หนึ่งร้อย วินาที"},
      {"HP 560→590", "HP ห้าร้อยหกสิบ เป็น ห้าร้อยเก้าสิบ"},
      {"ดอกเบี้ย 5% → 6%", "ดอกเบี้ย ห้า เปอร์เซ็นต์ เป็น หก เปอร์เซ็นต์"},
  });
  // Between places the arrow stays a way from one to the other.
  expect_normalized({
      {"กรุงเทพ → เชียงใหม่", "กรุงเทพ ถึง เชียงใหม่"},
  });
}

TEST(ThSigns, MixedNumbersBeforeAMeasure) {
  expect_normalized({
      {"น้ำตาล 1 1/2 ช้อนโต๊ะ", "น้ำตาล หนึ่ง ช้อนโต๊ะ ครึ่ง"},
      {"แป้ง 2 1/2 ถ้วย", "แป้ง สอง ถ้วย ครึ่ง"},
      {"เกลือ 1 1/4 ช้อนชา", "เกลือ หนึ่ง กับ หนึ่ง ส่วน สี่ ช้อนชา"},
  });
  // No measure after it: a number and a fraction as before.
  expect_normalized({
      {"ข้อ 1 1/2", "ข้อ หนึ่ง หนึ่ง ส่วน สอง"},
  });
}

TEST(ThSigns, NamedRatios) {
  expect_normalized({
      {"อัตราส่วนแป้ง:น้ำ = 1:1.5", "อัตราส่วนแป้ง ต่อ น้ำ เท่ากับ หนึ่ง ต่อ หนึ่งจุดห้า"},
      {"สัดส่วนข้าว:น้ำ = 1:2", "สัดส่วนข้าว ต่อ น้ำ เท่ากับ หนึ่ง ต่อ สอง"},
  });
}

TEST(ThSigns, NetworkGenerationsAndSidesAddedUp) {
  expect_normalized({
      {"แพ็กเกจ 5G ไม่ลดสปีด", "แพ็กเกจ ห้า จี ไม่ลดสปีด"},
      {"รองรับ 4G", "รองรับ สี่ จี"},
      {"ขนาดรวม (ก+ย+ส) ไม่เกิน 120 ซม.", "ขนาดรวม กว้าง บวก ยาว บวก สูง ไม่เกิน หนึ่งร้อยยี่สิบ เซนติเมตร"},
      {"ก + ย ไม่เกิน 60", "กว้าง บวก ยาว ไม่เกิน หกสิบ"},
  });
  // Grams in small letters, and a sum of numbers, keep their readings.
  expect_normalized({
      {"น้ำตาล 5g", "น้ำตาล ห้า กรัม"},
      {"เน็ต 40GB", "เน็ต สี่สิบ กิกะไบต์"},
  });
}

TEST(ThSigns, SideLettersOfABoxReadTheirNames) {
  expect_normalized({
      {"ขนาด (กxย) 20x30 ซม.", "ขนาด กว้าง คูณ ยาว ยี่สิบ คูณ สามสิบ เซนติเมตร"},
      {"ขนาดตัวเครื่อง (กxลxส) 35x28x30 ซม.",
       "ขนาดตัวเครื่อง กว้าง คูณ ลึก คูณ สูง สามสิบห้า คูณ ยี่สิบแปด คูณ สามสิบ เซนติเมตร"},
      {"ขนาด ก x ย x ส 10 x 20 x 30 ซม.", "ขนาด กว้าง คูณ ยาว คูณ สูง สิบ คูณ ยี่สิบ คูณ สามสิบ เซนติเมตร"},
  });
}

TEST(ThSigns, TheSignBetweenACountAndANumberIsKhun) {
  expect_normalized({
      {"ขนาดบรรจุ 10 เม็ด x 10 แผง", "ขนาดบรรจุ สิบ เม็ด คูณ สิบ แผง"},
      {"ขนาดบรรจุ 3 ซอง × 12 กล่อง", "ขนาดบรรจุ สาม ซอง คูณ สิบสอง กล่อง"},
  });
}

TEST(ThSigns, DotsOfALevelOnADial) {
  expect_normalized({
      {"ตั้งระดับความร้อน •• สำหรับผ้าไหม", "ตั้งระดับความร้อน สองจุด สำหรับผ้าไหม"},
      {"ผ้าฝ้าย ตั้งระดับ ●●● ได้", "ผ้าฝ้าย ตั้งระดับ สามจุด ได้"},
  });
  // A lone bullet, or bullets with nothing about a setting, are ornaments.
  for (const char* input : {"ตั้งระดับ • ต่ำ", "•• โปรโมชั่นพิเศษ ••"}) {
    const std::string out = thn::normalize(input);
    EXPECT_EQ(out.find("จุด"), std::string::npos) << input << " -> " << out;
  }
}

}  // namespace
