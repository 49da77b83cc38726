// The English readers on worst-case inputs of 100 KB, and the linear forms
// of their patterns against the quoted forms on random input.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/english/english.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace num2en = lang::vi::num2en;
namespace detail = lang::vi::num2en::detail;

using tests::expect_long_cases;
using tests::repeat;

// Each worst-case input is 100,000 bytes, the 100 KB the header speaks of.
constexpr size_t kSize = 100'000;

// RE_EN_PERCENT must find the same matches as the quoted form, an optional one-dot fraction then
// any whitespace before "%", on random joins of these pieces.
TEST(EnglishLinear, PercentFormMatchesTheQuotedForm) {
  // Digits of another script, line breaks and an invalid byte among them.
  tests::expect_same_matches_on_random(
      num2en::RE_EN_PERCENT(), util::Regex(R"((\d+(?:\.\d+)?)\s*%)"),
      {"1", "2", "0", "12", ".", ",", " ", "\n", "%", "a", "-", "\u0663", "\xff", "x"});
}

// The building blocks: a run of ones, "1.1.…1" ending in a digit, and runs of spaces and of
// letters.
const std::string kDigits(kSize, '1');
const std::string kDots = repeat("1.", kSize / 2) + "1";
const std::string kSpaces(kSize, ' ');
const std::string kLetters(kSize, 'a');

// "one one ... one": the digit names of a run too long to be one number.
std::string ones(size_t n) { return repeat("one ", n - 1) + "one"; }

// Each input comes close to a match at almost every position but never completes one, so the
// output must equal the input. The last case does match, and a run far too long for one number is
// read one digit at a time.
TEST(EnglishLinear, NumberPassesOnLongRuns) {
  expect_long_cases(detail::read_en_percentages, {
      {kDigits + "x", kDigits + "x"},
      {kDigits + "." + kDigits + "x", kDigits + "." + kDigits + "x"},
      {kDots + "x", kDots + "x"},
      {"1" + kSpaces + "x", "1" + kSpaces + "x"},
      {kDigits + "%", ones(kSize) + " percent"},
  });
  expect_long_cases(detail::read_en_times, {
      {kDigits + ":00", kDigits + ":00"},
      {repeat("1:", kSize / 2), repeat("1:", kSize / 2)},
      {repeat("12:3", kSize / 4), repeat("12:3", kSize / 4)},
  });
  expect_long_cases(detail::read_en_dollars, {
      {"$" + kSpaces + "x", "$" + kSpaces + "x"},
      {repeat("$ ", kSize / 2), repeat("$ ", kSize / 2)},
  });
  expect_long_cases(detail::read_en_units, {
      {kDigits + " x", kDigits + " x"},
      {kDots + " x", kDots + " x"},
      {"1." + kDigits + " x", "1." + kDigits + " x"},
      {"1" + kSpaces + "x", "1" + kSpaces + "x"},
  });
  // In "1/1/1/1/…" each pair is read and the next slash is left, so matches never chain into each
  // other.
  expect_long_cases(detail::read_en_slash_numbers, {
      {kDigits + "/" + kDigits, kDigits + "/" + kDigits},
      {repeat("1/1/", kSize / 4), repeat("one slash one/", kSize / 4)},
  });
  expect_long_cases(detail::read_en_plus_signs, {{"+" + kSpaces + "x", "+" + kSpaces + "x"}});
  // "1" plus kSize/4 groups of ",111" gives 3*kSize/4+1 digits. The closing ",11" breaks the
  // grouping, so those digits are read one by one and "11" as eleven.
  expect_long_cases(num2en::english_prenormalize, {
      {kDigits, ones(kSize)},
      {"1" + repeat(",111", kSize / 4) + ",11", ones(kSize / 4 * 3 + 1) + ",eleven"},
  });
}

// A letter run ending in "ă" must not be split, and "a_a_…" has no letter-digit boundary at all.
TEST(EnglishLinear, WordPassesOnLongRuns) {
  expect_long_cases(detail::read_en_alnum_tokens, {
      {kLetters + "\u0103", kLetters + "\u0103"},
      {repeat("a_", kSize / 2), repeat("a_", kSize / 2)},
  });
  expect_long_cases(detail::read_en_inner_dots, {{repeat("a.", kSize / 2) + "a", repeat("a dot ", kSize / 2) + "a"}});
  // "ab2ab-" reads in every repeat because a hyphen may follow, but "a2a2…" is a chain and stays
  // unread.
  expect_long_cases(num2en::expand_sandwich_digits, {
      {kLetters + "2" + kLetters + "\u0103", kLetters + "2" + kLetters + "\u0103"},
      {repeat("a2", kSize / 2), repeat("a2", kSize / 2)},
      {repeat("ab2ab-", kSize / 6), repeat("ab two ab-", kSize / 6)},
  });
}

}  // namespace
