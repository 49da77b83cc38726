/*
 * Checks the Thai text normalizer end to end: each test passes whole strings to normalize and
 * compares the output with an expected text, mostly through tables of input and output pairs. The
 * tables cover blank input, weekday and abbreviation keys, digits of several scripts, dates, clock
 * times, phones, money, units, Latin letters, punctuation and broken UTF-8. Two tests build inputs
 * of about 100,000 bytes, and their names state that the readers must stay linear on such text.
 * The tests share no state and need no order.
 */
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "table_cases.hpp"
#include "util/unicode.hpp"

namespace thn = lang::th::normalizer;

namespace {

// Each tests::Case row is an input followed by the text normalize must return for it. This matches
// the rows below, where {"", ""} maps empty to empty.
void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThNormalize, BlankTextGivesEmpty) {
  // White space of any kind, including a CRLF pair, and a lone U+0E4F all come out as the empty
  // string, with no stray space left behind.
  expect_normalized({{"", ""}, {" \t\n\r\n  ", ""}, {"\u0E4F", ""}});
}

TEST(ThNormalize, Weekdays) {
  expect_normalized({
      {"วันจ.", "วันจันทร์"},
      {"วัน พฤ.", "วันพฤหัสบดี"},
      {"วันอา.", "วันอาทิตย์"},
      {"วันอ.", "วันอังคาร"},
      // Read before the abbreviations: no trace of the key "ศ.".
      {"วันศ.", "วันศุกร์"},
      {"วันส.", "วันเสาร์"},
  });
}

TEST(ThNormalize, Abbreviations) {
  expect_normalized({
      {"ต.ค.", "ตุลาคม"},
      {"กทม.", "กรุงเทพมหานคร"},
      {"ฯลฯ", "และอื่นๆ"},
      {"เลขที่", "เลขที่"},
      {"ตร.กม.", "ตารางกิโลเมตร"},
      {"ดร.สมชาย", "ดอกเตอร์ สมชาย"},
      // Keys longer than one consonant match inside a word too.
      {"ที่กทม.", "ที่ กรุงเทพมหานคร"},
      {"เดือนต.ค.", "เดือน ตุลาคม"},
  });
}

// A one-consonant key is an abbreviation only where no Thai letter or mark
// stands right before it.
TEST(ThNormalize, OneConsonantKeyAfterThaiLetterStaysAWord) {
  // The first three rows keep their dot because a Thai consonant or vowel sign comes right before
  // the key. The last three show that a bracket, a digit or the start of text does not block it.
  expect_normalized({
      {"คน.", "คน."},
      {"ไปกับคน. แล้ว", "ไปกับคน. แล้ว"},
      {"เห็น.", "เห็น."},  // after a vowel sign
      {"น.", "นาฬิกา"},
      {"ถ.สุขุมวิท", "ถนน สุขุมวิท"},
      {"(ต.บางรัก)", "ตำบล บางรัก"},
      {"5ล.", "ห้า ลิตร"},
  });
}

TEST(ThNormalize, RepetitionMarkAndThaiDigits) {
  // The repetition mark after a word stays as written.
  EXPECT_EQ(thn::normalize("ต่างๆ"), "ต่างๆ");
  // Thai digits are compared with the output for ASCII digits rather than with a literal, so both
  // must read as the same value.
  EXPECT_EQ(thn::normalize("๒๕"), thn::normalize("25"));
  EXPECT_EQ(thn::normalize("25"), "ยี่สิบห้า");
}

TEST(ThNormalize, DigitsOfOtherScriptsReadByValue) {
  expect_normalized({
      {"\u0663", "สาม"},
      {"ราคา \u0661\u0662 บาท", "ราคา สิบสอง บาท"},
      {"\uFF15%", "ห้า เปอร์เซ็นต์"},  // fullwidth five
      {"\u0668:\u0663\u0660", "แปด นาฬิกา สามสิบ นาที"},
  });
}

