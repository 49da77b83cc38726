// The shared readers of dates that no lead word announces, with a made-up
// language record: shopping days, dates written year first, dates after a
// cue word or before a clock word, and the dash of a range to a word.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/dates.hpp"
#include "core/reading_ranges.hpp"
#include "table_cases.hpp"

namespace {

std::string fake_n2w(std::string_view digits) { return "N" + std::string(digits); }

bool fake_unit(std::string_view after) { return after.starts_with("kg") || after.starts_with("jam"); }

constexpr std::string_view kCues[] = {"hạn", "batas akhir", "exp", "tgl"};
constexpr std::string_view kClockBefore[] = {"jam", "lúc"};
constexpr std::string_view kClockAfter[] = {"pukul"};
constexpr core::DateWords kSpaced{kCues, true, kClockBefore, true, kClockAfter, &fake_unit};
constexpr core::DateWords kNoDots{kCues, true, kClockBefore, false, kClockAfter, &fake_unit};

constexpr std::string_view kThaiCues[] = {"ราคา", "หมดอายุ"};
constexpr std::string_view kThaiExpiry[] = {"หมดอายุ"};
constexpr core::DateWords kUnspaced{kThaiCues, false, {}, false, {}, nullptr};
constexpr core::DateWords kShortYears{kThaiCues, false, {}, false, {}, nullptr, kThaiExpiry};

// Spaces squeezed, so that a table need not spell the readers' padding:
// none after an opening bracket or before a closing mark.
std::string squeezed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
    if (std::string_view(".,:;!?)").find(c) != std::string_view::npos && !out.empty() && out.back() == ' ')
      out.pop_back();
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void day_month(std::string_view day, std::string_view month, std::string_view year, std::string& out) {
  out += "D" + std::string(day) + " M" + std::string(month);
  if (!year.empty()) out += " Y" + std::string(year);
}

void month_year(std::string_view month, std::string_view year, std::string& out) {
  out += "M" + std::string(month) + " Y" + std::string(year);
}

std::string sale(const std::string& text) { return squeezed(core::dates::read_sale_days(text, kSpaced, fake_n2w)); }
std::string iso(const std::string& text) { return squeezed(core::dates::read_iso_dates(text, day_month)); }
std::string cued(const std::string& text, const core::DateWords& words) {
  return squeezed(core::dates::read_cued_dates(text, words, day_month, month_year));
}

TEST(CoreDates, SaleDaysAreTwoEqualNumbersOfTheLastMonths) {
  tests::expect_cases(sale, {
      {"Deal 9.9: mua 2", "Deal N9 N9: mua 2"},
      {"săn sale 10.10, 11.11 và 12.12!", "săn sale N10 N10, N11 N11 và N12 N12!"},
      {"(11.11)", "(N11 N11)"},
      // A pair of unequal numbers, an early month, a decimal, a clock
      // time, a unit or a sign after it, and a longer dotted number stay.
      {"tăng 11.12 lần", "tăng 11.12 lần"},
      {"giá 1.1 và 8.8", "giá 1.1 và 8.8"},
      {"jam 12.12 tgl", "jam 12.12 tgl"},
      {"Lúc 10.10 sáng", "Lúc 10.10 sáng"},
      {"12.12 kg", "12.12 kg"},
      {"naik 10.10%", "naik 10.10%"},
      {"11.11.2025", "11.11.2025"},
      {"v1.11.11", "v1.11.11"},
      {"3,10.10", "3,10.10"},
      {"A9.9", "A9.9"},
      {"9.9x", "9.9x"},
  });
}

TEST(CoreDates, IsoDatesAreYearMonthDay) {
  tests::expect_cases(iso, {
      {"ngày 2025-02-14.", "ngày D14 M02 Y2025."},
      {"2024-2-9", "D9 M2 Y2024"},
      {"(2000-02-29)", "(D29 M02 Y2000)"},
      // No month 13, no 30 February, a longer chain, a phone number and a
      // range of years stay.
      {"2025-13-01", "2025-13-01"},
      {"2025-02-30", "2025-02-30"},
      {"1-2025-02-14", "1-2025-02-14"},
      {"2025-02-14-3", "2025-02-14-3"},
      {"2025-02-14.5", "2025-02-14.5"},
      {"0912-345-678", "0912-345-678"},
      {"2020-2025", "2020-2025"},
  });
}

TEST(CoreDates, PairsAfterACueWordAreDates) {
  const auto spaced = [](const std::string& t) { return cued(t, kSpaced); };
  tests::expect_cases(spaced, {
      {"hạn 20/7", "hạn D20 M7"},
      {"Batas akhir: 20 / 7.", "Batas akhir: D20 M7."},
      {"EXP 09/2027", "EXP M09 Y2027"},
      {"Exp. 3/2030", "Exp. M3 Y2030"},
      {"(hạn 1/12)", "(hạn D1 M12)"},
      {"tgl 20.10", "tgl D20 M10"},
      {"31/12 pukul 19.00", "D31 M12 pukul 19.00"},
      // No cue word, a cue inside another word, a unit after, a further
      // number, an invalid day or month, a month and year written with a
      // dot, a year of three digits and a unit before the clock word stay.
      {"tỉ lệ 20/7", "tỉ lệ 20/7"},
      {"nhạn 20/7", "nhạn 20/7"},
      {"hạn 1/2 kg", "hạn 1/2 kg"},
      {"hạn 20/7/2025", "hạn 20/7/2025"},
      {"hạn 20/7.5", "hạn 20/7.5"},
      {"hạn 2/7,5", "hạn 2/7,5"},
      {"hạn 30/2", "hạn 30/2"},
      {"hạn 13/2027", "hạn 13/2027"},
      {"hạn 09.2027", "hạn 09.2027"},
      {"hạn 3/202", "hạn 3/202"},
      {"hạn 1/2 jam", "hạn 1/2 jam"},
  });
  // A record without dotted pairs reads only the slash.
  const auto no_dots = [](const std::string& t) { return cued(t, kNoDots); };
  tests::expect_cases(no_dots, {
      {"hạn 20/10", "hạn D20 M10"},
      {"hạn 20.10", "hạn 20.10"},
  });
  const auto unspaced = [](const std::string& t) { return cued(t, kUnspaced); };
  tests::expect_cases(unspaced, {
      {"ราคา 12/03", "ราคา D12 M03"},
      {"ราคา 1.2", "ราคา 1.2"},
      {"วันหมดอายุ09/2027", "วันหมดอายุ M09 Y2027"},
      {"ลด 12/03", "ลด 12/03"},
      // Without expiry words in the record, two digits after the slash are
      // never a year.
      {"หมดอายุ 09/27", "หมดอายุ 09/27"},
  });
  // After an expiry word, a month and a two-digit year that names no day
  // and month; a pair that is a day and month stays one; after a price
  // word two digits are never a year.
  const auto short_years = [](const std::string& t) { return cued(t, kShortYears); };
  tests::expect_cases(short_years, {
      {"หมดอายุ 09/27", "หมดอายุ M09 Y27"},
      {"วันหมดอายุ: 12/30", "วันหมดอายุ: M12 Y30"},
      {"หมดอายุ 05/12", "หมดอายุ D05 M12"},
      {"หมดอายุ 13/27", "หมดอายุ 13/27"},
      {"หมดอายุ 09/27/28", "หมดอายุ 09/27/28"},
      {"ราคา 09/27", "ราคา 09/27"},
  });
}

TEST(CoreDates, DashBeforeAWordThatEndsARange) {
  constexpr std::string_view kEnds[] = {"selesai", "habis"};
  const auto read = [&](const std::string& t) {
    return squeezed(core::reading_ranges::dash_to_words(t, kEnds, "sampai"));
  };
  tests::expect_cases(read, {
      {"pukul 08.00-selesai", "pukul 08.00 sampai selesai"},
      {"jam 9 – Selesai.", "jam 9 sampai Selesai."},
      {"19.00—habis", "19.00 sampai habis"},
      // A word before the dash, a longer word after it, and a dash before
      // another word stay.
      {"acara-selesai", "acara-selesai"},
      {"08.00-selesainya", "08.00-selesainya"},
      {"08.00-17.00", "08.00-17.00"},
      {"08.00-pagi", "08.00-pagi"},
  });
}

TEST(CoreDates, AdversarialInputs) {
  const std::string dotted = tests::repeat("1", 50'000, ".");
  EXPECT_EQ(sale(dotted), dotted);
  EXPECT_EQ(cued("hạn " + dotted, kSpaced), "hạn " + dotted);
  const std::string dashed = tests::repeat("2025", 25'000, "-");
  EXPECT_EQ(iso(dashed), dashed);
  const std::string slashes = tests::repeat("12", 40'000, "/");
  EXPECT_EQ(cued("hạn " + slashes, kSpaced), "hạn " + slashes);
  const std::string blanks(100'000, ' ');
  EXPECT_EQ(cued("hạn" + blanks + "20/7", kSpaced), "hạn D20 M7");
  const std::string digits(100'000, '9');
  EXPECT_EQ(cued("hạn " + digits + "/1", kSpaced), "hạn " + digits + "/1");
  constexpr std::string_view kEnds[] = {"selesai"};
  const std::string dashes = tests::repeat("1", 50'000, " - ");
  EXPECT_EQ(core::reading_ranges::dash_to_words(dashes, kEnds, "sampai"), dashes);
}

}  // namespace
