// Sports results read as their sentences make them: a points total of a
// league table, a race time of minutes, seconds and hundredths.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "lang/vi/sport/results.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViSportResults, StandingsPoints) {
  expect_cases(normalize, {
      {"Bảng xếp hạng: 1. Thép Xanh Nam Định 22đ; 2. Hà Nội 19đ; 3. Thể Công Viettel 18đ.",
       "bảng xếp hạng, một. thép xanh nam định hai mươi hai điểm, hai. hà nội mười chín điểm, ba. thể công viettel mười "
       "tám điểm."},
      {"Hà Nội đứng đầu BXH với 25 đ", "hà nội đứng đầu bảng xếp hạng với hai mươi lăm điểm"},
  });
  // Money elsewhere stays money, and an amount in thousands is no total.
  expect_cases(normalize, {{"Giá vé 50đ một lượt", "giá vé năm mươi đồng một lượt"}});
  expect_unchanged(lang::vi::sport_results::read_standings_points, {"xếp hạng khách sạn giá 1.500đ"});
}

TEST(ViSportResults, RaceTimes) {
  expect_cases(normalize, {
      {"Phạm Thanh Bảo về nhất với thời gian 1:00.78.", "phạm thanh bảo về nhất với thời gian một phút không giây bảy mươi tám."},
      {"chung kết 200m bơi ếch nam: 2:05.31", "chung kết hai trăm mét bơi ếch nam, hai phút năm giây ba mươi mốt"},
      {"Cô về đích với thành tích 58.42 ở cự ly 100m", "cô về đích với thành tích năm mươi tám giây bốn mươi hai ở cự ly một trăm mét"},
  });
  // A clock time or a decimal outside a race stays as it is.
  expect_unchanged(lang::vi::sport_results::read_race_times, {"Họp lúc 1:00.78 phút", "chạy 58.42 km", "bơi lúc 10:30"});
}

// Long runs the patterns could retry from every position: digits glued to
// colons and dots, and thousands of points totals, read once.
TEST(ViSportResults, LongRunsReadOnce) {
  expect_unchanged(lang::vi::sport_results::read_race_times,
                   {"bơi " + tests::repeat("1:0", 30'000), "bơi thời gian " + tests::repeat("1.", 50'000)});
  const std::string totals = "bảng xếp hạng " + tests::repeat("9đ ", 30'000);
  EXPECT_EQ(lang::vi::sport_results::read_standings_points(totals).find("đ "), std::string::npos);
}

}  // namespace
