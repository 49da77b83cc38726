// Numbers of vehicle listings, camera specs, electricity and water bills
// and bank messages through the whole Indonesian normalizer: engine sizes
// before a trim, apertures, tariff classes before their power, a day and
// month stamped before a clock time, and Roman numerals after the nouns of
// a group or a class; a date stamped with a two-digit year, a race time
// with its fraction, a decade or a century with "-an", a prepaid token's
// groups, a processor's model number, a spaced em dash before a price and
// the hectopascal; each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/ratios.hpp"
#include "lang/id/spec_numbers.hpp"
#include "lang/id/stages.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

void expect_normalized(const std::vector<tests::Case>& cases) {
  tests::expect_cases(lang::id::normalizer::normalize, cases);
}

template <void (*Stage)(std::string&)>
std::string run(std::string text) {
  Stage(text);
  return text;
}

TEST(IdSpecNumbers, EngineSizesOfAVehicle) {
  expect_normalized({
      {"Dijual Toyota Avanza 1.3 G MT 2018", "Dijual Toyota Avanza satu koma tiga G MT dua ribu delapan belas"},
      {"Daihatsu Gran Max Pick Up 1.5 tahun 2016", "Daihatsu Gran Max Pick Up satu koma lima tahun dua ribu enam belas"},
      {"Innova Reborn 2.4 V diesel", "Innova Reborn dua koma empat V diesel"},
      {"Honda Jazz 1.5 RS AT", "Honda Jazz satu koma lima RS AT"},
      {"Mobil 1.2 bensin irit", "Mobil satu koma dua bensin irit"},
      {"Honda HR-V 1.5L turbo", "Honda HR-V satu koma lima liter turbo"},
  });
  // Not in a sentence about a vehicle, or no trim, fuel or year after it,
  // or a magnitude after it.
  tests::expect_unchanged(run<lang::id::normalizer::stage_engine_sizes>,
                          {"Bluetooth 5.4 G", "Dijual Avanza 1.3 juta", "Dijual Avanza 1.3", "Harga mobil 1.5 M",
                           "Dijual Avanza 1.35 G", "Dijual Avanza 11.3 G",
                           "Dijual Avanza 1.5Lx"});
}

TEST(IdSpecNumbers, ApertureOfALens) {
  expect_normalized({
      {"Kamera 50 MP f/1.8 dengan OIS", "Kamera lima puluh MP f satu koma delapan dengan OIS"},
      {"lensa F/2.2 ultrawide", "lensa f dua koma dua ultrawide"},
      {"bukaan f/2 pada kamera depan", "bukaan f dua pada kamera depan"},
  });
  // A whole stop needs a camera word; a slash glued to a word is a path.
  tests::expect_unchanged(run<lang::id::normalizer::stage_apertures>, {"nilai f/2 saja", "pdf/1.8", "f/1.85"});
}

TEST(IdSpecNumbers, TariffClassBeforeItsPower) {
  expect_normalized({
      {"Tarif R1/900 VA", "Tarif R satu sembilan ratus VA"},
      {"golongan B2/5.500 VA", "golongan B dua lima ribu lima ratus VA"},
      {"daya R-1/TR 1.300 VA", "daya R satu TR seribu tiga ratus VA"},
  });
  tests::expect_unchanged(run<lang::id::normalizer::stage_tariff_classes>,
                          {"R1/900 watt", "golongan R-1 1.300 VA", "A1/2 VA"});
}

TEST(IdSpecNumbers, ADayAndMonthBeforeAClockTime) {
  expect_normalized({
      {"di INDOMARET 12/05 14:32 berhasil", "di INDOMARET dua belas Mei pukul empat belas lewat tiga puluh dua menit berhasil"},
      {"Jumat 8/3 19.00 WIB", "Jumat delapan Maret pukul sembilan belas WIB"},
  });
  // No valid day, month or time.
  expect_normalized({
      {"skor 32/05 14:32", "skor tiga puluh dua per lima pukul empat belas lewat tiga puluh dua menit"},
  });
}

TEST(IdSpecNumbers, RomanNumeralsAfterAGroupOrAClass) {
  expect_normalized({
      {"kelompok rumah tangga II", "kelompok rumah tangga dua"},
      {"pegawai golongan III", "pegawai golongan tiga"},
      {"kelompok IV", "kelompok empat"},
      {"kategori I", "kategori satu"},
  });
}

TEST(IdEverydayStamps, DateWithATwoDigitYear) {
  expect_normalized({
      // Before a clock time, after "pada", "tgl", "tanggal".
      {"Tarik tunai 08/06/25 10:17 WIB",
       "Tarik tunai delapan Juni dua ribu dua puluh lima pukul sepuluh lewat tujuh belas menit WIB"},
      {"Transfer pada 8/6/25 berhasil", "Transfer pada delapan Juni dua ribu dua puluh lima berhasil"},
      {"Jatuh tempo tanggal 31/12/24", "Jatuh tempo tanggal tiga puluh satu Desember dua ribu dua puluh empat"},
      {"Lahir tgl 12/05/85", "Lahir tanggal dua belas Mei seribu sembilan ratus delapan puluh lima"},
      // The full year as before.
      {"Transfer pada 08/06/2025 pukul 10.17",
       "Transfer pada delapan Juni dua ribu dua puluh lima pukul sepuluh lewat tujuh belas menit"},
  });
  // No cue and no clock time, no day and month, a fraction of a noun, or a
  // day and month alone after "pada", as often a fraction.
  tests::expect_unchanged(run<lang::id::normalizer::stage_undated_dates>,
                          {"Skor 8/6/25", "pada 31/13/25 itu", "pada 1/3 bagian", "pada 8/6/25/1", "tgl 8/6/251",
                           "pada 2/3 kasus"});
}

