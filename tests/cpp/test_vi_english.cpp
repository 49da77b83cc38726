/*
 * Tests the English prenormalization one pass at a time and then as a whole. Each detail pass gets
 * table cases of input and expected output, plus a list of inputs it must return unchanged, so the
 * edges of every pattern are pinned from both sides. english_prenormalize is then checked on whole
 * texts, on the order its passes run in, and on the promise that no decimal digit of any script
 * survives. The sandwich-digit reader, which wraps one-letter runs in the English markers, is
 * tested apart from the others. The patterns themselves are checked against the golden cases.
 */
#include "lang/vi/english/english.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/unicode.hpp"

namespace num2en = lang::vi::num2en;
namespace detail = lang::vi::num2en::detail;

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

// Hours take one or two digits and are not range-checked ("99:59" is read), but minutes must be
// exactly two digits below 60. ":00" reads "o'clock" and a leading zero minute reads "oh". In
// "1:23:45" only the first pair is read and ":45" is left for later passes.
TEST(EnglishPrenormalizePasses, ClockTimes) {
  expect_cases(detail::read_en_times, {
      {"9:05", "nine oh five"},
      {"10:30", "ten thirty"},
      {"12:00", "twelve o'clock"},
      {"07:05", "seven oh five"},
      {"It is 0:00", "It is zero o'clock"},
      {"99:59", "ninety nine fifty nine"},
      {"1:23:45", "one twenty three:45"},
      // Digits of another script are read by their value.
      {"\u0669:0\u0665", "nine oh five"},
  });
  // Rejected shapes: a letter glued after or before, minute 60, a three-digit hour, a one-digit
  // minute.
  expect_unchanged(detail::read_en_times, {"10:30am", "9:60", "123:45", "a9:05", "9:5"});
}

// Only a dot is a decimal point: in "1,5%" and "1.5.5%" only the last number that can carry "%" is
// read. Any whitespace, a newline too, may sit before the sign. A minus or letter before the
// digits stays as it is.
TEST(EnglishPrenormalizePasses, Percentages) {
  expect_cases(detail::read_en_percentages, {
      {"50%", "fifty percent"},
      {"12.5 %", "twelve point five percent"},
      {"-5% change", "-five percent change"},
      {"tăng50%", "tăngfifty percent"},
      {"1,5%", "1,five percent"},
      {"1.5.5%", "1.five point five percent"},
      {"5\n%", "five percent"},
  });
  // Nothing is read when the sign comes first, a letter stands between, or there is no sign.
  expect_unchanged(detail::read_en_percentages, {"%5", "5 x%", "5."});
}

// Only a plain "1" takes the singular: "$1.00" is plural. Commas join groups of three ("$
// 1,000,000"), so "$1,23" reads just the 1 and keeps ",23". A space may follow "$", and letters
// after the number stay glued to the unit word.
TEST(EnglishPrenormalizePasses, DollarAmounts) {
  expect_cases(detail::read_en_dollars, {
      {"$1", "one dollar"},
      {"$1.00", "one point zero zero dollars"},
      {"$ 1,000,000", "one million dollars"},
      {"$5x", "five dollarsx"},
      {"$1,23", "one dollar,23"},
      {"$\u0661", "one dollar"},
  });
  // No digits after "$", or "$" after the number, leaves the text alone.
  expect_unchanged(detail::read_en_dollars, {"$", "$ x", "5$"});
}

// The unit is singular only after a bare "1". "1.0 GB" is plural and "mph" stays "mile per hour"
// at any count. Matching ignores case, and "fps" and "dpi" are spelled letter by letter.
TEST(EnglishPrenormalizePasses, UnitQuantities) {
  expect_cases(detail::read_en_units, {
      {"5GB", "five gigabytes"},
      {"1 GB", "one gigabyte"},
      {"1.0 GB", "one point zero gigabytes"},
      {"2.4GHz", "two point four gigahertz"},
      {"1 GHz", "one gigahertz"},
      {"60 fps", "sixty f p s"},
      {"300 dpi", "three hundred d p i"},
      {"5000 mAh", "five thousand milliamp hours"},
      {"1 mAh", "one milliamp hour"},
      {"100 mph", "one hundred mile per hour"},
      {"10 KM", "ten kilometers"},
      {"2 tb 3 mb 4 kb", "two terabytes three megabytes four kilobytes"},
      {"44 khz 5 MHz 6 hz", "forty four kilohertz five megahertz six hertz"},
      {"7 kg 8 cm 9 mm 10 ml", "seven kilograms eight centimeters nine millimeters ten milliliters"},
      // Case-insensitive matching takes the Kelvin sign for k and the long
      // s for s.
      {"5 \u212Ab", "five kilobytes"},
      {"30 fp\u017F", "thirty f p s"},
  });
  // The unit must end the token: a trailing letter or digit, a letter before the number, or the
  // unit before the number all leave the text alone.
  expect_unchanged(detail::read_en_units, {"5 GBs", "x5GB", "5 GB2", "GB 5"});
}

