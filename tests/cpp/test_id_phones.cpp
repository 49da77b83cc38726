// Indonesian telephone numbers, read digit by digit with a pause between
// groups, and the numbers a call centre, a hotline or a code word
// announces; counts, ranges and dates keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

// Telephone numbers keep their zeros: digit by digit, a pause between groups.
TEST(IdPhones, PhoneNumbers) {
  expect_normalized({
      {"0812-3456-7890", "nol delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol"},
      {"Hubungi 0812 3456 7890 sekarang.",
       "Hubungi nol delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol sekarang."},
      {"+62 812-3456-7890", "plus enam dua, delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol"},
      {"+6281234567890", "plus enam dua delapan satu dua tiga empat lima enam tujuh delapan sembilan nol"},
      {"021.555.1234", "nol dua satu, lima lima lima, satu dua tiga empat"},
      {"Telp. (021) 5551234", "telepon nol dua satu, lima lima lima satu dua tiga empat"},
      {"kode 007", "kode nol nol tujuh"},
      // Two numbers parted by a slash are two numbers.
      {"Hubungi 0812-1111-2222/0813-3333-4444",
       "Hubungi nol delapan satu dua, satu satu satu satu, dua dua dua dua garis miring nol delapan satu tiga, tiga "
       "tiga tiga tiga, empat empat empat empat"},
      // Dates, clock times, decimals and the parts of other numbers keep
      // their own readings.
      {"01-08-2024", "satu Agustus dua ribu dua puluh empat"},
      {"pukul 08.00", "pukul delapan"},
      {"0,5", "nol koma lima"},
      {"0,05", "nol koma nol lima"},
      {"00,5", "nol koma lima"},
      {"1.050.000", "satu juta lima puluh ribu"},
      {"2024-05", "dua ribu dua puluh empat sampai lima"},
      {"32/01/2024", "tiga puluh dua per satu garis miring dua ribu dua puluh empat"},
      {"08/15", "delapan per lima belas"},
  });
}

TEST(IdPhones, AnnouncedTelephoneNumbers) {
  expect_normalized({
      {"call center 1500-123", "call center satu lima nol nol, satu dua tiga"},
      {"hubungi 1500-456", "hubungi satu lima nol nol, empat lima enam"},
      {"(021) 555-7788", "nol dua satu, lima lima lima, tujuh tujuh delapan delapan"},
      {"Hotline darurat 119 siap 24 jam",
       "Hotline darurat satu satu sembilan siap dua puluh empat jam"},
      {"Call center PLN 123", "Call center pe el en satu dua tiga"},
      {"Hubungi kami di (0361) 751-234", "Hubungi kami di nol tiga enam satu, tujuh lima satu, dua tiga empat"},
      {"Telepon: 112.", "Telepon, satu satu dua."},
      {"Hubungi CS kami di 1500-888", "Hubungi CS kami di satu lima nol nol, delapan delapan delapan"},
      {"call centre 14000", "call centre satu empat nol nol nol"},
      // Codes are read like telephone numbers; a plate-like code is spelled.
      {"kode OTP 123456", "kode OTP satu dua tiga empat lima enam"},
      {"kode verifikasi 4821", "kode verifikasi empat delapan dua satu"},
      {"kode AB 123", "kode a be satu dua tiga"},
      // Not a telephone number: a short count, a range, a clock time.
      {"telepon 2 kali", "telepon dua kali"},
      {"hubungi 3 orang", "hubungi tiga orang"},
      {"1500-123", "seribu lima ratus sampai seratus dua puluh tiga"},
      {"hubungi jam 08.00", "hubungi jam delapan"},
      {"hubungi kami tanggal 12/05/2024", "hubungi kami tanggal dua belas Mei dua ribu dua puluh empat"},
  });
}

}  // namespace
