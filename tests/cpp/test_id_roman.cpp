// Indonesian Roman numerals after a name, a word of rank, a period or a
// group: read as numbers; a letter or capitals that are no numeral stay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdRoman, RegnalNumeralsAfterANameAndInContext) {
  expect_normalized({
      {"Raja Charles III", "Raja Charles tiga"},
      {"Paus Benediktus XVI.", "Paus Benediktus enam belas."},
      {"Sri Sultan Hamengkubuwono IX", "Sri Sultan Hamengkubuwono sembilan"},
      {"Perang Dunia II", "Perang Dunia dua"},
      {"Bab V", "Bab lima"},  // a word of rank: its numeral is read, one letter too
      // A single letter elsewhere and other capitals stay.
      {"Tim X", "Tim X"},
      {"Kartu XL", "Kartu XL"},
      {"Gg. III No. 12", "gang tiga nomor dua belas"},
  });
}

TEST(IdRoman, NumeralsAfterAWordOfRank) {
  expect_normalized({
      {"pegawai golongan IIIa", "pegawai golongan tiga a"},
      {"pejabat eselon II", "pejabat eselon dua"},
      {"tingkat I", "tingkat satu"},
      {"siswa kelas X", "siswa kelas sepuluh"},
      {"Bab I–III proposal", "Bab satu sampai tiga proposal"},
      {"jilid V", "jilid lima"},
      {"kelas XI IPS", "kelas sebelas IPS"},
      {"Lampiran I Peraturan", "Lampiran satu Peraturan"},
      {"lampiran II", "lampiran dua"},
      {"Buku I dan Buku II", "Buku satu dan Buku dua"},
      {"skor babak I", "skor babak satu"},
      {"wisuda periode I", "wisuda periode satu"},
      {"Bagian IV", "Bagian empat"},
  });
  tests::expect_unchanged(norm::normalize, {"kelas A", "kelas VIP", "Lampiran A", "buku IPA", "Bagian Informasi"});
}

TEST(IdRoman, NumeralsAfterPeriodAndStageNouns) {
  expect_normalized({
      {"Pertumbuhan ekonomi kuartal II 2024", "Pertumbuhan ekonomi kuartal dua dua ribu dua puluh empat"},
      {"IHSG sesi I ditutup menguat", "IHSG sesi satu ditutup menguat"},
      {"pada triwulan III.", "pada triwulan tiga."},
      {"Laporan semester I 2024", "Laporan semester satu dua ribu dua puluh empat"},
      {"Pembangunan tahap II dimulai", "Pembangunan tahap dua dimulai"},
      {"Kuartal IV", "Kuartal empat"},
      {"caturwulan II", "caturwulan dua"},
      {"pendaftaran gelombang XII", "pendaftaran gelombang dua belas"},
      {"pembayaran termin IV", "pembayaran termin empat"},
  });
  // Words in lower case, numerals in no standard form and a letter that
  // is no numeral stay.
  expect_normalized({
      {"tahap di mana", "tahap di mana"},
      {"sesi mc dimulai", "sesi mc dimulai"},
      {"tahap IIII", "tahap IIII"},
      {"tahap C", "tahap C"},
      {"semester MIX", "semester MIX"},
  });
}

TEST(IdRoman, NumeralsAfterAGroupOrAClass) {
  expect_normalized({
      {"kelompok rumah tangga II", "kelompok rumah tangga dua"},
      {"pegawai golongan III", "pegawai golongan tiga"},
      {"kelompok IV", "kelompok empat"},
      {"kategori I", "kategori satu"},
  });
}

TEST(IdRoman, ACountOfTabletsAfterItsNumberSign) {
  expect_normalized({{"Cefadroxil No. XV", "Cefadroxil nomor lima belas"}});
}

}  // namespace
