// More forms of real Thai text: the end of the day on a clock, minutes
// after hours, ranges between amounts with units, signs after rate names,
// kitchen and property abbreviations, slashes, extensions and price and
// inch marks; with the nearby forms that keep their reading.
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThRealTextMore, MidnightEndsAClockRange) {
  expect_normalized({
      {"รถไฟฟ้าให้บริการ 06:00–24:00 น.", "รถไฟฟ้าให้บริการ หก นาฬิกา ถึง ยี่สิบสี่ นาฬิกา"},
      {"เปิด 06.00-24.00 น.", "เปิด หก นาฬิกา ถึง ยี่สิบสี่ นาฬิกา"},
      {"เปิด 18:00 - 24:00", "เปิด สิบแปด นาฬิกา ถึง ยี่สิบสี่ นาฬิกา"},
      {"เปิด 24:00 น.", "เปิด ยี่สิบสี่ นาฬิกา"},
      {"ปิด 24.00 น.", "ปิด ยี่สิบสี่ นาฬิกา"},
  });
  // Past midnight there is no hour 24: these stay as they read.
  expect_normalized({
      {"เปิด 24.30 น.", "เปิด ยี่สิบสี่จุดสามศูนย์ นาฬิกา"},
      {"เวลา 25.00 น.", "เวลา ยี่สิบห้าจุดศูนย์ศูนย์ นาฬิกา"},
      {"เปิด 23:00 น.", "เปิด ยี่สิบสาม นาฬิกา"},
  });
}

TEST(ThRealTextMore, MinutesAfterACountOfHours) {
  expect_normalized({
      {"ใช้เวลาประมาณ 9 ชม. 30 น.", "ใช้เวลาประมาณ เก้า ชั่วโมง สามสิบ นาที"},
      {"ใช้เวลา 2 ชม.45 น.", "ใช้เวลา สอง ชั่วโมง สี่สิบห้า นาที"},
      {"ใช้เวลา 2 ชั่วโมง 45 น.", "ใช้เวลา สอง ชั่วโมง สี่สิบห้า นาที"},
  });
  // Anywhere else "น." after a number is the clock.
  expect_normalized({
      {"ออกเดินทาง 9 น. ถึงที่ 10.30 น.", "ออกเดินทาง เก้า นาฬิกา ถึงที่ สิบ นาฬิกา สามสิบ นาที"},
      {"ประชุม 3 ชม. เริ่ม 10 น.", "ประชุม สาม ชั่วโมง เริ่ม สิบ นาฬิกา"},
  });
}

TEST(ThRealTextMore, RangeBetweenAmountsWithUnits) {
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

TEST(ThRealTextMore, MinusAfterALendingRate) {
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

TEST(ThRealTextMore, PriceMark) {
  expect_normalized({
      {"ขายยกแปลง ตารางวาละ 85,000.-", "ขายยกแปลง ตารางวาละ แปดหมื่นห้าพัน บาท"},
      {"ลดเหลือ 4,990.- จากปกติ 5,990.-", "ลดเหลือ สี่พันเก้าร้อยเก้าสิบ บาท จากปกติ ห้าพันเก้าร้อยเก้าสิบ บาท"},
      {"ราคาเพียง 199.- ส่งฟรี", "ราคาเพียง หนึ่งร้อยเก้าสิบเก้า บาท ส่งฟรี"},
  });
  // The currency is said once where it is also written.
  expect_normalized({
      {"ราคา 12,500.- บาท", "ราคา หนึ่งหมื่นสองพันห้าร้อย . บาท"},
      {"ราคา \u0E3F199.-", "ราคา หนึ่งร้อยเก้าสิบเก้า บาท ."},
  });
}

TEST(ThRealTextMore, InchMarkAfterAScreenSize) {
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

TEST(ThRealTextMore, KitchenAndPropertyAbbreviations) {
  expect_normalized({
      {"แป้งสาลีอเนกประสงค์ 250 ก.", "แป้งสาลีอเนกประสงค์ สองร้อยห้าสิบ กรัม"},
      {"ไขมันทั้งหมด 5 ก. (8%)", "ไขมันทั้งหมด ห้า กรัม แปด เปอร์เซ็นต์"},
      {"ซีอิ๊วขาว 2 ช.ต. น้ำตาลปี๊บ 1 ช.ช.", "ซีอิ๊วขาว สอง ช้อนโต๊ะ น้ำตาลปี๊บ หนึ่ง ช้อนชา"},
      {"พื้นที่ใช้สอย 180 ตรม.", "พื้นที่ใช้สอย หนึ่งร้อยแปดสิบ ตารางเมตร"},
      {"พื้นที่ 180 ตร.ม.", "พื้นที่ หนึ่งร้อยแปดสิบ ตารางเมตร"},
      {"ทาวน์โฮม ราคา 3.5 ลบ.", "ทาวน์โฮม ราคา สามจุดห้า ล้านบาท"},
  });
  // Not after a number, or one piece of a longer chain or key: as before.
  expect_normalized({
      {"ข้อ ก. และ ข.", "ข้อ ก. และ ข."},
      {"นาย ก. ลบ. ข.", "นาย ก. ลบ. ข."},
      {"5 ก.ล.ต.", "ห้า กอ ลอ ตอ"},
      {"วันที่ 5 ก.พ. 2567", "วันที่ ห้า กุมภาพันธ์ สองพันห้าร้อยหกสิบเจ็ด"},
      {"5 ลบ.ม.", "ห้า ลูกบาศก์เมตร"},
  });
}

}  // namespace
