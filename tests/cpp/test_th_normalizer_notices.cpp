// Forms of bills, receipts, forms, schedules and village notices: the slash
// by what it joins, whole baht amounts, serials after an order word, the
// village of an address and the postal code after a post office. Each
// table holds the forms that must keep their reading beside the new ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThNotices, WholeBahtAmountsSayNoZeroSatang) {
  expect_normalized({
      {"ราคา 150.00 บาท", "ราคา หนึ่งร้อยห้าสิบ บาท"},
      {"ยอดค้างชำระ 1,198.00 บาท", "ยอดค้างชำระ หนึ่งพันหนึ่งร้อยเก้าสิบแปด บาท"},
      {"รวม 599.00บาท", "รวม ห้าร้อยเก้าสิบเก้า บาท"},
      {"ค่าส่ง 40.0 บาท", "ค่าส่ง สี่สิบ บาท"},
      {"ราคา ฿150.00", "ราคา หนึ่งร้อยห้าสิบ บาท"},
      {"ราคา ฿ 1,200.00 เท่านั้น", "ราคา หนึ่งพันสองร้อย บาท เท่านั้น"},
      {"ราคา 10.00-20.00 บาท", "ราคา สิบ ถึง ยี่สิบ บาท"},
      {"ราคา ฿1,200.00-1,500.00", "ราคา หนึ่งพันสองร้อย ถึง หนึ่งพันห้าร้อย บาท"},
      {"ราคา ฿99.50-150.00", "ราคา เก้าสิบเก้าจุดห้าศูนย์ ถึง หนึ่งร้อยห้าสิบ บาท"},
      {"ราคา 100.00 บ.", "ราคา หนึ่งร้อย บาท"},
  });
  // Satang that are not zero are said; zeros elsewhere are a decimal or a
  // clock time.
  expect_normalized({
      {"ราคา 25.50 บาท", "ราคา ยี่สิบห้าจุดห้าศูนย์ บาท"},
      {"ราคา 1.005 บาท", "ราคา หนึ่งจุดศูนย์ศูนย์ห้า บาท"},
      {"น้ำหนัก 2.00 กก.", "น้ำหนัก สองจุดศูนย์ศูนย์ กิโลกรัม"},
      {"เวลา 10.00 น.", "เวลา สิบ นาฬิกา"},
      {"เวลา 20.00 น. ราคา 300 บาท", "เวลา ยี่สิบ นาฬิกา ราคา สามร้อย บาท"},
  });
}

TEST(ThNotices, SlashBetweenWeekdaysMeansBoth) {
  expect_normalized({
      {"เก็บขยะวันจันทร์/พฤหัสบดี", "เก็บขยะวันจันทร์ และ พฤหัสบดี"},
      {"เปิดวันเสาร์ / อาทิตย์", "เปิดวันเสาร์ และ อาทิตย์"},
      {"เรียนวันอังคาร/พุธ/ศุกร์", "เรียนวันอังคาร และ พุธ และ ศุกร์"},
      // Words that are no weekdays are alternatives; a week after an
      // amount is a rate.
      {"เพศชาย/หญิง", "เพศชาย หรือ หญิง"},
      {"ค่าจ้าง 500 บาท/อาทิตย์", "ค่าจ้าง ห้าร้อย บาท ต่อ อาทิตย์"},
  });
}

TEST(ThNotices, TwoLettersWithASlashAreOneAbbreviation) {
  expect_normalized({
      {"หมายเลข S/N 123", "หมายเลข เอส เอ็น หนึ่งร้อยยี่สิบสาม"},
      {"แอร์ A/C เสีย", "แอร์ เอ ซี เสีย"},
      {"ค่า P/E ต่ำ", "ค่า พี อี ต่ำ"},
      {"มีไซส์ S/M/L", "มีไซส์ เอส เอ็ม แอล"},
      // Words on both sides are alternatives.
      {"กดปุ่ม ON/OFF", "กดปุ่ม ON หรือ OFF"},
  });
}

TEST(ThNotices, BlankFormSlashesAreSilent) {
  for (const char* input : {"วันที่ ..../..../....", "วันที่ ......../......../........", "ลงชื่อ ____/____/____",
                            "วันเกิด …/…/…", "วันที่ .... / .... / ...."}) {
    const std::string out = thn::normalize(input);
    EXPECT_EQ(out.find("ทับ"), std::string::npos) << input << " -> " << out;
    EXPECT_EQ(out.find('/'), std::string::npos) << input << " -> " << out;
  }
  expect_normalized({{"ลงชื่อ ____/____/____", "ลงชื่อ"}});
}

TEST(ThNotices, SpacedSlashSetsItemsOfAListApart) {
  expect_normalized({
      {"นัดที่ 1 16.00 น. / นัดที่ 2 18.30 น.",
       "นัดที่ หนึ่ง สิบหก นาฬิกา , นัดที่ สอง สิบแปด นาฬิกา สามสิบ นาที"},
      {"คุณแม่ 10,000.- / คุณวิชัย 5,000.-", "คุณแม่ หนึ่งหมื่น บาท , คุณวิชัย ห้าพัน บาท"},
      // Two words alone on each side are alternatives.
      {"ห้องประชุม / ห้องสมุด", "ห้องประชุม หรือ ห้องสมุด"},
      // A rate and a fraction keep their words with blanks around the slash.
      {"ราคา 100 บาท / เดือน", "ราคา หนึ่งร้อย บาท ต่อ เดือน"},
      {"ใช้ 1 / 2 ถ้วย", "ใช้ หนึ่ง ส่วน สอง ถ้วย"},
  });
}

