// Indonesian dates beyond a full dated lead word: a day and a month after a
// word of dates or before a clock time, a month and a year with a slash,
// months cut short with a full stop or in a dashed date, two-digit years
// and sale days; each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;
using tests::run;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdDates, DayAndMonthAfterADeadlineOrValidityWord) {
  expect_normalized({
      {"batas akhir 20/7", "batas akhir dua puluh Juli"},
      {"Pendaftaran paling lambat 5/8.", "Pendaftaran paling lambat lima Agustus."},
      {"Bayar sebelum 15/3 ya", "Bayar sebelum lima belas Maret ya"},
      {"Promo berlaku hingga 31/12", "Promo berlaku hingga tiga puluh satu Desember"},
      {"Jatuh tempo 25/11", "Jatuh tempo dua puluh lima November"},
      {"diskon sampai 1/10", "diskon sampai satu Oktober"},
      {"Tanggal 2025-02-14 dibuka", "Tanggal empat belas Februari dua ribu dua puluh lima dibuka"},
  });
}

TEST(IdDates, DayAndMonthBeforeAClockWord) {
  for (const auto& [text, date] : std::vector<std::pair<std::string, std::string>>{
           {"Kebaktian 31/12 pkl. 19.00", "tiga puluh satu Desember"},
           {"Tagihan dibayar pada 18/07 pukul 14.22", "delapan belas Juli"},
       }) {
    EXPECT_NE(norm::normalize(text).find(date), std::string::npos) << text << " -> " << norm::normalize(text);
  }
}

TEST(IdDates, SaleDays) {
  expect_normalized({
      {"Promo 9.9", "Promo sembilan sembilan"},
      {"Belanja di 10.10 dan 11.11!", "Belanja di sepuluh sepuluh dan sebelas sebelas!"},
      {"Harbolnas 12.12", "Harbolnas dua belas dua belas"},
  });
}

