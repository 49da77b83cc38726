// Indonesian clock times: a dotted time after its clock word, before a
// time zone or by its shape, ranges of two times, schedule words and "pk",
// and a race time with its fraction; other dotted numbers keep their
// reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/ratios.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

using tests::run;

// A dotted time after the clock word or before a time zone reads as its
// colon form does; a range of two times is read with the range word.
TEST(IdTimes, ClockTimesWithADot) {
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
      {"pukul 25.00", "pukul dua puluh lima koma nol nol"},
      {"pukul 7.75", "pukul tujuh koma tujuh lima"},
      {"versi 10.15", "versi sepuluh titik lima belas"},
      {"10.15 detik", "sepuluh koma satu lima detik"},
      // Colon times as before.
      {"07:00", "pukul tujuh"},
      {"24:00", "dua puluh empat banding nol nol"},
  });
}

TEST(IdTimes, ClockRangesAndScheduleTimes) {
  expect_normalized({
      {"Jadwal 07.30-15.00", "Jadwal pukul tujuh lewat tiga puluh menit sampai pukul lima belas"},
      {"Senin\u2013Jumat 08.00-16.00", "Senin sampai Jumat pukul delapan sampai pukul enam belas"},
      {"buka 09.00 \u2013 21.00.", "buka pukul sembilan sampai pukul dua puluh satu."},
      {"Shift malam: 22.00-06.00", "Shift malam, pukul dua puluh dua sampai pukul enam"},
      {"mulai 19.00 s.d. 22.00 WIB", "mulai pukul sembilan belas sampai dengan pukul dua puluh dua WIB"},
      {"pukul 10.00 hingga 12.30", "pukul sepuluh hingga pukul dua belas lewat tiga puluh menit"},
      // A single dotted time after a prayer or schedule word.
      {"imsak 04.29, magrib 17.53",
       "imsak pukul empat lewat dua puluh sembilan menit, magrib pukul tujuh belas lewat lima puluh tiga menit"},
      {"Imsak: 04.30", "Imsak, pukul empat lewat tiga puluh menit"},
      {"Ujian dimulai 07.45", "Ujian dimulai pukul tujuh lewat empat puluh lima menit"},
      {"Perpustakaan tutup 15.30.", "Perpustakaan tutup pukul lima belas lewat tiga puluh menit."},
      // A two-digit hour, or a leading zero, is a clock time by its shape.
      {"Berangkat 06.30, sampai 09.45.",
       "Berangkat pukul enam lewat tiga puluh menit, sampai pukul sembilan lewat empat puluh lima menit."},
      {"Misa pukul 06.00, 08.00, dan 10.00.", "Misa pukul enam, pukul delapan, dan pukul sepuluh."},
      {"Ujian 07.30 s.d 09.00", "Ujian pukul tujuh lewat tiga puluh menit sampai dengan pukul sembilan"},
      {"macOS 10.15", "macOS sepuluh titik lima belas"},
      {"Naik 12.50%", "Naik dua belas koma lima nol persen"},
      // Day and month names.
      {"Senin\u2013Jumat", "Senin sampai Jumat"},
      {"senin-jumat", "senin sampai jumat"},
      {"Senin \u2013 Sabtu", "Senin sampai Sabtu"},
      {"Juni\u2013Agustus", "Juni sampai Agustus"},
      {"Jan-Mar 2025", "Januari sampai Maret dua ribu dua puluh lima"},
      {"Jum'at\u2013Minggu", "Jumat sampai Minggu"},
      // Single clock times with "pukul", and what is no clock time.
      {"pukul 08.20", "pukul delapan lewat dua puluh menit"},
      {"pukul 7:30", "pukul tujuh lewat tiga puluh menit"},
      {"mulai 24.61", "mulai dua puluh empat koma enam satu"},
      {"Senin-Maret", "Senin-Maret"},
      {"Jakarta\u2013Bandung", "Jakarta Bandung"},
      {"1.500-2.000 orang", "seribu lima ratus sampai dua ribu orang"},
  });
}

// "pk" before a clock time is "pukul", said once, with or without its dot;
// the horsepower of an air conditioner stays.
TEST(IdTimes, PkBeforeAClockTime) {
  expect_normalized({
      {"Kebaktian dimulai pk 08.00 tepat", "Kebaktian dimulai pukul delapan tepat"},
      {"dicoba ulang besok pk 09.00-17.00", "dicoba ulang besok pukul sembilan sampai pukul tujuh belas"},
      {"Rapat pk 9:30", "Rapat pukul sembilan lewat tiga puluh menit"},
      {"Rapat pk. 10", "Rapat pukul sepuluh"},
      {"AC 1 PK", "AC satu PK"},
  });
}

TEST(IdTimes, RaceTimeWithItsFraction) {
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

}  // namespace
