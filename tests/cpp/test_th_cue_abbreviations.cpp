// Everyday Thai abbreviations of the cue table read as the words they stand
// for, between single spaces; an ambiguous row is read by its cue, and the
// look-alikes around them keep their reading.
#include <gtest/gtest.h>

#include <string>

#include "cue_rows.hpp"
#include "lang/th/everyday_abbrevs.hpp"
#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

std::string normalize(const std::string& text) { return thn::normalize(text); }

TEST(ThCueAbbreviations, RowsInTheirSentencesAndBesideTheirNeighbours) {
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

TEST(ThCueAbbreviations, CuesAndWhatMustFollow) {
  tests::expect_cases(normalize, {
      // A lone "ธ." before a bank's name only.
      {"กู้ ธ.ออมสิน", "กู้ ธนาคาร ออมสิน"},
      {"โอนเข้า ธ.กรุงไทย", "โอนเข้า ธนาคาร กรุงไทย"},
      // A comment number, and a comment.
      {"ตอบ คห.5 นะครับ", "ตอบ ความคิดเห็นที่ ห้า นะครับ"},
      {"ขอบคุณทุก คห. ครับ", "ขอบคุณทุก ความคิดเห็น ครับ"},
  });
}

TEST(ThCueAbbreviations, WithoutACueOrInsideAWordNothingChanges) {
  // No bank after "ธ.": no bank is said.
  EXPECT_EQ(normalize("ห้อง ธ. ชั้นสอง").find("ธนาคาร"), std::string::npos);
  // Two letters glued to the word before them end that word.
  EXPECT_EQ(normalize("ตามสธ.").find("สาธารณสุข"), std::string::npos);
  // Written without its full stop, it is no key.
  EXPECT_EQ(normalize("ผจก ฝ่ายขาย").find("ผู้จัดการ"), std::string::npos);
}

TEST(ThCueAbbreviations, RowsOfEveryFieldAndTheirGlue) {
  tests::expect_cases(normalize, {
      // Degrees, offices, police, laws, health, ranks, the post.
      {"ครูช่างจบ ค.อ.บ. ไฟฟ้า", "ครูช่างจบ ครุศาสตรอุตสาหกรรมบัณฑิต ไฟฟ้า"},
      {"สาธารณสุขอำเภอจบ ส.ม. มาแล้ว", "สาธารณสุขอำเภอจบ สาธารณสุขศาสตรมหาบัณฑิต มาแล้ว"},
      {"ยื่นที่สนข.บางรัก", "ยื่นที่ สำนักงานเขต บางรัก"},
      {"ผบก.น.1 แถลงข่าว", "ผู้บังคับการตำรวจนครบาล หนึ่ง แถลงข่าว"},
      {"ผบช.น. สั่งการ", "ผู้บัญชาการตำรวจนครบาล สั่งการ"},
      {"ตาม ป.พ.พ. มาตรา 224", "ตาม ประมวลกฎหมายแพ่งและพาณิชย์ มาตรา สองร้อยยี่สิบสี่"},
      {"ส่งต่อ รพช.ใกล้บ้าน", "ส่งต่อ โรงพยาบาลชุมชน ใกล้บ้าน"},
      {"สพ.ญ.วรรณา", "สัตวแพทย์หญิง วรรณา"},
      {"น.อ.หญิง สมศรี", "นาวาเอก หญิง สมศรี"},
      {"พ.อ.อ. สุรชัย", "พันจ่าอากาศเอก สุรชัย"},
      {"[ปณ.ลาดพร้าว]", "ไปรษณีย์ ลาดพร้าว"},
      // A word shortened with "ฯ", spaced from the next word or glued to it.
      {"ผู้ว่าฯ สั่งการ", "ผู้ว่าราชการจังหวัด สั่งการ"},
      {"รองผู้ว่าฯสั่งการ", "รอง ผู้ว่าราชการจังหวัด สั่งการ"},
      {"ใช้งบฯปี 2569", "ใช้ งบประมาณ ปี สองพันห้าร้อยหกสิบเก้า"},
      // Acronyms said letter by letter.
      {"มี อย. ทุกชิ้น", "มี ออ ยอ ทุกชิ้น"},
      {"ตามประกาศ คปภ. ลว. 15 ก.ค. 65", "ตามประกาศ คอ ปอ พอ ลงวันที่ สิบห้า กรกฎาคม หกสิบห้า"},
  });
}

TEST(ThCueAbbreviations, OneLetterReadByItsCue) {
  tests::expect_cases(normalize, {
      // Before a day and a month, a weekday.
      {"เช็กเอาต์ อา. 28 ธ.ค. 2569", "เช็กเอาต์ อาทิตย์ ยี่สิบแปด ธันวาคม สองพันห้าร้อยหกสิบเก้า"},
      {"จ. 5 ม.ค. เปิดเรียน", "จันทร์ ห้า มกราคม เปิดเรียน"},
      {"ศ. 20 กุมภาพันธ์", "ศุกร์ ยี่สิบ กุมภาพันธ์"},
      // "อ." a kindergarten class, a teacher, a Tuesday, a district.
      {"ชั้น อ.2", "ชั้น อนุบาล สอง"},
      {"พบ อ.สมชาย ที่ปรึกษา", "พบ อาจารย์ สมชาย ที่ปรึกษา"},
      {"อ.สมชาย สอนดี", "อ.สมชาย สอนดี"},
      {"อ. 6 ม.ค. ประชุม", "อังคาร หก มกราคม ประชุม"},
      {"อ.เมือง จ.ขอนแก่น", "อำเภอ เมือง จังหวัด ขอนแก่น"},
      // The criminal code where a section or a court is named.
      {"ศาลลงโทษตาม ป.อ. มาตรา 288", "ศาลลงโทษตาม ประมวลกฎหมายอาญา มาตรา สองร้อยแปดสิบแปด"},
  });
}

TEST(ThCueAbbreviations, AnAmbiguousRowWithoutItsCueKeepsTodaysReading) {
  tests::expect_cases(normalize, {
      // No month after it: "ศ." is a professor, as before.
      {"ศ. 5 ท่าน", "ศาสตราจารย์ ห้า ท่าน"},
      // No school word: a grade that is no kindergarten class stays.
      {"ห้อง อ.1", "ห้อง อ. หนึ่ง"},
      // No section nor court: the letters of the chain are named.
      {"ห้อง ป.อ. ชั้นสอง", "ห้อง ปอ ออ ชั้นสอง"},
  });
}

TEST(ThCueAbbreviations, EveryRowIsReadInASentenceOfTheAcceptanceTables) {
  tests::expect_every_row_in_a_sentence(
      lang::th::everyday_abbrev_rows(),
      {TARVEK_TEST_DATA_DIR "/th_acceptance.tsv", TARVEK_TEST_DATA_DIR "/th_abbrev_acceptance.tsv"}, false);
}

TEST(ThCueAbbreviations, EveryRowIsReadBesideItsCue) {
  tests::expect_every_row_read(lang::th::everyday_abbrev_rows(), {"สมชาย", "5"}, normalize,
                               [](std::string_view said) { return std::string(said); });
}

}  // namespace
