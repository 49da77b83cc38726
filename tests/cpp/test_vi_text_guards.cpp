// The character tests that let a stage skip patterns that cannot match.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/text/text.hpp"
#include "pattern_checks.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

TEST(ViTextGuards, DashesAndMinusSignOnly) {
  for (const std::string_view text : {"a-b", "1\u20132", "1\u20142", "x \u2212 1", "-"}) {
    EXPECT_TRUE(has_dash_or_minus(text)) << text;
  }
  // Other dash-like characters share the lead byte E2 but no pattern reads them.
  for (const std::string_view text : {"", "abc", "a\u2010b", "a\u2011b", "a\u2015b", "\u2192", "\xE2", "\xE2\x80"}) {
    EXPECT_FALSE(has_dash_or_minus(text)) << text;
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

// Every character, between letters and after a stray byte, against the
// property itself.
TEST(ViTextGuards, NonAsciiDigitsAgreeWithThePropertyForEveryCharacter) {
  for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string text = "a";
    util::unicode::append_utf8(text, c);
    text += "\xE1" "b";
    ASSERT_EQ(has_non_ascii_digit(text), util::unicode::is_decimal_digit(c)) << std::hex << static_cast<unsigned long>(c);
  }
}

TEST(ViTextGuards, LetterNextToDigitAndDigitRuns) {
  EXPECT_TRUE(has_ascii_letter_next_to_digit("pin 5000mAh"));
  EXPECT_TRUE(has_ascii_letter_next_to_digit("v2"));
  EXPECT_FALSE(has_ascii_letter_next_to_digit("5 000 m, \u01b02"));
  EXPECT_TRUE(has_ascii_digit_run("s\u1ed1 1234567", 7));
  EXPECT_FALSE(has_ascii_digit_run("123456 7.000.000", 7));
}

TEST(ViTextGuards, LoneLetterUsesTheWordClassOfBoundaries) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  for (const std::string_view text : {"a", "quý I năm", "(b)", "x\u00b2", "\u0111 i", "a\xFF"}) {
    EXPECT_TRUE(has_lone_ascii_letter(text, kLetters)) << text;
  }
  // Vietnamese letters, marks, digits and the connector "_" are word characters.
  for (const std::string_view text : {"", "ab", "\u0111i", "i\u0111", "a\u0301", "a1", "a_", "\u200Da"}) {
    EXPECT_FALSE(has_lone_ascii_letter(text, kLetters)) << text;
  }
  EXPECT_FALSE(has_lone_ascii_letter("a b c", "IVX"));
}

TEST(ViTextGuards, ExceptionKeysAnywhereCaseSensitive) {
  // A key inside a longer word still counts: the pattern decides the boundaries.
  for (const std::string_view text : {"UBND", "tại TP.HCM", "xUBNDx", "GD&ĐT"}) {
    EXPECT_TRUE(abbreviations::may_hold_exception(text)) << text;
  }
  for (const std::string_view text : {"", "ubnd", "Hà Nội", "tp.hcm"}) {
    EXPECT_FALSE(abbreviations::may_hold_exception(text)) << text;
  }
}

TEST(ViTextGuards, WordsInAnyCaseAndTheLettersCaseFoldingAdds) {
  constexpr std::string_view kUnits[] = {"km", "usd"};
  for (const std::string_view text : {"5 km", "5KM", "10 Usd", "x\u212Am", "u\u017Fd"}) {
    EXPECT_TRUE(may_hold_any_case(text, kUnits)) << text;
  }
  for (const std::string_view text : {"", "k m", "us", "\u1ef1"}) {
    EXPECT_FALSE(may_hold_any_case(text, kUnits)) << text;
  }
}

// The doubled-lead readers (case-insensitive patterns) need their word
// twice: the count compares as such a pattern does.
TEST(ViTextGuards, WordCountsInAnyCase) {
  EXPECT_EQ(count_any_case("Ngày NGÀY ngày", "ngày", 2), 2u);  // stops at the most asked
  EXPECT_EQ(count_any_case("NgÀy 5, ngày 6", "ngày", 3), 2u);
  EXPECT_EQ(count_any_case("ngay ngáy ngà y", "ngày", 2), 0u);  // other tones are other words
  EXPECT_EQ(count_any_case("nămnăm", "năm", 2), 2u);
  EXPECT_EQ(count_any_case("THÁNG", "tháng", 1), 1u);
  EXPECT_EQ(count_any_case("thán", "tháng", 1), 0u);           // the text ends inside the word
  EXPECT_EQ(count_any_case("", "hôm", 1), 0u);
}

TEST(ViTextGuards, DigitsBesideCapitals) {
  EXPECT_TRUE(may_hold_digit_before_capital("biển 29A-123.45"));
  EXPECT_TRUE(may_hold_digit_before_capital("\u0663\u0664A"));  // digits of another script
  EXPECT_FALSE(may_hold_digit_before_capital("29 A, a29, A2"));
  EXPECT_TRUE(may_hold_capital_mark_digit("mã HN-1234", '-'));
  EXPECT_FALSE(may_hold_capital_mark_digit("HN - 1234, hn-1234, HN-a", '-'));
  EXPECT_FALSE(may_hold_capital_mark_digit("-1", '-'));
}

// The test before the acronym pass may answer yes where the pattern finds
// nothing, never the other way round.
TEST(ViTextGuards, AcronymTestNeverMissesAnAcronym) {
  const std::vector<std::string> pieces = {"A", "Đ", "Ư", "a", "đ", "ư", "à", "1", "\u0663", " ", ".", "-", "x", "Hà", "TP"};
  for (const std::string& text : tests::random_texts(pieces, {.count = 30'000, .max_pieces = 8})) {
    if (abbreviations::RE_ACRONYM().is_match(text)) {
      EXPECT_TRUE(abbreviations::may_hold_acronym(text)) << testing::PrintToString(text);
    }
  }
  EXPECT_FALSE(abbreviations::may_hold_acronym("Hà Nội, Đà Nẵng và Cần Thơ"));
  for (const std::string_view text : {"UBND", "A1B", "Ab2C", "TP.HCM"}) EXPECT_TRUE(abbreviations::may_hold_acronym(text)) << text;
}

}  // namespace
}  // namespace lang::vi
