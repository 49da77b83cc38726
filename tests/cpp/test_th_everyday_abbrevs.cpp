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

TEST(ThEverydayAbbrevs, RowsOfEveryFieldAndTheirGlue) {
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

TEST(ThEverydayAbbrevs, OneLetterReadByItsCue) {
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

TEST(ThEverydayAbbrevs, AnAmbiguousRowWithoutItsCueKeepsTodaysReading) {
  tests::expect_cases(normalize, {
      // No month after it: "ศ." is a professor, as before.
      {"ศ. 5 ท่าน", "ศาสตราจารย์ ห้า ท่าน"},
      // No school word: a grade that is no kindergarten class stays.
      {"ห้อง อ.1", "ห้อง อ. หนึ่ง"},
      // No section nor court: the letters of the chain are named.
      {"ห้อง ป.อ. ชั้นสอง", "ห้อง ปอ ออ ชั้นสอง"},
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

TEST(ThEverydayAbbrevs, EveryRowIsReadInASentenceOfTheAcceptanceTables) {
  tests::expect_every_row_in_a_sentence(
      lang::th::everyday_abbrev_rows(),
      {TARVEK_TEST_DATA_DIR "/th_acceptance.tsv", TARVEK_TEST_DATA_DIR "/th_abbrev_acceptance.tsv"}, false);
}

TEST(ThEverydayAbbrevs, EveryRowIsReadBesideItsCue) {
  tests::expect_every_row_read(lang::th::everyday_abbrev_rows(), {"สมชาย", "5"}, normalize,
                               [](std::string_view said) { return std::string(said); });
}

}  // namespace