TEST(ThNormalize, Dates) {
  expect_normalized({
      {"31/2/2567", "วันที่ สามสิบเอ็ด กุมภาพันธ์ พุทธศักราช สองพันห้าร้อยหกสิบเจ็ด"},
      {"01/12/2566", "วันที่ หนึ่ง ธันวาคม พุทธศักราช สองพันห้าร้อยหกสิบหก"},
      {"1/1/2400", "วันที่ หนึ่ง มกราคม พุทธศักราช สองพันสี่ร้อย"},
      // A year below 2400 can only be of the Christian era: no Buddhist era word
      // before it, and the year is still read as written.
      {"5/3/2024", "วันที่ ห้า มีนาคม สองพันยี่สิบสี่"},
      {"วันผลิต 15/06/2025", "วันผลิต วันที่ สิบห้า มิถุนายน สองพันยี่สิบห้า"},
      {"31/12/2399", "วันที่ สามสิบเอ็ด ธันวาคม สองพันสามร้อยเก้าสิบเก้า"},
  });
  // These rows reject day 32, day 0, month 13 and month 0. The check only asserts that the date
  // lead word is absent, so whatever reading the digits fall back to is left open.
  for (const char* rejected : {"32/1/2567", "0/1/2567", "1/13/2567", "1/0/2567"}) {
    EXPECT_EQ(thn::normalize(rejected).find("วันที่"), std::string::npos) << rejected;
  }
}

TEST(ThNormalize, ClockTimes) {
  expect_normalized({
      {"10:30", "สิบ นาฬิกา สามสิบ นาที"},
      {"10.30 น.", "สิบ นาฬิกา สามสิบ นาที"},
      {"10:30น.", "สิบ นาฬิกา สามสิบ นาที"},
      {"9.45 นาฬิกา", "เก้า นาฬิกา สี่สิบห้า นาที"},
      // Without a clock word a dot time is a decimal number.
      {"10.30", "สิบจุดสามศูนย์"},
      {"เวลา 13:00 น. ครับ", "เวลา สิบสาม นาฬิกา ครับ"},
  });
}

