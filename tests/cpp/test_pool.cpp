// The data-parallel pool the batch methods run on: every item once, results
// visible to the caller, failures handed back, and a shared engine's caches
// written from the pool's threads.
#include "util/pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "g2p/mod.hpp"

namespace {

TEST(Pool, EveryIndexRunsOnceAndItsResultIsSeenAfterwards) {
  constexpr std::size_t kItems = 100'000;
  std::vector<std::atomic<int>> runs(kItems);
  std::vector<std::string> results(kItems);
  const std::exception_ptr failure = util::parallel_for_index(kItems, [&](std::size_t i) {
    runs[i].fetch_add(1, std::memory_order_relaxed);
    results[i] = std::to_string(i * 3);
  });
  EXPECT_FALSE(failure);
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < kItems; ++i) {
    if (runs[i].load() != 1 || results[i] != std::to_string(i * 3)) ++wrong;
  }
  EXPECT_EQ(wrong, 0u);
  EXPECT_FALSE(util::parallel_for_index(0, [](std::size_t) { throw std::logic_error("no items, no calls"); }));
}

TEST(Pool, FailuresComeBackAsOneOfTheThrownExceptions) {
  constexpr std::size_t kItems = 20'000;
  const std::exception_ptr failure = util::parallel_for_index(kItems, [&](std::size_t i) {
    if (i % 5'000 == 4'999) throw std::runtime_error("item " + std::to_string(i));
  });
  ASSERT_TRUE(failure);
  try {
    std::rethrow_exception(failure);
  } catch (const std::runtime_error& e) {
    const std::string what = e.what();
    EXPECT_TRUE(what == "item 4999" || what == "item 9999" || what == "item 14999" || what == "item 19999") << what;
  }
}

// A stop asked by poll(): the calling thread alone asks, between its own
// items; after the stop no item starts, the items under way end, and none
// ran twice.
TEST(Pool, PollIsAskedByTheCallingThreadAndStopsTheRun) {
  constexpr std::size_t kItems = 10'000'000;  // far more than 50 ms of work
  std::vector<std::atomic<unsigned char>> runs(kItems);
  std::atomic<int> polls{0}, polls_elsewhere{0};
  const std::thread::id caller = std::this_thread::get_id();
  const util::PoolOutcome outcome = util::parallel_for_index(
      kItems,
      [&](std::size_t i) {
        runs[i].fetch_add(1, std::memory_order_relaxed);
        volatile unsigned spin = 0;
        for (unsigned k = 0; k < 2'000; ++k) spin = spin + k;
      },
      [&] {
        (std::this_thread::get_id() == caller ? polls : polls_elsewhere).fetch_add(1);
        return polls.load() < 2;  // go on once, then stop
      });
  EXPECT_TRUE(outcome.stopped);
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(polls.load(), 2);
  EXPECT_EQ(polls_elsewhere.load(), 0);
  std::size_t ran = 0, twice = 0;
  for (const auto& r : runs) {
    ran += r.load() != 0;
    twice += r.load() > 1;
  }
  EXPECT_GT(ran, 0u);
  EXPECT_LT(ran, kItems);
  EXPECT_EQ(twice, 0u);
}

// The batch methods' pattern: one engine shared by every pool thread, its
// caches filled and emptied while other threads read them.
TEST(Pool, SharedEngineAgreesWithOneThread) {
  auto loaded = g2p::G2PEngine::load(std::string(TARVEK_FIXTURE_DIR) + "/g2p_cache.trvk");
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<g2p::G2PEngine>>(loaded));
  const auto& engine = *std::get<std::unique_ptr<g2p::G2PEngine>>(loaded);
  std::vector<std::string> texts;
  for (int i = 0; i < 12'000; ++i) {
    texts.push_back("w" + std::to_string(i % 10'001) + " Q" + std::to_string(1'000 + (i * 7) % 9'000) + " c" +
                    std::to_string(i % 5'001));
  }
  std::vector<std::string> expected;
  {
    auto fresh = g2p::G2PEngine::load(std::string(TARVEK_FIXTURE_DIR) + "/g2p_cache.trvk");
    const auto& one = *std::get<std::unique_ptr<g2p::G2PEngine>>(fresh);
    for (const std::string& t : texts) expected.push_back(one.phonemize(t));
  }
  std::vector<std::string> results(texts.size());
  ASSERT_FALSE(util::parallel_for_index(texts.size(), [&](std::size_t i) { results[i] = engine.phonemize(texts[i]); }));
  std::size_t wrong = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) wrong += results[i] != expected[i];
  EXPECT_EQ(wrong, 0u);
}

}  // namespace
