// Indonesian ranges: a dash between amounts with separators, units or
// money, a range to a word, ranges of rooms and seats; a seat layout is no
// range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdRanges, RangesWithSeparatorsKeepThem) {
  expect_normalized({
      {"2,5-4,0 mg", "dua koma lima sampai empat koma nol miligram"},
      {"2,5 - 4,0 mg", "dua koma lima sampai empat koma nol miligram"},
      {"2,5\u20134 m", "dua koma lima sampai empat meter"},
      {"1.500-2.000 orang", "seribu lima ratus sampai dua ribu orang"},
      {"2,5-1,5 = 1", "dua koma lima minus satu koma lima sama dengan satu"},
      // Ranges of money and of measurements keep their range word.
      {"Rp250.000-Rp1.500.000", "dua ratus lima puluh ribu sampai satu juta lima ratus ribu rupiah"},
      {"Rp 10.000-15.000.", "sepuluh ribu sampai lima belas ribu rupiah."},
      {"Harga Rp 10-15 ribu", "Harga sepuluh sampai lima belas ribu rupiah"},
      {"Rp 1jt - 2jt", "satu juta sampai dua juta rupiah"},
      {"gaji 5jt-7jt", "gaji lima juta sampai tujuh juta"},
      {"diskon 10%\u201320%", "diskon sepuluh persen sampai dua puluh persen"},
      {"Suhu 30\u00B0C-35\u00B0C", "Suhu tiga puluh derajat Celsius sampai tiga puluh lima derajat Celsius"},
      {"2,5 mg\u20135 mg", "dua koma lima miligram sampai lima miligram"},
      {"1 bulan - 2 bulan", "satu bulan sampai dua bulan"},
      {"5 kg - 3 kg = 2 kg", "lima kilogram minus tiga kilogram sama dengan dua kilogram"},
      // Whole numbers as before.
      {"10-20", "sepuluh sampai dua puluh"},
      {"0,5", "nol koma lima"},
  });
}

TEST(IdRanges, ARangeToAWordKeepsItsRangeWord) {
  expect_normalized({
      {"Acara pukul 08.00-selesai", "Acara pukul delapan sampai selesai"},
      {"Buka jam 10 – habis", "Buka jam sepuluh sampai habis"},
  });
}

TEST(IdRanges, RangesOfRoomsAndSeats) {
  expect_normalized({
      {"ruang C.301–C.305", "ruang C tiga ratus satu sampai C tiga ratus lima"},
      {"kursi A12-A15", "kursi A dua belas sampai A lima belas"},
  });
  // Two letters that differ are two codes, not a range.
  EXPECT_EQ(norm::normalize("A12-B15").find("sampai"), std::string::npos);
}

TEST(IdRanges, ASeatLayoutIsNoRange) {
  expect_normalized({
      {"Kursi 2D, kelas Executive 2-2, estimasi 15 jam",
       "Kursi dua D, kelas Executive dua dua, estimasi lima belas jam"},
      {"Bus kelas Executive 2-2 dengan kursi lebar", "Bus kelas Executive dua dua dengan kursi lebar"},
      {"Konfigurasi kursi 2-1.", "Konfigurasi kursi dua satu."},
      // A range of seats or people stays a range; without seats, a range.
      {"Sisa 2-3 kursi lagi", "Sisa dua sampai tiga kursi lagi"},
      {"Kursi untuk 2-4 orang", "Kursi untuk dua sampai empat orang"},
      {"Halaman 2-3", "Halaman dua sampai tiga"},
      // Seat numbers, and numbers too far apart for a layout.
      {"Kursi nomor 1-2 khusus lansia", "Kursi nomor satu sampai dua khusus lansia"},
      {"Kursi baris 2-3 penuh", "Kursi baris dua sampai tiga penuh"},
      {"Kursi 1-3 kosong", "Kursi satu sampai tiga kosong"},
  });
}

}  // namespace
