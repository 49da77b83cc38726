// Vietnamese letter spelling, English letter spelling and the syllable test.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/text/spelling.hpp"
#include "table_cases.hpp"

namespace {

namespace spelling = lang::vi::spelling;
using tests::expect_cases;

TEST(ViSpellVi, LettersByNameDigitsByWord) {
  expect_cases(spelling::spell_vi, {
      {"XL", "ích lờ"},
      {"A4", "a bốn"},
      {"ĐH", "đê hát"},
      {"Đ", "đê"},
      {"W", "vê kép"},
      {"B2B", "bê hai bê"},
      {"o", "ô"},
      {"XYZ", "ích y dét"},
      {"QĐ", "qui đê"},
      {"Ơ", "ơ"},
      {"0123456789", "không một hai ba bốn năm sáu bảy tám chín"},
  });
}

TEST(ViSpellVi, UnnamedLettersAndNumbersStayLowerCased) {
  expect_cases(spelling::spell_vi, {
      // ă and â have no name.
      {"ĂN", "ă nờ"},
      {"Â", "â"},
      // A letter with a tone mark is no key either.
      {"Ố", "ố"},
      // A numeric character other than 0-9 stays as written.
      {"x²", "ích ²"},
      // A digit of another script is no ASCII digit: it has no digit word.
      {"A\u0663", "a \u0663"},
      {"\u00BD", "\u00BD"},
  });
}

TEST(ViSpellVi, NonAlphanumericCharactersAreDropped) {
  expect_cases(spelling::spell_vi, {
      {"", ""},
      {"-.", ""},
      {"S-M", "ét mờ"},
      {"A B", "a bê"},
      {" A\n", "a"},
      // A combining mark is neither alphabetic nor numeric.
      {"a\u0301", "a"},
      // An invalid byte reads as U+FFFD, which is neither either.
      {"A\xff" "B", "a bê"},
      {"\xc3", ""},
  });
}

TEST(ViSpellEnglish, EveryCharacterLowerCasedBetweenMarkers) {
  const auto spell = [](const std::string& word) { return spelling::spell_english(word); };
  expect_cases(spell, {
      {"AI", "\u0138__start_en__a i\u0138__end_en__"},
      {"GDP", "\u0138__start_en__g d p\u0138__end_en__"},
      // Digits and other characters stay in.
      {"B2", "\u0138__start_en__b 2\u0138__end_en__"},
      {"A-B", "\u0138__start_en__a - b\u0138__end_en__"},
      {"QĐ", "\u0138__start_en__q đ\u0138__end_en__"},
  });
  // Only letters and numbers when asked.
  EXPECT_EQ(spelling::spell_english("A-B\u00B2", true), "\u0138__start_en__a b \u00B2\u0138__end_en__");
}

TEST(ViSyllable, OneSyllableShapes) {
  const std::vector<std::string_view> syllables = {
      "TOAN", "Toan", "nghiêng", "quý", "gì", "giữ", "anh", "ƯỚC", "y",
      // An onset that a consonant follows falls back to a shorter one.
      "gin",
      // The vowel run has no length limit.
      "uyên", "oaaa", "khuya", "TÔI", "ĂN", "đi", "qua", "gi", "nhà", "ách",
  };
  for (const std::string_view word : syllables) EXPECT_TRUE(spelling::is_vietnamese_syllable(word)) << word;
}

TEST(ViSyllable, NotOneSyllable) {
  const std::vector<std::string_view> others = {
      "",
      "NASA",   // "sa" after the nucleus is no coda
      "ABC", "HCM", "VNPT",
      "fa",     // f is no onset and no vowel
      "ĐĂK",    // k is no coda
      "A1",     // a digit
      "ng",     // an onset as long as the word is skipped, and n g has no vowel
      "a-b", "an h", "a'",
      // A decomposed tone mark is not a letter.
      "a\u0301",
      "xyz", "jam", "wa", "zô", "anhh",
      "A\xff",
  };
  for (const std::string_view word : others) EXPECT_FALSE(spelling::is_vietnamese_syllable(word)) << word;
}

}  // namespace
