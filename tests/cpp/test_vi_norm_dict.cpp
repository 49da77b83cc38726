// The normalization dictionary while none is loaded, and the English-span
// marking.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/norm_dict.hpp"
#include "table_cases.hpp"

namespace {

namespace technical = lang::vi::technical;
using Outcome = technical::NormDictInit::Outcome;

TEST(ViNormDict, UnsetCellAnswersNo) {
  ASSERT_EQ(technical::NORM_DICT(), nullptr);
  for (const char* word : {"hello", "google", "xin", ""}) {
    EXPECT_FALSE(technical::dict_has_en(word)) << word;
    EXPECT_FALSE(technical::dict_knows(word)) << word;
    EXPECT_FALSE(technical::dict_has_non_en(word)) << word;
  }
}

TEST(ViNormDict, FailedLoadLeavesCellUnset) {
  const auto missing = technical::init_norm_dict("/nonexistent/dir/missing.trvk");
  EXPECT_EQ(missing.outcome, Outcome::failed);
  EXPECT_FALSE(missing.error.message.empty());
  EXPECT_EQ(technical::NORM_DICT(), nullptr);
  // A file that is no dictionary fails the same way.
  const auto wrong = technical::init_norm_dict(TARVEK_TEST_DATA_DIR "/vi_norm_dict.tsv");
  EXPECT_EQ(wrong.outcome, Outcome::failed);
  EXPECT_EQ(technical::NORM_DICT(), nullptr);
}

TEST(ViEnMarked, WrapsRunsOfOneCharacterWords) {
  tests::expect_cases(technical::en_marked,
                      {
                          {"", ""},
                          {"   ", "   "},
                          {"u s d", "__start_en__u s d__end_en__"},
                          {"a bc d", "__start_en__a__end_en__ bc __start_en__d__end_en__"},
                          {"server   name", "server name"},
                          {"x  y\tz", "__start_en__x y z__end_en__"},
                          {"đ ô", "__start_en__đ ô__end_en__"},
                          {"  lead trail  ", "lead trail"},
                          {"abc", "abc"},
                          {"a\nb cd e", "__start_en__a b__end_en__ cd __start_en__e__end_en__"},
                      });
}

}  // namespace
