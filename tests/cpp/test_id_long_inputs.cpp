// The Indonesian readers on 100 KB of their worst texts: runs that almost
// match and many candidates in one text. Each answers in one pass, and
// its result is asserted.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lang/id/coordinates.hpp"
#include "lang/id/cubic_units.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/id/ratios.hpp"
#include "lang/id/spec_numbers.hpp"
#include "lang/id/stages.hpp"
#include "lang/id/web_domains.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;
using tests::repeat;

using tests::run;

// 100 KB of the worst input for each new pattern, read in one call.
TEST(IdLongInputs, EverydayForms) {
  // n sets the scale: 5 * n is 100'000 repetitions of a short piece, and every count in the
  // expected texts is traced from it.
  constexpr std::size_t n = 20'000;
  // A hundred thousand "1." groups almost make a separated range, but the x before "-2" breaks it,
  // so the stage must give the text back unchanged.
  const std::string groups = tests::repeat("1.", 5 * n) + "x-2";
  EXPECT_EQ(run<norm::stage_separated_ranges>(groups), groups);
  // The same run of comma groups ends in "/1", a slash with no unit after it, and stays. In the
  // next case a unit after the slash is read even after the whole run, with a space on each side
  // of per kilogram.
  const std::string commas = tests::repeat("1,", 5 * n) + "/1";
  EXPECT_EQ(run<norm::stage_slashes>(commas), commas);
  EXPECT_EQ(run<norm::stage_slashes>(tests::repeat("1,", 5 * n) + "/kg"), tests::repeat("1,", 5 * n) + " per kilogram ");
  // Nothing follows the final slash, so the letters and the slash stay.
  EXPECT_EQ(run<norm::stage_slashes>(tests::repeat("a", 5 * n) + "/"), tests::repeat("a", 5 * n) + "/");
  // Ten thousand cue words before 12 still leave it read as one number, dua belas.
  EXPECT_EQ(norm::normalize(tests::repeat("hubungi ", n / 2) + "12"),
            tests::repeat("hubungi ", n / 2) + "dua belas");
  // 40'000 single digits after telepon are read as a phone number: each becomes satu, the first
  // 39'999 are followed by a comma pause, and the last one by the trailing x.
  EXPECT_EQ(norm::normalize("telepon " + tests::repeat("1 ", 2 * n) + "x"),
            "telepon " + tests::repeat("satu, ", 2 * n - 1) + "satu x");
  // Each pair is a range; the dash between two pairs, spaced now, a pause.
  EXPECT_EQ(norm::normalize(tests::repeat("Senin-", n)), tests::repeat("Senin sampai Senin, ", n / 2 - 1) + "Senin sampai Senin");
  EXPECT_EQ(norm::normalize(tests::repeat("dr. ", n)), tests::repeat("dari ", n - 1) + "dari");
  // Only the first Dr. becomes dari; the 20'000 initials after it are left as written.
  EXPECT_EQ(norm::normalize("Dr." + tests::repeat(" H.", n)), "dari" + tests::repeat(" H.", n));
  // A 2 glued between words is read dua with spaces, so kupu2kupu2 gives kupu dua kupu dua.
  EXPECT_EQ(norm::normalize(tests::repeat("kupu2", n)), "kupu" + tests::repeat(" dua kupu", n - 1) + " dua");
  EXPECT_EQ(norm::normalize(tests::repeat("3x sehari ", n)), tests::repeat("tiga kali sehari ", n - 1) + "tiga kali sehari");
  const std::string blanks(5 * n, ' ');
  // The 100'000 blanks collapse to one space and a dash glued to x is dropped, while in the next
  // case a dash with a space after it becomes a comma pause.
  EXPECT_EQ(norm::normalize("5 kg" + blanks + "-x"), "lima kilogram x");
  EXPECT_EQ(norm::normalize("Rp 1" + blanks + "- y"), "satu rupiah, y");
  // A numeral after a name is still read across the long gap, so III becomes tiga.
  EXPECT_EQ(norm::normalize("Charles" + blanks + "III"), "Charles tiga");
  // After kode, 123 is spelled digit by digit instead of being read as one number.
  EXPECT_EQ(norm::normalize(tests::repeat("kode ", n) + "123"), tests::repeat("kode ", n) + "satu dua tiga");
  // Each slash between letters becomes atau, 99'999 times; the last slash, which comes before a
  // digit, stays as a/1.
  EXPECT_EQ(run<norm::stage_slashes>(tests::repeat("a/", 5 * n) + "1"), tests::repeat("a atau ", 5 * n - 1) + "a/1");
  // Every colon but the last becomes a comma pause; the last one, with nothing after it, stays.
  EXPECT_EQ(run<norm::stage_label_colons>(tests::repeat("1: ", 5 * n)), tests::repeat("1, ", 5 * n - 1) + "1: ");
  // The first and last vs stay as written; only the 99'998 with a vs on both sides become versus
  // with padding spaces.
  EXPECT_EQ(run<norm::stage_versus>(tests::repeat("vs ", 5 * n)), "vs " + tests::repeat(" versus  ", 5 * n - 2) + "vs ");
}

