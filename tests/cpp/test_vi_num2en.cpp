/*
 * Tests the English number readings: n2w_en reads a digit string with scale words up to fifteen
 * digits and names each digit otherwise, and n2w_en_digits names the digits alone. n2w_en_int,
 * two_digits and three_digits are the integer helpers, checked on their own. expect_cases runs a
 * function over each input and compares it with the expected text.
 */
#include "lang/vi/english/num2en.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "table_cases.hpp"

namespace num2en = lang::vi::num2en;

namespace {

using tests::expect_cases;
using tests::repeat;

// The largest value read with scale words, shared by the string and integer tests below.
const std::string kFifteenNines =
    "nine hundred ninety nine trillion nine hundred ninety nine billion nine hundred ninety nine million "
    "nine hundred ninety nine thousand nine hundred ninety nine";

TEST(Num2En, WholeNumbers) {
  expect_cases(num2en::n2w_en, {
      {"0", "zero"},
      {"7", "seven"},
      {"21", "twenty one"},
      {"90", "ninety"},
      {"99", "ninety nine"},
      {"100", "one hundred"},
      {"115", "one hundred fifteen"},
      {"250", "two hundred fifty"},
      {"1001", "one thousand one"},
      {"1000005000", "one billion five thousand"},
      {"1000000000000", "one trillion"},
      {"999999999999999", kFifteenNines},
  });
}

// Commas are dropped wherever they stand, so "1,2,3,4" reads as 1234. A sign is never spoken, and
// an input of only a sign reads as empty.
TEST(Num2En, SeparatorsAndSigns) {
  expect_cases(num2en::n2w_en, {
      {"1,000", "one thousand"},
      {"1,000,000", "one million"},
      {"1,2,3,4", "one thousand two hundred thirty four"},
      {"1,234.5", "one thousand two hundred thirty four point five"},
      {"+5", "five"},
      {"+0", "zero"},
      {"-5", "five"},
      {"", ""},
      {"+", ""},
      {"-", ""},
  });
}

// Fraction digits are read one by one, trailing zeros kept. An empty fraction is dropped ("5."),
// and an empty integer part reads "zero". A leading zero in the integer part switches it to digit
// names ("05.5"). Points after the first are skipped, so "1.2.3" joins its fraction into "two
// three".
TEST(Num2En, DecimalParts) {
  expect_cases(num2en::n2w_en, {
      {"3.14", "three point one four"},
      {"0.50", "zero point five zero"},
      {".5", "zero point five"},
      {"5.", "five"},
      {".", "zero"},
      {"0.05", "zero point zero five"},
      {"05.5", "zero five point five"},
      {"1.2.3", "one point two three"},
  });
}

// Digit naming takes over on a leading zero, a failed parse, or more than fifteen characters. Only
// digits are named, so "12a" gives "one two".
TEST(Num2En, ReadDigitByDigit) {
  expect_cases(num2en::n2w_en, {
      // A leading zero.
      {"00", "zero zero"},
      {"007", "zero zero seven"},
      // Not a number: the parse fails.
      {"1 000", "one zero zero zero"},
      {"12a", "one two"},
      {"++5", "five"},
      // Longer than fifteen characters, a leading '+' counted.
      {"1000000000000000", "one" + repeat(" zero", 15)},
      {"+100000000000000", "one" + repeat(" zero", 14)},
      // Past the 64-bit range.
      {"18446744073709551616", "one eight four four six seven four four zero seven three seven zero nine five five "
                               "one six one six"},
  });
}

// Decimal digits of any script count by their value, both in the parse and in digit naming.
TEST(Num2En, DigitsOfOtherScriptsAreReadByValue) {
  expect_cases(num2en::n2w_en, {
      {"\u0661\u0662", "twelve"},              // Arabic-Indic
      {"\u0E55", "five"},                      // Thai
      {"\u0661,\u0660\u0660\u0660", "one thousand"},
      {"\u0663.\u0661\u0664", "three point one four"},
      {"\u0660\u0667", "zero seven"},
  });
  expect_cases(num2en::n2w_en_digits, {
      {"\u0663", "three"},
      {"1\u09E82", "one two two"},  // Bengali two between ASCII digits
  });
}

// Every character that is not a digit is skipped; text with no digit gives an empty string.
TEST(Num2En, DigitNames) {
  expect_cases(num2en::n2w_en_digits, {
      {"2024", "two zero two four"},
      {"0", "zero"},
      {"a1-b2", "one two"},
      {"", ""},
      {"abc", ""},
      // Invalid UTF-8 is skipped like any other non-digit.
      {"1\xff" "2", "one two"},
  });
}

// At 10^15 and above n2w_en_int names each digit. UINT64_MAX has twenty digits, so it gives twenty
// names.
TEST(Num2En, IntegerWords) {
  const struct {
    uint64_t n;
    std::string expected;
  } cases[] = {
      {0, "zero"},
      {13, "thirteen"},
      {40, "forty"},
      {1001, "one thousand one"},
      {1'000'005'000, "one billion five thousand"},
      {2'000'000'000'017, "two trillion seventeen"},
      {999'999'999'999'999, kFifteenNines},
      // No scale above a trillion: digit by digit.
      {1'000'000'000'000'000, "one" + repeat(" zero", 15)},
      {UINT64_MAX, "one eight four four six seven four four zero seven three seven zero nine five five one six one "
                   "five"},
  };
  for (const auto& c : cases) EXPECT_EQ(num2en::n2w_en_int(c.n), c.expected) << c.n;
}

// two_digits and three_digits are not limited to their range: 120 and 1000 are read in full.
TEST(Num2En, GroupsBelowOneThousand) {
  EXPECT_EQ(num2en::two_digits(0), "zero");
  EXPECT_EQ(num2en::two_digits(19), "nineteen");
  EXPECT_EQ(num2en::two_digits(20), "twenty");
  EXPECT_EQ(num2en::two_digits(21), "twenty one");
  EXPECT_EQ(num2en::three_digits(100), "one hundred");
  EXPECT_EQ(num2en::three_digits(115), "one hundred fifteen");
  EXPECT_EQ(num2en::three_digits(999), "nine hundred ninety nine");
  // Out of their range they still read the number.
  EXPECT_EQ(num2en::two_digits(120), "one hundred twenty");
  EXPECT_EQ(num2en::three_digits(1000), "one thousand");
}

}  // namespace
