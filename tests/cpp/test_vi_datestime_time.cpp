// Clock times: each pass alone on the examples that name it, then the whole
// stage where the order of the passes decides the reading, then ranges in
// running text and a point in a video through the whole normalizer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace dt = lang::vi::datestime;

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViTimeFullTimes, ReadsHoursMinutesSeconds) {
  expect_cases(dt::read_full_times, {
      {"14:30:05", "mười bốn giờ ba mươi phút năm giây"},
      {"10g30p15", "mười giờ ba mươi phút mười lăm giây"},
      {"14h30m05s", "mười bốn giờ ba mươi phút năm giây"},
      {"10:30:05 giây", "mười giờ ba mươi phút năm giây"},
      // Letter separators take one-digit parts; no value is bounded.
      {"10g5p3", "mười giờ năm phút ba giây"},
      {"25:75:99", "hai mươi lăm giờ bảy mươi lăm phút chín mươi chín giây"},
      {"00:00:00", "không giờ không phút không giây"},
      // No decimal test in this pass.
      {"12:30:45.5", "mười hai giờ ba mươi phút bốn mươi lăm giây.5"},
      {"lúc 07:08:09 nhé", "lúc bảy giờ tám phút chín giây nhé"},
  });
}

TEST(ViTimeFullTimes, ColonTimesWantTwoDigitParts) {
  expect_unchanged(dt::read_full_times, {"10:5:30", "1:2:3", "10:30:5"});
}

TEST(ViTimeHoursMinutes, Readings) {
  expect_cases(dt::read_hours_minutes, {
      {"8:30", "tám giờ ba mươi phút"},
      {"08:05", "tám giờ năm phút"},
      {"00:00", "không giờ không phút"},
      {"8H30", "tám giờ ba mươi phút"},
      {"24h00", "hai mươi bốn giờ không phút"},
      {"123h45", "một trăm hai mươi ba giờ bốn mươi lăm phút"},
      // From 24 on, a colon pair is minutes and seconds, the first number
      // read as written.
      {"45:30", "bốn mươi lăm phút ba mươi giây"},
      {"24:00", "hai mươi bốn phút không giây"},
      {"123:45", "một trăm hai mươi ba phút bốn mươi lăm giây"},
      {"2147483647:30",
       "hai tỷ một trăm bốn mươi bảy triệu bốn trăm tám mươi ba nghìn sáu trăm bốn mươi bảy phút ba mươi giây"},
      // Hours past the signed 32-bit range do not parse: an hour reading.
      {"2147483648:30",
       "hai tỷ một trăm bốn mươi bảy triệu bốn trăm tám mươi ba nghìn sáu trăm bốn mươi tám giờ ba mươi phút"},
      // The unit word lifts the one-digit refusal and is never read.
      {"9h30p", "chín giờ ba mươi phút"},
      {"9h30 phút", "chín giờ ba mươi phút"},
      {"9h30s", "chín giờ ba mươi phút"},
      {"9:30 giây", "chín giờ ba mươi phút"},
      {"8g5p", "tám giờ năm phút"},
      // A decimal mark without a digit after it stays after the reading.
      {"12:30,", "mười hai giờ ba mươi phút,"},
      {"12:30.", "mười hai giờ ba mươi phút."},
      // "s" of "sáng" is no unit word: no word boundary after it.
      {"8h30 sáng", "tám giờ ba mươi phút sáng"},
      {"từ 7:30 đến 9h15", "từ bảy giờ ba mươi phút đến chín giờ mười lăm phút"},
  });
}

TEST(ViTimeHoursMinutes, Refusals) {
  expect_unchanged(dt::read_hours_minutes, {
      "2:1", "8g5", "8h5", "8g5 sáng",  // one-digit minutes without a unit word
      "8:60", "8h75",                   // minutes of 60 and more
      "12:30.5", "12:30,5",             // a decimal follows
      "10:5:30",                        // "10:5" refused, ":30" never starts a match
      "8:\xD9\xA3", "8h\xD9\xA3\xD9\xA0",  // minutes in Arabic-Indic digits do not parse
      "lúc8g30", "8h", "8g",            // glued to a word, or no minutes
  });
}

