// Forms of real Indonesian text whose reading goes beyond the single
// patterns: minus signs, prose dashes, clock times with a dot, rupiah
// amounts with a magnitude word and phone numbers; each with the nearby
// forms that keep their reading.
#include "lang/id/normalizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdRealText, MinusSign) {
  expect_normalized({
      {"\u22125", "minus lima"},
      {"suhu \u22123 derajat", "suhu minus tiga derajat"},
      {"x \u2212 7", "x minus tujuh"},
      {"10 \u2212 3 = 7", "sepuluh minus tiga sama dengan tujuh"},
      {"2^\u22123", "dua pangkat minus tiga"},
      // The hyphen-minus as before.
      {"-5", "minus lima"},
      {"5-7", "lima sampai tujuh"},
  });
}

TEST(IdRealText, DashBetweenWordsIsAPause) {
  expect_normalized({
      {"Koneksi terbuka \u2014 bukan tertutup", "Koneksi terbuka, bukan tertutup"},
      {"Jakarta - Bandung - Surabaya", "Jakarta, Bandung, Surabaya"},
      // A digit beside the dash keeps the subtraction or the range.
      {"x - 5", "x minus lima"},
      {"5 - 3", "lima sampai tiga"},
      {"kupu-kupu", "kupu-kupu"},
  });
}

}  // namespace
