// Sizes, ratings and signs of Indonesian product sheets, manuals and lab
// results through the whole normalizer: the letters that name the sides of
// a box, the "x" between a count and a number, units that their case tells
// apart, "~" after a voltage, "A" after a current and the signs of
// comparison and per mille; with the nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdRatings, SideLettersOfABoxReadTheirNames) {
  expect_normalized({
      {"Ukuran (P x L x T) 60 x 40 x 30 cm",
       "Ukuran panjang kali lebar kali tinggi enam puluh kali empat puluh kali tiga puluh sentimeter"},
      {"Ukuran PxL 2 x 3 m", "Ukuran panjang kali lebar dua kali tiga meter"},
  });
}

TEST(IdRatings, TheSignBetweenACountAndANumberIsKali) {
  expect_normalized({
      {"Kemasan 10 strip x 10 tablet", "Kemasan sepuluh strip kali sepuluh tablet"},
      {"Sirup 3 x 1 sdt", "Sirup tiga kali satu sendok teh"},
  });
}

TEST(IdRatings, CaseDecidesTheUnit) {
  expect_normalized({
      {"Torsi 12 Nm", "Torsi dua belas newton meter"},
      {"Panjang gelombang 12 nm", "Panjang gelombang dua belas nanometer"},
      {"Waktu respons 5 µs", "Waktu respons lima mikrodetik"},
      {"Waktu respons 5 μs", "Waktu respons lima mikrodetik"},
      {"Ping 25 ms", "Ping dua puluh lima milidetik"},
      // The point of a type size in small letters; the firm in capitals.
      {"huruf Arial 12 pt", "huruf Arial dua belas poin"},
      {"ukuran 10,5pt", "ukuran sepuluh koma lima poin"},
      {"ada 2 PT Maju", "ada dua perseroan terbatas Maju"},
      // The hour of a rate in a small letter.
      {"kapasitas 9.000 BTU/h", "kapasitas sembilan ribu BTU per jam"},
      {"laju 60 km/h", "laju enam puluh kilometer per jam"},
  });
}

TEST(IdRatings, UnitsOfMachinesAndLabs) {
  expect_normalized({
      {"Konsumsi 1,2 kWh", "Konsumsi satu koma dua kilowatt jam"},
      // Said by their letters.
      {"Genset 5 kVA", "Genset lima ka ve a"},
      {"daya listrik 41,5 kVA", "daya listrik empat puluh satu koma lima ka ve a"},
      {"Daya listrik 1.300 VA", "Daya listrik seribu tiga ratus VA"},
      {"Tekanan ban 30 PSI", "Tekanan ban tiga puluh psi"},
      {"Bising 45 dB", "Bising empat puluh lima desibel"},
      {"Tekanan air 0,8 MPa", "Tekanan air nol koma delapan megapascal"},
      {"Feritin 8 ng/mL", "Feritin delapan nanogram per mililiter"},
      {"Glukosa 6,8 mmol/L", "Glukosa enam koma delapan milimol per liter"},
      {"Emas batangan 1 oz", "Emas batangan satu ons"},
      {"harga 30 oz", "harga tiga puluh ons"},
  });
}

TEST(IdRatings, ElectricalRatings) {
  expect_normalized({
      {"Tegangan 230 V ~ 60 Hz", "Tegangan dua ratus tiga puluh volt enam puluh hertz"},
      {"Tegangan 220V~50Hz", "Tegangan dua ratus dua puluh volt lima puluh hertz"},
      {"Arus 16 A", "Arus enam belas ampere"},
      {"Daya 2200 W 10 A", "Daya dua ribu dua ratus watt sepuluh ampere"},
      // No current nearby: the letter; no voltage before it: "kira-kira".
      {"Kelas 3 A", "Kelas tiga A"},
      {"Jarak ~5 km", "Jarak kira-kira lima kilometer"},
  });
}

TEST(IdRatings, SignsOfComparisonAndHeight) {
  expect_normalized({
      {"Nilai ≥ 75", "Nilai lebih dari atau sama dengan tujuh puluh lima"},
      {"Masa kerja ≥1 bulan", "Masa kerja lebih dari atau sama dengan satu bulan"},
      {"Suhu ≤ 5 derajat", "Suhu kurang dari atau sama dengan lima derajat"},
      {"Kadar 3‰", "Kadar tiga permil"},
      {"Tinggi 2.500 m dpl", "Tinggi dua ribu lima ratus meter di atas permukaan laut"},
  });
}

}  // namespace
