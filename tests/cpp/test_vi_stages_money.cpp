// Products, address abbreviations, money shorthand, percentages, scores and
// day ranges: each stage alone.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/address.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/dates_times/day_ranges.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/numbers/percentages.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/sport/scores.hpp"
#include "lang/vi/units/counters.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

TEST(ViStageArithmetic, ProductSignsReadNhan) {
  expect_cases(vi::stage_arithmetic, {
      {"3x4", "3 nhân 4"},
      {"2m x 3m", "2m nhân 3m"},
      {"3 X 4", "3 nhân 4"},
      {"kích thước 10cm×20cm", "kích thước 10cm nhân 20cm"},
  });
  expect_unchanged(vi::stage_arithmetic, {"3 xe", "x4", "3\nx 4"});
}

// Every sign of a spaced product is read, the last factor's unit included.
TEST(ViStageArithmetic, EverySignOfAChainReadsNhan) {
  expect_cases(vi::stage_arithmetic, {
      {"20 x 30 x 15 cm", "20 nhân 30 nhân 15 cm"},
      {"2 x 3 x 4", "2 nhân 3 nhân 4"},
      {"20 × 30 × 15 cm", "20 nhân 30 nhân 15 cm"},
      {"1 x 2 x 3 x 4 x 5", "1 nhân 2 nhân 3 nhân 4 nhân 5"},
      {"2cm x 3cm x 4cm", "2cm nhân 3cm nhân 4cm"},
  });
}

TEST(ViStageAbbreviations, WardDistrictAndStreetBeforeANumber) {
  expect_cases(vi::stage_abbreviations, {
      {"P.5", " phường 5"},
      {"Q. 10", " quận 10"},
      {"Đ.3", " đường 3"},
      {"số 12, P.5, Q.3", "số 12,  phường 5,  quận 3"},
  });
  expect_unchanged(vi::stage_abbreviations, {"P.A", "p.5", "TP.5", "đ.3"});
}

TEST(ViStageMoneySlang, MillionsWithAnOptionalHundredsOfThousands) {
  expect_cases(vi::expand_money_slang, {
      {"5tr", " năm triệu "},
      {"5tr2", " năm triệu hai trăm nghìn "},
      {"150tr", " một trăm năm mươi triệu "},
      // A rate's slash stays glued to the amount.
      {"lương 15tr/tháng", "lương  mười lăm triệu/tháng"},
  });
  expect_unchanged(vi::expand_money_slang, {"5tr25", "5triệu", "x5tr", "12345tr"});
}

// A number glued to a lower-case "k" that ends the word counts thousands;
// kilograms, kilometres and kelvins are left to the unit readers.
TEST(ViStageMoneySlang, NumberGluedToKReadsThousands) {
  expect_cases(vi::expand_money_slang, {
      {"35k", "35 nghìn"},
      {"500k", "500 nghìn"},
      {"giá 35k/ly", "giá 35 nghìn/ly"},
      {"2,5k", "2,5 nghìn"},
      {"30-35k.", "30-35 nghìn."},
  });
  expect_unchanged(vi::expand_money_slang, {"5kg", "10km", "300K", "35kb", "k35", "x35k", "35 k"});
}