TEST(IdEverydayStamps, RaceTimeWithItsFraction) {
  expect_normalized({
      {"finis dengan catatan waktu 41:23,456",
       "finis dengan catatan waktu empat puluh satu menit dua puluh tiga koma empat lima enam detik"},
      {"Lap tercepat 1:32.105 di Mandalika",
       "Lap tercepat satu menit tiga puluh dua koma satu nol lima detik di Mandalika"},
      {"pebalap itu mencatat 1:05,30", "pebalap itu mencatat satu menit lima koma tiga nol detik"},
  });
  // Not in a sentence about a race, no fraction, or hours before it.
  tests::expect_unchanged(run<lang::id::normalizer::stage_race_times>,
                          {"Skor 41:23,456 di papan", "finis pukul 10:15", "finis 1:02:03,4", "lap 41:23,456,7"});
}

TEST(IdEverydayStamps, RoundNumberWithAn) {
  expect_normalized({
      {"sekitar tahun 800-an M", "sekitar tahun delapan ratusan Masehi"},
      {"musik tahun 1990-an", "musik tahun seribu sembilan ratus sembilan puluhan"},
      {"usia 20-an", "usia dua puluhan"},
      {"harga 1.000-an", "harga seribuan"},
  });
  // A number that does not end in zero, or a word that only starts with "an".
  tests::expect_unchanged(run<lang::id::normalizer::stage_rounded_counts>, {"jam 5-an", "ke 800-anak", "v2.800-an"});
}

TEST(IdEverydayStamps, PrepaidTokenDigitByDigit) {
  expect_normalized({
      {"Token listrik 20 digit Anda: 5172 0948 3316 2059 8841",
       "Token listrik dua puluh digit Anda, lima satu tujuh dua, nol sembilan empat delapan, tiga tiga satu enam, dua "
       "nol lima sembilan, delapan delapan empat satu"},
      {"Token: 1234 5678 9012 3456 7890",
       "Token, satu dua tiga empat, lima enam tujuh delapan, sembilan nol satu dua, tiga empat lima enam, tujuh delapan "
       "sembilan nol"},
      // An amount after the word stays an amount.
      {"Token 20 ribu sudah masuk", "Token dua puluh ribu sudah masuk"},
      {"Beli token Rp100.000 hari ini", "Beli token seratus ribu rupiah hari ini"},
  });
}

TEST(IdEverydayStamps, ProcessorModelNumber) {
  expect_normalized({
      {"Intel Core i7-13700H", "Intel Core i tujuh tiga belas tujuh ratus H"},
      {"prosesor i5-1240P", "prosesor i lima dua belas empat puluh P"},
      {"AMD Ryzen 7 7840HS", "AMD Ryzen tujuh tujuh puluh delapan empat puluh HS"},
      {"Core i9-14900K", "Core i sembilan empat belas sembilan ratus K"},
      {"Core i3-1205U", "Core i tiga dua belas nol lima U"},
      {"Core i5-1000G", "Core i lima sepuluh nol nol G"},
  });
  // A tier alone, a count of cores, or no tier before the number.
  tests::expect_unchanged(run<lang::id::normalizer::stage_processor_models>,
                          {"Ryzen 5 dengan 6 core", "Core 13700H", "i4-13700H", "Ryzen 7 784"});
}

TEST(IdEverydayStamps, SpacedEmDashBeforeAPrice) {
  expect_normalized({
      {"Fortuner VRZ AT 2022 — Rp545 jt", "Fortuner VRZ AT dua ribu dua puluh dua , lima ratus empat puluh lima juta rupiah"},
      {"Jazz RS 2019 — 215 juta nego", "Jazz RS dua ribu sembilan belas , dua ratus lima belas juta nego"},
      {"Kondisi mulus — siap pakai", "Kondisi mulus, siap pakai"},
  });
  // A number's reading keeps its padding before the comma, as everywhere.
  // Between two bare numbers it stays a range; a dash glued to a word
  // is no pause.
  tests::expect_unchanged(run<lang::id::normalizer::stage_dash_pauses>,
                          {"Periode 2020 — 2022", "turun—cukup", "harga 5 — 7", "tanpa tanda"});
}

TEST(IdEverydayStamps, HectopascalAfterANumber) {
  expect_normalized({
      {"tekanan minimum 990 hPa", "tekanan minimum sembilan ratus sembilan puluh hektopascal"},
      {"tekanan 1.010 hpa", "tekanan seribu sepuluh hektopascal"},
      {"tekanan 101 kPa", "tekanan seratus satu kilopascal"},
  });
}

// 100 KB of the worst texts for each new reader: each answers in one pass.
TEST(IdEverydayStamps, LongInputsStayLinear) {
  namespace norm = lang::id::normalizer;
  using tests::repeat;
  tests::expect_long_cases(run<norm::stage_race_times>,
                           {{"lap " + repeat("1:23,", 30000), "lap " + repeat("1:23,", 30000)}});
  tests::expect_long_cases(run<norm::stage_rounded_counts>, {{repeat("1-an", 30000), repeat("1-an", 30000)}});
  tests::expect_long_cases(run<norm::stage_processor_models>,
                           {{repeat("Ryzen 7 ", 20000), repeat("Ryzen 7 ", 20000)},
                            {repeat("i7-1", 30000), repeat("i7-1", 30000)}});
  tests::expect_long_cases(run<norm::stage_dash_pauses>,
                           {{repeat("1 \u2014 1", 20000), repeat("1 \u2014 1", 20000)}});
  tests::expect_long_cases(run<norm::stage_undated_dates>,
                           {{"tgl " + repeat("1/1/", 30000), "tgl " + repeat("1/1/", 30000)}});
}

}  // namespace
