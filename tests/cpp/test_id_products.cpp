// The Indonesian "x": "kali" between the factors of a product, after a
// count of times and between the sides of a box written as letters or
// words; a code or a hexadecimal number keeps its letter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdProducts, TimesAfterANumber) {
  expect_normalized({
      {"Minum obat 3x sehari", "Minum obat tiga kali sehari"},
      {"12x cicilan", "dua belas kali cicilan"},
      {"2 x seminggu", "dua kali seminggu"},
      {"3X sehari.", "tiga kali sehari."},
      {"Bayar 3x", "Bayar tiga kali"},
      // Products keep their reading.
      {"3 x 4", "tiga kali empat"},
      {"160x200 cm", "seratus enam puluh kali dua ratus sentimeter"},
      {"2 x 45 menit", "dua kali empat puluh lima menit"},
      {"3X4", "tiga X empat"},
      {"0x1F", "nol x satu F"},
  });
}

TEST(IdProducts, ProductsWithADecimalComma) {
  expect_normalized({
      {"Ruang tamu 4x6 m dan dapur 2,5x3 m.", "Ruang tamu empat kali enam meter dan dapur dua koma lima kali tiga meter."},
      {"Ukuran kasur 1,6 x 2 m", "Ukuran kasur satu koma enam kali dua meter"},
      {"4 \u00D7 6,5 m", "empat kali enam koma lima meter"},
      {"2,5X3,5 m2", "dua koma lima kali tiga koma lima meter persegi"},
      {"0,5 x 1,2 x 2 m", "nol koma lima kali satu koma dua kali dua meter"},
  });
  // Without a comma, or with a factor alone, the readings stay.
  expect_normalized({
      {"kamar 3x4 meter", "kamar tiga kali empat meter"},
      {"1,5x sehari", "satu koma lima kali sehari"},
  });
}

TEST(IdProducts, SideLettersOfABoxReadTheirNames) {
  expect_normalized({
      {"Ukuran (P x L x T) 60 x 40 x 30 cm",
       "Ukuran panjang kali lebar kali tinggi enam puluh kali empat puluh kali tiga puluh sentimeter"},
      {"Ukuran PxL 2 x 3 m", "Ukuran panjang kali lebar dua kali tiga meter"},
  });
}

TEST(IdProducts, TheSignBetweenACountAndANumberIsKali) {
  expect_normalized({
      {"Kemasan 10 strip x 10 tablet", "Kemasan sepuluh strip kali sepuluh tablet"},
      {"Sirup 3 x 1 sdt", "Sirup tiga kali satu sendok teh"},
  });
}

TEST(IdProducts, SidesWrittenAsWords) {
  expect_normalized({
      {"Tinggi x Lebar x Dalam", "tinggi kali lebar kali dalam"},
      {"panjang x lebar", "panjang kali lebar"},
  });
}

}  // namespace