TEST(ThNormalize, PhonesMoneyPercentDegrees) {
  expect_normalized({
      {"02-123-4567", "ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"081 234 5678", "ศูนย์ แปด หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด"},
      {"฿1,500", "หนึ่งพันห้าร้อย บาท"},
      {"$5", "ห้า ดอลลาร์"},
      {"€ 2.50", "สองจุดห้าศูนย์ ยูโร"},
      {"50%", "ห้าสิบ เปอร์เซ็นต์"},
      {"25°C", "ยี่สิบห้า องศาเซลเซียส"},
      {"25°F", "ยี่สิบห้า องศาฟาเรนไฮต์"},
      {"25°", "ยี่สิบห้า องศา"},
      {"25°c", "ยี่สิบห้า องศา ซี"},
  });
}

TEST(ThNormalize, SharedReaders) {
  expect_normalized({
      {"www.abc.com", "ดับเบิลยู ดับเบิลยู ดับเบิลยู จุด abc จุด com"},
      {"<en>hello</en>", "hello"},
      {"รัชกาลที่ IX", "รัชกาลที่ เก้า"},
      {"ศตวรรษที่ XXI", "ศตวรรษที่ ยี่สิบเอ็ด"},
      {"IX", "IX"},
      {"5 KM", "ห้า กิโลเมตร"},
      {"10 km/h", "สิบ กิโลเมตร ต่อ ชั่วโมง"},
      {"3-5", "สาม ถึง ห้า"},
      {"1/2", "หนึ่ง ส่วน สอง"},
  });
}

TEST(ThNormalize, PlainNumbers) {
  expect_normalized({
      {"1,234,567", "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ด"},
      {"1234567", "หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"มี 3 คน", "มี สาม คน"},
  });
}

TEST(ThNormalize, LoneLatinLetters) {
  expect_normalized({
      {"A B", "เอ บี"},
      {"x", "เอ็กซ์"},
      {"I am", "I am"},
      {"vitamin C", "vitamin C"},
      {"ab c", "ab c"},
      {"a&b", "เอ และ บี"},
      {"a = b", "เอ เท่ากับ บี"},
      // Only U+0020 is passed over when looking for a Latin word.
      {"ab\tc", "ab ซี"},
      {"วิตามินC", "วิตามิน ซี"},
  });
}

TEST(ThNormalize, MarksAndPunctuation) {
  expect_normalized({
      {"==", ""},
      {"ก==ข", "ก ข"},
      {"ก;ข", "ก,ข"},
      {"ก…", "ก."},
      {"ก...", "ก."},
      {"ก!?", "ก?"},
      {"ก , .", "ก ."},
      {"ก/ข", "ก ทับ ข"},
      {"café", "cafe"},
      {"ก\nข", "ก ข"},
      {"«ก»", "ก"},
  });
}

TEST(ThNormalize, InvalidUtf8GivesWellFormedText) {
  // A lone 0xFF, a two-byte lead 0xC3 with no follower, and a three-byte sequence cut after two
  // bytes are all dropped, leaving only the Thai letter.
  const std::string out = thn::normalize("\xff" "ก\xc3 \xe0\xb8");
  EXPECT_EQ(out, "ก");
  // The literal is split so that "12" is not taken into the \xfe hex escape.
  EXPECT_TRUE(util::unicode::valid_utf8(thn::normalize("ab\xff\xfe" "12\xc3")));
}

// Worst cases for the patterns that start with a digit run, take white
// space before a required word, or look back over spaces.
// Compared without printing: a failure would dump megabytes.
void expect_long(const std::string& input, const std::string& expected) {
  // The result is tested with == inside EXPECT_TRUE so that a failure reports only the two sizes
  // and short prefixes, not both full strings.
  const std::string out = thn::normalize(input);
  EXPECT_TRUE(out == expected) << "input of " << input.size() << " bytes starting "
                               << testing::PrintToString(input.substr(0, 12)) << ": got " << out.size()
                               << " bytes starting " << testing::PrintToString(out.substr(0, 60));
}

TEST(ThNormalize, AdversarialInputsStayLinear) {
  constexpr size_t kLen = 100'000;
  const std::string spaces(kLen, ' ');

  // With 100,000 ones and no grouping, each digit is read alone and joined by single spaces,
  // followed by the lone letter's name.
  expect_long(std::string(kLen, '1') + "x", tests::repeat("หนึ่ง", kLen, " ") + " เอ็กซ์");
  expect_long("1" + spaces + "%", "หนึ่ง เปอร์เซ็นต์");
  expect_long("1" + spaces + "x", "หนึ่ง เอ็กซ์");
  expect_long("1°" + spaces + "x", "หนึ่ง องศา เอ็กซ์");
  // Trailing blanks end no clock time. Without a clock word the dot stays a decimal point.
  expect_long("10.30" + spaces, "สิบจุดสามศูนย์");
  expect_long("วัน" + spaces + "x", "วัน เอ็กซ์");
  // A currency sign followed only by blanks yields nothing.
  expect_long("$" + spaces, "");
  // With 50,000 copies of "1,", each one is read alone, and every comma survives between spaces.
  expect_long(tests::repeat("1,", kLen / 2) + "x", tests::repeat("หนึ่ง", kLen / 2, " , ") + " , เอ็กซ์");
  expect_long(tests::repeat("a", kLen / 2, " "), tests::repeat("เอ", kLen / 2, " "));
  expect_long("a" + spaces + "bb", "a bb");
  // One dotted chain the table does not know: said by its letters' names.
  expect_long(tests::repeat("น.", kLen / 3), tests::repeat("นอ", kLen / 3, " "));
  // Spaced units each read as the clock word. The count is kLen / 3 + 1 because of the leading "น.
  // ".
  expect_long("น. " + tests::repeat("น. ", kLen / 3), tests::repeat("นาฬิกา", kLen / 3 + 1, " "));
  // A Thai consonant right before the final key blocks it, so the input comes back unchanged.
  expect_long(tests::repeat("น", kLen / 3) + ".", tests::repeat("น", kLen / 3) + ".");
  // A run of dots collapses to one, while a run of "=" vanishes.
  expect_long(std::string(kLen, '.'), ".");
  expect_long(std::string(kLen, '='), "");
}

TEST(ThNormalize, SentencesOfMessagesAndNews) {
  // Calls normalize by its full name, which is the same function as thn::normalize.
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"ประชุมเวลา 14:30 น. ที่ห้อง 5", "ประชุมเวลา สิบสี่ นาฬิกา สามสิบ นาที ที่ห้อง ห้า"},
      {"อุณหภูมิลดลงถึง \u22125 องศา", "อุณหภูมิลดลงถึง ลบ ห้า องศา"},
      {"ไม่สามารถเปิดไฟล์ได้ - กรุณาลองใหม่", "ไม่สามารถเปิดไฟล์ได้, กรุณาลองใหม่"},
      {"ราคา ฿1,500 หรือ $50", "ราคา หนึ่งพันห้าร้อย บาท หรือ ห้าสิบ ดอลลาร์"},
      {"โทร. 02-123-4567", "โทรศัพท์ ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"ค่า x - 5 ต้องไม่ติดลบ", "ค่า เอ็กซ์ ลบ ห้า ต้องไม่ติดลบ"},
      {"ข้อความต้องไม่มี '#' หรือ '\\'", "ข้อความต้องไม่มี หรือ"},
      {"ภาษาอังกฤษ (English) 50%", "ภาษาอังกฤษ English ห้าสิบ เปอร์เซ็นต์"},
      {"วันจ. 5/3/2567", "วันจันทร์ วันที่ ห้า มีนาคม พุทธศักราช สองพันห้าร้อยหกสิบเจ็ด"},
      {"ระยะทาง 10 km \u2014 ใช้เวลา 2 ชม.", "ระยะทาง สิบ กิโลเมตร, ใช้เวลา สอง ชั่วโมง"},
      {"พฤษภาคม 2567", "พฤษภาคม สองพันห้าร้อยหกสิบเจ็ด"},
  });
}

