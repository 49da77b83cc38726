// The normalization dictionary once it is loaded.
#include <gtest/gtest.h>

#include "lang/vi/norm_dict.hpp"

namespace {

namespace technical = lang::vi::technical;
using Outcome = technical::NormDictInit::Outcome;

TEST(ViNormDictLoaded, EnglishTestReadsMergedMarkThenCommon) {
  EXPECT_TRUE(technical::dict_has_en("hello"));    // merged, "<en>" reading
  EXPECT_FALSE(technical::dict_has_en("xin"));     // merged, Vietnamese, no common entry
  EXPECT_TRUE(technical::dict_has_en("google"));   // common only
  EXPECT_FALSE(technical::dict_has_en("Hello"));   // exact bytes only
  EXPECT_FALSE(technical::dict_has_en("empty_value"));
  EXPECT_FALSE(technical::dict_has_en("absent"));
}

TEST(ViNormDictLoaded, KnownAndNonEnglishQuestions) {
  EXPECT_TRUE(technical::dict_knows("hello"));
  EXPECT_TRUE(technical::dict_knows("xin"));
  EXPECT_TRUE(technical::dict_knows("empty_value"));  // any merged value counts
  EXPECT_TRUE(technical::dict_knows("file"));
  EXPECT_FALSE(technical::dict_knows("absent"));

  EXPECT_FALSE(technical::dict_has_non_en("hello"));
  EXPECT_TRUE(technical::dict_has_non_en("chào"));
  EXPECT_TRUE(technical::dict_has_non_en("empty_value"));  // empty is not "<en>"
  EXPECT_TRUE(technical::dict_has_non_en("google"));       // common counts
  EXPECT_FALSE(technical::dict_has_non_en("absent"));
}

TEST(ViNormDictLoaded, LaterPathsAreNotOpened) {
  const auto again = technical::init_norm_dict("/nonexistent/other.trvk");
  EXPECT_EQ(again.outcome, Outcome::already_set);
  EXPECT_NE(again.held_path.find("vi_norm_dict.trvk"), std::string::npos);
  EXPECT_TRUE(technical::dict_has_en("hello"));
}

}  // namespace
