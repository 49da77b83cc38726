/*
 * Tests the Vietnamese number readings in num2vi. n2w gathers the ASCII digits of a string and
 * reads them in groups of three with nghìn, triệu and tỷ, repeating tỷ every nine digits.
 * n2w_single names each digit and reads a leading "+84" as a zero. n2w_decimal reads fraction
 * digits, saying "lăm" for some fives. Each returns text with no ASCII digit as it stands.
 */
#include "lang/vi/numbers/num2vi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "table_cases.hpp"

namespace num2vi = lang::vi::num2vi;

namespace {

using tests::expect_cases;

// A two-digit run led by zero names both digits. Longer runs drop their leading zeros, so "007"
// gives "bảy" and "000" gives "không". After hundreds, zero tens give "lẻ". An inner group below
// one hundred still says "không trăm", as in "1001".
TEST(Num2Vi, CardinalReadings) {
  expect_cases(num2vi::n2w, {
      {"0", "không"},
      {"000", "không"},
      {"00", "không không"},
      {"07", "không bảy"},
      {"05", "không năm"},
      {"007", "bảy"},
      {"10", "mười"},
      {"11", "mười một"},
      {"15", "mười lăm"},
      {"21", "hai mươi mốt"},
      {"24", "hai mươi bốn"},
      {"25", "hai mươi lăm"},
      {"50", "năm mươi"},
      {"100", "một trăm"},
      {"101", "một trăm lẻ một"},
      {"105", "một trăm lẻ năm"},
      {"110", "một trăm mười"},
      {"115", "một trăm mười lăm"},
      {"1001", "một nghìn không trăm lẻ một"},
      {"1005", "một nghìn không trăm lẻ năm"},
      {"1010", "một nghìn không trăm mười"},
      {"2024", "hai nghìn không trăm hai mươi bốn"},
      {"100000", "một trăm nghìn"},
      {"1000000", "một triệu"},
      {"1050000", "một triệu không trăm năm mươi nghìn"},
      {"1000001000", "một tỷ không trăm lẻ một nghìn"},
      {"1000000000", "một tỷ"},
      {"1000000000000", "một nghìn tỷ"},
      {"1000000000000000", "một triệu tỷ"},
      {"1000000000000000000", "một tỷ tỷ"},
      {"1234567890123",
       "một nghìn tỷ hai trăm ba mươi bốn tỷ năm trăm sáu mươi bảy triệu tám trăm chín mươi "
       "nghìn một trăm hai mươi ba"},
  });
}

// "mười" is used for a tens digit of one, even after hundreds ("211"), and "lẻ" only where the
// tens digit is zero.
TEST(Num2Vi, CardinalUnitsAfterTens) {
  // "mốt" only after tens 2-9, "lăm" after any tens digit, 4 never "tư".
  expect_cases(num2vi::n2w, {
      {"31", "ba mươi mốt"},
      {"91", "chín mươi mốt"},
      {"14", "mười bốn"},
      {"44", "bốn mươi bốn"},
      {"104", "một trăm lẻ bốn"},
      {"55", "năm mươi lăm"},
      {"95", "chín mươi lăm"},
      {"5", "năm"},
      {"1", "một"},
      {"4", "bốn"},
      {"211", "hai trăm mười một"},
      {"999", "chín trăm chín mươi chín"},
  });
}

// "1002003004" splits into 1|002|003|004. Each inner group has zero hundreds, so each starts with
// "không trăm lẻ" before its scale word.
TEST(Num2Vi, CardinalScaleWordsByGroupPosition) {
  // Each group's scale follows its position; a group of zeros says nothing.
  expect_cases(num2vi::n2w, {
      {"1000", "một nghìn"},
      {"21000", "hai mươi mốt nghìn"},
      {"1000001", "một triệu không trăm lẻ một"},
      {"1001000", "một triệu không trăm lẻ một nghìn"},
      {"5000000000000", "năm nghìn tỷ"},
      {"1000000000000000000000", "một nghìn tỷ tỷ"},
      {"1000000000000000000000000", "một triệu tỷ tỷ"},
      {"1000000000000000000000000000", "một tỷ tỷ tỷ"},
      {"1000000001", "một tỷ không trăm lẻ một"},
      {"1002003004",
       "một tỷ không trăm lẻ hai triệu không trăm lẻ ba nghìn không trăm lẻ bốn"},
  });
}

// Non-digits between ASCII digits are dropped and the digits are read as one run. "0.5" becomes
// the run "05", and "1.000.000" becomes one million. A minus sign is not spoken.
TEST(Num2Vi, CardinalReadsOnlyAsciiDigits) {
  expect_cases(num2vi::n2w, {
      {"", ""},
      {"abc", "abc"},
      {"0.5", "không năm"},
      {"1.000.000", "một triệu"},
      {"-7", "bảy"},
      {" 1 2 ", "mười hai"},
      // Digits of another script are no digits here.
      {"\u0663\u0664", "\u0663\u0664"},
      {"\u0663" "5", "năm"},
      // Invalid UTF-8 is kept as it is, or skipped around the digits.
      {"\xff\xfe", "\xff\xfe"},
      {"\xe1" "9\x80", "chín"},
  });
}

TEST(Num2Vi, CardinalSignificantDigitLimit) {
  // Up to 36 significant digits the group reading holds: twelve groups,
  // the leftmost one ending in "triệu tỷ tỷ tỷ".
  const std::string longest = std::string("1") + std::string(35, '0');
  // 10^35 has 36 digits, twelve groups, so the leftmost group "100" takes the scale "triệu tỷ tỷ
  // tỷ".
  EXPECT_EQ(num2vi::n2w(longest), "một trăm triệu tỷ tỷ tỷ");
  EXPECT_EQ(num2vi::n2w(std::string(36, '9')),
            "chín trăm chín mươi chín triệu tỷ tỷ tỷ chín trăm chín mươi chín nghìn tỷ tỷ tỷ "
            "chín trăm chín mươi chín tỷ tỷ tỷ chín trăm chín mươi chín triệu tỷ tỷ "
            "chín trăm chín mươi chín nghìn tỷ tỷ chín trăm chín mươi chín tỷ tỷ "
            "chín trăm chín mươi chín triệu tỷ chín trăm chín mươi chín nghìn tỷ "
            "chín trăm chín mươi chín tỷ chín trăm chín mươi chín triệu "
            "chín trăm chín mươi chín nghìn chín trăm chín mươi chín");
  // Leading zeros are not significant.
  EXPECT_EQ(num2vi::n2w(std::string(10, '0') + longest), "một trăm triệu tỷ tỷ tỷ");

  // Beyond 36, every digit of the run is read on its own.
  const std::string past = std::string("1") + std::string(36, '0');
  // A 37-digit run is past the limit: "một" followed by thirty-six "không".
  std::string expected = "một";
  for (int i = 0; i < 36; ++i) expected += " không";
  EXPECT_EQ(num2vi::n2w(past), expected);
  // The leading zeros are counted in the run here, so they are named too.
  EXPECT_EQ(num2vi::n2w("00" + past), "không không " + expected);

  // The output stays linear in a very long run.
  const std::string huge(300000, '7');
  const std::string reading = num2vi::n2w(huge);
  // Each 7 gives "bảy" and a space, less the final space, so the size grows only linearly.
  EXPECT_EQ(reading.size(), 300000 * std::string_view("bảy ").size() - 1);
  EXPECT_TRUE(reading.starts_with("bảy bảy "));
}

// "+84" is replaced by a zero only at the very start of the text; after a leading space ("+84"
// preceded by a space) it is dropped and only 8 and 4 are named. Non-digits are skipped.
TEST(Num2Vi, DigitByDigit) {
  expect_cases(num2vi::n2w_single, {
      {"+84912", "không chín một hai"},
      {" +84", "tám bốn"},
      {"0-9", "không chín"},
      {"", ""},
      {"abc", "abc"},
      {"0912 345", "không chín một hai ba bốn năm"},
      {"+84", "không"},
      {"+8", "tám"},
      {"007", "không không bảy"},
      {"a\xff" "1", "một"},
  });
}

// A five after a nonzero digit reads "lăm" ("25", "515"), but after a zero it stays "năm" ("505").
// Exactly "15" is read as a pair, "mười lăm". Non-digits are dropped, so "2.5" reads like "25".
TEST(Num2Vi, DecimalDigits) {
  expect_cases(num2vi::n2w_decimal, {
      {"5", "năm"},
      {"52", "năm hai"},
      {"50", "năm không"},
      {"25", "hai lăm"},
      {"05", "không năm"},
      {"55", "năm lăm"},
      {"515", "năm một lăm"},
      {"505", "năm không năm"},
      {"125", "một hai lăm"},
      {"4", "bốn"},
      {"14", "một bốn"},
      // The pair 15 needs its tens word; longer runs keep the digit reading.
      {"15", "mười lăm"},
      {"115", "một một lăm"},
      {"150", "một năm không"},
      {"", ""},
      {"abc", "abc"},
      {"2.5", "hai lăm"},
  });
}

}  // namespace
