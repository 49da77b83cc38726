// The character tests that let a stage skip patterns that cannot match.
#include <gtest/gtest.h>

#include <string_view>

#include "lang/vi/text.hpp"

namespace lang::vi {
namespace {

TEST(ViTextGuards, DashesAndMinusSignOnly) {
  for (const std::string_view text : {"a-b", "1\u20132", "1\u20142", "x \u2212 1", "-"}) {
    EXPECT_TRUE(has_dash(text)) << text;
  }
  // Other dash-like characters share the lead byte E2 but no pattern reads them.
  for (const std::string_view text : {"", "abc", "a\u2010b", "a\u2011b", "a\u2015b", "\u2192", "\xE2", "\xE2\x80"}) {
    EXPECT_FALSE(has_dash(text)) << text;
  }
}

TEST(ViTextGuards, NonAsciiDigitsOfEveryScript) {
  // Arabic-Indic, Devanagari, Thai, full-width and mathematical bold digits.
  for (const std::string_view text : {"v\u0663", "\u096A", "s\u1ed1 \u0E52", "\uFF15kg", "\U0001D7D9"}) {
    EXPECT_TRUE(has_non_ascii_digit(text)) << text;
  }
  // ASCII digits, Vietnamese letters, superscripts and other numbers are no Nd.
  for (const std::string_view text : {"123", "Vi\u1ec7t Nam \u0111\u1ed3ng", "x\u00b2", "\u00bd", "\u2167", "\xFF\xFE"}) {
    EXPECT_FALSE(has_non_ascii_digit(text)) << text;
  }
}

TEST(ViTextGuards, LetterNextToDigitAndDigitRuns) {
  EXPECT_TRUE(has_ascii_letter_next_to_digit("pin 5000mAh"));
  EXPECT_TRUE(has_ascii_letter_next_to_digit("v2"));
  EXPECT_FALSE(has_ascii_letter_next_to_digit("5 000 m, \u01b02"));
  EXPECT_TRUE(has_ascii_digit_run("s\u1ed1 1234567", 7));
  EXPECT_FALSE(has_ascii_digit_run("123456 7.000.000", 7));
}

}  // namespace
}  // namespace lang::vi