TEST(IdLongInputs, ClockTimesMoneyAndPhones) {
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(norm::normalize("pukul" + spaces + "x"), "pukul x");
  // With no clock cue, 1.00 is read as a decimal. In the next case the zone word WIB after each
  // 1.00 makes it a clock time, said with pukul.
  EXPECT_EQ(norm::normalize("1.00" + spaces + "-y"), "satu koma nol nol y");
  EXPECT_EQ(norm::normalize(tests::repeat("1.00 WIB ", 12'000)),
            tests::repeat("pukul satu WIB ", 11'999) + "pukul satu WIB");
  // 17'000 clock words with no time after them all stay.
  EXPECT_EQ(norm::normalize(tests::repeat("pukul ", 17'000)), tests::repeat("pukul ", 16'999) + "pukul");
  // Only the first 18 characters are compared: an amount whose dot groups run on is read digit by
  // digit, not as rupiah.
  EXPECT_EQ(norm::normalize("Rp 1" + tests::repeat(".1", 50'000) + " x").substr(0, 18), "satu satu satu sat");
  // A rough sum keeps no currency word, even when 100'000 spaces separate the amount from its
  // suffix.
  EXPECT_EQ(norm::normalize("Rp 1,1" + spaces + "jutaan"), "satu koma satu jutaan");
  // Dash-joined two-digit groups are read as digits with pauses, and the final dash is dropped,
  // leaving 33'000 groups.
  EXPECT_EQ(norm::normalize(tests::repeat("01-", 33'000)), tests::repeat("nol satu, ", 32'999) + "nol satu");
  // Each dot between groups is read titik, and each 01 is read digit by digit.
  EXPECT_EQ(norm::normalize("1" + tests::repeat(".01", 33'000)), "satu" + tests::repeat(" titik nol satu", 33'000));
  // The first token is 00, read nol nol; the 49'999 single zeros after it are joined by pauses,
  // 49'998 of them before the last.
  EXPECT_EQ(norm::normalize("0" + tests::repeat("0 ", 50'000)), "nol nol, " + tests::repeat("nol, ", 49'998) + "nol");
  EXPECT_EQ(norm::normalize(tests::repeat("Rp1jt ", 16'000)), tests::repeat("satu juta rupiah ", 15'999) + "satu juta rupiah");
}

// 100 KB of the worst texts for each new reader: each answers in one pass.
TEST(IdLongInputs, RaceTimesCountsModelsDashesAndDates) {
  namespace norm = lang::id::normalizer;
  using tests::repeat;
  // Each stage here runs alone on a long run that never completes its form, so every expected text
  // equals its input.
  tests::expect_long_cases(run<norm::stage_race_times>,
                           {{"lap " + repeat("1:23,", 30000), "lap " + repeat("1:23,", 30000)}});
  tests::expect_long_cases(run<norm::stage_rounded_counts>, {{repeat("1-an", 30000), repeat("1-an", 30000)}});
  tests::expect_long_cases(run<norm::stage_processor_models>,
                           {{repeat("Ryzen 7 ", 20000), repeat("Ryzen 7 ", 20000)},
                            {repeat("i7-1", 30000), repeat("i7-1", 30000)}});
  tests::expect_long_cases(run<norm::stage_dash_pauses>,
                           {{repeat("1 \u2014 1", 20000), repeat("1 \u2014 1", 20000)}});
  // The slashes never stop, so no day, month and year stand alone and no date is read.
  tests::expect_long_cases(run<norm::stage_undated_dates>,
                           {{"tgl " + repeat("1/1/", 30000), "tgl " + repeat("1/1/", 30000)}});
}

TEST(IdLongInputs, TextsWithoutTheirFormStay) {
  // 100'000 ones are used before a word that is not a currency code and after f/.
  const std::string digits(100000, '1');
  // Three texts stay unchanged: a code glued to more letters, a code after an x instead of an
  // amount, and codes with no amount at all.
  tests::expect_long_cases(run<norm::stage_currency_codes>,
                           {
                               {digits + " USDX", digits + " USDX"},
                               {repeat("1.", 50000) + "x USD", repeat("1.", 50000) + "x USD"},
                               {repeat("USD ", 30000), repeat("USD ", 30000)},
                           });
  tests::expect_long_cases(run<norm::stage_web_domains>, {{repeat("a.", 50000), repeat("a.", 50000)}});
  tests::expect_long_cases(run<norm::stage_engine_sizes>,
                           {{"Toyota " + repeat("1.3 ", 30000), "Toyota " + repeat("1.3 ", 30000)}});
  tests::expect_long_cases(run<norm::stage_apertures>, {{repeat("f/", 50000), repeat("f/", 50000)},
                                                        {"f/" + digits, "f/" + digits}});
  // Days and months repeat with no year, so none of them forms a dashed date.
  tests::expect_long_cases(run<norm::stage_dashed_month_dates>,
                           {{repeat("1-Jun-", 20000), repeat("1-Jun-", 20000)}});
  const std::string letters(100000, 'a');
  tests::expect_long_cases(run<norm::stage_cubic_units>, {{letters + "\u00B3", letters + "\u00B3"}});
  tests::expect_long_cases(run<norm::stage_coordinates>, {{repeat("1\u00B0", 50000), repeat("1\u00B0", 50000)}});
}

TEST(IdLongInputs, TheOneFormAtTheEndIsRead) {
  // The one top-level label at the end lets the whole chain of 50'000 labels be read, with a space
  // padding each end.
  tests::expect_long_cases(run<norm::stage_web_domains>,
                           {{repeat("a.", 50000) + "com", " " + repeat("a", 50000, " titik ") + " titik com "}});
  // Only the last R1/, the one before 900 VA, is read; the 39'999 before it stay.
  tests::expect_long_cases(run<norm::stage_tariff_classes>,
                           {{repeat("R1/", 40000) + "900 VA", repeat("R1/", 39999) + "R satu  900 VA"}});
  // After 50'000 filler words, the amount and code at the end are read and padded with spaces.
  tests::expect_long_cases(run<norm::stage_currency_codes>,
                           {{repeat("x ", 50000) + "1 SGD", repeat("x ", 50000) + " satu dolar Singapura "}});
}

}  // namespace
