// Vietnamese dates that only their neighbours or their form mark: a day
// and month in brackets or before a calendar word, a day and month with a
// dot after a date word, and the shopping days; each beside the nearby
// forms that keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViUndatedDates, CalendarWordsAndBrackets) {
  tests::expect_cases(normalize, {
      {"Năm nay rằm tháng bảy rơi vào ngày 18/8 DL", "năm nay rằm tháng bảy rơi vào ngày mười tám tháng tám dương lịch"},
      {"Giỗ tổ 10/3 ÂL", "giỗ tổ ngày mười tháng ba âm lịch"},
      {"mùng 10/3 ÂL", "mùng mười tháng ba âm lịch"},
      {"Bộ Y tế (7/3) công bố số ca mắc mới.", "bộ y tế, ngày bảy tháng ba, công bố số ca mắc mới."},
  });
}

TEST(ViUndatedDates, DottedDayAndMonthAfterADateWord) {
  tests::expect_cases(normalize, {
      {"ngày 20.10", "ngày hai mươi tháng mười"},
      {"Hạn 30.4 nhé", "hạn ngày ba mươi tháng tư nhé"},
  });
}

TEST(ViUndatedDates, SaleDays) {
  tests::expect_cases(normalize, {
      {"Deal sốc 9.9", "deal sốc chín chín"},
      {"Sale 11.11 và 12.12", "sale mười một mười một và mười hai mười hai"},
  });
}

TEST(ViUndatedDates, NearbyFormsStay) {
  // A decimal with a sign, a clock time, a pair without a date word, a
  // fraction of a cup and a volume in decilitres are no dates.
  for (const std::string text : {"tăng 11.11%", "lúc 10.10", "điểm 20.10", "(1/2) cốc", "pha 3/4 dl nước"}) {
    const std::string out = normalize(text);
    EXPECT_EQ(out.find("tháng"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("mười một mười một"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("mười mười"), std::string::npos) << text << " -> " << out;
  }
}

}  // namespace
