// The passes of the symbol clean-up on 100 KB worst-case inputs: long runs
// that a backtracking pattern would retry from every position inside them,
// or give back one character at a time, and Roman numerals whose context
// test could scan far back.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace roman = lang::vi::roman;
namespace symbols = lang::vi::symbols;
using tests::Case;
using tests::expect_long_cases;
using tests::repeat;

// Length of each long run below: 100,000 bytes.
constexpr std::size_t kSize = 100'000;

// Turns each input into a case that expects it back unchanged, so unchanged long inputs get the
// same checks as expect_long_cases.
template <class Fn>
void expect_long_unchanged(const Fn& pass, const std::vector<std::string>& inputs) {
  std::vector<Case> cases;
  for (const std::string& input : inputs) cases.push_back({input, input});
  expect_long_cases(pass, cases);
}

// `word` `times` times, joined by `sep`.
std::string joined(std::string_view word, std::size_t times, std::string_view sep) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) {
    // The separator goes before every word but the first. Thus `times` words get `times` − 1
    // separators, and zero times gives an empty string; joined("một", 3, " chấm ") is "một chấm
    // một chấm một".
    if (i > 0) out += sep;
    out += word;
  }
  return out;
}

// Shared runs of 100,000 spaces, '1' digits and 'a' letters, glued between short prefixes and
// suffixes.
const std::string kSpaces(kSize, ' ');
const std::string kDigits(kSize, '1');
const std::string kLetters(kSize, 'a');

TEST(ViSymbolsLinear, DotsAfterTitlesAndAddresses) {
  // In the repeated "TS. " each title loses its dot because the next TS follows its space. The
  // last one has nothing after it and keeps its dot.
  expect_long_cases(abbreviations::drop_title_dots, {
      {"TS." + kSpaces + "Lan", "TS Lan"},
      {repeat("TS. ", kSize / 4), repeat("TS ", kSize / 4 - 1) + "TS. "},
  });
  // A long space run ending in a lower-case letter, and "TS." repeated with no space, must be
  // rejected without retrying the whole run.
  expect_long_unchanged(abbreviations::drop_title_dots, {"TS." + kSpaces + "x", repeat("TS.", kSize / 3)});
  expect_long_cases(abbreviations::expand_district_ward, {{"Q." + kSpaces + "1", "quận 1"}});
  // "P." repeated never has a digit or a name after its dot.
  expect_long_unchanged(abbreviations::expand_district_ward, {"Q." + kSpaces + "x", repeat("P.", kSize / 2)});
}

TEST(ViSymbolsLinear, BarsWithLongContents) {
  // Unclosed bars, bars with a space just inside them, and many short bar pieces all stay. Each
  // could send a backtracking search to the end of the input from every bar.
  expect_long_unchanged(symbols::expand_absolute_values,
                        {"|" + kLetters, "|" + kSpaces, "|a" + kSpaces + "|", repeat("|a ", kSize / 3),
                         repeat("|" + std::string(100, 'a') + " ", kSize / 102)});
  // In the case made only of bars, each group of four splits into an opening bar, "||" as content
  // and a closing bar. So 100,000 bars give 25,000 readings.
  expect_long_cases(symbols::expand_absolute_values, {
      {"|" + kLetters + "|", " giá trị tuyệt đối của " + kLetters + " "},
      {"|" + repeat("a ", kSize / 2) + "b|", " giá trị tuyệt đối của " + repeat("a ", kSize / 2) + "b "},
      // A bar is no white space: four bars hold the content of two.
      {repeat("|", kSize), repeat(" giá trị tuyệt đối của || ", kSize / 4)},
  });
}

TEST(ViSymbolsLinear, RomanNumeralsAndTheirContext) {
  expect_long_unchanged(roman::expand_roman_list_markers,
                        {repeat("I", kSize) + ". x", repeat("\n", kSize), repeat("\t", kSize) + "II.",
                         repeat("II. a\n", kSize / 6)});
  expect_long_cases(roman::expand_roman_list_markers, {{repeat("II. AB\n", kSize / 7), repeat("hai. AB\n", kSize / 7)}});
  // A numeral 100,000 letters long stays. XX after a long run of letters makes the context test
  // look back over the whole run.
  expect_long_unchanged(roman::expand_roman_numbers,
                        {"chương " + repeat("X", kSize), repeat("XX(", kSize / 3), kSpaces + "XX",
                         repeat("a", kSize) + " XX"});
  // The keyword after 100,000 brackets is still found because brackets are dropped from the last
  // word. In the repeated "chương XX " the padding plus the original space leaves two spaces after
  // each reading.
  expect_long_cases(roman::expand_roman_numbers, {
      {repeat("(", kSize) + "chương XII", repeat("(", kSize) + "chương  mười hai "},
      {repeat("chương XX ", kSize / 10), repeat("chương  hai mươi  ", kSize / 10)},
  });
  // Only the first numeral follows the keyword; each later one would look
  // back over every numeral before it in the same word.
  expect_long_cases(roman::expand_roman_letters, {
      {"chương" + repeat("(X", kSize / 2), "chương(mười" + repeat("(X", kSize / 2 - 1)},
      {"chương" + repeat(" X", kSize / 2), "chương mười" + repeat(" X", kSize / 2 - 1)},
      {"vua" + kSpaces + "V", "vua" + kSpaces + "năm"},
  });
  // Without a keyword, no X is read, however many precede it.
  expect_long_unchanged(roman::expand_roman_letters, {repeat("X", kSize), repeat("(X", kSize / 2)});
}

