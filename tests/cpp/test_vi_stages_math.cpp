// <math> blocks and formulas in running text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "lang/vi/math/math.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;
using tests::expect_unchanged;

TEST(ViMathTokens, MathTokensAndBareWords) {
  const struct {
    const char* token;
    std::optional<bool> bare;
  } cases[] = {
      {"ab", true},       {"(ab)", true},      {"ab.", true},        {"xyz", true},
      {"x", false},       {"2x", false},       {"ab+c", false},      {"sin", false},
      {"dx", false},      {"sinh", false},     {"arcsin", false},    {"α", false},
      {"x²", false},      {"a₁", false},       {"|x|", false},       {"5!", false},
      // Not math tokens: a run of four or more letters that is no function,
      // a Vietnamese letter, and characters outside the math set.
      {"sinx", std::nullopt}, {"xyzw", std::nullopt}, {"chào", std::nullopt}, {"a<b", std::nullopt},
      {"50%", std::nullopt},  {"a_b", std::nullopt},  {"a@b", std::nullopt},  {"\"x\"", std::nullopt},
      {"", std::nullopt},     {"x\xff", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vi::classify_math_token(c.token), c.bare) << c.token;
  }
}

TEST(ViMathTokens, StrongCharacters) {
  for (const char32_t c : {U'=', U'±', U'√', U'∫', U'≠', U'≤', U'≥', U'²', U'ⁿ', U'₁', U'ₓ'}) {
    EXPECT_TRUE(vi::is_strong_math_char(c)) << static_cast<unsigned>(c);
  }
  for (const char32_t c : {U'+', U'-', U'×', U'÷', U'*', U'/', U'≈', U'5', U'x', U'|'}) {
    EXPECT_FALSE(vi::is_strong_math_char(c)) << static_cast<unsigned>(c);
  }
}

TEST(ViMathTokens, LetterRunsSplitExceptFunctionsAndKeptUnits) {
  expect_cases(vi::split_math_letters, {
      {"xy", "x y"},
      {"ABC", "A B C"},
      {"sinx", "s i n x"},
      {"2xy", "2x y"},
      {"Sin(x)", "Sin(x)"},
      {"km", "k m"},
      {"12", "12"},
  });
  EXPECT_EQ(vi::split_math_token("km", true), "km");
  EXPECT_EQ(vi::split_math_token("km", false), "k m");
  EXPECT_EQ(vi::split_math_token("log", true), "log");
  EXPECT_EQ(vi::split_math_token("xy", true), "x y");
}

TEST(ViMathBlocks, BlockContentRewritten) {
  expect_cases(vi::expand_math_blocks, {
      {"<math>xy</math>", " x y "},
      {"<math>sin x</math>", " sin x "},
      {"<MATH>ab</MATH>", " a b "},
      {"<math>-x</math>", " âm x "},
      {"<math>  - 5</math>", " âm 5 "},
      {"<math>a-b</math>", " a trừ b "},
      {"<math>-a-b</math>", " âm a trừ b "},
      {"<math>n!</math>", " n giai thừa  "},
      {"<math>a!=b</math>", " a giai thừa =b "},
      {"<math>-2xy+z!</math>", " âm 2x y+z giai thừa  "},
      {"<math>sin(x) - cos(x)</math>", " sin(x) trừ cos(x) "},
      // Trailing white space stays; only a leading dash reads "âm".
      {"<math>x </math>", " x  "},
      {"<math>x+-y</math>", " x+-y "},
      // Two blocks, and one that spans lines.
      {"a <math>xy</math> b <MaTh>ab</mAtH> c", "a  x y  b  a b  c"},
      {"<math>xy\n-z</math>", " x y trừ z "},
      // A nested block is part of the outer one and its tags are no symbols;
      // an <en> span inside stays as written; other tags become spaces.
      {"<math><math>x</math>", " x "},
      {"<math><math>x^2</math></math>", " x^2  "},
      {"<math>a<MATH>b</math>c</math>", " a b c "},
      {"<math>x<en>y</en>z</math>", " x <en>y</en> z "},
      {"<math>x<EN>y z</EN></math>", " x <EN>y z</EN>  "},
      {"<math>x<en>y</math>", " x y "},
      {"<math>x</en>y</math>", " x y "},
  });
  expect_unchanged(vi::expand_math_blocks, {"<math>xy", "xy</math>", "no math", "<math xy</math>"});
}

TEST(ViInlineMath, WorkedLines) {
  expect_cases(vi::expand_inline_math, {
      {"Giải phương trình x - 2y = 0", "Giải phương trình x trừ 2y = 0"},
      {"ab - cd = 0", "a b trừ c d = 0"},
      {"2 km = 2000 m", "2 km = 2000 m"},
      {"a km = 3", "a k m = 3"},
      {"dx + dy = 0", "d x + d y = 0"},
      {"5! = 120", "5 giai thừa  = 120"},
      {"x - y = 3", "x trừ y = 3"},
      {"với ab≥0", "với a b≥0"},
      {"sinx = 0", "sinx = 0"},
  });
}

TEST(ViInlineMath, LinesWithoutAFormula) {
  expect_cases(vi::expand_inline_math, {
      // Lines of two or more tokens are re-spaced.
      {"xin   chào", "xin chào"},
      {"a + b", "a + b"},
      {"Tính xy=5 nhé", "Tính xy=5 nhé"},
      {"a  b\r\nc", "a b\nc"},
      {"\txin chào ", "xin chào"},
      {"maskaabcmask = \u0138__start_en__ab\u0138__end_en__", "maskaabcmask = \u0138__start_en__ab\u0138__end_en__"},
  });
  // A line of one token comes back as it was, white space included.
  expect_unchanged(vi::expand_inline_math, {"x=1", "  xy=5  ", "", "\n\n", "  "});
}

TEST(ViInlineMath, LinesKeepTheirNumberAndOrder) {
  expect_cases(vi::expand_inline_math, {
      {"x - y = 3\n\nxin   chào\n", "x trừ y = 3\n\nxin chào\n"},
      {"ab = 1\nxy=5", "a b = 1\nxy=5"},
  });
}

// Absolute-value bars hold a formula: its dash reads "trừ" with or
// without another strong sign.
TEST(ViInlineMath, AbsoluteValueBarsMakeAFormula) {
  expect_cases(vi::expand_inline_math, {
      {"|x - 3|", "|x trừ 3|"},
      {"Tính |x - 3| khi x lớn", "Tính |x trừ 3| khi x lớn"},
      {"|x-3| nhỏ", "|x trừ 3| nhỏ"},
      {"|x - 3| = 5", "|x trừ 3| = 5"},
  });
  expect_unchanged(vi::expand_inline_math, {"x | y"});
}

// U+2212 before a number reads like a hyphen-minus; before a letter it
// stays as written.
TEST(ViInlineMath, MinusSignBeforeANumber) {
  expect_cases(vi::expand_inline_math, {
      {"x − 3 = 0", "x trừ 3 = 0"},
      {"a − b = 0", "a − b = 0"},
      {"ab − cd = 0", "ab − c d = 0"},
  });
  expect_cases(vi::expand_math_blocks, {
      {"<math>x−3</math>", " x trừ 3 "},
      {"<math>−5</math>", " âm 5 "},
      {"<math>a−b</math>", " a−b "},
  });
  EXPECT_EQ(vi::fold_minus_signs("−5 và x −  2 và −y"), "-5 và x -  2 và −y");
}

}  // namespace
