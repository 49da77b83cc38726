// Numbers that contracts write twice, in digits and again in words in
// brackets, through the whole Indonesian normalizer: said once, and only
// when the bracket says the same number.
#include <gtest/gtest.h>

#include <string>

#include "core/restated.hpp"
#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

TEST(IdRestatedNumbers, WordsInBracketsAfterTheDigitsAreSaidOnce) {
  tests::expect_cases(norm::normalize, {
      {"jangka waktu 2 (dua) tahun", "jangka waktu dua tahun"},
      {"selama 12 (dua belas) hari kerja", "selama dua belas hari kerja"},
      {"kompensasi 1 (satu) bulan upah", "kompensasi satu bulan upah"},
      {"paling lama 4 (Empat) tahun", "paling lama empat tahun"},
      {"dalam waktu 30 ( tiga  puluh ) hari", "dalam waktu tiga puluh hari"},
      {"sebanyak 1.250 (seribu dua ratus lima puluh) unit", "sebanyak seribu dua ratus lima puluh unit"},
      {"bunga 10% (sepuluh persen) per tahun", "bunga sepuluh persen per tahun"},
      // The words before the digits, as some drafters write them.
      {"jangka waktu dua (2) tahun", "jangka waktu dua tahun"},
      {"selama tiga puluh (30) hari", "selama tiga puluh hari"},
  });
}

TEST(IdRestatedNumbers, AmountsWithTheirCurrencyAndZeroCents) {
  tests::expect_cases(norm::normalize, {
      {"sewa sebesar Rp60.000.000,- (enam puluh juta rupiah) per tahun",
       "sewa sebesar enam puluh juta rupiah per tahun"},
      {"denda paling banyak Rp1.000.000.000,00 (satu miliar rupiah)", "denda paling banyak satu miliar rupiah"},
      {"uang muka Rp 5.000.000 (lima juta rupiah) dibayar", "uang muka lima juta rupiah dibayar"},
      // Zero cents are unsaid with or without the words; other cents are read.
      {"total Rp250.000,00", "total dua ratus lima puluh ribu rupiah"},
      {"tarif Rp1.444,70", "tarif seribu empat ratus empat puluh empat koma tujuh nol rupiah"},
  });
}

TEST(IdRestatedNumbers, BracketsThatSaySomethingElseStay) {
  tests::expect_cases(norm::normalize, {
      // Another number in the words: both are said.
      {"jangka waktu 2 (tiga) tahun", "jangka waktu dua tiga tahun"},
      {"tiga (2) tahun", "tiga dua tahun"},
      // Words that are no number, and a number word inside a longer word.
      {"5 (lima puluh persen) unit", "lima lima puluh persen unit"},
      {"sewa 2 (dua kali) setahun", "sewa dua dua kali setahun"},
      {"kedua (2) pihak", "kedua dua pihak"},
  });
}

TEST(IdRestatedNumbers, LinearOnLongDigitRunsAndOpenBrackets) {
  const std::string digits = tests::repeat("1", 100'000) + " (satu)";
  EXPECT_EQ(core::restated::drop_restated(digits, {.read = &norm::read_number}), digits);
  const std::string brackets = tests::repeat("2 (dua ", 20'000);
  EXPECT_EQ(core::restated::drop_restated(brackets, {.read = &norm::read_number}), brackets);
}

}  // namespace
