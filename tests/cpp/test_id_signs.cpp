// Signs that Indonesian text reads as words: minus signs and prose dashes,
// a spaced dash before a price, a label's colon, signs of comparison,
// arrows and ratios, and "@" before an amount; each beside the nearby
// forms that keep their reading.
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

TEST(IdSigns, MinusSign) {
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

TEST(IdSigns, DashBetweenWordsIsAPause) {
  expect_normalized({
      {"Koneksi terbuka \u2014 bukan tertutup", "Koneksi terbuka, bukan tertutup"},
      {"Jakarta - Bandung - Surabaya", "Jakarta, Bandung, Surabaya"},
      // A digit beside the dash keeps the subtraction or the range.
      {"x - 5", "x minus lima"},
      {"5 - 3", "lima sampai tiga"},
      {"kupu-kupu", "kupu-kupu"},
  });
}

TEST(IdSigns, SpacedEmDashBeforeAPrice) {
  expect_normalized({
      {"Fortuner VRZ AT 2022 — Rp545 jt", "Fortuner VRZ AT dua ribu dua puluh dua, lima ratus empat puluh lima juta rupiah"},
      {"Jazz RS 2019 — 215 juta nego", "Jazz RS dua ribu sembilan belas, dua ratus lima belas juta nego"},
      {"Kondisi mulus — siap pakai", "Kondisi mulus, siap pakai"},
  });
  // A number's reading keeps its padding before the comma, as everywhere.
  // Between two bare numbers it stays a range; a dash glued to a word
  // is no pause.
  tests::expect_unchanged(run<lang::id::normalizer::stage_dash_pauses>,
                          {"Periode 2020 — 2022", "turun—cukup", "harga 5 — 7", "tanpa tanda"});
}

// A colon after a number with a blank after it closes a label: a pause.
TEST(IdSigns, LabelColonBeforeANumber) {
  expect_normalized({
      {"Tahap 2: 45 orang lolos.", "Tahap dua, empat puluh lima orang lolos."},
      {"Gelombang 3:  120 peserta", "Gelombang tiga, seratus dua puluh peserta"},
      {"Hotline Covid-19: 119", "Hotline Covid sembilan belas, satu satu sembilan"},
      {"Call center BPJS Kesehatan: 165", "Call center BPJS Kesehatan, satu enam lima"},
      {"Hotline: 119", "Hotline, satu satu sembilan"},
      // Ratios, scores and clock times keep their readings.
      {"Perbandingan 1:2", "Perbandingan satu banding dua"},
      {"skala 1:100", "skala satu banding seratus"},
      {"skala 1: 50", "skala satu banding lima puluh"},
      {"Rasio 3 : 2", "Rasio tiga banding dua"},
      {"Nilai 3:2", "Nilai tiga banding dua"},
      {"Persija menang 2: 1 atas Persib.", "Persija menang dua satu atas Persib."},
      {"Skor 3 : 2", "Skor tiga dua"},
      {"pukul 10:30", "pukul sepuluh lewat tiga puluh menit"},
      {"Catatan: 5 orang", "Catatan, lima orang"},
  });
}

TEST(IdSigns, SignsOfComparisonAndHeight) {
  expect_normalized({
      {"Nilai ≥ 75", "Nilai lebih dari atau sama dengan tujuh puluh lima"},
      {"Masa kerja ≥1 bulan", "Masa kerja lebih dari atau sama dengan satu bulan"},
      {"Suhu ≤ 5 derajat", "Suhu kurang dari atau sama dengan lima derajat"},
      {"Kadar 3‰", "Kadar tiga permil"},
      {"Tinggi 2.500 m dpl", "Tinggi dua ribu lima ratus meter di atas permukaan laut"},
  });
}

TEST(IdSigns, PacesRatiosArrowsAndRoughShares) {
  expect_normalized({
      {"pace 6:30/km", "pace enam tiga puluh per kilometer"},
      {"pace 5:05/km", "pace lima nol lima per kilometer"},
      {"konsumsi BBM 1:12", "konsumsi BBM satu banding dua belas"},
      {"perbandingan 1:3", "perbandingan satu banding tiga"},
      {"Cooldown 40s -> 36s", "Cooldown empat puluh detik menjadi tiga puluh enam detik"},
      {"harga 10% -> 15%", "harga sepuluh persen menjadi lima belas persen"},
      {"Jakarta -> Bandung", "Jakarta ke Bandung"},
      {"cuan 10%an", "cuan sepuluh persenan"},
  });
  // A clock time stays one; a ratio needs its word.
  expect_normalized({
      {"berangkat 6:30", "berangkat pukul enam lewat tiga puluh menit"},
  });
}

TEST(IdSigns, AtSignBeforeAnAmountIsEach) {
  expect_normalized({
      {"Isi 12 sachet @ 25 g.", "Isi dua belas sachet masing-masing dua puluh lima gram."},
      {"3 kotak @Rp5.000", "tiga kotak masing-masing lima ribu rupiah"},
      {"2 dus @ Rp 50.000", "dua dus masing-masing lima puluh ribu rupiah"},
  });
  // E-mail addresses and handles keep "at".
  expect_normalized({
      {"Email ke cs@tokobaru.co.id", "Email ke cs at tokobaru titik co titik id"},
      {"user@123mail.com", "user at seratus dua puluh tiga mail titik com"},
      {"follow @budi", "follow at budi"},
  });
}

}  // namespace
