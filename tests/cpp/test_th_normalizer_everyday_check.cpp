// Forms of everyday Thai listings, bank messages, tours and news: amounts
// masked past their leading digits, masked cards after a spaced cue, the
// baht written THB, a count out of a total, and the rows and units of
// tours, hotels, plates and hotlines; with the nearby forms that keep their
// reading.
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThEverydayCheck, MaskedAmountSaysItsKnownPartAndSomeMore) {
  expect_normalized({
      {"ฟรีดาวน์ ผ่อน 7,xxx", "ฟรีดาวน์ ผ่อน เจ็ดพันกว่า"},
      {"วิ่ง 12,xxx km สด", "วิ่ง หนึ่งหมื่นสองพันกว่า กิโลเมตร สด"},
      {"ไมล์แท้ 89,xxx โล เช็กระยะ", "ไมล์แท้ แปดหมื่นเก้าพันกว่า โล เช็กระยะ"},
      {"ผ่อนเดือนละ 8,XXX บาท", "ผ่อนเดือนละ แปดพันกว่า บาท"},
      {"ราคา 1,2xx บาท", "ราคา หนึ่งพันสองร้อยกว่า บาท"},
      {"ขาย 1,250,xxx", "ขาย หนึ่งล้านสองแสนห้าหมื่นกว่า"},
      {"วิ่งมา 45,xxx กม.", "วิ่งมา สี่หมื่นห้าพันกว่า กิโลเมตร"},
  });
  // A whole amount, a mask of another width, a digit after a mask and a
  // masked account keep their readings.
  expect_normalized({
      {"วิ่ง 12,000 km สด", "วิ่ง หนึ่งหมื่นสองพัน กิโลเมตร สด"},
      {"บัญชี xx7788 ถูกหักเงิน", "บัญชี xx เจ็ด เจ็ด แปด แปด ถูกหักเงิน"},
  });
}

TEST(ThEverydayCheck, MaskedCardOrAccountAfterASpacedCue) {
  expect_normalized({
      // The label of a date after it makes no days of the digits.
      {"ด้วยบัตร xx7788 วันที่ 5 มี.ค.", "ด้วยบัตร xx เจ็ด เจ็ด แปด แปด วันที่ ห้า มีนาคม"},
      {"เข้าบัญชี x4521 วันที่ 12 ธ.ค.", "เข้าบัญชี เอ็กซ์ สี่ ห้า สอง หนึ่ง วันที่ สิบสอง ธันวาคม"},
      {"บัตรเครดิต x1234 ถูกใช้", "บัตรเครดิต เอ็กซ์ หนึ่ง สอง สาม สี่ ถูกใช้"},
      {"ถอนเงิน บช x4521 คงเหลือ", "ถอนเงิน บัญชี เอ็กซ์ สี่ ห้า สอง หนึ่ง คงเหลือ"},
      {"บช xx0093 รับโอน", "บัญชี xx ศูนย์ ศูนย์ เก้า สาม รับโอน"},
  });
  // A bare number after a card is a count or a price.
  expect_normalized({
      {"บัตร 2 ใบ", "บัตร สอง ใบ"},
      {"บัตรละ 1500 บาท", "บัตรละ หนึ่งพันห้าร้อย บาท"},
      {"ใช้บัตร 3 วันที่ผ่านมา", "ใช้บัตร สาม วันที่ผ่านมา"},
  });
}

TEST(ThEverydayCheck, BahtWrittenThbAfterAnAmount) {
  expect_normalized({
      {"ใช้จ่ายผ่านบัตร 2,500.00THB ที่ร้าน", "ใช้จ่ายผ่านบัตร สองพันห้าร้อย บาท ที่ร้าน"},
      {"ยอด 150 THB", "ยอด หนึ่งร้อยห้าสิบ บาท"},
      {"ถอน 350.00บ คงเหลือ", "ถอน สามร้อยห้าสิบ บาท คงเหลือ"},
  });
  // A longer code of letters is no baht; a pair of currencies has no amount.
  expect_normalized({
      {"คู่เงิน USD/THB", "คู่เงิน USD THB"},
  });
}

TEST(ThEverydayCheck, CountOutOfATotalSaysJak) {
  expect_normalized({
      {"งวดที่ 37/360 จำนวน 15,200 บาท", "งวดที่ สามสิบเจ็ด จาก สามร้อยหกสิบ จำนวน หนึ่งหมื่นห้าพันสองร้อย บาท"},
      {"ยิงเข้ากรอบ 7/15 ครั้ง", "ยิงเข้ากรอบ เจ็ด จาก สิบห้า ครั้ง"},
      {"ยิงเข้ากรอบ 7/15", "ยิงเข้ากรอบ เจ็ด จาก สิบห้า"},
      {"ตอบถูก 8/10 ข้อ", "ตอบถูก แปด จาก สิบ ข้อ"},
      {"ยิงประตูได้ 3 / 9 ครั้ง", "ยิงประตูได้ สาม จาก เก้า ครั้ง"},
  });
  // A fraction and a house number keep their readings.
  expect_normalized({
      {"ใช้แป้ง 1/2 ถ้วย", "ใช้แป้ง หนึ่ง ส่วน สอง ถ้วย"},
      {"บ้านเลขที่ 12/3", "บ้าน เลขที่ สิบสอง ทับ สาม"},
      {"สัดส่วน 3/4", "สัดส่วน สาม ส่วน สี่"},
  });
}

TEST(ThEverydayCheck, ToursHotelsHeightsAndBloodAlcohol) {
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

TEST(ThEverydayCheck, ThaiPlateAfterItsWord) {
  expect_normalized({
      {"รถเก๋ง สีขาว ทะเบียน 3กข 4521 กรุงเทพมหานคร", "รถเก๋ง สีขาว ทะเบียน สาม กอ ขอ สี่ ห้า สอง หนึ่ง กรุงเทพมหานคร"},
      {"ป้ายทะเบียน 2กท 1234", "ป้ายทะเบียน สอง กอ ทอ หนึ่ง สอง สาม สี่"},
      {"ทะเบียน 1ขค 99 เชียงใหม่", "ทะเบียน หนึ่ง ขอ คอ เก้า เก้า เชียงใหม่"},
  });
  // Without the plate's word the number is an amount.
  expect_normalized({
      {"ราคา 4521 บาท", "ราคา สี่พันห้าร้อยยี่สิบเอ็ด บาท"},
  });
}

TEST(ThEverydayCheck, SecondHotlineAfterALabel) {
  expect_normalized({
      {"แจ้งไฟฟ้าขัดข้องโทร 1130 (MEA) หรือ 1129 (PEA)",
       "แจ้งไฟฟ้าขัดข้องโทร หนึ่ง หนึ่ง สาม ศูนย์ MEA หรือ หนึ่ง หนึ่ง สอง เก้า PEA"},
      {"สายด่วน 1669 (สพฉ) และ 1554 (EMS)", "สายด่วน หนึ่ง หก หก เก้า สพฉ และ หนึ่ง ห้า ห้า สี่ EMS"},
  });
  // Without a hotline word the numbers are amounts.
  expect_normalized({
      {"ขาย 1130 (ABC) หรือ 1129 บาท", "ขาย หนึ่งพันหนึ่งร้อยสามสิบ ABC หรือ หนึ่งพันหนึ่งร้อยยี่สิบเก้า บาท"},
  });
}

}  // namespace
