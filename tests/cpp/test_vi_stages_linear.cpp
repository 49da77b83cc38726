// The stages on worst-case inputs of 100 KB: long digit runs, dashed and
// dotted chains, runs of capitals, of spaces and of unclosed tags. Each
// result is asserted; a pattern that retried a long run from every
// position would exhaust the engine's limits here (an exception) long
// before any time limit.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/address.hpp"
#include "lang/vi/codes/phones.hpp"
#include "lang/vi/dates_times/day_ranges.hpp"
#include "lang/vi/math/math.hpp"
#include "lang/vi/math/signs.hpp"
#include "lang/vi/math/superscripts.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/numbers/percentages.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/numbers/stages.hpp"
#include "lang/vi/sport/scores.hpp"
#include "lang/vi/text/camel_case.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::Case;
using tests::repeat;

// Every worst-case input is about this many bytes; the divisors below are the byte length of the
// unit that `repeat` or `words` joins, so a fixture stays near 100 KB.
constexpr size_t kSize = 100'000;

const std::string kDigits(kSize, '1');
const std::string kSpaces(kSize, ' ');
// Alternate digit and separator and end on a digit, so every separator stands between two digits:
// 50 000 pairs plus one trailing "1" make 100 001 bytes and 50 001 ones.
const std::string kDashes = repeat("1-", kSize / 2) + "1";
const std::string kDots = repeat("1.", kSize / 2) + "1";
const std::string kCommas = repeat("1,", kSize / 2) + "1";
const std::string kLetters(kSize, 'a');
const std::string kCapitals(kSize, 'A');

// Takes a plain function pointer, so only stages of signature `std::string(std::string_view)` fit.
// It checks equality with EXPECT_TRUE and not EXPECT_EQ, so a failure prints no 100 KB strings,
// only the first differing byte.
void expect_cases(std::string (*stage)(std::string_view), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // Report only where the first difference is: the texts are long.
    const std::string got = stage(c.input);
    // Index of the first mismatch. For "abc" against "abd" it stops at 2; if one text is a prefix
    // of the other it stops at the shorter length.
    size_t at = 0;
    while (at < got.size() && at < c.expected.size() && got[at] == c.expected[at]) ++at;
    EXPECT_TRUE(got == c.expected) << "first difference at byte " << at << " of an input of " << c.input.size()
                                   << " bytes";
  }
}

// Each input is its own expected output.
void expect_unchanged(std::string (*stage)(std::string_view), const std::vector<std::string>& inputs) {
  std::vector<Case> cases;
  for (const std::string& input : inputs) cases.push_back({input, input});
  expect_cases(stage, cases);
}

// n words joined by `separator`.
std::string words(std::string_view word, std::string_view separator, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    // The separator goes only before items after the first, so words("một", ", ", 3) gives "một,
    // một, một" with none trailing, and n of 0 gives an empty string.
    if (i > 0) out += separator;
    out += word;
  }
  return out;
}

// Each unchanged input is a long run that nearly matches a stage's pattern; the paired
// expect_cases calls show what a full match turns into.
TEST(ViStagesLinear, SignStages) {
  expect_unchanged(vi::stage_eq_minus, {
      kDigits, kDots, kDigits + "-x=", kDots + "-x=", "1-" + kDigits + "x", kDigits + " -" + kSpaces + "x",
      "1/" + kDots + "-" + kDots,
  });
  // Only the last pair of a long dashed chain stands before "=".
  expect_cases(vi::stage_eq_minus, {{kDashes + "=", kDashes.substr(0, kDashes.size() - 3) + "1 trừ 1 ="}});
  expect_unchanged(vi::stage_context_dash, {
      kDashes, kDots, kDigits + "-1 x", "bằng " + kDigits + "x", "từ 1-" + kDigits + "a",
      repeat("bằng 1 ", kSize / 7),
  });
  expect_unchanged(vi::stage_eq_neg, {repeat("= ", kSize / 2), "=" + kSpaces + "x"});
  expect_cases(vi::stage_eq_neg, {{"=-" + kDigits + ".x", "= âm " + kDigits + ".x"}});
  expect_unchanged(vi::stage_factorials, {"a!" + kSpaces, repeat("a!", kSize / 2)});
  expect_unchanged(vi::stage_minus_single_vars, {"a" + kSpaces + "-" + kSpaces + "B", repeat("a -", kSize / 3)});
  expect_unchanged(vi::stage_math_minus, {" - " + kDigits, repeat(" - 1", kSize / 4), "²" + kSpaces + "x"});
  expect_unchanged(vi::stage_camel_case, {kLetters + "ă", kCapitals, kLetters + "1"});
  // Only the first and the last capital split off: "aAAAa" reads "a AA Aa", so 99 999 capitals
  // stay glued and one starts the final word.
  expect_cases(vi::stage_camel_case, {{"a" + kCapitals + "a", "a " + kCapitals.substr(1) + " Aa"}});
  expect_unchanged(vi::stage_superscript_signed, {repeat("⁻", kSize)});
  // Past 36 digits a number reads digit by digit.
  expect_cases(vi::stage_superscript_runs, {
      {repeat("¹", kSize / 2), " mũ " + words("một", " ", kSize / 2) + " "},
  });
}

