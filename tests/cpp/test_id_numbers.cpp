// Indonesian numbers read by their shape: dotted versions, halves and
// quarters of recipes and round numbers with "-an".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

using tests::run;

TEST(IdNumbers, DottedVersionsKeepEveryDot) {
  expect_normalized({
      {"Versi 2.3.1", "Versi dua titik tiga titik satu"},
      {"versi 10.0.15 dirilis", "versi sepuluh titik nol titik lima belas dirilis"},
      {"Python 3.12", "Python tiga titik dua belas"},
      {"192.168.1.1", "seratus sembilan puluh dua titik seratus enam puluh delapan titik satu titik satu"},
      {"v1.01", "v satu titik nol satu"},
      // Thousands, dates and clock times keep their readings.
      {"1.500.000", "satu juta lima ratus ribu"},
      {"17.08.1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"pukul 14.30", "pukul empat belas lewat tiga puluh menit"},
  });
}

TEST(IdNumbers, HalvesAndQuartersOfRecipes) {
  expect_normalized({
      {"Tambahkan \u00BD sdt merica bubuk.", "Tambahkan setengah sendok teh merica bubuk."},
      {"\u00BE gelas air", "tiga perempat gelas air"},
      {"\u00BC kg gula", "seperempat kilogram gula"},
      {"1\u00BD liter", "satu setengah liter"},
      {"Campurkan 1 1/2 cangkir susu cair.", "Campurkan satu setengah cangkir susu cair."},
      {"2 1/4 kg tepung", "dua seperempat kilogram tepung"},
      {"1 3/4 jam", "satu tiga perempat jam"},
      {"1 1/2 m2", "satu setengah meter persegi"},
      // A range keeps its dash as "sampai", on either side of the glyph.
      {"3 kali sehari \u00BD\u20131 tablet", "tiga kali sehari setengah sampai satu tablet"},
      {"rebus 1-1\u00BD jam", "rebus satu sampai satu setengah jam"},
      {"\u00BC - \u00BD sdt garam", "seperempat sampai setengah sendok teh garam"},
      {"\u00BD\u20142 kg", "setengah sampai dua kilogram"},
  });
  // A plain fraction, other mixed numbers and dates keep their readings.
  expect_normalized({
      {"1/2 kg", "satu per dua kilogram"},
      {"Siapkan 3/4 cangkir", "Siapkan tiga per empat cangkir"},
      {"1 1/3 cangkir", "satu satu per tiga cangkir"},
      {"17/08/1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"tanggal 1/2/2024", "tanggal satu Februari dua ribu dua puluh empat"},
  });
}

TEST(IdNumbers, RoundNumberWithAn) {
  expect_normalized({
      {"sekitar tahun 800-an M", "sekitar tahun delapan ratusan Masehi"},
      {"musik tahun 1990-an", "musik tahun seribu sembilan ratus sembilan puluhan"},
      {"usia 20-an", "usia dua puluhan"},
      {"harga 1.000-an", "harga seribuan"},
  });
  // A number that does not end in zero, or a word that only starts with "an".
  tests::expect_unchanged(run<lang::id::normalizer::stage_rounded_counts>, {"jam 5-an", "ke 800-anak", "v2.800-an"});
}

}  // namespace
