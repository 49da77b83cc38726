/*
 * Checks num2th's conversions of digit strings to Thai words: the grouped reading n2w, the
 * digit-by-digit n2w_single, n2w_decimal and the per-character digit_word. Most tests pass the
 * function under test and pairs of input and expected output to tests::expect_cases. Only ASCII
 * digits are read and other bytes are skipped. Input without a non-zero digit reads as zero, and
 * more than 36 significant digits switch n2w to a blank-separated digit-by-digit reading.
 */
#include "lang/th/num2th.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "table_cases.hpp"

namespace num2th = lang::th::num2th;

namespace {

using tests::expect_cases;

// Leading zeros are dropped, so "00012" reads as twelve, while empty, digitless or all-zero input
// gives the zero word.
TEST(Num2Th, WithoutNonZeroDigitsReadsZero) {
  expect_cases(num2th::n2w, {
      {"", "ศูนย์"},
      {"abc", "ศูนย์"},
      {"0", "ศูนย์"},
      {"000", "ศูนย์"},
      {"00012", "สิบสอง"},
  });
}

TEST(Num2Th, TensAndUnits) {
  expect_cases(num2th::n2w, {
      {"1", "หนึ่ง"},
      {"10", "สิบ"},
      {"11", "สิบเอ็ด"},
      {"12", "สิบสอง"},
      {"20", "ยี่สิบ"},
      {"21", "ยี่สิบเอ็ด"},
      {"25", "ยี่สิบห้า"},
      {"30", "สามสิบ"},
      {"99", "เก้าสิบเก้า"},
  });
}

// A final 1 after a higher place reads "เอ็ด": "101" ends with it, while "1" alone reads "หนึ่ง".
TEST(Num2Th, PlacesInsideOneGroup) {
  expect_cases(num2th::n2w, {
      {"100", "หนึ่งร้อย"},
      {"101", "หนึ่งร้อยเอ็ด"},
      {"110", "หนึ่งร้อยสิบ"},
      {"111", "หนึ่งร้อยสิบเอ็ด"},
      {"1001", "หนึ่งพันเอ็ด"},
      {"1000", "หนึ่งพัน"},
      {"100001", "หนึ่งแสนเอ็ด"},
      {"999999", "เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้า"},
  });
}

// "เอ็ด" looks only inside its own group of six, and an all-zero group adds
// no "ล้าน".
TEST(Num2Th, MillionGroups) {
  // Digits are grouped in sixes from the right. "1000001000000" splits into 1, 000001 and 000000,
  // giving "หนึ่งล้านล้าน" then "หนึ่งล้าน", with nothing for the zero group. In "1000001" the 1
  // stands alone in its group and reads "หนึ่ง".
  expect_cases(num2th::n2w, {
      {"1000000", "หนึ่งล้าน"},
      {"1000001", "หนึ่งล้านหนึ่ง"},
      {"1000011", "หนึ่งล้านสิบเอ็ด"},
      {"1000101", "หนึ่งล้านหนึ่งร้อยเอ็ด"},
      {"10000000", "สิบล้าน"},
      {"21000000", "ยี่สิบเอ็ดล้าน"},
      {"123456789", "หนึ่งร้อยยี่สิบสามล้านสี่แสนห้าหมื่นหกพันเจ็ดร้อยแปดสิบเก้า"},
      {"1000000000000", "หนึ่งล้านล้าน"},
      {"1000001000000", "หนึ่งล้านล้านหนึ่งล้าน"},
      {"1000000500000", "หนึ่งล้านล้านห้าแสน"},
      {"2000000000000000000", "สองล้านล้านล้าน"},
  });
}

// The grouped limit is 36 significant digits, six groups of six. In the last check, 100000 sevens
// read as 100000 words joined by 99999 blanks.
TEST(Num2Th, RunsPastThirtySixDigitsAreReadDigitByDigit) {
  using lang::th::num2th::n2w;
  // 10^35: one group "หนึ่งแสน" and five more groups of zeros.
  EXPECT_EQ(n2w("1" + std::string(35, '0')), "หนึ่งแสนล้านล้านล้านล้านล้าน");
  // A 1 followed by 36 zeros has 37 digits, so the expected text is each digit's word joined by
  // single blanks.
  std::string spelled = "หนึ่ง";
  for (int i = 0; i < 36; ++i) spelled += " ศูนย์";
  EXPECT_EQ(n2w("1" + std::string(36, '0')), spelled);
  // Leading zeros do not count: 36 significant digits keep the grouped reading.
  EXPECT_EQ(n2w("000" + std::string("1") + std::string(35, '0')), "หนึ่งแสนล้านล้านล้านล้านล้าน");
  // Linear output on a very long run.
  EXPECT_EQ(n2w(std::string(100'000, '7')).size(), 100'000 * std::string("เจ็ด ").size() - 1);
}

// The sign, separators, invalid bytes and Thai digits are all skipped, so "-5" reads as plain five
// and "๕" reads as zero.
TEST(Num2Th, OnlyAsciiDigitsAreRead) {
  expect_cases(num2th::n2w, {
      {"1,234", "หนึ่งพันสองร้อยสามสิบสี่"},
      {"1 234", "หนึ่งพันสองร้อยสามสิบสี่"},
      {"-5", "ห้า"},
      {"๕", "ศูนย์"},
      {"\xff\xfe" "7", "เจ็ด"},
  });
}

// Unlike n2w, leading zeros are kept, and input without digits gives an empty string.
TEST(Num2Th, DigitByDigit) {
  expect_cases(num2th::n2w_single, {
      {"0812", "ศูนย์ แปด หนึ่ง สอง"},
      {"007", "ศูนย์ ศูนย์ เจ็ด"},
      {"A1-2", "หนึ่ง สอง"},
      {"xyz", ""},
      {"", ""},
  });
}

// The integer part reads as in n2w and the fraction digit by digit without blanks, keeping its
// zeros; an empty fraction still leaves the point word.
TEST(Num2Th, Decimal) {
  const struct {
    std::string integer, fraction, expected;
  } cases[] = {
      {"3", "14", "สามจุดหนึ่งสี่"},
      {"0", "5", "ศูนย์จุดห้า"},
      {"007", "5", "เจ็ดจุดห้า"},
      {"3", "", "สามจุด"},
      {"", "5", "ศูนย์จุดห้า"},
      {"1", "05", "หนึ่งจุดศูนย์ห้า"},
      {"1", "50", "หนึ่งจุดห้าศูนย์"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(num2th::n2w_decimal(c.integer, c.fraction), c.expected) << c.integer << " . " << c.fraction;
  }
}

// Only '0' to '9' map to words; any other code point, including a Thai digit, gives an empty
// string.
TEST(Num2Th, DigitWord) {
  EXPECT_EQ(num2th::digit_word(U'7'), "เจ็ด");
  EXPECT_EQ(num2th::digit_word(U'0'), "ศูนย์");
  EXPECT_EQ(num2th::digit_word(U'9'), "เก้า");
  EXPECT_EQ(num2th::digit_word(U'x'), "");
  EXPECT_EQ(num2th::digit_word(U'\u0E57'), "");  // Thai digit seven
}

}  // namespace