// Each side of the slash has at most four digits. A side with a leading zero is read digit by
// digit ("0001"), otherwise as a whole number.
TEST(EnglishPrenormalizePasses, NumberPairsWithASlash) {
  expect_cases(detail::read_en_slash_numbers, {
      {"24/7", "twenty four slash seven"},
      {"1/2 cup", "one slash two cup"},
      {"0001/9999", "zero zero zero one slash nine thousand nine hundred ninety nine"},
  });
  // Five digits on either side, or a letter touching either end, blocks the match.
  expect_unchanged(detail::read_en_slash_numbers, {"12345/6", "1/23456", "a1/2", "1/2a"});
}

// A token is split at each change between ASCII letters and digits, and the digit runs are read as
// numbers ("A01" digit by digit because of its zero). Letters are left as written.
TEST(EnglishPrenormalizePasses, LetterDigitTokens) {
  expect_cases(detail::read_en_alnum_tokens, {
      {"MP3", "MP three"},
      {"COVID19", "COVID nineteen"},
      {"3D", "three D"},
      {"A01", "A zero one"},
      {"2nd", "two nd"},
      {"x5GB", "x five GB"},
      {"a1b2c", "a one b two c"},
  });
  // Pure letter or pure digit tokens, an underscore, a non-ASCII letter or a superscript digit
  // keep the token whole.
  expect_unchanged(detail::read_en_alnum_tokens, {"abc", "123", "a_1", "1ă", "x²"});
}

// Minus is read only at the start or after a space, parenthesis or newline, and only before a
// digit. The digits themselves are left for the number pass.
TEST(EnglishPrenormalizePasses, Signs) {
  expect_cases(detail::read_en_minus_signs, {
      {"-5", "minus 5"},
      {"(-3", "(minus 3"},
      {"x -2 y", "x minus 2 y"},
      {"a\n-1", "a\nminus 1"},
  });
  // A range like "3-5", a minus glued to a letter, or a doubled minus is not a sign.
  expect_unchanged(detail::read_en_minus_signs, {"3-5", "-x", "a-1", "--5"});
  // Plus needs a digit after it but may follow anything, and the spaces or tabs after it are
  // dropped.
  expect_cases(detail::read_en_plus_signs, {
      {"+84", "plus 84"},
      {"2 + 3", "2 plus 3"},
      {"3+4", "3 plus 4"},
      {"x+1", "x plus 1"},
      {"(+84", "(plus 84"},
      {"+ \t 7", "plus 7"},
  });
  expect_unchanged(detail::read_en_plus_signs, {"+x", "a + b", "3+"});
}

// Commas join only full groups of three, so "12,34" reads as two numbers. One dot makes a decimal,
// and a second dot is left for the inner-dot pass.
TEST(EnglishPrenormalizePasses, Numbers) {
  expect_cases(detail::read_en_numbers, {
      {"1,234,567", "one million two hundred thirty four thousand five hundred sixty seven"},
      {"12,34", "twelve,thirty four"},
      {"007 agent", "zero zero seven agent"},
      {"x12y", "xtwelvey"},
      {"3.5", "three point five"},
      {"5.5.5", "five point five.five"},
  });
}

// A dot is read only between two ASCII letters, so a final dot, as in "U.S.A.", stays.
TEST(EnglishPrenormalizePasses, DotsBetweenLetters) {
  expect_cases(detail::read_en_inner_dots, {
      {"a.b.c.d.e", "a dot b dot c dot d dot e"},
      {"U.S.A.", "U dot S dot A."},
      {"Mr.Smith", "Mr dot Smith"},
      {"e.g. this", "e dot g. this"},
      {"five point five.five", "five point five dot five"},
  });
  expect_unchanged(detail::read_en_inner_dots, {"a. b", "a.1", "ă.b", ".a."});
}

// "&", "+" and "=" are read only with one plain space on each side. In "a & & b" the second "&"
// shares its space with the first match and is left.
TEST(EnglishPrenormalizePasses, SpacedSigns) {
  expect_cases(detail::read_en_spaced_signs, {
      {"salt & pepper", "salt and pepper"},
      {"2 + 3 = 5", "2 plus 3 equals 5"},
      {"a & & b", "a and & b"},
  });
  expect_unchanged(detail::read_en_spaced_signs, {"R&D", "a=b", "a +b", "a\t+ b"});
}

// Shapes a single pass rejects fall to later passes: "10:30am" is read by the number and
// letter-digit passes, "5 GBs" keeps its word, "12345/6" reads each side and "beta2.0" gets "dot"
// only after its digits become words.
TEST(EnglishPrenormalize, WholeTexts) {
  expect_cases(num2en::english_prenormalize, {
      {"It is 0:00", "It is zero o'clock"},
      {"10:30am", "ten:thirty am"},
      {"1:23:45", "one twenty three:forty five"},
      {"$1.00", "one point zero zero dollars"},
      {"1.0 GB", "one point zero gigabytes"},
      {"5 GBs", "five GBs"},
      {"-5% change", "-five percent change"},
      {"x -2 y", "x minus two y"},
      {"+84 912", "plus eighty four nine hundred twelve"},
      {"3+4", "three plus four"},
      {"2 + 3 = 5", "two plus three equals five"},
      {"salt & pepper", "salt and pepper"},
      {"007 agent", "zero zero seven agent"},
      {"e.g. this", "e dot g. this"},
      {"beta2.0", "beta two dot zero"},
      {"5.5.5", "five point five dot five"},
      {"24/7 support", "twenty four slash seven support"},
      {"12345/6", "twelve thousand three hundred forty five/six"},
      {"MP3 player", "MP three player"},
  });
  // Empty text, plain text and unspaced "&" or "=" come back unchanged.
  expect_unchanged(num2en::english_prenormalize, {"", "Hello world, nothing here.", "R&D", "a=b"});
}

