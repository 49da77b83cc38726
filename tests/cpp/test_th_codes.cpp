// Thai numbers that are codes and so are read digit by digit: accounts and
// ID numbers, codes after a code word, lottery draws, orders, rooms and
// records, model numbers and masked accounts and cards; each beside the
// counts, ranges and amounts that keep their reading.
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

TEST(ThCodes, DashedAccountAndIdNumbers) {
  expect_normalized({
      {"โอนเข้าบัญชีเลขที่ 123-4-56789-0", "โอนเข้าบัญชี เลขที่ หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด เก้า ศูนย์"},
      {"บัญชีกสิกร 045-2-98765-1", "บัญชีกสิกร ศูนย์ สี่ ห้า สอง เก้า แปด เจ็ด หก ห้า หนึ่ง"},
      {"เลขประจำตัวประชาชน 3-1012-00456-78-9",
       "เลขประจำตัวประชาชน สาม หนึ่ง ศูนย์ หนึ่ง สอง ศูนย์ ศูนย์ สี่ ห้า หก เจ็ด แปด เก้า"},
      {"บัญชี123–4–56789–0", "บัญชี หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด เก้า ศูนย์"},
      {"ISBN 978-616-08-1234-5", "ISBN เก้า เจ็ด แปด หก หนึ่ง หก ศูนย์ แปด หนึ่ง สอง สาม สี่ ห้า"},
  });
  // Two groups are a range or a score; a phone number keeps its reading.
  expect_unchanged_reading({
      {"อายุ 7-12 ปี", "อายุ เจ็ด ถึง สิบสอง ปี"},
      {"ชนะ 3-2", "ชนะ สาม ต่อ สอง"},
      {"โทร 0-2123-4567", "โทร ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"ราคา 1,200-1,800 บาท", "ราคา หนึ่งพันสองร้อย ถึง หนึ่งพันแปดร้อย บาท"},
  });
  // A date written with dashes is no number to spell.
  for (const char* date : {"12-08-2567", "2567-08-12", "5-4-67"}) {
    EXPECT_EQ(thn::normalize(date).find("หนึ่ง สอง"), std::string::npos) << date;
    EXPECT_EQ(thn::normalize(date).find("ห้า สี่"), std::string::npos) << date;
  }
}

TEST(ThCodes, CodesAfterACodeWord) {
  expect_normalized({
      {"รหัส OTP คือ 482913", "รหัส OTP คือ สี่ แปด สอง เก้า หนึ่ง สาม"},
      {"รหัสผ่านของคุณคือ 1234", "รหัสผ่านของคุณคือ หนึ่ง สอง สาม สี่"},
      {"PIN 4821", "PIN สี่ แปด สอง หนึ่ง"},
      {"กรอก otp 55123 ภายใน 5 นาที", "กรอก otp ห้า ห้า หนึ่ง สอง สาม ภายใน ห้า นาที"},
      {"รหัส PIN: 7482", "รหัส PIN, เจ็ด สี่ แปด สอง"},
  });
  expect_unchanged_reading({
      {"ใช้รหัสส่วนลด 100 บาท", "ใช้รหัสส่วนลด หนึ่งร้อย บาท"},
      {"รหัส 10 หลัก", "รหัส สิบ หลัก"},
      {"OTP หมดอายุใน 15 นาที", "OTP หมดอายุใน สิบห้า นาที"},
      {"SPIN 1234", "SPIN หนึ่งพันสองร้อยสามสิบสี่"},
      // Only the digits that follow the code word: another number stands between.
      {"รหัส 123 และ 456", "รหัส หนึ่ง สอง สาม และ สี่ร้อยห้าสิบหก"},
      // Too many words between.
      {"รหัสนี้ใช้ได้กับสินค้าทุกชิ้นในร้านค้าของเรา 250", "รหัสนี้ใช้ได้กับสินค้าทุกชิ้นในร้านค้าของเรา สองร้อยห้าสิบ"},
  });
}

TEST(ThCodes, LotteryNumbers) {
  expect_normalized({
      {"ลอตเตอรี่รางวัลที่ 1 ได้แก่ 407154", "ลอตเตอรี่รางวัลที่ หนึ่ง ได้แก่ สี่ ศูนย์ เจ็ด หนึ่ง ห้า สี่"},
      // A six-digit number beside the prize makes it a draw without a lottery word.
      {"รางวัลที่ 1 ได้แก่ 407154", "รางวัลที่ หนึ่ง ได้แก่ สี่ ศูนย์ เจ็ด หนึ่ง ห้า สี่"},
      {"รางวัลเลขท้ายสามตัว 582 และ 091", "รางวัลเลขท้ายสามตัว ห้า แปด สอง และ ศูนย์ เก้า หนึ่ง"},
      {"หวยออก 37", "หวยออก สาม เจ็ด"},
      {"สลากกินแบ่งรัฐบาลงวดนี้ 123456", "สลากกินแบ่งรัฐบาลงวดนี้ หนึ่ง สอง สาม สี่ ห้า หก"},
  });
  expect_unchanged_reading({
      {"ลอตเตอรี่ใบละ 80 บาท", "ลอตเตอรี่ใบละ แปดสิบ บาท"},
      {"ซื้อหวยมา 10 งวด", "ซื้อหวยมา สิบ งวด"},
      {"หวยงวด 16 ก.ย. 67", "หวยงวด สิบหก กันยายน หกสิบเจ็ด"},
      {"หวยออกวันที่ 16", "หวยออกวันที่ สิบหก"},
      {"ถูกหวย 1234", "ถูกหวย หนึ่งพันสองร้อยสามสิบสี่"},
      // The lottery word is in another sentence.
      {"ถูกเลขท้าย 37\nผมอายุ 45", "ถูกเลขท้าย สาม เจ็ด ผมอายุ สี่สิบห้า"},
  });
}

TEST(ThCodes, DrawsOfAPrizeDigitByDigit) {
  expect_normalized({
      {"รางวัลที่ 1 ได้แก่ 835538", "รางวัลที่ หนึ่ง ได้แก่ แปด สาม ห้า ห้า สาม แปด"},
      // Every draw of the sentence is read the same way, a leading zero or not.
      {"เลขหน้า 3 ตัว 049 217", "เลขหน้า สาม ตัว ศูนย์ สี่ เก้า สอง หนึ่ง เจ็ด"},
      {"เลขหน้า 3 ตัว 217 049", "เลขหน้า สาม ตัว สอง หนึ่ง เจ็ด ศูนย์ สี่ เก้า"},
      {"รางวัลที่ 2 มี 5 รางวัล รางวัลละ 200,000 บาท ได้แก่ 123456 234567",
       "รางวัลที่ สอง มี ห้า รางวัล รางวัลละ สองแสน บาท ได้แก่ หนึ่ง สอง สาม สี่ ห้า หก สอง สาม สี่ ห้า หก เจ็ด"},
  });
  // A prize of a contest, a sum of money, or the number of a page.
  expect_normalized({
      {"ได้รางวัลที่ 1 จากการแข่งขัน มีผู้เข้าร่วม 120 ทีม",
       "ได้รางวัลที่ หนึ่ง จากการแข่งขัน มีผู้เข้าร่วม หนึ่งร้อยยี่สิบ ทีม"},
      {"คว้ารางวัลที่ 2 ด้วยคะแนน 95 คะแนน", "คว้ารางวัลที่ สอง ด้วยคะแนน เก้าสิบห้า คะแนน"},
      {"รางวัลที่ 1 ได้รับเงิน 6,000,000 บาท", "รางวัลที่ หนึ่ง ได้รับเงิน หกล้าน บาท"},
      {"เลขหน้ากระดาษ 125", "เลขหน้ากระดาษ หนึ่งร้อยยี่สิบห้า"},
  });
}

TEST(ThCodes, OrderNumbersAreReadDigitByDigit) {
  expect_normalized({
      {"คำสั่งซื้อ #250312ABCD จัดส่งแล้ว", "คำสั่งซื้อ สอง ห้า ศูนย์ สาม หนึ่ง สอง ABCD จัดส่งแล้ว"},
      {"ออเดอร์ 250312QWERTY ส่งแล้ว", "ออเดอร์ สอง ห้า ศูนย์ สาม หนึ่ง สอง QWERTY ส่งแล้ว"},
      {"order 88123 ถึงแล้ว", "order แปด แปด หนึ่ง สอง สาม ถึงแล้ว"},
      // A count of orders is an amount.
      {"คำสั่งซื้อ 3 รายการ", "คำสั่งซื้อ สาม รายการ"},
      {"ออเดอร์ 1,500 บาท", "ออเดอร์ หนึ่งพันห้าร้อย บาท"},
  });
}

TEST(ThCodes, RoomAndRecordNumbersDigitByDigit) {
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

TEST(ThCodes, ModelCodesAfterTheirMakeOrPart) {
  expect_normalized({
      {"ซีพียู Intel Core i7-13700H", "ซีพียู Intel Core i เจ็ด หนึ่ง สาม เจ็ด ศูนย์ ศูนย์ เอช"},
      {"Benz C220d AMG Dynamic W205 ปี 2019", "Benz C สอง สอง ศูนย์ d AMG Dynamic W สอง ศูนย์ ห้า ปี สองพันสิบเก้า"},
      {"BMW 320d M Sport", "BMW สาม สอง ศูนย์ ดี M Sport"},
      {"ชิป Dimensity 7050", "ชิป Dimensity เจ็ด ศูนย์ ห้า ศูนย์"},
      {"การ์ดจอ RTX 4060", "การ์ดจอ RTX สี่ ศูนย์ หก ศูนย์"},
      {"โฉม W213", "โฉม ดับเบิลยู สอง หนึ่ง สาม"},
  });
  // A count, a short number or an amount after the same words keeps its
  // reading.
  expect_normalized({
      {"ชิป Snapdragon 8 Gen 3", "ชิป Snapdragon แปด Gen สาม"},
      {"ขาย Wave 110i ปี 60", "ขาย Wave หนึ่งร้อยสิบ ไอ ปี หกสิบ"},
      {"Benz ราคา 1500 บาท", "Benz ราคา หนึ่งพันห้าร้อย บาท"},
      {"โฉม 205 ปี", "โฉม สองร้อยห้า ปี"},
      {"Benz 2019 สภาพดี", "Benz สองพันสิบเก้า สภาพดี"},
      {"คะแนน Multi-Core 6845", "คะแนน Multi Core หกพันแปดร้อยสี่สิบห้า"},
  });
}

TEST(ThCodes, MaskedAccountDigitsOneByOne) {
  expect_normalized({
      // A lone mask letter is spelled as every lone letter is.
      {"บชX123456X รับโอน", "บัญชี เอ็กซ์ หนึ่ง สอง สาม สี่ ห้า หก เอ็กซ์ รับโอน"},
      {"เข้าบัญชี x4521 เมื่อ", "เข้าบัญชี เอ็กซ์ สี่ ห้า สอง หนึ่ง เมื่อ"},
      {"บัญชี xx7788 ถูกหักเงิน", "บัญชี xx เจ็ด เจ็ด แปด แปด ถูกหักเงิน"},
      {"โอนจากบัญชี XXX-X-X1234-X", "โอนจากบัญชี XXX X เอ็กซ์ หนึ่ง สอง สาม สี่ เอ็กซ์"},
      {"บัตร ****5678 ถูกใช้", "บัตร ห้า หก เจ็ด แปด ถูกใช้"},
      {"บัญชี **** 4821", "บัญชี สี่ แปด สอง หนึ่ง"},
  });
  // A bare number after the account is a balance; two letters of a word
  // are no account; a star code keeps its reading.
  expect_normalized({
      {"ยอดเงินในบัญชี 15000 บาท", "ยอดเงินในบัญชี หนึ่งหมื่นห้าพัน บาท"},
      {"บัญชีเงินเดือน 15000", "บัญชีเงินเดือน หนึ่งหมื่นห้าพัน"},
      {"ลบช่องว่าง", "ลบช่องว่าง"},
  });
}

TEST(ThCodes, MaskedCardOrAccountAfterASpacedCue) {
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

TEST(ThCodes, SmsNumbersDigitByDigit) {
  expect_normalized({
      {"ส่ง SMS มาที่ 4545", "ส่ง SMS มาที่ สี่ ห้า สี่ ห้า"},
      {"พิมพ์ส่ง SMS ไปที่ 1175", "พิมพ์ส่ง SMS ไปที่ หนึ่ง หนึ่ง เจ็ด ห้า"},
  });
  // A place with no SMS: as before.
  expect_normalized({{"เดินมาที่ 4545", "เดินมาที่ สี่พันห้าร้อยสี่สิบห้า"}});
}

// Thai writes a word against the next: the room word may end a longer run
// of letters and still announce the code.
TEST(ThCodes, RoomNumberAfterARunThatEndsInTheRoomWord) {
  expect_normalized({{"พักห้อง 12-301 ชั้น 12", "พักห้อง หนึ่ง สอง สาม ศูนย์ หนึ่ง ชั้น สิบสอง"}});
}

}  // namespace
