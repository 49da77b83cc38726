// Roman numerals: their values, and lists and ranges of them after a
// context word or a name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/roman_lists.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "table_cases.hpp"

namespace {

namespace roman = lang::vi::roman;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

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

TEST(ViRomanLists, InListsAndAfterNames) {
  expect_cases(normalize, {
      {"Chương I, II và IV", "chương một, hai và bốn"},
      {"Phần I, II, III.", "phần một, hai, ba."},
      {"Phần I-III", "phần một đến ba"},
      {"Trường cấp II, III", "trường cấp hai, ba"},
      {"Đợt III", "đợt ba"},
      {"Giai đoạn II", "giai đoạn hai"},
      {"Giáo viên hạng II", "giáo viên hạng hai"},
      {"Quân khu IV", "quân khu bốn"},
      {"Thánh Gioan XXIII", "thánh gioan hai mươi ba"},
      {"Giáo hoàng Phaolô VI", "giáo hoàng phaolô sáu"},
      {"Giáo hoàng Gioan Phaolô II", "giáo hoàng gioan phaolô hai"},
      {"Giáo hoàng Biển Đức XVI", "giáo hoàng biển đức mười sáu"},
      // Already read before, and still.
      {"Khóa IV", "khóa bốn"},
      {"Phần III", "phần ba"},
      {"Kỳ II", "kỳ hai"},
      {"Napoleon III", "napoleon ba"},
      {"Tôi học chương I, bạn học chương II.", "tôi học chương một, bạn học chương hai."},
      // A lone I outside a context stays a letter.
      {"Tôi và I", "tôi và i"},
      {"Chữ I", "chữ i"},
  });
}

TEST(ViRomanLists, RangesWithASpacedDash) {
  expect_cases(normalize, {
      {"Chương I – III", "chương một đến ba"},
      {"Thế kỷ XV - XVII.", "thế kỷ mười lăm đến mười bảy."},
      {"Chương I, II – IV.", "chương một, hai đến bốn."},
      // No word announces a numeral: two sizes make a range of sizes, and
      // a title stays a pause.
      {"Áo size M – L.", "áo size mờ đến lờ."},
      {"Phần I - Tổng quan.", "phần một, tổng quan."},
  });
}

}  // namespace