TEST(ViTimeHoursOfDay, Readings) {
  expect_cases(dt::read_hours_of_day, {
      {"8g sáng", "tám giờ sáng"},
      {"8gsáng", "tám giờ sáng"},
      {"8G SÁNG", "tám giờ SÁNG"},
      {"3g   chiều", "ba giờ chiều"},
      {"8g\nsáng", "tám giờ sáng"},
      // The hour is read as written.
      {"08g sáng", "không tám giờ sáng"},
      {"00g tối", "không không giờ tối"},
  });
  expect_unchanged(dt::read_hours_of_day, {"8g sángx", "8g5 sáng", "x8g sáng"});
}

TEST(ViTimeLucHours, Readings) {
  expect_cases(dt::read_luc_hours, {
      {"lúc 8g", "lúc tám giờ"},
      {"Lúc8g", "lúc tám giờ"},
      {"LÚC   10g", "lúc mười giờ"},
      {"lúc\n8g", "lúc tám giờ"},
      {"lúc 08g", "lúc không tám giờ"},
  });
  expect_unchanged(dt::read_luc_hours, {"lúc8g30", "lúc 8gx", "vlúc 8g", "lúc 8"});
}

TEST(ViNormalizeTime, PassOrderDecides) {
  expect_cases(dt::normalize_time, {
      // Pass 1 takes the whole time before pass 2 sees "10:05".
      {"10:05:30", "mười giờ năm phút ba mươi giây"},
      // Pass 3 reads the hour, so pass 4 finds no digits after "lúc".
      {"lúc 8g sáng", "lúc tám giờ sáng"},
      {"Họp lúc 14:30, tan lúc 5g chiều.", "Họp lúc mười bốn giờ ba mươi phút, tan lúc năm giờ chiều."},
      {"8g\nsáng", "tám giờ sáng"},
      {"08:05 và 08g sáng", "tám giờ năm phút và không tám giờ sáng"},
  });
  expect_unchanged(dt::normalize_time, {"10:5:30", "1:2:3", "lúc8g30", "8h", "8g", "", "không có giờ"});
}

TEST(ViNormalizeTime, InvalidUtf8IsCopiedThrough) {
  expect_cases(dt::normalize_time, {
      {"\xFF 8:30 \xC3", "\xFF tám giờ ba mươi phút \xC3"},
      {"\xE2\x80 lúc 8g\xF0", "\xE2\x80 lúc tám giờ\xF0"},
  });
}

TEST(ViTimeClockRanges, TwoTimesJoinedByADash) {
  expect_cases(dt::read_clock_ranges, {
      {"7:00-21:00", " bảy giờ đến hai mươi mốt giờ "},
      {"9h-18h", " chín giờ đến mười tám giờ "},
      {"7h15 - 10h45", " bảy giờ mười lăm phút đến mười giờ bốn mươi lăm phút "},
      {"13:30 – 15:00", " mười ba giờ ba mươi phút đến mười lăm giờ "},
      {"(9H—18H30).", "( chín giờ đến mười tám giờ ba mươi phút )."},
      {"mở 08:05-22:00,", "mở  tám giờ năm phút đến hai mươi hai giờ ,"},
      {"0h-24h", " không giờ đến hai mươi bốn giờ "},
  });
  expect_unchanged(dt::read_clock_ranges, {
      "7:00", "7:00 đến 21:00", "7-9h", "9h-18",    // no range of two clock times
      "25:00-26:00", "7:75-8:00",                  // no clock time
      "x7:00-8:00", "1:7:00-8:00", "7:00-8:00:00",  // inside a word or a chain
      "7:00-8:00x", "9h-18hx", "7:0-8:00", "9h3-10h",
      "7:00 -\n8:00",                              // a line break between
  });
}

TEST(ViTimeClockRanges, WholeHoursStandAloneAsBefore) {
  // Outside a range a time keeps its minutes.
  EXPECT_EQ(dt::normalize_time(dt::read_clock_ranges("lúc 7:00, 9h-10h")),
            "lúc bảy giờ không phút,  chín giờ đến mười giờ ");
}