TEST(ViSymbolsLinear, LettersAndDigits) {
  expect_long_unchanged(symbols::expand_named_letters, {"chữ" + kSpaces + "1", repeat("chữ ", kSize / 4)});
  expect_long_cases(symbols::expand_named_letters, {{"chữ" + kSpaces + "a", "chữ a "}});
  // A digit run before two letters or after a letter stays, as does the alternating "1a" run. Only
  // a single letter ending the digit run is split.
  expect_long_unchanged(symbols::expand_digit_letter, {kDigits + "ab", "a" + kDigits, repeat("1a", kSize / 2)});
  expect_long_cases(symbols::expand_digit_letter, {{kDigits + "b", kDigits + " bê"}});
  expect_long_unchanged(symbols::expand_letter_digit, {"a" + kDigits + "b", repeat("a1", kSize / 2)});
}

TEST(ViSymbolsLinear, Powers) {
  // A caret after a long word, exponent digits followed by a letter, and a signed exponent
  // followed by "_" must all be rejected in linear time.
  expect_long_unchanged(symbols::expand_unit_powers,
                        {kLetters + "^", "m^" + kDigits + "x", repeat("a^", kSize / 2), "m^-" + kDigits + "_"});
}

TEST(ViSymbolsLinear, QuotesAndSymbols) {
  // Quotes between letters stay, however many there are. A run at the start or end of a word
  // collapses to one space, and ’ is three bytes, hence kSize / 3 copies.
  expect_long_unchanged(symbols::clean_quote_edges, {"a" + repeat("'", kSize) + "b", "a" + repeat("’‘", kSize / 6) + "b"});
  expect_long_cases(symbols::clean_quote_edges, {{repeat("'", kSize) + "a", " a"}, {"a" + repeat("’", kSize / 3), "a "}});
  expect_long_unchanged(symbols::remove_double_quotes, {kLetters});
  // Each "<>" becomes " khác ", never a reading of "<" or ">" alone.
  expect_long_cases(symbols::expand_symbols, {{repeat("<>", kSize / 2), repeat(" khác ", kSize / 2)}});
}

TEST(ViSymbolsLinear, BracketsThatNeverClose) {
  // Brackets that never close, or whose content crosses a line break, stay.
  expect_long_unchanged(symbols::expand_brackets,
                        {"(" + kSpaces, repeat("(", kSize), "(" + kSpaces + "a", repeat("( ", kSize / 2),
                         repeat("(", kSize / 2) + "a\nb)"});
  // With many openers, only the last one before ")" pairs with it, and the rest are kept as text.
  // In the final case the last "(a\n" closes with ")" and its line break counts as edge space.
  expect_long_cases(symbols::expand_brackets, {
      {"(" + kSpaces + ")", ", , "},
      {repeat("(", kSize) + ")", ", " + repeat("(", kSize - 1) + ", "},
      {repeat("(", kSize / 2) + "a\n)", ", " + repeat("(", kSize / 2 - 1) + "a, "},
      {repeat("(a\n", kSize / 3) + "(b)", repeat("(a\n", kSize / 3) + ", b, "},
      {repeat("(a\n", kSize / 3) + ")", repeat("(a\n", kSize / 3 - 1) + ", a, "},
  });
  expect_long_cases(symbols::strip_brackets, {{repeat("(", kSize), std::string(kSize, ' ')}});
}

TEST(ViSymbolsLinear, TemperaturesOnLongNumbers) {
  // In the comma run only the last comma piece, 1,5, is taken as the number. White space of any
  // length around ° is swallowed.
  expect_long_cases(symbols::expand_temperatures, {
      {kDigits + "°x", kDigits + " độ x"},
      {"-" + kDigits + "°", "-" + kDigits + " độ "},
      {repeat("1,", kSize / 2) + "5°C", repeat("1,", kSize / 2 - 1) + "1,5 độ xê"},
      {kDigits + kSpaces + "°" + kSpaces + "c", kDigits + " độ xê"},
  });
  expect_long_unchanged(symbols::expand_temperatures, {kDigits + kSpaces + "c", repeat("-1", kSize / 2)});
}

TEST(ViSymbolsLinear, DottedNumbersRatiosAndColons) {
  // For 50,000 "1." pieces the trailing dot is left. With a leading "-" the first piece stays
  // "-1." and the rest are read, still 50,000 words.
  expect_long_cases(symbols::expand_versions, {
      {repeat("1.", kSize / 2) + "1x", joined("một", kSize / 2, " chấm ") + ".1x"},
      {"-" + repeat("1.", kSize / 2) + "1", "-1." + joined("một", kSize / 2, " chấm ")},
      {repeat("1.", kSize / 2), joined("một", kSize / 2, " chấm ") + "."},
  });
  expect_long_unchanged(symbols::expand_versions, {kDigits + "x", "-" + kDigits + ".1.1"});
  // Chains ending in a decimal, in "x:" or having a single colon stay.
  expect_long_unchanged(symbols::expand_ratio_chains,
                        {repeat("1:", kSize / 2) + "1.5", repeat("11:", kSize / 3) + "x:", kDigits + ":1"});
  expect_long_unchanged(symbols::expand_colon_pairs, {"1:" + kDigits + "a", kDigits + ":" + kDigits + "a"});
  // Each colon becomes ", ".
  expect_long_cases(symbols::replace_colons_semicolons, {{repeat(":", kSize), repeat(", ", kSize)}});
  // § is two bytes in UTF-8, so 50,000 copies fill the run, and each becomes one space.
  expect_long_cases(symbols::clean_others, {{repeat("§", kSize / 2), std::string(kSize / 2, ' ')}});
}

}  // namespace