TEST(IdDates, UndatedNearbyFormsStay) {
  // A fraction after a cue word, a decimal with a sign, a clock time, a
  // pair without a cue word and a law number are no dates.
  for (const std::string text : {"Diskon hingga 1/2 harga", "naik 10.10%", "pukul 12.12", "rasio 20/7",
                                  "UU 11/2020", "jam 11.11", "berat 9.9 kg"}) {
    const std::string out = norm::normalize(text);
    for (const char* month : {"Januari", "Februari", "Juli", "Oktober", "November", "Desember", "September"})
      EXPECT_EQ(out.find(month), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("sebelas sebelas"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("sembilan sembilan"), std::string::npos) << text << " -> " << out;
  }
}

TEST(IdDates, DayAndMonthAfterAWordOfDates) {
  expect_normalized({
      {"Kontrol ulang tgl 20/7 di poli.", "Kontrol ulang tanggal dua puluh Juli di poli."},
      {"Promo berlaku hingga 31/12.", "Promo berlaku hingga tiga puluh satu Desember."},
      {"Rapat tanggal 5/3 pagi", "Rapat tanggal lima Maret pagi"},
      {"Diskon s.d. 15/8 saja", "Diskon sampai dengan lima belas Agustus saja"},
      {"buka sejak 1/6, mulai 2 / 9", "buka sejak satu Juni, mulai dua September"},
      {"deadline 30/9 ya", "deadline tiga puluh September ya"},
      {"tgl. 12/10 libur", "tanggal dua belas Oktober libur"},
      {"Hari ini 17/8 upacara", "Hari ini tujuh belas Agustus upacara"},
      {"Harga baru per 1/4 nanti", "Harga baru per satu April nanti"},
  });
  // A fraction before a counter, a unit or "harga", no date word, a day or
  // month out of range, and a month with its year keep their readings.
  expect_normalized({
      {"Harga per 1/2 kg", "Harga per satu per dua kilogram"},
      {"Diskon hingga 1/2 harga", "Diskon hingga satu per dua harga"},
      {"Tambahkan 1/2 sdt garam", "Tambahkan satu per dua sendok teh garam"},
      {"nilai 20/7 saja", "nilai dua puluh per tujuh saja"},
      {"tanggal 32/7", "tanggal tiga puluh dua per tujuh"},
      {"tanggal 20/13", "tanggal dua puluh per tiga belas"},
      {"Kartu berlaku s.d. 03/2027", "Kartu berlaku sampai dengan Maret dua ribu dua puluh tujuh"},
      {"tanggal 17/08/1945", "tanggal tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
  });
}

TEST(IdDates, ADayAndMonthBeforeAClockTime) {
  expect_normalized({
      {"di INDOMARET 12/05 14:32 berhasil", "di INDOMARET dua belas Mei pukul empat belas lewat tiga puluh dua menit berhasil"},
      {"Jumat 8/3 19.00 WIB", "Jumat delapan Maret pukul sembilan belas WIB"},
  });
  // No valid day, month or time.
  expect_normalized({
      {"skor 32/05 14:32", "skor tiga puluh dua per lima pukul empat belas lewat tiga puluh dua menit"},
  });
}

TEST(IdDates, DateWithATwoDigitYear) {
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

TEST(IdDates, MonthAndYearWithASlash) {
  expect_normalized({
      {"Baik digunakan sebelum 12/2025.", "Baik digunakan sebelum Desember dua ribu dua puluh lima."},
      {"Exp. 08/2026", "kedaluwarsa Agustus dua ribu dua puluh enam"},
      {"Kartu berlaku s.d. 03/2027", "Kartu berlaku sampai dengan Maret dua ribu dua puluh tujuh"},
      {"dibuat 1 / 1999", "dibuat Januari seribu sembilan ratus sembilan puluh sembilan"},
  });
  // Law numbers keep "tahun", dates and rates their readings; no month 13,
  // no scale.
  expect_normalized({
      {"UU No. 6/2023", "undang-undang nomor enam tahun dua ribu dua puluh tiga"},
      {"Perpres No. 82/2018", "Perpres nomor delapan puluh dua tahun dua ribu delapan belas"},
      {"17/08/1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"Rp15.000/kg", "lima belas ribu rupiah per kilogram"},
      {"skala 1/2000", "skala satu per dua ribu"},
      {"13/2025", "tiga belas per dua ribu dua puluh lima"},
      {"0/2025", "nol per dua ribu dua puluh lima"},
      {"12/2100", "dua belas per dua ribu seratus"},
  });
}

TEST(IdDates, MonthsCutShortWithAFullStop) {
  expect_normalized({
      {"Deadline submit report tgl 30 Sept.", "Deadline submit report tanggal tiga puluh September"},
      {"Jan. 2025", "Januari dua ribu dua puluh lima"},
      {"Feb. 2024", "Februari dua ribu dua puluh empat"},
      {"17 Agu. 1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"5 Okt. 2023", "lima Oktober dua ribu dua puluh tiga"},
      {"Nop. 2023", "November dua ribu dua puluh tiga"},
      {"10 Nov. 2023", "sepuluh November dua ribu dua puluh tiga"},
      {"1 Des. 2024", "satu Desember dua ribu dua puluh empat"},
  });
  // With no number beside them they may be other words: left as written.
  expect_normalized({
      {"Okt. lalu", "Okt. lalu"},
      {"Pak Jan. Dia datang", "Pak Jan. Dia datang"},
  });
}

TEST(IdDates, MonthsCutShortInADashedDate) {
  expect_normalized({
      {"jatuh tempo 25-Jun-2025.", "jatuh tempo dua puluh lima Juni dua ribu dua puluh lima."},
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

// A day and a month after a weekday's name, in brackets or not.
TEST(IdDates, DayAndMonthAfterAWeekday) {
  expect_normalized({
      {"Minggu (17/8)", "Minggu tujuh belas Agustus"},
      {"Kamis 5/3", "Kamis lima Maret"},
      {"rabu (1/4) rapat", "rabu satu April rapat"},
  });
  // No such day: the slash keeps its reading.
  expect_normalized({{"Kamis 32/3", "Kamis tiga puluh dua per tiga"}});
}

}  // namespace