TEST(ViStagesLinear, MathStages) {
  // "<math>" is 6 bytes, "<math>\xff" is 7 and "<math>x</math>" is 14, hence kSize / 6, / 7 and /
  // 14; the unclosed and misspelled tags leave the text as it was.
  expect_unchanged(vi::expand_math_blocks, {
      repeat("<math>", kSize / 6), repeat("<math>", kSize / 6) + "</mat>", "<math>" + kLetters,
      repeat("<math>\xff", kSize / 7),
  });
  expect_cases(vi::expand_math_blocks, {{repeat("<math>x</math>", kSize / 14), repeat(" x ", kSize / 14)}});
  // Each "x - " item is 4 bytes, so kSize / 4 tokens share one line with a single "=" at its end.
  expect_cases(vi::expand_inline_math, {
      // One line of 50 000 tokens holding one formula.
      {words("x", " - ", kSize / 4) + " = 0", words("x", " trừ ", kSize / 4) + " = 0"},
      {"a" + kSpaces + "b", "a b"},
      {words("|x", " ", kSize / 3), words("|x", " ", kSize / 3)},
  });
  expect_unchanged(vi::expand_inline_math, {repeat("\n", kSize), kLetters + " " + kLetters});
}

TEST(ViStagesLinear, MoneyStages) {
  expect_unchanged(vi::stage_percentages, {
      kDigits, kDots, kCommas, kDashes, kDigits + "-x%", kDots + "-x%", kDigits + "-" + kDigits + "x",
      "1-" + kSpaces + "x", repeat("-1", kSize / 2),
  });
  // kDashes ends "…1-1-1"; dropping its last three bytes, "1-1", leaves "…1-", and the final pair
  // then reads "1 đến 1%".
  expect_cases(vi::stage_percentages, {{kDashes + "%", kDashes.substr(0, kDashes.size() - 3) + "1 đến 1%"}});
  expect_unchanged(vi::stage_scores_teams, {
      kCapitals, repeat("Ab", kSize / 2), repeat("aB", kSize / 2), repeat("Ab ", kSize / 3), kCapitals + " 1-1 x",
  });
  // The 100 000 lower-case letters before the team name stay as they are; only the score between
  // the two names changes.
  expect_cases(vi::stage_scores_teams, {{kLetters + "Ab 1-1 Cd", kLetters + "Ab một một Cd"}});
  // "²" takes two bytes in UTF-8, so "1m² " is 5 bytes and "m²" is 3; each superscript two becomes
  // an ASCII "2".
  expect_cases(vi::stage_sup_units, {
      {repeat("1m² ", kSize / 5), repeat("1m2 ", kSize / 5)},
      {repeat("m²", kSize / 3), repeat("m2", kSize / 3)},
  });
  expect_unchanged(vi::stage_sup_units, {kLetters + "m²", repeat("1m² -", kSize / 6), repeat("1m²", kSize / 4) + "x"});
  expect_cases(vi::stage_arithmetic, {
      {words("1", " x ", kSize / 4), words("1", " nhân ", kSize / 4)},
      {kDigits + "x", kDigits + "x"},
      {"1" + kSpaces + "y", "1" + kSpaces + "y"},
  });
  // A "k" after a digit run reads "nghìn"; after a dotted chain it stays.
  expect_cases(vi::expand_money_slang, {{kDigits + "k", kDigits + " nghìn"}, {kDots + "k", kDots + "k"}});
  expect_unchanged(vi::stage_abbreviations, {"P." + kSpaces + "x", "QL" + kSpaces + "1", "QL." + kDigits});
  // "QL1 " is 4 bytes and each copy becomes " quốc lộ 1 ".
  expect_cases(vi::stage_abbreviations, {{repeat("QL1 ", kSize / 4), repeat(" quốc lộ 1 ", kSize / 4)}});
  expect_unchanged(vi::stage_day_ranges, {
      repeat("ngày 1-", kSize / 8), kDigits + "-1/2", "1-" + kDigits + "/2", repeat("2-1/", kSize / 4),
      "2" + kSpaces + "-" + kSpaces + "1/3",
  });
  // "1-2/3 " is 6 bytes; a dash with any amount of white space on both sides reads the same as one
  // without.
  expect_cases(vi::stage_day_ranges, {
      {repeat("1-2/3 ", kSize / 6), repeat("ngày 1 đến 2/3 ", kSize / 6)},
      {"1" + kSpaces + "-" + kSpaces + "2/3", "ngày 1 đến 2/3"},
  });
}

