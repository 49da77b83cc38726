// The normalization dictionary once it is loaded.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "lang/vi/technical/norm_dict.hpp"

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

// A later file is loaded only to be checked: one that fails, fails as on a
// first load; one that loads is released; the first dictionary stays.
TEST(ViNormDictLoaded, LaterPathsAreCheckedAndTheFirstStays) {
  struct Case {
    const char* path;
    Outcome outcome;
  };
  const Case cases[] = {
      {TARVEK_FIXTURE_DIR "/vi_norm_dict.trvk", Outcome::same_held},
      {TARVEK_FIXTURE_DIR "/../fixtures/vi_norm_dict.trvk", Outcome::same_held},
      {TARVEK_FIXTURE_DIR "/longest_key.trvk", Outcome::other_held},
      {"/nonexistent/other.trvk", Outcome::failed},
      {TARVEK_FIXTURE_DIR "/empty.trvk", Outcome::failed},
      {TARVEK_FIXTURE_DIR "/string_past_eof.trvk", Outcome::failed},
  };
  for (const Case& c : cases) {
    const auto again = technical::init_norm_dict(c.path);
    EXPECT_EQ(again.outcome, c.outcome) << c.path;
    EXPECT_EQ(again.outcome == Outcome::failed, !again.error.message.empty()) << c.path;
    EXPECT_NE(again.held_path.find("vi_norm_dict.trvk"), std::string::npos) << c.path;
    EXPECT_TRUE(technical::dict_has_en("hello")) << c.path;
  }
  const auto missing = technical::init_norm_dict("/nonexistent/other.trvk");
  EXPECT_EQ(missing.error.kind, core::dict::LoadError::Kind::system);
  EXPECT_EQ(missing.error.os_error, ENOENT);
}

}  // namespace