// The number of a decimal glued to "tr" is kept whole for the number
// reader, as the one before "k" is: the millions pattern alone would start
// after the mark.
TEST(ViStageMoneySlang, MarkedNumberGluedToTrKeepsItsValue) {
  expect_cases(vi::expand_money_slang, {
      {"12,5tr", "12,5 triệu"},
      {"2,5tr/tháng", "2,5 triệu/tháng"},
      {"giá 2.5tr", "giá 2.5 triệu"},
      {"1.500tr", "1.500 triệu"},
      {"0,75tr.", "0,75 triệu."},
      {"lương 12,5tr, thưởng 2tr", "lương 12,5 triệu, thưởng  hai triệu "},
  });
  // A mark with no digit after it, or "tr" that begins a word, is no
  // marked amount.
  expect_unchanged(vi::expand_money_slang, {"5.tr", "1,5tra", "1,5trăm"});
  const std::string digits(100'000, '1');
  expect_cases(vi::expand_money_slang, {
      {digits + "," + digits + "tr", digits + "," + digits + " triệu"},
      {repeat("1,", 50'000) + "x", repeat("1,", 50'000) + "x"},
      {repeat("1,5tr ", 20'000), repeat("1,5 triệu ", 20'000)},
  });
}

// An amount of money per hour: the "h" is the hour, never a letter.
TEST(ViStageMoneySlang, MoneyPerHour) {
  expect_cases(vi::expand_money_slang, {
      {"50k/h", "50 nghìn một giờ"},
      {"lương 1tr/H.", "lương  một triệu một giờ."},
      {"30.000đ/h", "30.000đ một giờ"},
      {"25 nghìn /h", "25 nghìn  một giờ"},
      {"$20/h", "$20 một giờ"},
      {"10 USD/h", "10 USD một giờ"},
      {"50k/ha", "50 nghìn/ha"},
  });
  expect_unchanged(vi::expand_money_slang, {"60km/h", "lượt/h", "20/h", "đồng/hộp", "$/h"});
}

TEST(ViStagePercentages, RangesThenNegativePercentages) {
  expect_cases(vi::stage_percentages, {
      {"10-20%", "10 đến 20%"},
      {"1,5 – 2,5 %", "1,5 đến 2,5%"},
      {"-5%", " âm 5% "},
      {"giảm -5%", "giảm  âm 5% "},
      {"3-5%", "3 đến 5%"},
      {"giảm −2,5 %", "giảm  âm 2,5% "},
  });
  expect_unchanged(vi::stage_percentages, {"5%", "x-5", "1.-5%", "-  5%"});
}

TEST(ViStageScores, ScoreAfterAResultWord) {
  expect_cases(vi::stage_scores_keyword, {
      {"thắng 3-1", "thắng ba một"},
      {"Hòa 0 - 0", "Hòa không không"},
      {"tỷ số 2–10", "tỷ số hai mười"},
      {"thắng 05-1", "thắng không năm một"},
      {"Việt Nam thắng 2-1", "Việt Nam thắng hai một"},
      {"cầm hoà 1—1", "cầm hoà một một"},
      // Digits of another script keep their digits.
      {"thắng ٣-١", "thắng ٣ ١"},
  });
  expect_unchanged(vi::stage_scores_keyword, {"thắng 100-1", "thắng 3"});
  // A keyword that is part of another word, or a second number that goes
  // on as a decimal, makes no score.
  expect_unchanged(vi::stage_scores_keyword, {"Điều hòa 1-1,5HP", "máy điều hoà 1-2", "thắng 2-1,5", "thắng 2-1.5"});
  expect_cases(vi::stage_scores_keyword, {{"Điều hòa hỏng, đội hòa 1-1", "Điều hòa hỏng, đội hòa một một"}});
}

TEST(ViStageScores, ScoreBetweenTwoTeams) {
  expect_cases(vi::stage_scores_teams, {
      {"Việt Nam 2-1 Thái Lan", "Việt Nam hai một Thái Lan"},
      {"trận Argentina 3 - 3 Pháp", "trận Argentina ba ba Pháp"},
      {"đội tuyển ViệtNam 1-0 Lào", "đội tuyển ViệtNam một không Lào"},
      // Two words joined by a tab are compared as a whole: no stop word.
      {"Đội\tNăm 2-1 Thái", "Đội\tNăm hai một Thái"},
  });
  expect_unchanged(vi::stage_scores_teams, {
      "Chương 2-3 Phần", "Tháng 3-4 Năm", "Bài 1 - 2 Trang", "Đội Năm 2-1 Thái",
      // The second team must begin with a capital.
      "Việt Nam 2-1 thái",
  });
}

TEST(ViStageScores, KeywordStepRunsFirst) {
  EXPECT_EQ(vi::stage_scores_teams(vi::stage_scores_keyword("Việt Nam thắng 2-1")), "Việt Nam thắng hai một");
}

// The stage alone, its masks restored: what the listener hears.
std::string match_scores(const std::string& text) {
  vi::Masks masks;
  return masks.restore(vi::stage_match_scores(text, masks));
}

TEST(ViStageScores, EveryScoreOfAMatchSentence) {
  expect_cases(match_scores, {
      {"Sinner thắng 6-3, 4-6, 7-6 (7-2)", "Sinner thắng sáu ba, bốn sáu, bảy sáu (bảy hai)"},
      {"MU vs Chelsea 2 – 1.", "MU vs Chelsea hai một."},
      {"Set 1: 6-4; set 2: 3-6", "Set 1: sáu bốn; set 2: ba sáu"},
      {"Hai đội hòa nhau 2-2 sau hiệp 1", "Hai đội hòa nhau hai hai sau hiệp 1"},
      {"Trận đấu kết thúc 1—1", "Trận đấu kết thúc một một"},
      // Only the sentence that holds the match word.
      {"Giá 3-5. Đội nhà thắng 3-5.", "Giá 3-5. Đội nhà thắng ba năm."},
  });
  expect_unchanged(match_scores, {
      "Nghỉ 3-4 ngày",                   // no match word
      "Chelsea dẫn 2-3 điểm",           // a counter noun after the numbers
      "Thắng xong ngủ 7-8 tiếng",
      "Trận đấu dời 1-2 tuần",
      "Thắng 10-20%",
      "Thắng lúc 7:30-8:00",
      "Trận ngày 12-3-2024",
      "Bão vào Khánh Hòa, gió cấp 8-9",  // "Hòa" of a place name is no draw
  });
}

TEST(ViCounters, UnitOrCounterAfterANumber) {
  for (const char* after : {" tiếng", " người", "\tngày", " km", " m", "m", "kg,", "h sáng", " Tháng", "m2", " cái."}) {
    EXPECT_TRUE(vi::unit_or_counter_follows(after)) << after;
  }
  for (const char* after : {"", " ", " sau", ",", " trận", "mét2x", "h30", " (ngày)", "-3", " xyzkmxx"}) {
    EXPECT_FALSE(vi::unit_or_counter_follows(after)) << after;
  }
}

// Two days of one month keep their range word, so the date reader takes
// "4/6" for the day and the month, not "3-4" for them.
TEST(ViStageDayRanges, TwoDaysOfOneMonth) {
  expect_cases(vi::stage_day_ranges, {
      {"ngày 3-4/6", "ngày 3 đến 4/6"},
      {"Mùng 1 – 2/1", "Mùng 1 đến 2/1"},
      {"ngày 30-31/12/2024", "ngày 30 đến 31/12/2024"},
      // Without a lead word a rising pair of days of the month is a range too.
      {"3-4/6", "ngày 3 đến 4/6"},
      {"diễn ra 18 - 20/9/2024.", "diễn ra ngày 18 đến 20/9/2024."},
  });
  expect_unchanged(vi::stage_day_ranges, {"ngày 30-31/2", "ngày 3-4/13", "ngày 3-4/6a", "20-18/9", "30-31/2",
                                          "1/3-4/6", "2,3-4/6", "3-4/6,5", "3-4/6a", "10:3-4/6"});

  const std::string read = lang::vi::datestime::normalize_date(vi::stage_day_ranges("ngày 3-4/6"));
  EXPECT_EQ(read.find("tháng tư"), std::string::npos) << read;
  EXPECT_NE(read.find(" đến "), std::string::npos) << read;
  EXPECT_NE(read.find("bốn tháng sáu"), std::string::npos) << read;
}

}  // namespace
