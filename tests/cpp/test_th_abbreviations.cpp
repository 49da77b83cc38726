// Thai dotted abbreviations read as the words they stand for: titles,
// ranks, places, units of the kitchen and of property, agencies of the
// news and state enterprises, and the single letter after a title or a
// name; the words that only end like a key keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

std::string normalize(const std::string& text) { return thn::normalize(text); }

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

// The nearby forms, which keep the reading they had.
void expect_unchanged_reading(const std::vector<tests::Case>& cases) { expect_normalized(cases); }

TEST(ThAbbreviations, DottedAbbreviations) {
  expect_normalized({
      {"พ.ร.บ.คอมพิวเตอร์", "พระราชบัญญัติ คอมพิวเตอร์"},
      {"น.ส.สมใจ", "นางสาว สมใจ"},
      {"สูง 3 ม.", "สูง สาม เมตร"},
      {"วิ่ง 100ม.", "วิ่ง หนึ่งร้อย เมตร"},
      {"ม.เกษตรศาสตร์", "มหาวิทยาลัย เกษตรศาสตร์"},
      {"นม 250 มล.", "นม สองร้อยห้าสิบ มิลลิลิตร"},
      {"ซ.สุขุมวิท 11", "ซอย สุขุมวิท สิบเอ็ด"},
      {"ผอ.โรงเรียน", "ผู้อำนวยการ โรงเรียน"},
      {"ตร.ภูธร", "ตำรวจ ภูธร"},
      {"จ.เชียงใหม่", "จังหวัด เชียงใหม่"},
      {"อ.เมือง จ.เชียงใหม่", "อำเภอ เมือง จังหวัด เชียงใหม่"},
      {"ต.สุเทพ อ.แม่ริม", "ตำบล สุเทพ อำเภอ แม่ริม"},
      {"ด.ช.สมชาย", "เด็กชาย สมชาย"},
      {"ด.ญ.สมหญิง", "เด็กหญิง สมหญิง"},
      {"ร.๙", "รัชกาลที่ เก้า"},
      {"ในหลวง ร.10", "ในหลวง รัชกาลที่ สิบ"},
      // "ม." before the number of an address is a village.
      {"บ้านเลขที่ 7 ม.2 ต.บ้านใหม่", "บ้าน เลขที่ เจ็ด หมู่ที่ สอง ตำบล บ้านใหม่"},
      {"99/123 ม.5 ต.สุเทพ", "เก้าสิบเก้า ทับ หนึ่งร้อยยี่สิบสาม หมู่ที่ ห้า ตำบล สุเทพ"},
      {"สูง 1 ม. 70 ซม.", "สูง หนึ่ง เมตร เจ็ดสิบ เซนติเมตร"},
      {"ยา 500 มก.", "ยา ห้าร้อย มิลลิกรัม"},
  });
  expect_unchanged_reading({
      {"ถ.สุขุมวิท", "ถนน สุขุมวิท"},
      {"ม.ค.", "มกราคม"},
      {"อ.สมชาย สอนดี", "อ.สมชาย สอนดี"},  // no address around it: no district
      {"ทำบัตร.", "ทำบัตร."},                // words that end like a key
      {"ผู้ชม.", "ผู้ชม."},
      {"คุณกมล.", "คุณกมล."},
      {"คน.", "คน."},
  });
}

TEST(ThAbbreviations, RanksAndLetterChains) {
  expect_normalized({
      {"จ.ส.อ.ประยูร", "จ่าสิบเอก ประยูร"},
      {"จ.ส.ท.สมชาย", "จ่าสิบโท สมชาย"},
      {"ยื่นแบบ ภ.ง.ด.90", "ยื่นแบบ ภอ งอ ดอ เก้าสิบ"},
      {"ภ.พ.30", "ภอ พอ สามสิบ"},
      {"ป.ป.ช. แถลง", "ปอ ปอ ชอ แถลง"},
      {"ก.ล.ต.", "กอ ลอ ตอ"},
      {"อ.ส.ม.", "ออ สอ มอ"},
  });
  expect_unchanged_reading({
      {"ส.ส. 5 คน", "สมาชิกสภาผู้แทนราษฎร ห้า คน"},
      {"พ.ร.บ.ยา", "พระราชบัญญัติ ยา"},
      {"จ.ส.ต.ประเสริฐ", "จ่าสิบตำรวจ ประเสริฐ"},
      {"ร.ต.อ.สมชาย", "ร้อยตำรวจเอก สมชาย"},
      {"5 ก.ก.", "ห้า กิโลกรัม"},
      {"ถ.สุขุมวิท จ.เชียงใหม่", "ถนน สุขุมวิท จังหวัด เชียงใหม่"},
      {"อ.สมชาย สอนดี", "อ.สมชาย สอนดี"},
  });
}

