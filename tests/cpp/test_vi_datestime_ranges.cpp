// Vietnamese ranges of dates: two dates joined by a range word or a dash,
// two days of one month, and a second date that carries the year of both;
// each pass alone, then through the whole normalizer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/dates_times/day_ranges.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/products.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;
namespace dt = lang::vi::datestime;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViDateRanges, Readings) {
  expect_cases(dt::read_date_ranges, {
      {"từ 1/4 đến 30/4", "từ ngày một tháng tư đến ngày ba mươi tháng tư"},
      // The lead word and a word connector as written; a dash (glued or
      // spaced) reads as the range word.
      {"Từ 10/5 – 15/5", "Từ ngày mười tháng năm đến ngày mười lăm tháng năm"},
      {"từ 1/4 đến hết 3/4", "từ ngày một tháng tư đến hết ngày ba tháng tư"},
      {"hôm 01/04-02/04", "hôm ngày một tháng tư đến ngày hai tháng tư"},
      {"ngày 1/4   tới   3/4", "ngày ngày một tháng tư tới ngày ba tháng tư"},
      {"từ\n1/4 đến 3/4", "từ ngày một tháng tư đến ngày ba tháng tư"},
  });
  expect_unchanged(dt::read_date_ranges, {
      "từ 30/2 đến 5/3",            // February has at most 29 days
      "từ \xD9\xA1/4 đến 3/4",      // Arabic-Indic digits are no number to the date check
      "từ 1/4 đến 3/45",            // month 45
      "từ 1/4\nđến 30/4",           // a line break never joins the two dates
      "từ 1/4 -\n3/4",
  });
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

TEST(ViDateRanges, TwoDaysOfOneMonth) {
  expect_cases(normalize, {
      {"Hội nghị diễn ra từ 18-20/9.", "hội nghị diễn ra từ ngày mười tám đến ngày hai mươi tháng chín."},
      {"Triển lãm 5 – 7/12 tại Giảng Võ.", "triển lãm ngày năm đến ngày bảy tháng mười hai tại giảng võ."},
      {"Khuyến mãi (20-25/11/2024)",
       "khuyến mãi, ngày hai mươi đến ngày hai mươi lăm tháng mười một năm hai nghìn không trăm hai mươi bốn"},
      {"Đoàn công tác khoảng 3-5/6 sẽ về.", "đoàn công tác khoảng ngày ba đến ngày năm tháng sáu sẽ về."},
      // A falling pair, a day past the month's end, a unit after, and a
      // range without a month stay what they were.
      {"Tỉ lệ 20-18/9 phiếu.", "tỉ lệ hai mươi đến mười tám trên chín phiếu."},
      {"từ 30-31/2", "từ ba mươi đến ba mươi mốt trên hai"},
      {"Uống 1-2/3 kg.", "uống một đến hai trên ba ki lô gam."},
      {"Nghỉ từ 5-7 ngày.", "nghỉ từ năm đến bảy ngày."},
  });
}

TEST(ViDateRanges, ASecondDateWithItsYear) {
  const std::string y2024 = "năm hai nghìn không trăm hai mươi bốn";
  const std::string y2025 = "năm hai nghìn không trăm hai mươi lăm";
  expect_cases(normalize, {
      {"Chương trình áp dụng từ 10/10 – 20/10/2024.",
       "chương trình áp dụng từ ngày mười tháng mười đến ngày hai mươi tháng mười " + y2024 + "."},
      {"Áp dụng từ 1/3-15/3/2025.", "áp dụng từ ngày một tháng ba đến ngày mười lăm tháng ba " + y2025 + "."},
      {"Nghỉ 29/4 – 3/5/2025.", "nghỉ ngày hai mươi chín tháng tư đến ngày ba tháng năm " + y2025 + "."},
      {"Đăng ký 1/3/2025 - 15/3/2025 tại trường.",
       "đăng ký ngày một tháng ba " + y2025 + " đến ngày mười lăm tháng ba " + y2025 + " tại trường."},
      {"Từ 1/12/2024-15/1/2025.",
       "từ ngày một tháng mười hai " + y2024 + " đến ngày mười lăm tháng một " + y2025 + "."},
      // Neighbours read as before.
      {"Từ 10/10/2024 đến 20/10/2024.",
       "từ ngày mười tháng mười " + y2024 + " đến ngày hai mươi tháng mười " + y2024 + "."},
      {"Khuyến mãi 20-25/11/2024.", "khuyến mãi ngày hai mươi đến ngày hai mươi lăm tháng mười một " + y2024 + "."},
      {"Nghỉ từ 29/4-3/5.", "nghỉ từ ngày hai mươi chín tháng tư đến ngày ba tháng năm."},
  });
}

TEST(ViDateRanges, YearDateRangePassRefusesWhatIsNoRange) {
  expect_cases(dt::read_year_date_ranges, {
      {"1/3-15/3/2025", "ngày một tháng ba đến ngày mười lăm tháng ba năm hai nghìn không trăm hai mươi lăm"},
  });
  expect_unchanged(dt::read_year_date_ranges, {
      "1/13-15/3/2025",  // no month 13
      "1/3 - 31/2/2025",  // no day 31 of February
      "a1/3-15/3/2025",   // glued to a word
      "5/1/3-15/3/2025",  // the end of a longer chain
      "1/3—15/3/2025",    // an em dash is no range sign here
      "1/3-15/3/20251",   // five digits are no year
      "1/3-\n15/3/2025",  // a line break never joins a range
  });
}

TEST(ViDateRanges, YearDateRangePassStaysLinearOnLongInputs) {
  constexpr std::size_t kTimes = 30'000;
  // Pairs and dashes that never end in a dated second pair.
  const std::string pairs = repeat("1/3 - ", kTimes) + "x";
  EXPECT_EQ(dt::read_year_date_ranges(pairs), pairs);
}

}  // namespace