TEST(ThNotices, NumbersWithASlashThatAreNoFraction) {
  expect_normalized({
      // The serial of a receipt or an invoice keeps its leading zeros.
      {"เลขที่ใบเสร็จ INV-2569/00482", "เลขที่ ใบเสร็จ INV สองพันห้าร้อยหกสิบเก้า ทับ ศูนย์ ศูนย์ สี่ แปด สอง"},
      {"ใบสั่งซื้อ PO-2024/0015", "ใบสั่งซื้อ PO สองพันยี่สิบสี่ ทับ ศูนย์ ศูนย์ หนึ่ง ห้า"},
      // A season or crop year and the next one.
      {"ฤดูการผลิต 2567/68", "ฤดูการผลิต สองพันห้าร้อยหกสิบเจ็ด ทับ หกสิบแปด"},
      {"ฤดูกาล 2024/25", "ฤดูกาล สองพันยี่สิบสี่ ทับ ยี่สิบห้า"},
      {"ปีการผลิต 2569/70 ดีขึ้น", "ปีการผลิต สองพันห้าร้อยหกสิบเก้า ทับ เจ็ดสิบ ดีขึ้น"},
      // The number of a lane, its name between.
      {"ซ.กิ่งแก้ว 25/1", "ซอย กิ่งแก้ว ยี่สิบห้า ทับ หนึ่ง"},
      {"ซอยสุขุมวิท 101/1", "ซอยสุขุมวิท หนึ่งร้อยเอ็ด ทับ หนึ่ง"},
      {"ตรอก วัดโพธิ์ 3/2", "ตรอก วัดโพธิ์ สาม ทับ สอง"},
  });
  // Fractions and dates stay what they are.
  expect_normalized({
      {"ใช้แป้ง 3/4 ถ้วย", "ใช้แป้ง สาม ส่วน สี่ ถ้วย"},
      {"ซอย 5 ยาว 1/2 กิโลเมตร", "ซอย ห้า ยาว หนึ่ง ส่วน สอง กิโลเมตร"},
      {"วันที่ 5/04", "วันที่ ห้า เมษายน"},
  });
}

TEST(ThNotices, VillageNumberAfterAVillageWord) {
  expect_normalized({
      {"ณ ศาลาประชาคม ม.3", "ณ ศาลาประชาคม หมู่ที่ สาม"},
      {"ที่ทำการ อบต. ม.4", "ที่ทำการ องค์การบริหารส่วนตำบล หมู่ที่ สี่"},
      {"บ้านกำนัน ม.7", "บ้านกำนัน หมู่ที่ เจ็ด"},
      // In a school the same letters are a grade.
      {"นักเรียนชั้น ม.3", "นักเรียนชั้น มอ สาม"},
  });
}

TEST(ThNotices, PostalCodeAfterAPostOffice) {
  expect_normalized({
      {"ไปรษณีย์ลาดพร้าว 10310", "ไปรษณีย์ลาดพร้าว หนึ่ง ศูนย์ สาม หนึ่ง ศูนย์"},
      {"ปณ.ลาดพร้าว 10310", "ไปรษณีย์ ลาดพร้าว หนึ่ง ศูนย์ สาม หนึ่ง ศูนย์"},
      {"ที่ทำการไปรษณีย์ หาดใหญ่ 90110", "ที่ทำการไปรษณีย์ หาดใหญ่ เก้า ศูนย์ หนึ่ง หนึ่ง ศูนย์"},
      // A count after the post office is an amount.
      {"ไปรษณีย์ส่งของ 12000 ชิ้น", "ไปรษณีย์ส่งของ หนึ่งหมื่นสองพัน ชิ้น"},
  });
}

TEST(ThNotices, OrderNumbersAreReadDigitByDigit) {
  expect_normalized({
      {"คำสั่งซื้อ #250312ABCD จัดส่งแล้ว", "คำสั่งซื้อ สอง ห้า ศูนย์ สาม หนึ่ง สอง ABCD จัดส่งแล้ว"},
      {"ออเดอร์ 250312QWERTY ส่งแล้ว", "ออเดอร์ สอง ห้า ศูนย์ สาม หนึ่ง สอง QWERTY ส่งแล้ว"},
      {"order 88123 ถึงแล้ว", "order แปด แปด หนึ่ง สอง สาม ถึงแล้ว"},
      // A count of orders is an amount.
      {"คำสั่งซื้อ 3 รายการ", "คำสั่งซื้อ สาม รายการ"},
      {"ออเดอร์ 1,500 บาท", "ออเดอร์ หนึ่งพันห้าร้อย บาท"},
  });
}

TEST(ThNotices, DotsOfALevelOnADial) {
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
