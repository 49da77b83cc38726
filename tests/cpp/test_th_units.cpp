// Thai units after a number: inch marks of screens and garments, satang,
// Latin units that their case tells apart, electrical ratings, the per
// mille sign and the units of tours, hotels and heights; each beside the
// nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThUnits, InchMarkAfterAScreenSize) {
  expect_normalized({
      {"โน้ตบุ๊กจอ 14\" น้ำหนักเพียง 1.2 kg", "โน้ตบุ๊กจอ สิบสี่ นิ้ว น้ำหนักเพียง หนึ่งจุดสอง กิโลกรัม"},
      {"ทีวี 55\u2033 รุ่นใหม่", "ทีวี ห้าสิบห้า นิ้ว รุ่นใหม่"},
      {"จอ 14\" และ 15.6\"", "จอ สิบสี่ นิ้ว และ สิบห้าจุดหก นิ้ว"},
      {"Monitor 24\" ราคา 3,990 บาท", "Monitor ยี่สิบสี่ นิ้ว ราคา สามพันเก้าร้อยเก้าสิบ บาท"},
  });
  // A quotation mark that closes a quotation, a sentence about no screen,
  // feet and inches.
  expect_normalized({
      {"เขาพูดว่า \"จอ 14\" ดีมาก", "เขาพูดว่า จอ สิบสี่ ดีมาก"},
      {"ยาว 14\"", "ยาว สิบสี่"},
      {"ส่วนสูง 5\'10\"", "ส่วนสูง ห้า ฟุต สิบ นิ้ว"},
  });
}

TEST(ThUnits, InchMarksOfGarmentsAndCurrentWords) {
  expect_normalized({
      {"เดรสตัวนี้อก 36\" เอว 28\" ยาว 40\" ค่ะ", "เดรสตัวนี้อก สามสิบหก นิ้ว เอว ยี่สิบแปด นิ้ว ยาว สี่สิบ นิ้ว ค่ะ"},
      {"กางเกงไซส์ L สะโพก 40\"", "กางเกงไซส์ แอล สะโพก สี่สิบ นิ้ว"},
      {"ใช้ไฟ 10A", "ใช้ไฟ สิบ แอมแปร์"},
      {"อะแดปเตอร์ 12V 2A", "อะแดปเตอร์ สิบสอง โวลต์ สอง แอมแปร์"},
  });
}

TEST(ThUnits, SatangAndLatinUnitsAfterANumber) {
  expect_normalized({
      {"น้ำมันดีเซลขึ้นลิตรละ 50 สต. มีผลพรุ่งนี้", "น้ำมันดีเซลขึ้นลิตรละ ห้าสิบ สตางค์ มีผลพรุ่งนี้"},
      {"ความดัน 128/82 mmHg", "ความดัน หนึ่งร้อยยี่สิบแปด ทับ แปดสิบสอง มิลลิเมตรปรอท"},
      {"แบตเตอรี่ 5,000 mAh", "แบตเตอรี่ ห้าพัน มิลลิแอมแปร์ชั่วโมง"},
      {"แบตเตอรี่ 4000mAh", "แบตเตอรี่ สี่พัน มิลลิแอมแปร์ชั่วโมง"},
  });
  // "สต." of a health centre follows no number: the centre is read whole.
  expect_normalized({{"ไปที่ รพ.สต. ใกล้บ้าน", "ไปที่ โรงพยาบาลส่งเสริมสุขภาพตำบล ใกล้บ้าน"}});
}

TEST(ThUnits, ElectricalRatings) {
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

TEST(ThUnits, MeterRatingAndAmpere) {
  expect_normalized({
      {"ขนาดมิเตอร์ 15(45) A 1 เฟส", "ขนาดมิเตอร์ สิบห้า สี่สิบห้า แอมแปร์ หนึ่ง เฟส"},
      {"มิเตอร์ 5(15)A", "มิเตอร์ ห้า สิบห้า แอมแปร์"},
      {"เบรกเกอร์ 32A", "เบรกเกอร์ สามสิบสอง แอมแปร์"},
  });
  // With no word of a current in the sentence the letter stays a letter.
  expect_normalized({{"ตอบข้อ 15(45) A", "ตอบข้อ สิบห้า สี่สิบห้า เอ"}});
}

TEST(ThUnits, UnitsAndPerMille) {
  expect_normalized({
      {"ระดับเสียง 52 dB", "ระดับเสียง ห้าสิบสอง เดซิเบล"},
      {"แรงบิด 12 Nm", "แรงบิด สิบสอง นิวตันเมตร"},
      {"ขนาด 12 nm", "ขนาด สิบสอง นาโนเมตร"},
      {"ความดัน 30 MPa", "ความดัน สามสิบ เมกะปาสกาล"},
      {"ความเค็ม 30‰", "ความเค็ม สามสิบ ต่อพัน"},
  });
}

TEST(ThUnits, ToursHotelsHeightsAndBloodAlcohol) {
  expect_normalized({
      {"โปรแกรม 4D3N เชียงใหม่", "โปรแกรม สี่ วัน สาม คืน เชียงใหม่"},
      {"ทัวร์ 3D2N ภูเก็ต", "ทัวร์ สาม วัน สอง คืน ภูเก็ต"},
      {"แพ็กเกจ 2 D 1 N", "แพ็กเกจ สอง วัน หนึ่ง คืน"},
      {"พักโรงแรมระดับ 4* หรือเทียบเท่า", "พักโรงแรมระดับ สี่ ดาว หรือเทียบเท่า"},
      {"โรงแรม 5* ใจกลางเมือง", "โรงแรม ห้า ดาว ใจกลางเมือง"},
      {"สูง 2,565 ม. จาก รทก. เป็น", "สูง สองพันห้าร้อยหกสิบห้า เมตร จาก ระดับน้ำทะเลปานกลาง เป็น"},
      {"แอลกอฮอล์ 150 มก.%", "แอลกอฮอล์ หนึ่งร้อยห้าสิบ มิลลิกรัมเปอร์เซ็นต์"},
  });
  // A milligram alone and a star code keep their readings.
  expect_normalized({
      {"ยา 500 มก. วันละครั้ง", "ยา ห้าร้อย มิลลิกรัม วันละครั้ง"},
  });
}

}  // namespace
