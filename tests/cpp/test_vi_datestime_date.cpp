// Quarters, ISO dates, period codes and numeric dates: each of the first six
// date passes alone, the date check, and the whole date stage where the
// order of its passes decides the reading.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/mod.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"
#include "vi_readings.hpp"

namespace dt = lang::vi::datestime;

namespace {

using tests::expect_cases;
using tests::expect_lacks;
using tests::expect_unchanged;

const std::string kY2023 = "hai nghìn không trăm hai mươi ba";
const std::string kY2024 = "hai nghìn không trăm hai mươi bốn";

TEST(ViDateQuarters, Readings) {
  expect_cases(dt::read_quarters, {
      {"quý IV/2023", "quý bốn năm " + kY2023},
      {"Quý ii / 2024", "quý hai năm " + kY2024},
      {"QUÝ\tI/2024", "quý một năm " + kY2024},
      {"quý 01/2024", "quý không một năm " + kY2024},
      {"quý 7/2024", "quý bảy năm " + kY2024},
      // Arabic-Indic 2 is no ASCII digit: valued as a Roman numeral, 0.
      {"quý \xD9\xA2/2024", "quý không năm " + kY2024},
      {"quý\n3/2024", "quý ba năm " + kY2024},
      {"Quý IV-2024", "quý bốn năm " + kY2024},
      {"quý 2 – 2023", "quý hai năm " + kY2023},
  });
  // A line break never joins the quarter to its year.
  expect_unchanged(dt::read_quarters, {"quý 2\n/2024", "quý 2/\n2024", "quý V/2024", "quý 2/20245"});
}

// A quarter written "Q" and its number before its year, in running text:
// every separator, every quarter; a "Q" that is no quarter keeps its
// reading.
TEST(ViDateQuarters, QuarterCodesInText) {
  const auto normalize = [](const std::string& t) { return lang::vi::Normalizer::normalize(t, false); };
  expect_cases(normalize, {
      {"Phim dự kiến ra rạp vào Q3/2026.", "phim dự kiến ra rạp vào quý ba năm hai nghìn không trăm hai mươi sáu."},
      {"Doanh thu Q4/2024 tăng mạnh", "doanh thu quý bốn năm " + kY2024 + " tăng mạnh"},
      {"Kế hoạch Q1-2025 đã duyệt", "kế hoạch quý một năm hai nghìn không trăm hai mươi lăm đã duyệt"},
      {"Lợi nhuận Q2 – 2023 giảm", "lợi nhuận quý hai năm " + kY2023 + " giảm"},
      {"Báo cáo Q4 2024 gửi sau", "báo cáo quý bốn năm " + kY2024 + " gửi sau"},
      {"Số liệu q2/2024 chưa chốt", "số liệu quý hai năm " + kY2024 + " chưa chốt"},
      {"Từ Q1/2023 đến Q3/2024", "từ quý một năm " + kY2023 + " đến quý ba năm " + kY2024},
  });
  expect_lacks({
      // A district, a code, a fifth "quarter": no year joined.
      {"Văn phòng ở Q3, giá thuê rẻ", "năm"},
      {"Mã Q12/2024 đã hết hạn", "quý mười hai năm"},
      {"Mẫu Q5/2024 ra mắt", "quý năm năm"},
  });
}

TEST(ViDateIsoSeparation, SplitsTAndZ) {
  expect_cases(dt::separate_iso_time, {
      {"2024-01-15T10:30:00Z", "2024-01-15 T 10:30:00 Z "},
      {"B52Z", "B52 Z "},
  });
  expect_unchanged(dt::separate_iso_time, {"15t10", "15z", "5T1", "52Zx"});
}

TEST(ViDateIsoDates, Readings) {
  expect_cases(dt::read_iso_dates, {
      {"2024-01-15 T 10:30:00 Z ", "ngày mười lăm tháng một năm " + kY2024 + " T 10:30:00 Z "},
      {"2024-04-05", "ngày năm tháng tư năm " + kY2024},
      {"2023-02-29", "ngày hai mươi chín tháng hai năm " + kY2023},
      {"(2024-12-31)", "(ngày ba mươi mốt tháng mười hai năm " + kY2024 + ")"},
  });
  expect_unchanged(dt::read_iso_dates, {"2024-02-30", "2024-13-01", "2024-00-10", "a2024-01-15", "1,2024-01-15",
                                        "2024-01-15.5", "2024-01-155", "2024-1-15"});
}

TEST(ViDatePeriodCodes, Readings) {
  expect_cases(dt::read_period_codes, {
      // A quarter before its year, whatever the case of its letter.
      {"Q1/2024", "quý một năm " + kY2024},
      {"q4/2024", "quý bốn năm " + kY2024},
      // No quarter: a letter alone, or a number past four.
      {"q/2024", "quý hai không hai bốn"},
      {"Q5/2024", "quý năm hai không hai bốn"},
      {"H2/2023", "hát hai hai không hai ba"},
      {"Q12/2024", "qui một hai hai không hai bốn"},
      {"H12/2023", "hát một hai hai không hai ba"},
      // The year is read digit by digit, a final 5 as "lăm".
      {"K3/2025", "ca ba hai không hai lăm"},
  });
  expect_unchanged(dt::read_period_codes, {"Q1/202", "xQ1/2024", "Q1/20245", "QQ/2024"});
}

TEST(ViDateFullDates, Readings) {
  const std::string april = "ngày mười lăm tháng tư năm " + kY2024;
  expect_cases(dt::read_full_dates, {
      {"15/4/2024", april},
      {"15.04.2024", april},
      {"15/04-2024", april},
      {"1.2.2024", "ngày một tháng hai năm " + kY2024},
      // Not a date: divisions, with a space at each end.
      {"31/4/2024", " ba mươi mốt trên bốn trên " + kY2024 + " "},
      {"32/05/2024", " ba mươi hai trên không năm trên " + kY2024 + " "},
      {"\xD9\xA1\xD9\xA5/\xD9\xA4/\xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4",
       " \xD9\xA1\xD9\xA5 trên \xD9\xA4 trên \xD9\xA2\xD9\xA0\xD9\xA2\xD9\xA4 "},
  });
  expect_unchanged(dt::read_full_dates, {"a15/4/2024", "15/4/2024.5", "1.15/4/2024", "115/4/2024"});
}

TEST(ViDateMonthsYears, Readings) {
  expect_cases(dt::read_months_years, {
      {"4/2024", "tháng tư năm " + kY2024},
      {"04/2024", "tháng tư năm " + kY2024},
      {"12/2500", "tháng mười hai năm hai nghìn năm trăm"},
      {"3.1415", "tháng ba năm một nghìn bốn trăm mười lăm"},
      {"1-0999", "tháng một năm chín trăm chín mươi chín"},
  });
  expect_unchanged(dt::read_months_years, {"12/2501", "13/2024", "0/2024", "15/4/2024.5", "a4/2024"});
}

TEST(ViDateStage, StepsOneToSixInOrder) {
  expect_cases(dt::normalize_date, {
      // The quarter is read before step 6 could take 1/2024.
      {"quý 1/2024", "quý một năm " + kY2024},
      // The day/month/year is read before step 6 could take its end.
      {"15/4/2024", "ngày mười lăm tháng tư năm " + kY2024},
      {"2024-01-15T10:30:00Z", "ngày mười lăm tháng một năm " + kY2024 + " T 10:30:00 Z "},
      // The look-behind stops step 5; step 6 reads the end.
      {"a15/4/2024", "a15/tháng tư năm " + kY2024},
      {"Q1/2024", "quý một năm " + kY2024},
      {"4/2024", "tháng tư năm " + kY2024},
  });
  expect_unchanged(dt::normalize_date, {"12/2501", "", "không có ngày"});
}

TEST(ViDateStage, MayKeepsItsYearLabel) {
  expect_cases(dt::normalize_date, {
      {"15/5/2023", "ngày mười lăm tháng năm năm " + kY2023},
      {"5/2023", "tháng năm năm " + kY2023},
      {"2023-05-15", "ngày mười lăm tháng năm năm " + kY2023},
      // The doubled "tháng" goes, the year label stays.
      {"tháng 5/2023", "tháng năm năm " + kY2023},
      {"ngày 15/5/2023", "ngày mười lăm tháng năm năm " + kY2023},
  });
}

TEST(ViIsValidDate, DayAndMonthTexts) {
  const struct {
    std::string day, month;
    bool valid;
  } cases[] = {
      {"29", "2", true},   {"30", "4", true},   {"31", "4", false}, {"0", "5", false},
      {"1", "13", false},  {"1", "0", false},   {"5", "", false},   {"", "5", false},
      {"31", "12", true},  {"05", "04", true},  {"+5", "3", true},  {"\xD9\xA5", "3", false},
      {"5", "\xD9\xA3", false}, {"1", "-1", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dt::is_valid_date(c.day, c.month), c.valid) << testing::PrintToString(c.day) << " / " << c.month;
  }
}

TEST(ViDateStage, InvalidUtf8IsCopiedThrough) {
  expect_cases(dt::normalize_date, {
      {"\xFF 4/2024 \xC3", "\xFF tháng tư năm " + kY2024 + " \xC3"},
      {"\xE2\x80 15/4/2024\xF0", "\xE2\x80 ngày mười lăm tháng tư năm " + kY2024 + "\xF0"},
  });
}

// 100 KB of the inputs that make a backtracking matcher retry: long digit
// runs, long separator runs, long white space, many near-matches.
TEST(ViDateStage, AdversarialInputsKeepTheirResults) {
  constexpr std::size_t kSize = 100'000;
  const std::string spaces(kSize, ' ');
  const std::string digits(kSize, '1');

  for (const std::string& unchanged : {digits, std::string(kSize, '/'), std::string(kSize, '-')}) {
    EXPECT_EQ(dt::normalize_date(unchanged), unchanged);
  }
  std::string dotted;
  while (dotted.size() < kSize) dotted += "1.1.";
  EXPECT_EQ(dt::normalize_date(dotted), dotted);
  std::string near_iso;
  while (near_iso.size() < kSize) near_iso += "2024-01-015 ";
  EXPECT_EQ(dt::normalize_date(near_iso), near_iso);
  std::string near_quarters;
  while (near_quarters.size() < kSize) near_quarters += "quý 1 / 202 ";
  EXPECT_EQ(dt::normalize_date(near_quarters), near_quarters);

  EXPECT_EQ(dt::normalize_date(digits + "Z"), digits + " Z ");
  std::string iso_times, iso_expected;
  while (iso_times.size() < kSize) {
    iso_times += "12T34 ";
    iso_expected += "12 T 34 ";
  }
  EXPECT_EQ(dt::normalize_date(iso_times), iso_expected);

  EXPECT_EQ(dt::normalize_date("quý" + spaces + "1" + spaces + "/" + spaces + "2024"), "quý một năm " + kY2024);

  std::string code_reading = "a";
  for (std::size_t i = 0; i < kSize; ++i) code_reading += " một";
  const std::string code = "a" + digits;
  EXPECT_EQ(dt::normalize_date(code + "/2024"), code_reading + " hai không hai bốn");
  const std::string near_code = code + "/202";
  EXPECT_EQ(dt::normalize_date(near_code), near_code);
}

}  // namespace