// Worst cases for the patterns and scanners of these readers: long runs
// that almost match, and many candidates in one text.
TEST(ThNormalize, LongRunsOfEveryReaderStayLinear) {
  constexpr size_t kLen = 100'000;
  const std::string spaces(kLen, ' ');
  EXPECT_EQ(thn::normalize(std::string(kLen, '5')), tests::repeat("ห้า", kLen));
  EXPECT_EQ(thn::normalize("โทร" + tests::repeat(" 1", kLen / 2)), "โทร" + tests::repeat(" หนึ่ง", kLen / 2));
  EXPECT_EQ(thn::normalize("5" + spaces + "-" + spaces + "8%"), "ห้า ถึง แปด เปอร์เซ็นต์");
  // Each "1:00:00" is read as a duration of one hour, with the zero minutes and seconds left
  // unsaid.
  EXPECT_EQ(thn::normalize(tests::repeat("1:00:00 ", kLen / 8)), tests::repeat("หนึ่ง ชั่วโมง", kLen / 8, " "));
  // This case and the two like it only assert that no ASCII digit survives, not the exact wording.
  EXPECT_EQ(thn::normalize(tests::repeat("1.", kLen / 2) + "1a").find_first_of("0123456789"), std::string::npos);
  EXPECT_EQ(thn::normalize(tests::repeat("1,000", kLen / 5)).find_first_of("0123456789"), std::string::npos);
  // "อ.ก" with a consonant after the dot is not expanded, and the trailing blank is trimmed.
  EXPECT_EQ(thn::normalize(tests::repeat("อ.ก ", kLen / 4)), tests::repeat("อ.ก", kLen / 4, " "));
  // Between weekdays each dash reads as a range word, and the dash after the last copy is dropped.
  EXPECT_EQ(thn::normalize(tests::repeat("จันทร์-", kLen / 8)), tests::repeat("จันทร์", kLen / 8, " ถึง "));
  EXPECT_EQ(thn::normalize(tests::repeat("ก.12345 ", kLen / 8)).find_first_of("0123456789"), std::string::npos);
  // The chain gives 50,001 ones separated only by spaces, so no dash here is read as a range.
  EXPECT_EQ(thn::normalize(tests::repeat("1-", kLen / 2) + "1"), tests::repeat("หนึ่ง", kLen / 2 + 1, " "));
  EXPECT_EQ(thn::normalize("หวย" + tests::repeat(" 12", kLen / 3)), "หวย" + tests::repeat(" หนึ่ง สอง", kLen / 3));
  EXPECT_EQ(thn::normalize("รหัส" + tests::repeat(" 1", kLen / 2)), "รหัส" + tests::repeat(" หนึ่ง", kLen / 2));
}

}  // namespace
