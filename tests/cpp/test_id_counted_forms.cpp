// Counts glued to letters through the whole Indonesian normalizer:
// durations, stays, team sizes and the English phrases of offers, each
// beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdCountedForms, HoursAndMinutesOfADuration) {
  expect_normalized({
      {"transit 1j 45m", "transit satu jam empat puluh lima menit"},
      {"durasi 2j30m", "durasi dua jam tiga puluh menit"},
      {"lama 12 jam 5 mnt", "lama dua belas jam lima menit"},
      {"total 1h 20m", "total satu jam dua puluh menit"},
  });
  // A length alone stays the metre, and a decimal is no minute.
  expect_normalized({
      {"jarak 45m", "jarak empat puluh lima meter"},
      {"lebar 3 m", "lebar tiga meter"},
  });
}

TEST(IdCountedForms, DaysAndNightsOfAStay) {
  expect_normalized({
      {"Promo staycation 3D2N", "Promo staycation tiga hari dua malam"},
      {"paket 2D1N murah", "paket dua hari satu malam murah"},
      {"tur 4H3M ke Bali", "tur empat hari tiga malam ke Bali"},
      {"paket 3d2n", "paket tiga hari dua malam"},
  });
  // A film or a printer in 3D, and codes with letters before the digits,
  // are no stay.
  for (const std::string text : {"film 3D", "kode A3D2N", "printer 3D2"}) {
    const std::string out = norm::normalize(text);
    EXPECT_EQ(out.find("malam"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("hari"), std::string::npos) << text << " -> " << out;
  }
}

TEST(IdCountedForms, TeamSizesAndOffers) {
  expect_normalized({
      {"Mode 5v5 ranked", "Mode lima lawan lima ranked"},
      {"turnamen 1V1", "turnamen satu lawan satu"},
      {"Promo B1G1!", "Promo buy one get one!"},
      {"hari ini B2G1", "hari ini buy two get one"},
      {"panci set 5 in 1", "panci set five in one"},
      {"kopi 3in1", "kopi three in one"},
      {"charger 2-in-1", "charger two in one"},
  });
  // Other numbers beside "in" are no set phrase.
  expect_normalized({
      {"1 in 10", "satu in sepuluh"},
  });
}

}  // namespace

namespace {

}  // namespace
