// The symbol clean-up, passes 13 to 22 and 24 to 28, each run alone.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace symbols = lang::vi::symbols;
using tests::expect_cases;
using tests::expect_unchanged;

// Passes 13 and 14 together: a lone letter or digit first, then the marks
// after the digits of a number.
TEST(ViSymbolsPrimes, MarksAfterALoneLetterOrDigitThenAfterNumbers) {
  // After a lone letter the letter is spelled and each prime becomes phẩy. After a number, one
  // straight or curly mark gives phút after 12 but phẩy after 1200, so the number's value picks
  // the reading. Double marks give two phẩy.
  expect_cases(symbols::expand_prime, {
      {"A'", "a phẩy"},
      {"f''", "ép phẩy phẩy"},
      {"x'''", "ích phẩy phẩy phẩy"},
      // A mark that closes a quote stays a quotation mark.
      {"góc ‘5’", "góc ‘5’"},
      {"số \"5\" nhé", "số \"5\" nhé"},
      {"f'(x)", "ép phẩy(x)"},
      {"1200'", "1200 phẩy "},
      {"1200’", "1200 phẩy "},
      {"12'", "12 phút "},
      {"12'''", "12 phẩy phẩy "},
      {"12”", "12 phẩy phẩy "},
      {"5'30\"", "5 phẩy 30 phẩy phẩy "},
      {"5\"", "5 phẩy phẩy "},
  });
  // Apostrophes inside words, a mark after a space, and an opening curly double quote after a
  // number stay.
  expect_unchanged(symbols::expand_prime, {"I'm", "it's", "don't", "a'b", "12 '", "12“", ""});
}

TEST(ViSymbolsPowers, BaseReadingAndSignedExponent) {
  // A unit base such as m, cm or km is read in either case, and an acronym base is spelled in the
  // English markers. Other letters stay as written. A plus sign is dropped, a minus gives trừ, and
  // the whole reading is padded with spaces.
  expect_cases(symbols::expand_unit_powers, {
      {"m^2", " mét mũ hai "},
      {"cm^-3", " xen ti mét mũ trừ ba "},
      {"km^-1", " ki lô mét mũ trừ một "},
      {"x^+5", " x mũ năm "},
      {"x^+3", " x mũ ba "},
      {"X^2", " X mũ hai "},
      {"KM^2", " ki lô mét mũ hai "},
      {"usd^2", " \u0138__start_en__u s d\u0138__end_en__ mũ hai "},
      {"10 m^3/s", "10  mét mũ ba /s"},
      // The minus sign U+2212 is a minus too.
      {"cm^\u22123", " xen ti mét mũ trừ ba "},
  });
  // The exponent must be digits directly after the caret that end the word, and the base must be
  // letters.
  expect_unchanged(symbols::expand_unit_powers, {"m^x", "m^", "2^3", "m ^2", "m^2a", ""});
}

TEST(ViSymbolsQuotes, CurlyDoubleQuotesGoAndSingleQuotesAtWordEdges) {
  // Only curly and low double quotes are removed; straight ones stay.
  expect_cases(symbols::remove_double_quotes, {
      {"“xin chào”", "xin chào"},
      {"„a“", "a"},
  });
  expect_unchanged(symbols::remove_double_quotes, {"\"a\"", "'a'", ""});

  // A single quote at a word edge becomes a space, while one inside a word stays as an apostrophe.
  expect_cases(symbols::clean_quote_edges, {
      {"'abc'", " abc "},
      {"'hello' world", " hello  world"},
      {"‘trích’.", " trích ."},
      {"nói:'có'", "nói: có "},
  });
  expect_unchanged(symbols::clean_quote_edges, {"don't", "l’an", ""});
}

// Pass 18: the pairs that are English, spelled; any other "&" is left for
// the symbol pass.
TEST(ViSymbolsAmpersands, EnglishPairsSpelledAndOthersLeft) {
  // The expected reading of R and D, reused where the phrase around it adds its own spaces next to
  // the padding.
  const std::string rd = " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ ";
  expect_cases(abbreviations::expand_english_ampersand, {
      {"R & D", rd},
      {"AT&T", " \u0138__start_en__a t\u0138__end_en__ and \u0138__start_en__t\u0138__end_en__ "},
      {"phòng R&D mới", "phòng " + rd + " mới"},
  });
  expect_unchanged(abbreviations::expand_english_ampersand, {"A&B", "cat & dog", "GD&ĐT", "&", ""});
}

TEST(ViSymbolsCharacters, PairThenEachCharacterByItsReading) {
  // Two-character pairs such as "<>" are read before single characters. A reading next to an
  // existing space doubles it, and subscripts read as digits. "A&B", left by the ampersand pass,
  // becomes và here, and the byte 0xFF is passed over.
  expect_cases(symbols::expand_symbols, {
      {"a <> b", "a  khác  b"},
      {"a<>b", "a khác b"},
      {"km/h", "km trên h"},
      {"x²", "x bình phương "},
      {"²", " bình phương "},
      {"H₂O", "H hai O"},
      {"x ≥ 3", "x  lớn hơn hoặc bằng  3"},
      {"x ≥ 2", "x  lớn hơn hoặc bằng  2"},
      {"A&B", "A và B"},
      {"5%", "5 phần trăm "},
      {"½", " một phần hai "},
      {"a\xff+", "a\xff cộng "},
  });
  // Read by later passes, or not at all.
  expect_unchanged(symbols::expand_symbols, {"°", ":", ";", "-", "()", "\"", "'", "|", "\\", "_", ""});
}

