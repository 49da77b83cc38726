// Stand-alone letters read by their Vietnamese names.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "lang/vi/text/standalone_letters.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace spelling = lang::vi::spelling;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

TEST(ViStandaloneLetters, LettersReadWithASpaceOnEachSide) {
  expect_cases(spelling::expand_standalone_letters, {
      {"điểm B", "điểm  bê "},
      {"O", " ô "},
      {"o", " ô "},
      {"điểm A và B", "điểm  a  và  bê "},
      {"x = y", " ích  =  y "},
      {"W", " vê kép "},
  });
}

TEST(ViStandaloneLetters, FullStopOfAnInitialGoesUnlessTheTextEnds) {
  expect_cases(spelling::expand_standalone_letters, {
      {"Nguyễn V. An", "Nguyễn  vê  An"},
      {"Nguyễn V. Nam", "Nguyễn  vê  Nam"},
      {"Tôi tên A.", "Tôi tên  a. "},
      {"vitamin A.", "vitamin  a. "},
      // Trailing white space does not count: the full stop still ends the
      // text, and the white space stays after the added space.
      {"Tôi tên A.   ", "Tôi tên  a.    "},
      {"Tôi tên A.\n", "Tôi tên  a. \n"},
      {"A. \t ", " a.  \t "},
      {"A. B. C.", " a   bê   xê. "},
  });
}

TEST(ViStandaloneLetters, FullStopAfterALowerCaseLetterStays) {
  expect_cases(spelling::expand_standalone_letters, {
      {"x.", " ích. "},
      {"b. tiếp", " bê.  tiếp"},
      {"câu b. Sau", "câu  bê.  Sau"},
  });
}

TEST(ViStandaloneLetters, LettersInsideWordsOrAtApostrophesStay) {
  expect_unchanged(spelling::expand_standalone_letters, {
      "",
      "I'm",
      "l'amour",
      "d'Arc",
      "don't",
      "l’an",
      "d’Arc",
      "Việt",
      "5m",
      "x2",
      "3a",
      "_x",
      "không có chữ nào đứng riêng   \n",
  });
}

TEST(ViStandaloneLetters, OnlyAnAsciiApostropheBeforeTheLetterBlocksIt) {
  // A right single quotation mark after a word is a closing quote as often
  // as an apostrophe: the letter after it still reads.
  expect_cases(spelling::expand_standalone_letters, {
      {"don’t", "don’ tê "},
      {"‘A’", "‘ a ’"},
  });
}

TEST(ViStandaloneLetters, PatternMatchesAsQuoted) {
  tests::expect_recorded_matches("RE_STANDALONE_LETTER", R"((?<![\''])\b([a-zA-Z])(?!['’]\w)\b(\.?))",
                                 spelling::RE_STANDALONE_LETTER());
}

TEST(ViStandaloneLetters, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  expect_cases(spelling::expand_standalone_letters, {
      {repeat("a ", kSize / 2), repeat(" a  ", kSize / 2)},
      {repeat("A.", kSize / 2), repeat(" a ", kSize / 2 - 1) + " a. "},
      {repeat("a'", kSize / 2), repeat("a'", kSize / 2)},
      {repeat("x’", kSize / 2), repeat("x’", kSize / 2 - 1) + " ích ’"},
      {"A." + std::string(kSize, ' '), " a. " + std::string(kSize, ' ')},
  });
}

}  // namespace
