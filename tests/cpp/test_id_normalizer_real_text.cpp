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

// A dotted time after the clock word or before a time zone reads as its
// colon form does; a range of two times is read with the range word.
TEST(IdRealText, ClockTimesWithADot) {
  expect_normalized({
      {"Rapat pukul 14.30 WIB", "Rapat pukul empat belas lewat tiga puluh menit WIB"},
      {"Rapat pukul 14:30 WIB", "Rapat pukul empat belas lewat tiga puluh menit WIB"},
      {"14.30 WIB", "pukul empat belas lewat tiga puluh menit WIB"},
      {"12.00 WITA", "pukul dua belas WITA"},
      {"jam 09.00 WIT", "jam sembilan WIT"},
      {"Jam 08.05", "Jam delapan lewat lima menit"},
      {"JAM 7.00", "JAM tujuh"},
      {"pukul 0.15", "pukul nol lewat lima belas menit"},
      {"pukul 24.00 WIB", "pukul dua puluh empat WIB"},
      // Ranges, dotted or with colons.
      {"08.00 - 10.00 WITA", "pukul delapan sampai pukul sepuluh WITA"},
      {"pukul 08.00-10.30", "pukul delapan sampai pukul sepuluh lewat tiga puluh menit"},
      {"jam 7.00 \u2013 9.00", "jam tujuh sampai jam sembilan"},
      {"08:00 - 10:00", "pukul delapan sampai pukul sepuluh"},
      // A two-digit hour is a clock time by its shape.
      {"14.30", "pukul empat belas lewat tiga puluh menit"},
      {"14.30 wib", "pukul empat belas lewat tiga puluh menit wib"},  // zones are written in capitals
      // Other dotted numbers are no clock times: thousands keep their
      // reading, the rest keep their dot.
      {"pukul 1.500", "pukul seribu lima ratus"},
      {"1.500 orang", "seribu lima ratus orang"},
      {"pukul 25.00", "pukul dua puluh lima titik nol nol"},
      {"pukul 7.75", "pukul tujuh titik tujuh puluh lima"},
      {"versi 10.15", "versi sepuluh titik lima belas"},
      {"10.15 detik", "sepuluh titik lima belas detik"},
      // Colon times as before.
      {"07:00", "pukul tujuh"},
      {"24:00", "dua puluh empat banding nol nol"},
  });
}

// A magnitude word after a rupiah amount is said before the currency word.
TEST(IdRealText, RupiahWithAMagnitudeWord) {
  expect_normalized({
      {"Rp 2,5 juta", "dua koma lima juta rupiah"},
      {"Rp1jt", "satu juta rupiah"},
      {"Rp 500 ribu", "lima ratus ribu rupiah"},
      {"Rp100rb", "seratus ribu rupiah"},
      {"rp 15 RB", "lima belas ribu rupiah"},
      {"Rp 1,2 M", "satu koma dua miliar rupiah"},
      {"Rp 3 T", "tiga triliun rupiah"},
      {"Rp. 10 Miliar", "sepuluh miliar rupiah"},
      {"Dana Rp 2 triliun.", "Dana dua triliun rupiah ."},
      {"Rp 1.500 jt", "seribu lima ratus juta rupiah"},
      // A rough sum: the magnitude with its suffix, and no currency word.
      {"Rp 5 jutaan", "lima jutaan"},
      {"Rp 20 ribuan", "dua puluh ribuan"},
      // Without a magnitude word, or with a word that only begins like one.
      {"Rp 5.000", "lima ribu rupiah"},
      {"Rp 5.000.", "lima ribu rupiah."},
      {"Rp 5 Mobil", "lima rupiah Mobil"},
      {"Rp 5 m", "lima rupiah m"},
      {"2,5 juta orang", "dua koma lima juta orang"},
  });
}

// Telephone numbers keep their zeros: digit by digit, a pause between groups.
TEST(IdRealText, PhoneNumbers) {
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

TEST(IdRealText, AdversarialInputsStayLinear) {
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(norm::normalize("pukul" + spaces + "x"), "pukul x");
  EXPECT_EQ(norm::normalize("1.00" + spaces + "-y"), "satu titik nol nol y");
  EXPECT_EQ(norm::normalize(tests::repeat("1.00 WIB ", 12'000)),
            tests::repeat("pukul satu WIB ", 11'999) + "pukul satu WIB");
  EXPECT_EQ(norm::normalize(tests::repeat("pukul ", 17'000)), tests::repeat("pukul ", 16'999) + "pukul");
  EXPECT_EQ(norm::normalize("Rp 1" + tests::repeat(".1", 50'000) + " x").substr(0, 18), "satu satu satu sat");
  EXPECT_EQ(norm::normalize("Rp 1,1" + spaces + "jutaan"), "satu koma satu jutaan");
  EXPECT_EQ(norm::normalize(tests::repeat("01-", 33'000)), tests::repeat("nol satu, ", 32'999) + "nol satu");
  EXPECT_EQ(norm::normalize("1" + tests::repeat(".01", 33'000)), "satu" + tests::repeat(" titik nol satu", 33'000));
  EXPECT_EQ(norm::normalize("0" + tests::repeat("0 ", 50'000)), "nol nol, " + tests::repeat("nol, ", 49'998) + "nol");
  EXPECT_EQ(norm::normalize(tests::repeat("Rp1jt ", 16'000)), tests::repeat("satu juta rupiah ", 15'999) + "satu juta rupiah");
}

}  // namespace
