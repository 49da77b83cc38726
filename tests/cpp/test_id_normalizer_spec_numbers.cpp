// Numbers of vehicle listings, camera specs, electricity and water bills
// and bank messages through the whole Indonesian normalizer: engine sizes
// before a trim, apertures, tariff classes before their power, a day and
// month stamped before a clock time, and Roman numerals after the nouns of
// a group or a class; each beside the nearby forms that keep their
// readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/spec_numbers.hpp"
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

}  // namespace
