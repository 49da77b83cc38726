// Short forms of listings, bank messages, history books and economic news
// through the whole Indonesian normalizer: the year word "th.", the era
// "M", "Rek.", "KA" before a train's name, "Pol." after a rank, the
// comparisons of statistics ("yoy"), months cut short in a dashed date, an
// English "no" before what a listing refuses, and the label "Tarif/Daya";
// each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

void expect_normalized(const std::vector<tests::Case>& cases) {
  tests::expect_cases(lang::id::normalizer::normalize, cases);
}

TEST(IdShortForms, TheYearOfAVehicle) {
  expect_normalized({
      {"Yamaha NMAX 155 ABS th. 2021 warna hitam",
       "Yamaha NMAX seratus lima puluh lima ABS tahun dua ribu dua puluh satu warna hitam"},
      {"Honda Jazz th 2015 mulus", "Honda Jazz tahun dua ribu lima belas mulus"},
      // An age keeps its year word after the number; "th" before a number
      // that is no year stays.
      {"Pasien 54 th", "Pasien lima puluh empat tahun"},
      {"Kode th 55", "Kode th lima puluh lima"},
  });
}

TEST(IdShortForms, TheEraAfterAYearOrACentury) {
  expect_normalized({
      {"Prasasti berangka tahun 605 Saka atau 683 M.",
       "Prasasti berangka tahun enam ratus lima Saka atau enam ratus delapan puluh tiga Masehi."},
      {"Candi dibangun pada abad ke-8 M.", "Candi dibangun pada abad kedelapan Masehi."},
      {"Pada abad 14 M Islam masuk ke Nusantara.", "Pada abad empat belas Masehi Islam masuk ke Nusantara."},
      {"Kerajaan Kutai berdiri sekitar 400 M.", "Kerajaan Kutai berdiri sekitar empat ratus Masehi."},
      {"Prasasti Canggal (732 M) ditemukan", "Prasasti Canggal tujuh ratus tiga puluh dua Masehi ditemukan"},
      {"Kerajaan Majapahit runtuh sekitar 1527 M", "Kerajaan Majapahit runtuh sekitar seribu lima ratus dua puluh tujuh Masehi"},
      {"abad VIII M", "abad delapan Masehi"},
      // Without a time of history "M" is the metre; with money, "miliar".
      {"Jaraknya 683 M dari sini", "Jaraknya enam ratus delapan puluh tiga meter dari sini"},
      {"Tinggi candi tahun ini 35 M", "Tinggi candi tahun ini tiga puluh lima meter"},
      {"Anggaran tahun 2024 sebesar 500 M", "Anggaran tahun dua ribu dua puluh empat sebesar lima ratus miliar"},
  });
}

TEST(IdShortForms, AccountsTrainsAndComparisons) {
  expect_normalized({
      {"Rek. BCA a/n Budi", "Rekening BCA atas nama Budi"},
      {"ke rek. BCA", "ke rekening BCA"},
      {"Tabrakan antara KA Brantas dan truk terjadi di perlintasan.",
       "Tabrakan antara kereta api Brantas dan truk terjadi di perlintasan."},
      {"Masinis KA Argo Bromo selamat.", "Masinis kereta api Argo Bromo selamat."},
      {"Kombes Pol. Hendra Wiratama", "Komisaris Besar Polisi Hendra Wiratama"},
      {"Brigjen Pol. Ahmad", "Brigadir Jenderal Polisi Ahmad"},
      {"Ekonomi tumbuh 5,12% (yoy).", "Ekonomi tumbuh lima koma satu dua persen year on year ."},
      {"Inflasi 2,5% yoy, lebih rendah", "Inflasi dua koma lima persen year on year, lebih rendah"},
  });
}

TEST(IdShortForms, MonthsCutShortInADashedDate) {
  expect_normalized({
      {"jatuh tempo 25-Jun-2025.", "jatuh tempo dua puluh lima Juni dua ribu dua puluh lima ."},
      {"Tgl cetak 03-AUG-2024", "tanggal cetak tiga Agustus dua ribu dua puluh empat"},
      {"berlaku s.d. 1-Okt-25", "berlaku sampai dengan satu Oktober dua puluh lima"},
      {"lahir 17-Agu-1945", "lahir tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"tgl 5/Agu/2025", "tanggal lima Agustus dua ribu dua puluh lima"},
  });
  // Not a month, or no day and year around it.
  tests::expect_unchanged(
      [](std::string text) {
        lang::id::normalizer::stage_dashed_month_dates(text);
        return text;
      },
      {"kode 12-ABC-2025", "Jun-2025", "25-Jun", "125-Jun-2025", "25-Jun-20250", "x25-Jun-2025",
       "25-Jun/2025"});
}

TEST(IdShortForms, AnEnglishNoAndAFieldLabel) {
  expect_normalized({
      {"Hubungi via WA only, no PHP.", "Hubungi via WA only, no PHP."},
      {"Harga pas, no nego!", "Harga pas, no nego!"},
      // "no" before a number, or with its full stop, is "nomor".
      {"no hp 0812", "nomor hp nol delapan satu dua"},
      {"No. 56", "nomor lima puluh enam"},
      {"Tarif/Daya: R1/900 VA.", "Tarif daya, R satu sembilan ratus VA."},
  });
}

}  // namespace
