// Sizes and ratings of Thai product sheets and manuals through the whole
// normalizer: the letters that name the sides of a box, the "x" between a
// count and a number, "~" after a voltage, "A" after a current and units
// that their case tells apart; with the nearby forms that keep their
// reading.
#include <gtest/gtest.h>

#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThRatings, SideLettersOfABoxReadTheirNames) {
  expect_normalized({
      {"ขนาด (กxย) 20x30 ซม.", "ขนาด กว้าง คูณ ยาว ยี่สิบ คูณ สามสิบ เซนติเมตร"},
      {"ขนาดตัวเครื่อง (กxลxส) 35x28x30 ซม.",
       "ขนาดตัวเครื่อง กว้าง คูณ ลึก คูณ สูง สามสิบห้า คูณ ยี่สิบแปด คูณ สามสิบ เซนติเมตร"},
      {"ขนาด ก x ย x ส 10 x 20 x 30 ซม.", "ขนาด กว้าง คูณ ยาว คูณ สูง สิบ คูณ ยี่สิบ คูณ สามสิบ เซนติเมตร"},
  });
}

TEST(ThRatings, TheSignBetweenACountAndANumberIsKhun) {
  expect_normalized({
      {"ขนาดบรรจุ 10 เม็ด x 10 แผง", "ขนาดบรรจุ สิบ เม็ด คูณ สิบ แผง"},
      {"ขนาดบรรจุ 3 ซอง × 12 กล่อง", "ขนาดบรรจุ สาม ซอง คูณ สิบสอง กล่อง"},
  });
}

TEST(ThRatings, ElectricalRatings) {
  expect_normalized({
      {"ใช้ไฟ 230V~", "ใช้ไฟ สองร้อยสามสิบ โวลต์"},
      {"ใช้ไฟ 220V~50Hz", "ใช้ไฟ สองร้อยยี่สิบ โวลต์ ห้าสิบ เฮิรตซ์"},
      {"ใช้เบรกเกอร์ขนาด 16A แยกเฉพาะเครื่อง", "ใช้เบรกเกอร์ขนาด สิบหก แอมแปร์ แยกเฉพาะเครื่อง"},
      {"กระแสไฟ 5A", "กระแสไฟ ห้า แอมแปร์"},
      {"ปลั๊กพ่วง 10A 250V", "ปลั๊กพ่วง สิบ แอมแปร์ สองร้อยห้าสิบ โวลต์"},
      // No current nearby: the letter; no voltage before it: "about".
      {"ห้อง 5A", "ห้อง ห้า เอ"},
      {"ราคา ~500 บาท", "ราคา ประมาณ ห้าร้อย บาท"},
  });
}

TEST(ThRatings, UnitsAndPerMille) {
  expect_normalized({
      {"ระดับเสียง 52 dB", "ระดับเสียง ห้าสิบสอง เดซิเบล"},
      {"แรงบิด 12 Nm", "แรงบิด สิบสอง นิวตันเมตร"},
      {"ขนาด 12 nm", "ขนาด สิบสอง นาโนเมตร"},
      {"ความดัน 30 MPa", "ความดัน สามสิบ เมกะปาสกาล"},
      {"ความเค็ม 30‰", "ความเค็ม สามสิบ ต่อพัน"},
  });
}

}  // namespace
