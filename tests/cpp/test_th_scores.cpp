// Thai scores: two numbers joined by a dash are a score only in a sentence
// about a match, and a range elsewhere or before a counter.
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

TEST(ThScores, ScoresInASentenceAboutAMatch) {
  expect_normalized({
      {"เชลซีชนะ 3-2 ในนัดนี้", "เชลซีชนะ สาม ต่อ สอง ในนัดนี้"},
      {"ผลบอลคืนนี้ ลิเวอร์พูล 2-0 แมนยู", "ผลบอลคืนนี้ ลิเวอร์พูล สอง ต่อ ศูนย์ แมนยู"},
      {"ทีมชาติไทยแพ้๓-๑", "ทีมชาติไทยแพ้ สาม ต่อ หนึ่ง"},
      {"เสมอ 1–1", "เสมอ หนึ่ง ต่อ หนึ่ง"},
      {"สกอร์ 2 - 1 ครับ", "สกอร์ สอง ต่อ หนึ่ง ครับ"},
      {"MU vs Chelsea 2-1", "MU vs Chelsea สอง ต่อ หนึ่ง"},
      {"ชนะ 2-0.", "ชนะ สอง ต่อ ศูนย์."},
      {"ชนะ 2-1 วันนี้", "ชนะ สอง ต่อ หนึ่ง วันนี้"},
  });
  // Without a match word, or with a counter after it, a range stays one.
  expect_unchanged_reading({
      {"ใช้เวลา 3-5 วัน", "ใช้เวลา สาม ถึง ห้า วัน"},
      {"ยิงได้ 2-3 ประตู", "ยิงได้ สอง ถึง สาม ประตู"},
      {"ชนะ 3-4 นัด", "ชนะ สาม ถึง สี่ นัด"},
      {"ชนะ 100-200", "ชนะ หนึ่งร้อย ถึง สองร้อย"},
      {"ชนะ 1-0. พัก 3-4 วัน", "ชนะ หนึ่ง ต่อ ศูนย์. พัก สาม ถึง สี่ วัน"},
      {"ชนะ 10-20%", "ชนะ สิบ ถึง ยี่สิบ เปอร์เซ็นต์"},
      {"5 - 3", "ห้า ถึง สาม"},
  });
}

TEST(ThScores, MoreWordsOfAMatch) {
  expect_normalized({
      {"ช้างศึกถล่มลาว 5-0 ศึกคัดบอลโลก", "ช้างศึกถล่มลาว ห้า ต่อ ศูนย์ ศึกคัดบอลโลก"},
      {"ครึ่งแรกเจ้าบ้านนำอยู่ 1-0", "ครึ่งแรกเจ้าบ้านนำอยู่ หนึ่ง ต่อ ศูนย์"},
      {"เจ้าบ้านนำ 2-0 ในครึ่งหลัง", "เจ้าบ้านนำ สอง ต่อ ศูนย์ ในครึ่งหลัง"},
      {"ผลบอลเมื่อคืน ลิเวอร์พูล 2-1 แมนยู", "ผลบอลเมื่อคืน ลิเวอร์พูล สอง ต่อ หนึ่ง แมนยู"},
      {"ตีเสมอ 1-1 ในนาทีที่ 90", "ตีเสมอ หนึ่ง ต่อ หนึ่ง ในนาทีที่ เก้าสิบ"},
  });
  // A unit, a counter or a month after the pair keeps the range.
  expect_normalized({
      {"ฟุตบอลเดินสาย 10-15 นาที", "ฟุตบอลเดินสาย สิบ ถึง สิบห้า นาที"},
      {"ค่าสมัครบอล 300-500 บาท", "ค่าสมัครบอล สามร้อย ถึง ห้าร้อย บาท"},
      {"ฝนถล่ม 2-3 วัน", "ฝนถล่ม สอง ถึง สาม วัน"},
      {"ฝนถล่มหนัก 50-80 มม.", "ฝนถล่มหนัก ห้าสิบ ถึง แปดสิบ มิลลิเมตร"},
      {"ครึ่งหลังของปี ยอดขายโต 5-7%", "ครึ่งหลังของปี ยอดขายโต ห้า ถึง เจ็ด เปอร์เซ็นต์"},
      {"ขายบอล 4-6 ลูก", "ขายบอล สี่ ถึง หก ลูก"},
      {"เทศกาลบอลลูน 10-12 ก.พ.", "เทศกาลบอลลูน สิบ ถึง สิบสอง กุมภาพันธ์"},
      {"นัดชิง 10-15 มิ.ย. ชนะ 2-1", "นัดชิง สิบ ถึง สิบห้า มิถุนายน ชนะ สอง ต่อ หนึ่ง"},
      {"ไปเที่ยว 5-0 ทะเล", "ไปเที่ยว ห้า ถึง ศูนย์ ทะเล"},
  });
}

TEST(ThScores, ScoresOfThreeDigits) {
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

TEST(ThScores, ResultsAfterAResultWord) {
  expect_normalized({
      {"ผลการแข่งขัน BRU 2-0 PSG", "ผลการแข่งขัน BRU สอง ต่อ ศูนย์ PSG"},
      {"ผลแข่ง FS 1-2 TLN", "ผลแข่ง FS หนึ่ง ต่อ สอง TLN"},
  });
  // A contest on a range of days or of a number of people: as before.
  expect_normalized({
      {"แข่งขันวันที่ 3-4", "แข่งขันวันที่ สาม ถึง สี่"},
      {"แข่งขัน 3-5 คน", "แข่งขัน สาม ถึง ห้า คน"},
  });
}

}  // namespace
