// The Indonesian slash by what stands on each side, in the forms of manuals,
// price lists, school notices and tickets: two ratings of a device, a rate
// per a code or a foreign currency, an academic or fiscal year of two
// years; and the seat layout of a bus, which is no range. Each with the
// nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdSlashReadings, TwoRatingsOfDifferentUnitsAreSaidOneAfterTheOther) {
  expect_normalized({
      {"Gunakan tegangan 220V/50Hz saja", "Gunakan tegangan dua ratus dua puluh volt , lima puluh hertz saja"},
      {"Listrik 110 V/60 Hz", "Listrik seratus sepuluh volt , enam puluh hertz"},
      {"Daya 350 W/220 V", "Daya tiga ratus lima puluh watt , dua ratus dua puluh volt"},
      // A rate per a unit keeps its "per".
      {"Rp15.000/kg", "lima belas ribu rupiah per kilogram"},
      {"Kecepatan 100 km/jam", "Kecepatan seratus kilometer per jam"},
  });
}

TEST(IdSlashReadings, TheHourOfARateEndingASentence) {
  expect_normalized({
      {"Kapasitas 9.000 BTU/h.", "Kapasitas sembilan ribu BTU per jam ."},
      {"Kapasitas 12.000 BTU/h, hemat", "Kapasitas dua belas ribu BTU per jam , hemat"},
      {"Kapasitas 9.000 BTU/h", "Kapasitas sembilan ribu BTU per jam"},
  });
}

TEST(IdSlashReadings, ARatePerACodeOrAForeignCurrency) {
  expect_normalized({
      {"SMS ke operator lain Rp200/SMS.", "SMS ke operator lain dua ratus rupiah per SMS ."},
      {"Rupiah melemah ke Rp16.420/US$.", "Rupiah melemah ke enam belas ribu empat ratus dua puluh rupiah per dolar AS ."},
      {"Kurs Rp 16.400 / US$ hari ini", "Kurs enam belas ribu empat ratus rupiah per dolar AS hari ini"},
      {"Kurs Rp16.000/$", "Kurs enam belas ribu rupiah per dolar"},
      // A dollar amount stays an amount; an address keeps its fields.
      {"Harga US$140", "Harga seratus empat puluh dolar AS"},
      {"RT 001/RW 004", "er te nol nol satu er we nol nol empat"},
  });
}

TEST(IdSlashReadings, TwoYearsThatFollowEachOtherAreOneYearOfSchoolOrAccounts) {
  expect_normalized({
      {"Semester ganjil TA 2025/2026", "Semester ganjil tahun ajaran dua ribu dua puluh lima dua ribu dua puluh enam"},
      {"Tahun anggaran 2023/2024", "Tahun anggaran dua ribu dua puluh tiga dua ribu dua puluh empat"},
      {"Liga musim 2024/25", "Liga musim dua ribu dua puluh empat dua puluh lima"},
      {"Tahun 1999/2000", "Tahun seribu sembilan ratus sembilan puluh sembilan dua ribu"},
      // A law's number and year, and a date, keep their readings.
      {"UU No. 6/2023", "undang-undang nomor enam tahun dua ribu dua puluh tiga"},
      {"Lahir 17/08/1945", "Lahir tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
  });
  // Two years apart are no such year.
  EXPECT_EQ(norm::normalize("Data 2024/2026").find("empat dua ribu dua puluh enam"), std::string::npos);
}

TEST(IdSlashReadings, ASeatLayoutIsNoRange) {
  expect_normalized({
      {"Kursi 2D, kelas Executive 2-2, estimasi 15 jam",
       "Kursi dua D, kelas Executive dua dua , estimasi lima belas jam"},
      {"Bus kelas Executive 2-2 dengan kursi lebar", "Bus kelas Executive dua dua dengan kursi lebar"},
      {"Konfigurasi kursi 2-1.", "Konfigurasi kursi dua satu ."},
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
