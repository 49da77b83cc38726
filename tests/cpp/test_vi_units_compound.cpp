// Weights such as 60kg5, heights such as 1m75 and slash units such as
// 60km/h.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/units/units.hpp"
#include "table_cases.hpp"

namespace {

namespace units = lang::vi::units;
namespace detail = lang::vi::units::detail;

using tests::expect_cases;

TEST(ViHeightWeight, Readings) {
  expect_cases(units::expand_height_weight, {
      {"60kg5", " sáu mươi ki lô gam năm "},
      {"60kg50", " sáu mươi ki lô gam năm mươi "},
      {"1m75", " một mét bảy mươi lăm "},
      {"1m7", " một mét bảy "},
      {"1m05", " một mét không năm "},
      {"1m0", " một mét không "},
      {"1m25", " một mét hai mươi lăm "},
      {"1m30", " một mét ba mươi "},
      {"05kg05", " không năm ki lô gam không năm "},
      {"cao 1m75, nặng 60kg5.", "cao  một mét bảy mươi lăm , nặng  sáu mươi ki lô gam năm ."},
  });
}

// Two heights or two weights joined by a dash are a range: the dash reads
// "đến" and never disappears between them.
TEST(ViHeightWeight, Ranges) {
  expect_cases(units::expand_height_weight, {
      // Each reading keeps its space at each end.
      {"1m60-1m70", " một mét sáu mươi  đến một mét bảy mươi "},
      {"1m60 – 1m70.", " một mét sáu mươi  đến một mét bảy mươi ."},
      {"60kg5—65kg", " sáu mươi ki lô gam năm —65kg"},
      {"50kg5-55kg5", " năm mươi ki lô gam năm  đến năm mươi lăm ki lô gam năm "},
      // Not one dash between them: read one at a time.
      {"1m60, 1m70", " một mét sáu mươi ,  một mét bảy mươi "},
      {"1m60 -- 1m70", " một mét sáu mươi  --  một mét bảy mươi "},
      {"1m60 - x 1m70", " một mét sáu mươi  - x  một mét bảy mươi "},
  });
}

TEST(ViHeightWeight, Refusals) {
  expect_cases(units::expand_height_weight, {
      // A weight needs its tail, and "kg" and "m" in lower case.
      {"60kg", "60kg"},
      {"60 kg5", "60 kg5"},
      {"60KG5", "60KG5"},
      {"1M75", "1M75"},
      // One or two digits before the unit, nothing word-like before them.
      {"100kg5", "100kg5"},
      {"123m45", "123m45"},
      {"x1m75", "x1m75"},
      {"1.1m75", "1.1m75"},
      {",1m75", ",1m75"},
      // No digit, and no mark before a digit, after the tail.
      {"60kg555", "60kg555"},
      {"1m755", "1m755"},
      {"60kg5.5", "60kg5.5"},
      {"1m75,5", "1m75,5"},
      {"60kg5.", " sáu mươi ki lô gam năm ."},
      {"1m75,", " một mét bảy mươi lăm ,"},
      // One-digit height tails 2 and 3 are square and cubic metres.
      {"1m2", "1m2"},
      {"1m3", "1m3"},
  });
}

TEST(ViHeightWeight, PassesSeparately) {
  expect_cases(detail::read_weights, {{"60kg5 1m75", " sáu mươi ki lô gam năm  1m75"}});
  expect_cases(detail::read_heights, {{"60kg5 1m75", "60kg5  một mét bảy mươi lăm "}});
}

TEST(ViCompoundUnits, WithNumber) {
  expect_cases(units::expand_compound_units, {
      {"60km/h", "sáu mươi ki lô mét trên giờ "},
      {"5 ab/cd", "năm ab trên cd "},
      {"5 AB/CD", "năm AB trên CD "},
      {"5 x/y", "năm x trên y "},
      {"9.8 m/s2", "chín chấm tám mét trên s2 "},
      {"1.000 kg/m3", "một nghìn ki lô gam trên mét khối "},
      {"5 M/s", "năm triệu trên giây "},
      // Any white space before the unit is taken, a line break included.
      {"5\nkm/h", "năm ki lô mét trên giờ "},
      {"tốc độ 60 km/h.", "tốc độ sáu mươi ki lô mét trên giờ ."},
  });
}

TEST(ViCompoundUnits, WithoutNumber) {
  expect_cases(units::expand_compound_units, {
      {"km/h", " ki lô mét trên giờ "},
      {"KM/H", " ki lô mét trên giờ "},
      {"kg/m2", " ki lô gam trên mét vuông "},
      {"M/s", " triệu trên giây "},
      {"m/s", " mét trên giây "},
      {"g/l", " gam trên lít "},
      {"a/b", " a trên bê "},
      {"x/2", " ích trên 2 "},
      {"A/B", " a trên bê "},
      {"x/km", "x/km"},
      {"abc/xyz", "abc/xyz"},
      {"m/s2", "m/s2"},
      {"km/h2o", "km/h2o"},
      // A refused match is not searched again for a shorter one.
      {"x/km/h", "x/km/h"},
      {"5/10", "5/10"},
      {"km/", "km/"},
      // White space after a word is part of the match.
      {"đi km/h", "đi ki lô mét trên giờ "},
  });
}

TEST(ViUnitsAfterWords, TheUnitOfARate) {
  expect_cases(units::read_units_after_words, {
      {"khí/cm3", "khí/xen ti mét khối"},
      {"người/KM2", "người/ki lô mét vuông"},
      {"500 lượt/h.", "500 lượt/giờ."},
      {"xe/h", "xe/giờ"},
      {"20/h", "20/giờ"},
      {"vòng/p", "vòng/phút"},
  });
  tests::expect_unchanged(units::read_units_after_words, {
      "và/hoặc", "anh/chị", "abc/xyz", "khí/cmx", "/km", " /km", "5/10", "khí/ km", "A/Bc"});
}

TEST(ViCompoundUnits, MatchGroups) {
  // A number after a letter has no boundary before it; after a mark it has.
  auto m = detail::find_compound_unit("a1.5km/h", 0);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->start, 3u);
  EXPECT_EQ(m->number, "5");
  EXPECT_EQ(m->first, "km");
  EXPECT_EQ(m->second, "h");
  // The second unit backs off to its last word boundary: "²" is no word
  // character, so there is none between "²" and ".".
  m = detail::find_compound_unit("kg/m².", 0);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->second, "m");
  EXPECT_FALSE(m->number.has_value());
  EXPECT_FALSE(detail::find_compound_unit("km/h", 1).has_value());
}

TEST(ViCompoundUnits, InvalidUtf8) {
  // A byte that starts no well-formed sequence is no word character.
  expect_cases(units::expand_compound_units, {
      {"\xffkm/h\xff", "\xff ki lô mét trên giờ \xff"},
      {"km\xff/h", "km\xff/h"},
      // No boundary between it and the space, so the space is kept.
      {"5\xe1 km/h", "5\xe1  ki lô mét trên giờ "},
  });
}

}  // namespace
