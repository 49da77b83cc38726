// Codes whose parts an Indonesian slash joins: a letter's or a decree's
// number, said part by part with its slashes, and a civil servant's grade,
// a rank and its letter; beside the slashes that keep their other readings.
#include <gtest/gtest.h>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

TEST(IdSlashCodes, ALettersNumberIsSaidWithItsSlashes) {
  tests::expect_cases(norm::normalize, {
      {"Nomor surat: 127/UND/III/2026",
       "Nomor surat, seratus dua puluh tujuh garis miring UND garis miring tiga garis miring dua ribu dua puluh enam"},
      {"Sesuai SK 12/KPTS/2025 kemarin",
       "Sesuai SK dua belas garis miring KPTS garis miring dua ribu dua puluh lima kemarin"},
      {"nomor 800/123/BKD/2025", "nomor delapan ratus garis miring seratus dua puluh tiga garis miring BKD garis miring "
                                 "dua ribu dua puluh lima"},
      // A code with a dash, a Roman month and a number with leading zeros.
      {"Surat 001/SDN-3/VII/2025", "Surat nol nol satu garis miring SDN tiga garis miring tujuh garis miring dua ribu "
                                   "dua puluh lima"},
      {"Perihal 05/KEP/2024", "Perihal nol lima garis miring KEP garis miring dua ribu dua puluh empat"},
  });
}

TEST(IdSlashCodes, AGradeIsItsRankAndItsLetter) {
  tests::expect_cases(norm::normalize, {
      {"Ia diangkat menjadi PNS golongan III/a.", "Ia diangkat menjadi pe en es golongan tiga a."},
      {"golongan IV/b", "golongan empat be"},
      {"Pangkat Penata, III/c", "Pangkat Penata, tiga ce"},
      {"dari II/d ke III/a", "dari dua de ke tiga a"},
  });
}

TEST(IdSlashCodes, OtherSlashesKeepTheirReadings) {
  tests::expect_cases(norm::normalize, {
      {"Tanggal 12/3/2024", "Tanggal dua belas Maret dua ribu dua puluh empat"},
      {"Rp25.000/orang/malam", "dua puluh lima ribu rupiah per orang per malam"},
      {"Ukuran S/M/L", "Ukuran S atau M atau L"},
      {"UU No. 11/2020", "undang-undang nomor sebelas tahun dua ribu dua puluh"},
      {"tgl 5/Agu/2025", "tanggal lima Agustus dua ribu dua puluh lima"},  // a month cut short
      {"Kelas XII/IPA", "Kelas dua belas atau IPA"},  // a grade is a rank of I to IV
      {"pilih A/B", "pilih A atau B"},
  });
}

}  // namespace