// 100 KB of the inputs that make a backtracking matcher retry: long digit
// runs, long white space before a word that then fails, many near-matches.
TEST(ViNormalizeTime, AdversarialInputsKeepTheirResults) {
  constexpr std::size_t kSize = 100'000;
  const std::string spaces(kSize, ' ');

  const std::string digits = std::string(kSize, '1') + ":5";
  EXPECT_EQ(dt::normalize_time(digits), digits);

  std::string colons;
  while (colons.size() < kSize) colons += "1:1:";
  EXPECT_EQ(dt::normalize_time(colons), colons);

  std::string near_times;
  while (near_times.size() < kSize) near_times += "12:3 8g5 lúc 1gx ";
  EXPECT_EQ(dt::normalize_time(near_times), near_times);

  EXPECT_EQ(dt::normalize_time("8:30" + spaces + "phútx"), "tám giờ ba mươi phút" + spaces + "phútx");
  EXPECT_EQ(dt::normalize_time("1:11:11" + spaces + "giâyx"),
            "một giờ mười một phút mười một giây" + spaces + "giâyx");
  EXPECT_EQ(dt::normalize_time("1g" + spaces + "sángx"), "1g" + spaces + "sángx");
  EXPECT_EQ(dt::normalize_time("1g" + spaces + "sáng"), "một giờ sáng");
  EXPECT_EQ(dt::normalize_time("lúc" + spaces + "8g"), "lúc tám giờ");
  EXPECT_EQ(dt::normalize_time("lúc" + spaces + std::string(kSize, '8') + "x"),
            "lúc" + spaces + std::string(kSize, '8') + "x");

  // Clock ranges: long white space around the dash, long digit runs, many
  // near-ranges.
  EXPECT_EQ(dt::read_clock_ranges("7h" + spaces + "-" + spaces + "9h"), " bảy giờ đến chín giờ ");
  EXPECT_EQ(dt::read_clock_ranges("7h" + spaces + "-" + spaces + "9x"), "7h" + spaces + "-" + spaces + "9x");
  const std::string long_run = std::string(kSize, '1') + "h-2h";
  EXPECT_EQ(dt::read_clock_ranges(long_run), long_run);
  std::string near_ranges;
  while (near_ranges.size() < kSize) near_ranges += "7h-8 9:00-1 ";
  EXPECT_EQ(dt::read_clock_ranges(near_ranges), near_ranges);
}

TEST(ViTimeClockRanges, InRunningText) {
  expect_cases(normalize, {
      {"Mở cửa 7:00-21:00.", "mở cửa bảy giờ đến hai mươi mốt giờ."},
      {"Làm việc 9h-18h", "làm việc chín giờ đến mười tám giờ"},
      {"Ca 7h15 - 10h45", "ca bảy giờ mười lăm phút đến mười giờ bốn mươi lăm phút"},
      {"Họp 13:30 – 15:00.", "họp mười ba giờ ba mươi phút đến mười lăm giờ."},
      {"(8H–17H30)", "tám giờ đến mười bảy giờ ba mươi phút"},
      // Single times as before.
      {"Lúc 7:00 sáng.", "lúc bảy giờ không phút sáng."},
      {"Từ 7:30 đến 8:00.", "từ bảy giờ ba mươi phút đến tám giờ không phút."},
      {"Mai 8h30 gặp nhé!", "mai tám giờ ba mươi phút gặp nhé!"},
  });
}

TEST(ViTimeVideoPoints, MinutesAndSeconds) {
  expect_cases(normalize, {
      {"Xem lại đoạn 1:45 nhé.", "xem lại đoạn một phút bốn mươi lăm giây nhé."},
      {"Bàn thắng ở phút thứ 12:05.", "bàn thắng ở phút thứ mười hai phút năm giây."},
      {"Từ đoạn 03:20 trở đi.", "từ đoạn ba phút hai mươi giây trở đi."},
      // "tại", "mốc", "ở" say a point in a video in a sentence about one.
      {"Tại 12:30 của video, anh ấy nói vậy.", "tại mười hai phút ba mươi giây của video, anh ấy nói vậy."},
      {"Mốc 2:15 trong clip này rất hay.", "mốc hai phút mười lăm giây trong clip này rất hay."},
      {"Bài hát hay nhất ở 0:45 nhé.", "bài hát hay nhất ở không phút bốn mươi lăm giây nhé."},
      // A clock time elsewhere keeps its hours and minutes: no video word in
      // the sentence, or a time of day after it.
      {"Hẹn lúc 1:45 chiều.", "hẹn lúc một giờ bốn mươi lăm phút chiều."},
      {"Họp tại 9:15 ở phòng lớn.", "họp tại chín giờ mười lăm phút ở phòng lớn."},
      {"Xem video rồi. Họp tại 9:15 nhé.", "xem video rồi. họp tại chín giờ mười lăm phút nhé."},
      {"Livestream tại 8:30 tối nay.", "livestream tại tám giờ ba mươi phút tối nay."},
  });
}

}  // namespace
