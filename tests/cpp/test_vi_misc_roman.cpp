// Lists and ranges of Roman numerals after a context word.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/numbers/roman_lists.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "table_cases.hpp"

namespace {

namespace roman = lang::vi::roman;

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

TEST(ViRomanLists, EveryItemAfterAContextWord) {
  expect_cases(roman::expand_roman_lists, {
      {"Chương I, II và IV", "Chương một, hai và bốn"},
      {"Phần I, II, III hoặc V", "Phần một, hai, ba hoặc năm"},
      {"Khóa I & II", "Khóa một & hai"},
      {"chương XX,XXI", "chương hai mươi,hai mươi mốt"},
      {"Đợt I\tvà\tII", "Đợt một\tvà\thai"},
      // A dash between two numerals is a range.
      {"Phần I-III", "Phần một đến ba"},
      {"Chương IV–VI.", "Chương bốn đến sáu."},
      {"Chương I đến III", "Chương một đến ba"},
      // The list ends where no numeral follows a joiner.
      {"Chương I, II và bài 3", "Chương một, hai và bài 3"},
  });
}

TEST(ViRomanLists, LeftToTheSingleNumeralPasses) {
  expect_unchanged(roman::expand_roman_lists, {
      "",
      // One numeral: the passes after this one read it.
      "Chương IV",
      "Chương I - Giới thiệu",
      // No context word before the first item.
      "I, II và III",
      "Tôi và I",
      // Not standard numerals, not whole words, or a contraction.
      "Chương IIII, V",
      "Chương IC, V",
      "Chương IIA, IIB",
      "Chương I, I'm",
      "Chương I, II’s",
      // A joiner word must stand alone.
      "Chương I vàII",
  });
}

TEST(ViRomanLists, NewContextWords) {
  for (const char* prefix : {"giai đoạn ", "Đợt ", "cấp ", "hạng ", "nhóm ", "độ ", "tuýp ", "Quân khu ", "Quân đoàn ",
                             "bài ", "Thánh Gioan ", "Phaolô ", "Biển Đức ", "Lêô ", "Piô ", "vua Lu-i "}) {
    EXPECT_TRUE(roman::has_roman_context(prefix)) << prefix;
  }
  for (const char* prefix : {"Mazda ", "Lexus ", "áo size ", "loại ", "Tôi ", "Canon "}) {
    EXPECT_FALSE(roman::has_roman_context(prefix)) << prefix;
  }
}

TEST(ViRomanLists, LinearOnLongInputs) {
  expect_cases(roman::expand_roman_lists, {
      {"Chương I" + repeat(", I", 30'000), "Chương một" + repeat(", một", 30'000)},
      {repeat("I, ", 30'000), repeat("I, ", 30'000)},
      {repeat("I", 100'000) + ", II", repeat("I", 100'000) + ", II"},
      {"Chương " + repeat("XI ", 30'000), "Chương " + repeat("XI ", 30'000)},
  });
}

}  // namespace
