// The normalization dictionary while none is loaded, and the English-span
// marking.
#include <gtest/gtest.h>

#include <cstdlib>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "lang/vi/technical/norm_dict.hpp"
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
  // A file that is no dictionary fails the same way, and so does one whose
  // header is sound but whose entries lead outside it.
  for (const char* path : {TARVEK_TEST_DATA_DIR "/vi_norm_dict.tsv", TARVEK_FIXTURE_DIR "/string_past_eof.trvk",
                           TARVEK_FIXTURE_DIR "/merged_count_past_eof.trvk"}) {
    const auto wrong = technical::init_norm_dict(path);
    EXPECT_EQ(wrong.outcome, Outcome::failed) << path;
    EXPECT_EQ(wrong.error.kind, core::dict::LoadError::Kind::invalid_data) << path;
    EXPECT_EQ(technical::NORM_DICT(), nullptr) << path;
  }
}

// Threads that load the dictionary at once: exactly one publishes, every
// other call reports the winner's path, and readers see the one copy.
[[noreturn]] void race_to_load() {
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::vector<technical::NormDictInit> inits(kThreads);
  std::vector<const core::dict::PhonemeDict*> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      inits[t] = technical::init_norm_dict(TARVEK_FIXTURE_DIR "/vi_norm_dict.trvk");
      seen[t] = technical::NORM_DICT();
    });
  }
  for (std::thread& thread : threads) thread.join();
  int loaded = 0;
  bool ok = true;
  for (int t = 0; t < kThreads; ++t) {
    loaded += inits[t].outcome == Outcome::loaded;
    ok = ok && inits[t].outcome != Outcome::failed && seen[t] == technical::NORM_DICT() &&
         inits[t].held_path.find("vi_norm_dict.trvk") != std::string::npos;
  }
  std::exit(ok && loaded == 1 && technical::dict_has_en("hello") ? 0 : 1);
}

// In a fresh process: the cell of this one stays unset for the tests above.
TEST(ViNormDictDeathTest, RacingLoadsPublishOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(race_to_load(), testing::ExitedWithCode(0), "");
}

TEST(ViEnMarked, WrapsRunsOfOneCharacterWords) {
  tests::expect_cases(technical::en_marked,
                      {
                          {"", ""},
                          {"   ", "   "},
                          {"u s d", "\u0138__start_en__u s d\u0138__end_en__"},
                          {"a bc d", "\u0138__start_en__a\u0138__end_en__ bc \u0138__start_en__d\u0138__end_en__"},
                          {"server   name", "server name"},
                          {"x  y\tz", "\u0138__start_en__x y z\u0138__end_en__"},
                          {"đ ô", "\u0138__start_en__đ ô\u0138__end_en__"},
                          {"  lead trail  ", "lead trail"},
                          {"abc", "abc"},
                          {"a\nb cd e", "\u0138__start_en__a b\u0138__end_en__ cd \u0138__start_en__e\u0138__end_en__"},
                      });
}

}  // namespace
