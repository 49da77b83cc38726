// The English readers on worst-case inputs of 100 KB, and the linear forms
// of their patterns against the quoted forms on random input.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "golden_patterns.hpp"
#include "lang/vi/english.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace num2en = lang::vi::num2en;
namespace detail = lang::vi::num2en::detail;

using tests::Case;
using tests::repeat;

constexpr size_t kSize = 100'000;

// Short random texts over the characters the patterns care about, with
// digits of another script, look-alike letters and an invalid byte.
std::vector<std::string> random_texts(const std::vector<std::string>& pieces) {
  std::mt19937 rng(20240612);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1), length(0, 14);
  std::vector<std::string> out;
  for (int i = 0; i < 30'000; ++i) {
    std::string text;
    for (size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    out.push_back(text);
  }
  return out;
}

TEST(EnglishLinear, PercentFormMatchesTheQuotedForm) {
  const util::Regex quoted(R"((\d+(?:\.\d+)?)\s*%)");
  for (const std::string& text :
       random_texts({"1", "2", "0", "12", ".", ",", " ", "\n", "%", "a", "-", "\u0663", "\xff", "x"})) {
    ASSERT_EQ(tests::golden_spans_of(num2en::RE_EN_PERCENT(), text), tests::golden_spans_of(quoted, text))
        << testing::PrintToString(text);
  }
}

// The inputs are 100 KB long: report only where the first difference is.
template <class Fn>
void expect_long_cases(const Fn& read, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string got = read(c.input);
    size_t at = 0;
    while (at < got.size() && at < c.expected.size() && got[at] == c.expected[at]) ++at;
    EXPECT_TRUE(got == c.expected) << "first difference at byte " << at << " of an input of " << c.input.size()
                                   << " bytes, starting " << testing::PrintToString(c.input.substr(0, 12));
  }
}

const std::string kDigits(kSize, '1');
const std::string kDots = repeat("1.", kSize / 2) + "1";
const std::string kSpaces(kSize, ' ');
const std::string kLetters(kSize, 'a');

// "one one ... one": the digit names of a run too long to be one number.
std::string ones(size_t n) { return repeat("one ", n - 1) + "one"; }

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
  expect_long_cases(detail::read_en_slash_numbers, {
      {kDigits + "/" + kDigits, kDigits + "/" + kDigits},
      {repeat("1/1/", kSize / 4), repeat("one slash one/", kSize / 4)},
  });
  expect_long_cases(detail::read_en_plus_signs, {{"+" + kSpaces + "x", "+" + kSpaces + "x"}});
  expect_long_cases(num2en::english_prenormalize, {
      {kDigits, ones(kSize)},
      {"1" + repeat(",111", kSize / 4) + ",11", ones(kSize / 4 * 3 + 1) + ",eleven"},
  });
}

TEST(EnglishLinear, WordPassesOnLongRuns) {
  expect_long_cases(detail::read_en_alnum_tokens, {
      {kLetters + "\u0103", kLetters + "\u0103"},
      {repeat("a_", kSize / 2), repeat("a_", kSize / 2)},
  });
  expect_long_cases(detail::read_en_inner_dots, {{repeat("a.", kSize / 2) + "a", repeat("a dot ", kSize / 2) + "a"}});
  expect_long_cases(num2en::expand_sandwich_digits, {
      {kLetters + "2" + kLetters + "\u0103", kLetters + "2" + kLetters + "\u0103"},
      {repeat("a2", kSize / 2), repeat("a2", kSize / 2)},
      {repeat("ab2ab-", kSize / 6), repeat("ab two ab-", kSize / 6)},
  });
}

}  // namespace