TEST(EnglishPrenormalize, PassOrderDecidesTheReading) {
  // The unit pass runs before the letter-digit pass: "5GB" is a quantity,
  // not the token 5, GB. The other way round the unit is never seen.
  EXPECT_EQ(num2en::english_prenormalize("5GB"), "five gigabytes");
  EXPECT_EQ(detail::read_en_units(detail::read_en_alnum_tokens("5GB")), "five GB");
  // The percent pass has said the digits before the minus pass looks.
  EXPECT_EQ(num2en::english_prenormalize("-5%"), "-five percent");
  EXPECT_EQ(detail::read_en_percentages(detail::read_en_minus_signs("-5%")), "minus five percent");
}

// The input mixes Arabic-Indic digits, dates, versions, an exponent and a hex literal. The output
// is decoded one code point at a time, and any decimal digit fails the test.
TEST(EnglishPrenormalize, LeavesNoDecimalDigit) {
  for (const std::string_view text :
       {"a1b2 3.4% $5 \u0663 9:0\u0665 x=-1/2 +7 12,34 1/2/3 ١٢:٣٠ 10.5.2024 1e5 v2.0.1-rc3 0x1F"}) {
    const std::string out = num2en::english_prenormalize(text);
    // decode_next advances pos past each code point, which is what ends the loop.
    for (size_t pos = 0; pos < out.size();) {
      EXPECT_FALSE(util::unicode::is_decimal_digit(util::unicode::decode_next(out, pos))) << out;
    }
  }
}

// Only a single 2 or 4 between two lowercase ASCII letter runs is read. A one-letter run is
// wrapped in the English markers, while a longer run such as "face" stays bare. A hyphen may
// follow the second run.
TEST(SandwichDigits, DigitsBetweenLetterRuns) {
  expect_cases(num2en::expand_sandwich_digits, {
      {"b2b", "\u0138__start_en__b\u0138__end_en__ two \u0138__start_en__b\u0138__end_en__"},
      {"p2p", "\u0138__start_en__p\u0138__end_en__ two \u0138__start_en__p\u0138__end_en__"},
      {"face2face", "face two face"},
      {"h2o", "\u0138__start_en__h\u0138__end_en__ two \u0138__start_en__o\u0138__end_en__"},
      {"x4y", "\u0138__start_en__x\u0138__end_en__ four \u0138__start_en__y\u0138__end_en__"},
      {"arcsin2x", "arcsin two \u0138__start_en__x\u0138__end_en__"},
      {"x2sin", "\u0138__start_en__x\u0138__end_en__ two sin"},
      {"b2b-c", "\u0138__start_en__b\u0138__end_en__ two \u0138__start_en__b\u0138__end_en__-c"},
      {"go b2b now", "go \u0138__start_en__b\u0138__end_en__ two \u0138__start_en__b\u0138__end_en__ now"},
  });
  // Left alone: a math function name before the digit, other or doubled digits, capitals, a
  // missing side, a chain like "b2b2b", and an underscore, digit or non-ASCII letter before the
  // first run.
  expect_unchanged(num2en::expand_sandwich_digits,
                   {"sin2x", "cos2x", "tan2x", "cot2x", "log2n", "lg2x", "ln2x", "lim2x", "b3b", "b22b", "B2B",
                    "2b", "b2", "b2b2b", "_b2b", "3b2b", "đb2b", "no digits here", ""});
}

// Each pattern is listed under the label its golden cases are kept by.
TEST(EnglishPatterns, AgreeWithTheGoldenCases) {
  tests::expect_golden_patterns({
      {"RE_EN_TIME", num2en::RE_EN_TIME},
      {"RE_EN_PERCENT", num2en::RE_EN_PERCENT},
      {"RE_EN_DOLLAR", num2en::RE_EN_DOLLAR},
      {"RE_EN_UNIT", num2en::RE_EN_UNIT},
      {"RE_EN_SLASH_NUM", num2en::RE_EN_SLASH_NUM},
      {"RE_EN_ALNUM", num2en::RE_EN_ALNUM},
      {"RE_EN_SUB_TOKENS", num2en::RE_EN_SUB_TOKENS},
      {"RE_EN_NUMBER", num2en::RE_EN_NUMBER},
      {"RE_SANDWICH_24", num2en::RE_SANDWICH_24},
      {"RE_EN_MINUS", detail::RE_EN_MINUS},
      {"RE_EN_PLUS", detail::RE_EN_PLUS},
      {"RE_EN_INNER_DOT", detail::RE_EN_INNER_DOT},
  });
}

}  // namespace
