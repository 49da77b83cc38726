// Indonesian scores: two numbers joined by a dash or a colon are a score in
// a sentence about a match, "vs" between two names is "versus", and two
// names joined by a slash are a pair; elsewhere a range, a ratio or a
// choice keeps its reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdScores, ScoresInASentenceAboutAMatch) {
  expect_normalized({
      {"Persija menang 3-1 atas Persib", "Persija menang tiga satu atas Persib"},
      {"Persija menang 3 - 1 atas Persib.", "Persija menang tiga satu atas Persib."},
      {"Skor akhir 3\u20132 untuk Arema.", "Skor akhir tiga dua untuk Arema."},
      {"Laga berakhir imbang 0-0", "Laga berakhir imbang nol nol"},
      {"Timnas kalah 1-4 dari Jepang", "Timnas kalah satu empat dari Jepang"},
      {"Jonatan menang 21-18, 21-16.", "Jonatan menang dua puluh satu delapan belas, dua puluh satu enam belas."},
      {"(Persebaya unggul 2-1)", "Persebaya unggul dua satu"},
      {"Persib vs Persija: 2-2", "Persib versus Persija, dua dua"},
      {"3-1 untuk tuan rumah, yang menang.", "tiga satu untuk tuan rumah, yang menang."},
      // Match words with their affixes and of the same class; a colon.
      {"skornya 3 \u2013 2", "skornya tiga dua"},
      {"kemenangan 3-0", "kemenangan tiga nol"},
      {"Liga Inggris: Arsenal 3-1 Chelsea", "Liga Inggris, Arsenal tiga satu Chelsea"},
      {"Hasil akhir 1 - 1.", "Hasil akhir satu satu."},
      {"Persija menang 2:1 atas Persib.", "Persija menang dua satu atas Persib."},
      {"Skor sementara 0 : 0", "Skor sementara nol nol"},
      // A counter before the numbers makes a range.
      {"Babak kedua menit 46-90.", "Babak kedua menit empat puluh enam sampai sembilan puluh."},
      {"Laga dimulai pukul 15:30, Persija menang 2-1.",
       "Laga dimulai pukul lima belas lewat tiga puluh menit, Persija menang dua satu."},
      // A range in the same sentence, before a counter or a month.
      {"Persib menang 4-1, usia pemainnya 24-28 tahun.",
       "Persib menang empat satu, usia pemainnya dua puluh empat sampai dua puluh delapan tahun."},
      {"Laga digelar 10-12 Mei.", "Laga digelar sepuluh sampai dua belas Mei."},
      {"Babak pertama 2-3 km dari stadion", "Babak pertama dua sampai tiga kilometer dari stadion"},
      // Without a match word, or a word that only contains one, a range.
      {"Harga naik 3-5 persen", "Harga naik tiga sampai lima persen"},
      {"Nilai 3-1", "Nilai tiga sampai satu"},
      {"Gologan 3-1", "Gologan tiga sampai satu"},
      // Another sentence.
      {"Persija menang. Nilai 3-1.", "Persija menang. Nilai tiga sampai satu."},
  });
}

// "vs" between two words is "versus"; it still marks a match.
TEST(IdScores, VersusBetweenTwoNames) {
  expect_normalized({
      {"Real Madrid vs Barcelona 4-1", "Real Madrid versus Barcelona empat satu"},
      {"Persib vs. Persija", "Persib versus Persija"},
      {"Persib vs. Persija berakhir 0-0", "Persib versus Persija berakhir nol nol"},
      {"PERSIB VS PERSIJA", "PERSIB versus PERSIJA"},
      {"harga vs kualitas", "harga versus kualitas"},
      {"vs", "vs"},
      {"Lawan: vs", "Lawan, vs"},
  });
}

TEST(IdScores, TwoNamesOfAPairInAMatchSentence) {
  expect_normalized({
      {"Ganda putra Fajar/Rian lolos ke perempat final.", "Ganda putra Fajar dan Rian lolos ke perempat final."},
      {"Rinov/Pitha menang 21-18 atas lawannya", "Rinov dan Pitha menang dua puluh satu delapan belas atas lawannya"},
      {"Duet Apriyani / Fadia juara", "Duet Apriyani dan Fadia juara"},
  });
  // Names with no match in their sentence, words in small letters and
  // acronyms stay a choice.
  expect_normalized({
      {"Pilih Jakarta/Bandung untuk tujuan.", "Pilih Jakarta atau Bandung untuk tujuan."},
      {"Persib menang. Pilih Senin/Selasa.", "Persib menang. Pilih Senin atau Selasa."},
      {"Skor siswa/siswi naik", "Skor siswa atau siswi naik"},
      {"Laga SMP/SMK nanti", "Laga es em pe atau SMK nanti"},
  });
}

TEST(IdScores, TheFormatOfAMatchBestOfANumber) {
  expect_normalized({
      {"format Bo5", "format best of five"},
      {"seri BO3", "seri best of three"},
  });
}

}  // namespace
