#include "lang/vi/technical/slashes.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace technical = lang::vi::technical;

namespace {

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

TEST(Slashes, Fractions) {
  expect_cases(technical::normalize_slashes, {
      {"3/4", "ba trên bốn"},
      {"1/2", "một trên hai"},
      {"12/3", "mười hai trên ba"},
      {"1/23", "một trên hai mươi ba"},
      {"01/02", "không một trên không hai"},
      {"1/2/3", "một trên hai/3"},
      {"chia 3/4 phần", "chia ba trên bốn phần"},
      {"-1/2", "-một trên hai"},
      // A letter of another script is no part of a code.
      {"1/2đ", "một trên haiđ"},
  });
}

TEST(Slashes, NumbersOverCodes) {
  expect_cases(technical::normalize_slashes, {
      {"1/2a", "một trên hai a"},
      {"3/4kg", "ba trên bốn ca gờ"},
      {"12/3B4", "mười hai trên ba bê bốn"},
      {"1/2a/3", "một trên hai a/3"},
      {"5/10xyz", "năm trên mười ích y dét"},
  });
}

TEST(Slashes, MinusBeforeAFraction) {
  expect_cases(technical::normalize_slashes, {
      {"x = -1/2", "x = âm một trên hai"},
      {"x=-1/2", "x= âm một trên hai"},
      {"=-3/4", "= âm ba trên bốn"},
      {"a\n-1/2", "a âm một trên hai"},
      {"a\t-1/2", "a âm một trên hai"},
      {"x = -1/2a", "x = âm một trên hai a"},
      {"a-1/2", "a-một trên hai"},
  });
}

TEST(Slashes, FormsLeftForLaterPasses) {
  expect_unchanged(technical::normalize_slashes,
                   {"a/b", "km/h", "x1/2", "1.5/2", "1/2.5", "2,5/3", "1/2,5", "/3", "3/", "no slash", ""});
}

TEST(SlashPatterns, AgreeWithTheGoldenCases) {
  tests::expect_golden_patterns({
      {"RE_NEG_FRAC", technical::RE_NEG_FRAC},
      {"RE_SLASH_ALNUM", technical::RE_SLASH_ALNUM},
      {"RE_SLASH_NUMBER", technical::RE_SLASH_NUMBER},
  });
}

TEST(SlashPatterns, LongRunsStayLinear) {
  constexpr size_t kSize = 100'000;
  const std::string digits(kSize, '1');
  tests::expect_long_cases(technical::normalize_slashes, {
      {digits + "/" + digits + ",", digits + "/" + digits + ","},
      {" -" + digits + "/x", " -" + digits + "/x"},
      {repeat("1,", kSize / 2) + "1/2", repeat("1,", kSize / 2) + "1/2"},
      {repeat("1/1/", kSize / 4), repeat("một trên một/", kSize / 4)},
  });
}

}  // namespace
