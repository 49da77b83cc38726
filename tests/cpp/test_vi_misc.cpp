#include "lang/vi/numbers/roman_numerals.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace roman = lang::vi::roman;

namespace {

TEST(ViRomanToInt, Values) {
  const struct {
    std::string text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"XIV", 14},
      {"xiv", 14},
      {"MCMXCIV", 1994},
      {"IIII", 4},   // not checked for being well formed
      {"IM", 999},   // any smaller value before a larger one is subtracted
      {"I V", 6},    // the space is worth 0, so I is not before V
      {"ABC", 100},  // letters that are no numerals count 0
      {"Z", 0},
      {"MMXXIV", 2024},
      // Upper-casing is the full mapping: the ligature "ﬁ" becomes "FI",
      // the dotless "ı" becomes "I".
      {"\xEF\xAC\x81", 1},
      {"\xC4\xB1v", 4},
      // An invalid byte is a character worth 0, like any other.
      {"X\xFFV", 15},
      {"\xC3", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(roman::roman_to_int(c.text), c.value) << testing::PrintToString(c.text);
}

TEST(ViRomanToInt, LongRunsWrapAroundModulo2To32) {
  // 2,147,484 thousands pass the largest signed 32-bit value by 353.
  EXPECT_EQ(roman::roman_to_int(std::string(2'147'484, 'M')), -2'147'483'296);
  // 4,294,968 thousands pass 2^32 by 704: only the remainder is left.
  EXPECT_EQ(roman::roman_to_int(std::string(4'294'968, 'M')), 704);
}

}  // namespace
