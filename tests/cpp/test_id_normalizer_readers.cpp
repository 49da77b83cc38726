/*
 * Checks read_number and spell_latin on their own, each through a table of inputs and expected
 * readings passed to expect_cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

using tests::expect_cases;

// Up to six plain digits read as a cardinal and seven digit by digit; dots group thousands, so
// "12.5" reads as 125.
TEST(IdReadNumber, CardinalOrDigitByDigit) {
  expect_cases(norm::read_number, {
      {"5", "lima"},
      {"2024", "dua ribu dua puluh empat"},
      {"123456", "seratus dua puluh tiga ribu empat ratus lima puluh enam"},
      {"1234567", "satu dua tiga empat lima enam tujuh"},
      {"1.234.567", "satu juta dua ratus tiga puluh empat ribu lima ratus enam puluh tujuh"},
      {"1.500.000", "satu juta lima ratus ribu"},
      {"12.5", "seratus dua puluh lima"},
  });
}

// A leading zero turns the reading digit by digit.
TEST(IdReadNumber, LeadingZeros) {
  expect_cases(norm::read_number, {
      {"0", "nol"},
      {"00", "nol nol"},
      {"007", "nol nol tujuh"},
      {"08123", "nol delapan satu dua tiga"},
  });
}

// Digits after the comma are said one by one; the zeros before it drop in "007,5", and "1,2,3"
// reads only its first comma.
TEST(IdReadNumber, Decimals) {
  expect_cases(norm::read_number, {
      {"3,14", "tiga koma satu empat"},
      {"0,5", "nol koma lima"},
      {"2,0", "dua koma nol"},
      {"1.234,56", "seribu dua ratus tiga puluh empat koma lima enam"},
      {"007,5", "tujuh koma lima"},
      {"1,2,3", "satu koma dua tiga"},
  });
}

// A token of another script's digits is read by their value, never as zero.
TEST(IdReadNumber, DigitsOfOtherScripts) {
  expect_cases(norm::read_number, {
      {"\u0663", "tiga"},
      {"\u0662\u0660\u0662\u0664", "dua ribu dua puluh empat"},
      {"\u0660\u0667", "nol tujuh"},
      {"\u0663,\u0661\u0664", "tiga koma satu empat"},
  });
}

// Only Latin letters are named, in either case; digits, spaces and other scripts are dropped, so
// "123" gives an empty string.
TEST(IdSpellLatin, LetterNames) {
  expect_cases(norm::spell_latin, {
      {"ABC", "a be ce"},
      {"www", "we we we"},
      {"B 1234 XY", "be eks ye"},
      {"ftp", "ef te pe"},
      {"", ""},
      {"123", ""},
      {"qZ\u00E9\u0436", "ki zet"},
  });
}

}  // namespace
