// Everyday Thai abbreviations read as the words they stand for, between
// single spaces; the look-alikes around them keep their reading.
#include <gtest/gtest.h>

#include <string>

#include "cue_rows.hpp"
#include "lang/th/everyday_abbrevs.hpp"
#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

std::string normalize(const std::string& text) { return thn::normalize(text); }

TEST(ThEverydayAbbrevs, TheIssuesExamplesAndTheirNeighbours) {
  tests::expect_cases(normalize, {
      {"ผจก.ฝ่ายขาย", "ผู้จัดการ ฝ่ายขาย"},
      {"เป็นผจก.ฝ่ายขาย", "เป็น ผู้จัดการ ฝ่ายขาย"},
      {"จบ ป.เอก", "จบ ปริญญาเอก"},
      {"วุฒิ ปวส. สาขาไฟฟ้า หรือ ป.ตรี วิศวกรรมไฟฟ้า",
       "วุฒิ ประกาศนียบัตรวิชาชีพชั้นสูง สาขาไฟฟ้า หรือ ปริญญาตรี วิศวกรรมไฟฟ้า"},
      {"ต้องการ พนง. เสิร์ฟ", "ต้องการ พนักงาน เสิร์ฟ"},
      {"ใบส่งตัวจาก รพ.สต. ต้นสังกัด", "ใบส่งตัวจาก โรงพยาบาลส่งเสริมสุขภาพตำบล ต้นสังกัด"},
      {"จ่ายยาโดย ภก. สุรชัย", "จ่ายยาโดย เภสัชกร สุรชัย"},
      {"จขกท. ลองไปเช็ก", "เจ้าของกระทู้ ลองไปเช็ก"},
  });
}

TEST(ThEverydayAbbrevs, CuesAndWhatMustFollow) {
  tests::expect_cases(normalize, {
      // A lone "ธ." before a bank's name only.
      {"กู้ ธ.ออมสิน", "กู้ ธนาคาร ออมสิน"},
      {"โอนเข้า ธ.กรุงไทย", "โอนเข้า ธนาคาร กรุงไทย"},
      // A comment number, and a comment.
      {"ตอบ คห.5 นะครับ", "ตอบ ความคิดเห็นที่ ห้า นะครับ"},
      {"ขอบคุณทุก คห. ครับ", "ขอบคุณทุก ความคิดเห็น ครับ"},
  });
}

TEST(ThEverydayAbbrevs, WithoutACueOrInsideAWordNothingChanges) {
  // No bank after "ธ.": no bank is said.
  EXPECT_EQ(normalize("ห้อง ธ. ชั้นสอง").find("ธนาคาร"), std::string::npos);
  // Two letters glued to the word before them end that word.
  EXPECT_EQ(normalize("ตามสธ.").find("สาธารณสุข"), std::string::npos);
  // Written without its full stop, it is no key.
  EXPECT_EQ(normalize("ผจก ฝ่ายขาย").find("ผู้จัดการ"), std::string::npos);
}

TEST(ThEverydayAbbrevs, EveryRowIsReadBesideItsCue) {
  tests::expect_every_row_read(lang::th::everyday_abbrev_rows(), {"สมชาย", "5"}, normalize,
                               [](std::string_view said) { return std::string(said); });
}

}  // namespace
