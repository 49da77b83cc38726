// Minutes and seconds written with prime marks, read as a time only where
// the text says it is one, beside the heights and angles that keep them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/prime_times.hpp"
#include "table_cases.hpp"

namespace {

constexpr std::string_view kTimeWords[] = {"pace", "chạy", "lap"};
constexpr core::PrimeTimeWords kWords = {.minute = "MIN", .second = "SEC", .time_words = kTimeWords};

std::string read(const std::string& text) { return core::prime_times::read(text, kWords); }

TEST(CorePrimeTimes, APaceOrALapIsMinutesAndSeconds) {
  tests::expect_cases(read, {
      // Before the distance it is per, in any sentence.
      {"5'33\"/km", "5 MIN 33 SEC/km"},
      {"avg 4'50\"/km, best 6\u201905\u201D/km", "avg 4 MIN 50 SEC/km, best 6 MIN 05 SEC/km"},
      {"5'33/km", "5 MIN 33 SEC/km"},             // the second mark left out
      {"1'45\"/100m", "1 MIN 45 SEC/100m"},
      {"5\u203233\u2033/km", "5 MIN 33 SEC/km"},  // the prime signs themselves
      // In a sentence about a run, with no distance after it.
      {"chạy 10 km, pace 5'10\".", "chạy 10 km, pace 5 MIN 10 SEC."},
      {"lap 1'02''", "lap 1 MIN 02 SEC"},
      {"chạy trong 125'30\"", "chạy trong 125 MIN 30 SEC"},
  });
}

TEST(CorePrimeTimes, HeightsAnglesAndQuotesStay) {
  tests::expect_unchanged(read, {
      "cao 5'11\"",              // a height: no time word, no slash
      "pace. Cao 5'11\".",       // the time word in another sentence
      "pace 30\u00B015'20\"",    // the minutes of an angle
      "pace 5'75\"",             // no second above 59
      "pace 5'3\"",              // seconds have two digits
      "pace 5'333\"",
      "pace 1234'33\"",          // four digits of minutes
      "pace x5'33\"",            // a code
      "pace 5'33\"a",
      "pace 5'33/",              // nothing the pace is per
      "rock'n'roll",
      "pace 5''33",              // two marks after the minutes
      "pace 5'33",               // neither mark nor slash after the seconds
  });
}

TEST(CorePrimeTimes, ManyMarksStayLinear) {
  const std::string text = tests::repeat("pace 5'33\" ", 20000);
  const std::string read_text = read(text);
  EXPECT_EQ(read_text.find('\''), std::string::npos);
  EXPECT_EQ(read_text, tests::repeat("pace 5 MIN 33 SEC ", 20000));
}

}  // namespace
