// Forms of everyday Thai messages and sheets: masked account and card
// numbers, the glued baht of a bank message, model and chassis codes, memory
// sizes, a bid and an ask, labelled values, month and year of a car's
// papers, agencies and short forms of the news, scores of three digits and
// a meter's rating; with the nearby forms that keep their reading.
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThEverydaySweep, MaskedAccountDigitsOneByOne) {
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

TEST(ThEverydaySweep, LoneBahtLetterAfterAnAmount) {
  expect_normalized({
      {"รับโอน 5,000.00บ ใช้ได้", "รับโอน ห้าพัน บาท ใช้ได้"},
      {"จำนวน 500บ", "จำนวน ห้าร้อย บาท"},
      {"ค่าส่ง 30 บ", "ค่าส่ง สามสิบ บาท"},
      {"ราคา 20บ.", "ราคา ยี่สิบ บาท"},
  });
  // A Thai letter after it makes it a word.
  expect_normalized({
      {"500 บริษัท", "ห้าร้อย บริษัท"},
      {"มี 3 บท", "มี สาม บท"},
  });
}

TEST(ThEverydaySweep, ModelCodesAfterTheirMakeOrPart) {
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

TEST(ThEverydaySweep, SlashesBetweenValues) {
  expect_normalized({
      // Memory: RAM and storage, or the sizes a model comes in.
      {"รุ่น 8/256GB", "รุ่น แปด ทับ สองร้อยห้าสิบหก กิกะไบต์"},
      {"RAM 12/512 GB", "RAM สิบสอง ทับ ห้าร้อยสิบสอง กิกะไบต์"},
      {"ความจุ 128/256/512GB", "ความจุ หนึ่งร้อยยี่สิบแปด หรือ สองร้อยห้าสิบหก หรือ ห้าร้อยสิบสอง กิกะไบต์"},
      {"ความจุ 4/64GB", "ความจุ สี่ ทับ หกสิบสี่ กิกะไบต์"},
      // A bid and an ask in a sentence about exchange rates.
      {"เงินบาทเปิดที่ 34.25/27 บาทต่อดอลลาร์", "เงินบาทเปิดที่ สามสิบสี่จุดสองห้า ถึง สอง เจ็ด บาทต่อดอลลาร์"},
      {"ค่าเงินเยน 0.2310/15", "ค่าเงินเยน ศูนย์จุดสองสามหนึ่งศูนย์ ถึง หนึ่ง ห้า"},
      // Two labelled values side by side.
      {"Single-Core 2,210 / Multi-Core 6,845", "Single Core สองพันสองร้อยสิบ , Multi Core หกพันแปดร้อยสี่สิบห้า"},
      {"ชนะ 3 / แพ้ 2", "ชนะ สาม , แพ้ สอง"},
      // A rate chain: every slash per.
      {"ค่าทิป 1,500 บาท/ท่าน/ทริป", "ค่าทิป หนึ่งพันห้าร้อย บาท ต่อ ท่าน ต่อ ทริป"},
      {"ค่าเรือ 300 บาท/คน/รอบ", "ค่าเรือ สามร้อย บาท ต่อ คน ต่อ รอบ"},
  });
  // A fraction, a price per a unit and a decimal score stay as they were.
  expect_normalized({
      {"ใช้ 1/2 ถ้วย", "ใช้ หนึ่ง ส่วน สอง ถ้วย"},
      {"ราคา 5/10 บาท", "ราคา ห้า ส่วน สิบ บาท"},
      {"8GB/256GB", "แปด กิกะไบต์ ทับ สองร้อยห้าสิบหก กิกะไบต์"},
  });
}

TEST(ThEverydaySweep, MonthAndYearOfACarsPapers) {
  expect_normalized({
      {"ภาษีถึง 10/68", "ภาษีถึง ตุลาคม หกสิบแปด"},
      {"ต่อภาษี 3/69 แล้ว", "ต่อภาษี มีนาคม หกสิบเก้า แล้ว"},
      {"ประกันถึง 12/67", "ประกันถึง ธันวาคม หกสิบเจ็ด"},
      {"ภาษีถึง 10/68 พ.ร.บ.ครบ", "ภาษีถึง ตุลาคม หกสิบแปด พอ รอ บอ ครบ"},
  });
  // No valid month: as before.
  expect_normalized({{"ภาษีถึง 13/68", "ภาษีถึง สิบสาม ส่วน หกสิบแปด"}});
}

TEST(ThEverydaySweep, AgenciesAndShortFormsOfTheNews) {
  expect_normalized({
      {"ธปท.คาดเศรษฐกิจโต", "ธนาคารแห่งประเทศไทย คาดเศรษฐกิจโต"},
      {"กนง. คงดอกเบี้ย", "คณะกรรมการนโยบายการเงิน คงดอกเบี้ย"},
      {"สศช. เผยตัวเลข", "สำนักงานสภาพัฒนาการเศรษฐกิจและสังคมแห่งชาติ เผยตัวเลข"},
      {"ปภ. แจ้งเตือน", "กรมป้องกันและบรรเทาสาธารณภัย แจ้งเตือน"},
      {"จส.100 รายงาน", "จอ สอ ร้อย รายงาน"},
      {"ช่วงหน้าห้างฯ เซ็นทรัล", "ช่วงหน้า ห้างสรรพสินค้า เซ็นทรัล"},
      {"ขับ จยย.ด้วยความเร็ว", "ขับ จักรยานยนต์ ด้วยความเร็ว"},
      {"บช.น. สั่งการ", "กองบัญชาการตำรวจนครบาล สั่งการ"},
      // The agency at the start of its sentence, the road elsewhere.
      {"ทล.ปิดการจราจร", "กรมทางหลวง ปิดการจราจร"},
      {"ถนน ทล. สาย 4", "ถนน ทางหลวง สาย สี่"},
  });
  // "พ.ร.บ." outside a car's papers stays the act.
  expect_normalized({{"ร่าง พ.ร.บ. งบประมาณ", "ร่าง พระราชบัญญัติ งบประมาณ"}});
}

TEST(ThEverydaySweep, ScoresOfThreeDigits) {
  expect_normalized({
      {"NBA เลเกอร์สบุกชนะเซลติกส์ 112-108", "NBA เลเกอร์สบุกชนะเซลติกส์ หนึ่งร้อยสิบสอง ต่อ หนึ่งร้อยแปด"},
      {"บาสเกตบอลไทยแพ้ 98-101", "บาสเกตบอลไทยแพ้ เก้าสิบแปด ต่อ หนึ่งร้อยเอ็ด"},
  });
  // With a unit after, or no match in the sentence: a range.
  expect_normalized({
      {"ชนะแล้ว ราคา 100-150 บาท", "ชนะแล้ว ราคา หนึ่งร้อย ถึง หนึ่งร้อยห้าสิบ บาท"},
      {"อายุ 100-120 ปี", "อายุ หนึ่งร้อย ถึง หนึ่งร้อยยี่สิบ ปี"},
  });
}

TEST(ThEverydaySweep, MeterRatingAndAmpere) {
  expect_normalized({
      {"ขนาดมิเตอร์ 15(45) A 1 เฟส", "ขนาดมิเตอร์ สิบห้า สี่สิบห้า แอมแปร์ หนึ่ง เฟส"},
      {"มิเตอร์ 5(15)A", "มิเตอร์ ห้า สิบห้า แอมแปร์"},
      {"เบรกเกอร์ 32A", "เบรกเกอร์ สามสิบสอง แอมแปร์"},
  });
  // With no word of a current in the sentence the letter stays a letter.
  expect_normalized({{"ตอบข้อ 15(45) A", "ตอบข้อ สิบห้า สี่สิบห้า เอ"}});
}

}  // namespace