// The readers of a dash between two quantities, of a score beside a
// calculation word and of two days after "từ", each on a long text.
TEST(ViStagesLinear, ContextDashReaders) {
  // "1kg-" is 4 bytes; "Trận kết quả 1-2. " is 18 and stays; "từ 1-2/3 " is 9.
  expect_cases(vi::stage_context_dash, {
      {repeat("1kg-", kSize / 4) + "1kg", repeat("1kg", kSize / 4 + 1, " đến ")},
      {repeat("Trận kết quả 1-2. ", kSize / 18), repeat("Trận kết quả 1-2. ", kSize / 18)},
      {repeat("từ 1-2/3 ", kSize / 9), repeat(" từ ngày 1 đến 2/3 ", kSize / 9)},
  });
  expect_unchanged(vi::stage_context_dash, {
      "1kg" + kSpaces + "-" + kSpaces + "x", kDigits + "kg-" + kDigits + "g", repeat("1a-", kSize / 3),
      "1" + kLetters + "-1" + kLetters,
  });
}

TEST(ViStagesLinear, PhoneStages) {
  // kDashes holds 50 001 ones, so all of them are read, joined by pauses; with a trailing "a" the
  // last "-1a" stays and 50 000 ones are read.
  expect_cases(vi::stage_dash_groups, {
      {kDashes, words("một", ", ", kSize / 2 + 1)},
      {kDashes + "a", words("một", ", ", kSize / 2) + "-1a"},
  });
  expect_unchanged(vi::stage_dash_groups, {kDigits, repeat("1-1a", kSize / 4)});
  expect_unchanged(vi::stage_phones, {
      kDigits, repeat("0", kSize), repeat("(", kSize), repeat("0 ", kSize / 2), repeat("1 000 ", kSize / 6),
  });
}

TEST(ViStagesLinear, NumberStages) {
  expect_unchanged(vi::stage_ranges_signs, {
      kDigits, "1-" + kDigits, "1" + kSpaces + "-" + kSpaces + "x", repeat("10^x", kSize / 4), kDots,
  });
  expect_unchanged(vi::stage_dashes_arrows, {kSpaces + "x", kSpaces + "x-", repeat("-", kSize)});
  // Every dash between two numerals looks a bounded number of items back
  // for a word that announces a Roman list.
  expect_cases(vi::stage_dashes_arrows, {{"x " + repeat("I - ", kSize / 4) + "I", "x " + repeat("I , ", kSize / 4) + "I"}});
  expect_cases(vi::stage_dashes_arrows, {
      {kSpaces + "x->", kSpaces + "x sang "},
      {"a" + kSpaces + "->" + kSpaces + "b", "a sang b"},
  });
  // A digit run this long reads one "một" per digit, 100 000 words with a space on either side.
  expect_cases(vi::stage_units, {{kDigits, " " + words("một", " ", kSize) + " "}});
  expect_unchanged(vi::stage_units, {kDots, kCommas, kDigits + ".1"});
  // kCommas reads 50 001 ones joined by "phẩy"; "1" followed by ".000" groups loses its dots, but
  // a digit after the last group leaves the chain untouched.
  expect_cases(vi::stage_decimals, {
      {kCommas, words("một", " phẩy ", kSize / 2 + 1)},
      {kDots, kDots},
      {"1" + repeat(".000", kSize / 4), "1" + repeat("000", kSize / 4)},
      {"1" + repeat(".000", kSize / 4) + "1", "1" + repeat(".000", kSize / 4) + "1"},
  });
  // Only a dot with digits on both sides reads "chấm".
  expect_cases(vi::stage_dot_between_digits, {
      {kDigits, kDigits},
      {kDigits + ".x", kDigits + ".x"},
      {kDigits + "." + kDigits, kDigits + " chấm " + kDigits},
  });
  expect_unchanged(vi::stage_double_am, {repeat("âm ", kSize / 4) + "x"});
}

// 2 MB chains: each group of a repetition must not cost the engine a
// stack frame.
TEST(ViStagesLinear, LongChainsKeepTheEngineStackFlat) {
  // A million groups of "1-" make 2 MB, far more groups than a recursive engine could hold as
  // stack frames.
  constexpr size_t kGroups = 1'000'000;
  expect_cases(vi::stage_dash_groups, {{repeat("1-", kGroups) + "1", words("một", ", ", kGroups + 1)}});
  expect_cases(vi::stage_decimals, {
      {repeat("1,", kGroups) + "1", words("một", " phẩy ", kGroups + 1)},
      {"1" + repeat(".000", kGroups / 2), "1" + repeat("000", kGroups / 2)},
  });
  // "1x" and "1×" glue the multiplication sign to digits; "2cm x " is 6 bytes, so a third of a
  // million copies keeps this input near 2 MB.
  expect_cases(vi::stage_arithmetic, {
      {repeat("1x", kGroups) + "1", words("1", " nhân ", kGroups + 1)},
      {repeat("1×", kGroups) + "1", words("1", " nhân ", kGroups + 1)},
      {repeat("2cm x ", kGroups / 3) + "1", words("2cm", " nhân ", kGroups / 3) + " nhân 1"},
  });
}

}  // namespace