TEST(ThAbbreviations, KitchenAndPropertyAbbreviations) {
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
      {"นาย ก. ลบ. ข.", "นาย กอ ลบ. ข."},  // after a title, a letter's name
      {"5 ก.ล.ต.", "ห้า กอ ลอ ตอ"},
      {"วันที่ 5 ก.พ. 2567", "วันที่ ห้า กุมภาพันธ์ สองพันห้าร้อยหกสิบเจ็ด"},
      {"5 ลบ.ม.", "ห้า ลูกบาศก์เมตร"},
  });
}

TEST(ThAbbreviations, AgenciesAndShortFormsOfTheNews) {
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

TEST(ThAbbreviations, StateEnterprisesAndLevels) {
  expect_normalized({
      {"กฟภ. แจ้งดับไฟ", "การไฟฟ้าส่วนภูมิภาค แจ้งดับไฟ"},
      {"กฟน. แจ้งดับไฟ", "การไฟฟ้านครหลวง แจ้งดับไฟ"},
      {"กปน. แจ้งน้ำไม่ไหล", "การประปานครหลวง แจ้งน้ำไม่ไหล"},
      {"กปภ. สาขาเชียงใหม่", "การประปาส่วนภูมิภาค สาขาเชียงใหม่"},
      {"Lv.30 ขึ้นไป", "เลเวล สามสิบ ขึ้นไป"},
      {"ตัวละคร LV. 45", "ตัวละคร เลเวล สี่สิบห้า"},
  });
}

TEST(ThTitleInitials, ALetterAfterATitleANameOrALabelIsSaidByItsName) {
  tests::expect_cases(normalize, {
      {"นาย ข. ได้รับบาดเจ็บ", "นาย ขอ ได้รับบาดเจ็บ"},
      {"นาง ก. อายุ 40 ปี", "นาง กอ อายุ สี่สิบ ปี"},
      {"นางสาวสมศรี ค. ให้การ", "นางสาวสมศรี คอ ให้การ"},
      {"นาย สมชาย จ. เป็นพยาน", "นาย สมชาย จอ เป็นพยาน"},
      {"ด.ช. ก. อายุ 12 ปี", "เด็กชาย กอ อายุ สิบสอง ปี"},
      {"เด็กหญิง ข. ไปโรงเรียน", "เด็กหญิง ขอ ไปโรงเรียน"},
      {"คุณ ศ. ยืนยันแล้ว", "คุณ ศอ ยืนยันแล้ว"},
      {"ผู้ต้องหาคือนาย ก.", "ผู้ต้องหาคือนาย กอ"},
      {"นาย ก. และนาง ข. เป็นพยาน", "นาย กอ และนาง ขอ เป็นพยาน"},
      {"ดูภาคผนวก ก. ท้ายสัญญา", "ดูภาคผนวก กอ ท้ายสัญญา"},
      {"เลือกตัวเลือก ค. ได้คะแนน", "เลือกตัวเลือก คอ ได้คะแนน"},
  });
}

TEST(ThTitleInitials, LongerAbbreviationsAndGradesKeepTheirReading) {
  tests::expect_cases(normalize, {
      // A title's letter glued to more of an abbreviation.
      {"คุณ ศ.ดร.สมชาย", "คุณ ศาสตราจารย์ ดอกเตอร์ สมชาย"},
      // A school grade after a child's name.
      {"ด.ช.สมชาย ป.6", "เด็กชาย สมชาย ปอ หก"},
      // No title, name or label before it.
      {"ห้อง ข. ชั้นสอง", "ห้อง ข. ชั้นสอง"},
      // An item of a list, the letters of a chain.
      {"ข้อ ก. และ ข.", "ข้อ ก. และ ข."},
      // Glued to the word before it: no letter of its own.
      {"นายก. ไป", "นายก. ไป"},
  });
}

TEST(ThTitleInitials, LongRunsOfTitlesStayLinear) {
  // Titles and names with no letter after them, and titles with letters:
  // the result is asserted, not a time.
  const std::string names = tests::repeat("นาย สมชายสมศรีสมหญิง", 20000, " ");
  EXPECT_EQ(normalize(names), names);
  const std::string initials = tests::repeat("นาย ก.", 20000, " ");
  const std::string out = normalize(initials);
  EXPECT_EQ(out, tests::repeat("นาย กอ", 20000, " "));
}

}  // namespace
