/*
 * Tests the number-to-word reader. n2w filters its input to digits and reads the value in groups
 * of three with Indonesian scale words, falling back to digit-by-digit reading past the largest
 * 64-bit value. The helpers are tested alone: triple for one group, n2w_single for digits,
 * n2w_decimal for a comma reading, digit_word for one ASCII digit, and digits_of for extracting
 * digits of any script.
 */
#include "lang/id/num2id.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "table_cases.hpp"

namespace num2id = lang::id::num2id;

namespace {

using tests::expect_cases;

// Reused to build the reading of fifteen nines, one copy per group of three.
constexpr std::string_view k999 = "sembilan ratus sembilan puluh sembilan";

TEST(Num2Id, CardinalFilterAndZero) {
  // Everything but digits is dropped before reading. An input with no digits, or only zeros, reads
  // "nol", and leading zeros vanish. Both "." and "," are dropped, so "1,5" reads as fifteen.
  expect_cases(num2id::n2w, {
      {"", "nol"},
      {"abc", "nol"},
      {"0", "nol"},
      {"000", "nol"},
      {"007", "tujuh"},
      {"-5", "lima"},
      {"12.345", "dua belas ribu tiga ratus empat puluh lima"},
      {"1,5", "lima belas"},
  });
}

TEST(Num2Id, CardinalFusedWords) {
  // Ten, eleven and one hundred take the fused "se-" form; twelve to nineteen use the digit word
  // with "belas".
  expect_cases(num2id::n2w, {
      {"10", "sepuluh"},
      {"11", "sebelas"},
      {"12", "dua belas"},
      {"19", "sembilan belas"},
      {"20", "dua puluh"},
      {"21", "dua puluh satu"},
      {"100", "seratus"},
      {"101", "seratus satu"},
      {"110", "seratus sepuluh"},
      {"111", "seratus sebelas"},
      {"200", "dua ratus"},
      {"999", std::string(k999)},
  });
}

TEST(Num2Id, CardinalThousandsAndZeroGroups) {
  const std::string k999s(k999);
  // The fused "seribu" is used only when the whole thousands group is one: "101000" reads "seratus
  // satu ribu". A group of zero adds no words, as in "1001000".
  expect_cases(num2id::n2w, {
      {"1000", "seribu"},
      {"1001", "seribu satu"},
      {"1100", "seribu seratus"},
      {"2000", "dua ribu"},
      {"11000", "sebelas ribu"},
      {"100000", "seratus ribu"},
      {"101000", "seratus satu ribu"},
      {"1001000", "satu juta seribu"},
      {"1000000", "satu juta"},
      {"1000001", "satu juta satu"},
      {"2500000", "dua juta lima ratus ribu"},
      {"1000000000", "satu miliar"},
      {"1000000000000", "satu triliun"},
      {"999999999999999", k999s + " triliun " + k999s + " miliar " + k999s + " juta " + k999s + " ribu " + k999s},
  });
}

// Groups above the trillions read with the next two scale words, up to the
// largest 64-bit value; one more and the number is read digit by digit.
TEST(Num2Id, CardinalAboveTrillions) {
  // The value 18446744073709551615 (2^64 − 1) still reads in groups. One more, even behind a
  // leading zero, is read digit by digit without that zero, as is a 21-digit number.
  expect_cases(num2id::n2w, {
      {"1000000000000000", "satu kuadriliun"},
      {"1000000000000000000", "satu kuintiliun"},
      {"2001000000000000000", "dua kuintiliun satu kuadriliun"},
      {"1000000000000001000", "satu kuintiliun seribu"},
      {"18446744073709551615",
       "delapan belas kuintiliun empat ratus empat puluh enam kuadriliun tujuh ratus empat puluh empat triliun "
       "tujuh puluh tiga miliar tujuh ratus sembilan juta lima ratus lima puluh satu ribu enam ratus lima belas"},
      {"018446744073709551616",
       "satu delapan empat empat enam tujuh empat empat nol tujuh tiga tujuh nol sembilan lima lima satu enam "
       "satu enam"},
      {"100000000000000000000", "satu nol nol nol nol nol nol nol nol nol nol nol nol nol nol nol nol nol nol nol nol"},
  });
}

TEST(Num2Id, Triple) {
  // An empty reading for zero lets a zero group add nothing to a longer number.
  EXPECT_EQ(num2id::triple(0), "");
  EXPECT_EQ(num2id::triple(5), "lima");
  EXPECT_EQ(num2id::triple(15), "lima belas");
  EXPECT_EQ(num2id::triple(105), "seratus lima");
  EXPECT_EQ(num2id::triple(340), "tiga ratus empat puluh");
  EXPECT_EQ(num2id::triple(999), k999);
}

TEST(Num2Id, DigitByDigit) {
  // Unlike n2w, leading zeros are kept and an input without digits gives an empty string, not
  // "nol".
  expect_cases(num2id::n2w_single, {
      {"12a3", "satu dua tiga"},
      {"0812", "nol delapan satu dua"},
      {"x", ""},
      {"", ""},
  });
}

TEST(Num2Id, Decimal) {
  // The fraction is read digit by digit, so "50" gives "lima nol". An empty or digitless fraction
  // still leaves "koma".
  EXPECT_EQ(num2id::n2w_decimal("0", "5"), "nol koma lima");
  EXPECT_EQ(num2id::n2w_decimal("12", "50"), "dua belas koma lima nol");
  EXPECT_EQ(num2id::n2w_decimal("3", ""), "tiga koma");
  EXPECT_EQ(num2id::n2w_decimal("3", "x,"), "tiga koma");
}

TEST(Num2Id, DigitWord) {
  EXPECT_EQ(num2id::digit_word(U'7'), "tujuh");
  EXPECT_EQ(num2id::digit_word(U'0'), "nol");
  EXPECT_EQ(num2id::digit_word(U'a'), "");
  // digit_word maps only ASCII digits, yet n2w reads other scripts' digits by value.
  EXPECT_EQ(num2id::digit_word(U'\u0663'), "");  // ARABIC-INDIC DIGIT THREE
}

// Digits of other scripts are read by their value, alone or mixed with ASCII.
TEST(Num2Id, DigitsOfOtherScriptsReadByValue) {
  EXPECT_EQ(num2id::n2w("\u0661\u0662"), "dua belas");             // Arabic-Indic 12
  EXPECT_EQ(num2id::n2w("\u0967\u0966\u0966\u0966"), "seribu");    // Devanagari 1000
  EXPECT_EQ(num2id::n2w("2\u0665"), "dua puluh lima");
  EXPECT_EQ(num2id::n2w("\u0E50"), "nol");                         // Thai zero
  EXPECT_EQ(num2id::n2w_single("\uFF10\uFF18"), "nol delapan");    // fullwidth 08
  EXPECT_EQ(num2id::n2w_decimal("\u0661", "\u0665"), "satu koma lima");
  // Digits of any script come back as ASCII, so Arabic-Indic three becomes "3". Letters, the sign
  // and invalid bytes are dropped.
  EXPECT_EQ(num2id::digits_of("a\u0663-4\xFF\xC3"), "34");
}

}  // namespace