namespace {

// The recorded matches of the quoted patterns, through the patterns the
// stages compile. The two patterns that refuse a line break between two
// numbers are compared on subjects without one.
TEST(ViDateTimePatterns, AgreeWithTheRecordedMatches) {
  const std::map<std::string, const util::Regex& (*)()> patterns = {
      {"RE_FULL_TIME", dt::RE_FULL_TIME},
      {"RE_TIME", dt::RE_TIME},
      {"RE_HOUR_CONTEXT", dt::RE_HOUR_CONTEXT},
      {"RE_LUC_HOUR", dt::RE_LUC_HOUR},
      {"RE_QUY_YEAR", dt::RE_QUY_YEAR},
      {"RE_ISO_FIX", dt::RE_ISO_FIX},
      {"RE_YYYY_MM_DD", dt::RE_YYYY_MM_DD},
      {"RE_PERIOD_YEAR", dt::RE_PERIOD_YEAR},
      {"RE_FULL_DATE", dt::RE_FULL_DATE},
      {"RE_MONTH_YEAR", dt::RE_MONTH_YEAR},
      {"RE_DATE_RANGE", dt::RE_DATE_RANGE},
      {"RE_DAY_MONTH", dt::RE_DAY_MONTH},
      {"RE_REDUNDANT_NGAY", dt::RE_REDUNDANT_NGAY},
      {"RE_REDUNDANT_THANG", dt::RE_REDUNDANT_THANG},
      {"RE_REDUNDANT_NAM", dt::RE_REDUNDANT_NAM},
      {"RE_REDUNDANT_HOM_NGAY", dt::RE_REDUNDANT_HOM_NGAY},
      {"RE_REDUNDANT_MUNG_NGAY", dt::RE_REDUNDANT_MUNG_NGAY},
  };
  for (const auto& [name, re] : patterns) {
    const bool horizontal_only = name == "RE_QUY_YEAR" || name == "RE_DATE_RANGE";
    for (const tests::GoldenCase& c : tests::recorded_cases(name)) {
      if (horizontal_only && tests::has_line_break(c.subject)) continue;
      EXPECT_EQ(tests::spans_of(re(), c.subject), c.matches) << name << " on " << testing::PrintToString(c.subject);
    }
  }
}

}  // namespace