TEST(ViSymbolsBrackets, StretchesThenLeftovers) {
  // A bracketed stretch becomes commas around its trimmed content, and mixed or empty brackets
  // still pair. In "((a) b)" the first opener pairs with the first closer, keeping the inner "("
  // as content.
  expect_cases(symbols::expand_brackets, {
      {"Hà Nội (thủ đô)", "Hà Nội , thủ đô, "},
      {"(xem trang 5)", ", xem trang 5, "},
      {"()", ", , "},
      {"[ a ]", ", a, "},
      {"(a]", ", a, "},
      {"((a) b)", ", (a,  b)"},
      {"( \n a \n )", ", a, "},
  });
  // The content holds no line break.
  expect_unchanged(symbols::expand_brackets, {"(a\nb)", "(", ")", "a)", ""});

  // Each remaining bracket becomes one space.
  expect_cases(symbols::strip_brackets, {
      {"(", " "},
      {", (a,  b)", ",  a,  b "},
      {"{x}[y]", " x  y "},
  });
}

TEST(ViSymbolsTemperatures, SignedNumbersThenDegrees) {
  // A leading minus, ASCII or U+2212, becomes âm. C and F read xê and ép in either case, and white
  // space around ° goes. Another word after độ is kept.
  expect_cases(symbols::expand_temperatures, {
      {"-5°C", "âm 5 độ xê"},
      {"100°F", "100 độ ép"},
      {"90°", "90 độ "},
      {"98.6 °F", "98.6 độ ép"},
      {"37,5 °C", "37,5 độ xê"},
      {"30°c", "30 độ xê"},
      {"30° Celsius", "30 độ  Celsius"},
      {"45°", "45 độ "},
      {"-40 ° f", "âm 40 độ ép"},
      {"\u22125°C", "âm 5 độ xê"},
      {"từ 20°C đến 25°C", "từ 20 độ xê đến 25 độ xê"},
  });
  // Without the degree sign, nothing is read.
  expect_unchanged(symbols::expand_temperatures, {"5C", "-5 C", ""});
}

TEST(ViSymbolsNumbers, DottedNumbersDigitByDigit) {
  // Each piece is read digit by digit, so 10 gives một không. A trailing dot stays.
  expect_cases(symbols::expand_versions, {
      {"1.2.3", "một chấm hai chấm ba"},
      {"2.10.1", "hai chấm một không chấm một"},
      {"192.168.1.1", "một chín hai chấm một sáu tám chấm một chấm một"},
      {"10.0.1", "một không chấm không chấm một"},
      {"v 1.2.3.", "v một chấm hai chấm ba."},
  });
  // Two pieces only, or a dash before: a signed number.
  expect_unchanged(symbols::expand_versions, {"1.2", "-1.2.3", "\u22121.2.3", "\u20131.2.3", "\u20141.2.3", "1.2.3a", ""});
}

TEST(ViSymbolsNumbers, RatiosAndColonPairs) {
  expect_cases(symbols::expand_ratio_chains, {
      {"1:2:3", " một trên hai trên ba "},
      {"tỉ lệ 2:3:5", "tỉ lệ  hai trên ba trên năm "},
  });
  // Fewer than three numbers, a trailing colon, or a decimal at either end leaves the chain.
  expect_unchanged(symbols::expand_ratio_chains, {"1:2", "1:2:3:", "1:2:3.5", "1.1:2:3", ""});

  // Below 1000 the pair reads with trên. From 1000 up, or with a decimal after the colon, the
  // colon becomes a comma.
  expect_cases(symbols::expand_colon_pairs, {
      {"3:2", " 3 trên 2 "},
      {"1:2", " 1 trên 2 "},
      {"999:1", " 999 trên 1 "},
      {"1000:5", "1000, 5"},
      {"2000:1", "2000, 1"},
      {"5:2.5", "5, 2.5"},
      {"3:1.5", "3, 1.5"},
      // Too long for 64 bits: not more than 999.
      {"99999999999999999999:5", " 99999999999999999999 trên 5 "},
  });
  expect_unchanged(symbols::expand_colon_pairs, {"1.5:2", "3:2,5", "12:3a", "a:b", ""});
}

TEST(ViSymbolsPunctuation, ColonsAndSemicolonsThenTheFinalBlanking) {
  // Each colon or semicolon becomes a comma plus a space.
  expect_cases(symbols::replace_colons_semicolons, {
      {"a: b; c", "a,  b,  c"},
      {"a;b", "a, b"},
  });
  expect_cases(symbols::clean_others, {
      {"a|b", "a b"},
      {"naïve", "na ve"},
      {"§", " "},
      {"a\\b/c", "a b c"},
      {"x\u00B2", "x "},
      // The minus sign keeps the sign of its number.
      {"\u22125", "-5"},
  });
  // Underscores, hyphens, common punctuation, apostrophes inside words, white space and the
  // English markers are kept.
  expect_unchanged(symbols::clean_others, {"x_y-z", "Đà Nẵng, Việt Nam!", "l'an", "a.b?c\n\td",
                                        "\u0138__start_en__a\u0138__end_en__", ""});
}

}  // namespace
