// Indonesian dates without a lead word, ranges to a word and Roman
// numerals after a word of rank, through the whole normalizer, each beside
// the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

// Each tests::Case pairs an input with the exact string norm::normalize must return for it, so a
// row fails on any change of spacing or punctuation too.
void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

// The slash pairs are read as day then month only after a deadline or validity word; the ISO form
// is read as day, month, then the year in full.
TEST(IdUndatedDates, DayAndMonthAfterADeadlineOrValidityWord) {
  expect_normalized({
      {"batas akhir 20/7", "batas akhir dua puluh Juli"},
      {"Pendaftaran paling lambat 5/8.", "Pendaftaran paling lambat lima Agustus ."},
      {"Bayar sebelum 15/3 ya", "Bayar sebelum lima belas Maret ya"},
      {"Promo berlaku hingga 31/12", "Promo berlaku hingga tiga puluh satu Desember"},
      {"Jatuh tempo 25/11", "Jatuh tempo dua puluh lima November"},
      {"diskon sampai 1/10", "diskon sampai satu Oktober"},
      {"Tanggal 2025-02-14 dibuka", "Tanggal empat belas Februari dua ribu dua puluh lima dibuka"},
  });
}

TEST(IdUndatedDates, DayAndMonthBeforeAClockWord) {
  // Only the date words are checked, so the clock reading after them may take any form.
  for (const auto& [text, date] : std::vector<std::pair<std::string, std::string>>{
           {"Kebaktian 31/12 pkl. 19.00", "tiga puluh satu Desember"},
           {"Tagihan dibayar pada 18/07 pukul 14.22", "delapan belas Juli"},
       }) {
    // A miss prints the input and the whole output; normalize runs a second time just for that
    // message.
    EXPECT_NE(norm::normalize(text).find(date), std::string::npos) << text << " -> " << norm::normalize(text);
  }
}

// Doubled sale days are read as two plain numbers, with no month name.
TEST(IdUndatedDates, SaleDays) {
  expect_normalized({
      {"Promo 9.9", "Promo sembilan sembilan"},
      {"Belanja di 10.10 dan 11.11!", "Belanja di sepuluh sepuluh dan sebelas sebelas !"},
      {"Harbolnas 12.12", "Harbolnas dua belas dua belas"},
  });
}

// Each case is checked by what must be absent from its output, not by a full expected string.
TEST(IdUndatedDates, NearbyFormsStay) {
  // A fraction after a cue word, a decimal with a sign, a clock time, a
  // pair without a cue word and a law number are no dates.
  for (const std::string text : {"Diskon hingga 1/2 harga", "naik 10.10%", "pukul 12.12", "rasio 20/7",
                                  "UU 11/2020", "jam 11.11", "berat 9.9 kg"}) {
    const std::string out = norm::normalize(text);
    // For example, "rasio 20/7" must not gain "Juli" and "UU 11/2020" must not gain "November".
    for (const char* month : {"Januari", "Februari", "Juli", "Oktober", "November", "Desember", "September"})
      EXPECT_EQ(out.find(month), std::string::npos) << text << " -> " << out;
    // "jam 11.11" and "berat 9.9 kg" must not take the doubled sale-day reading.
    EXPECT_EQ(out.find("sebelas sebelas"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("sembilan sembilan"), std::string::npos) << text << " -> " << out;
  }
}

TEST(IdRangeToAWord, KeepsItsRangeWord) {
  // The dash or en dash before the word becomes "sampai", and the word itself is kept.
  expect_normalized({
      {"Acara pukul 08.00-selesai", "Acara pukul delapan sampai selesai"},
      {"Buka jam 10 – habis", "Buka jam sepuluh sampai habis"},
  });
}

TEST(IdRomanRanks, NumeralsAfterAWordOfRank) {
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
  // A letter that is no numeral, or a word that only begins with numeral letters such as "VIP" or
  // "Informasi", stays as written after a word of rank.
  tests::expect_unchanged(norm::normalize, {"kelas A", "kelas VIP", "Lampiran A", "buku IPA", "Bagian Informasi"});
}

}  // namespace
