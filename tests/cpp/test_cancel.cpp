// Stopping long work from outside: the check a caller installs, asked from
// the work's cancellation points.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "util/cancel.hpp"
#include "util/regex.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// Calls cancellation points for `how_long`; whether one threw.
bool stopped_within(std::chrono::milliseconds how_long) {
  const auto end = Clock::now() + how_long;
  try {
    while (Clock::now() < end) util::cancellation_point();
  } catch (const util::Cancelled&) {
    return true;
  }
  return false;
}

TEST(Cancel, WithoutACheckAPointNeverStops) { EXPECT_FALSE(stopped_within(3 * util::kCheckEvery)); }

TEST(Cancel, TheCheckIsAskedOnItsOwnThreadAtMostOnceAnInterval) {
  int asked = 0;
  std::thread::id where;
  const auto go_on = [&] {
    ++asked;
    where = std::this_thread::get_id();
    return true;
  };
  const util::CancelScope scope(go_on);
  EXPECT_FALSE(stopped_within(util::kCheckEvery * 5 + util::kCheckEvery / 2));
  EXPECT_GE(asked, 3);
  EXPECT_LE(asked, 5);
  EXPECT_EQ(where, std::this_thread::get_id());
}

TEST(Cancel, AStopIsFinalForTheWorkAndEndsWithTheScope) {
  int asked = 0;
  const auto stop = [&] {
    ++asked;
    return false;
  };
  {
    const util::CancelScope scope(stop);
    EXPECT_TRUE(stopped_within(util::kCheckEvery * 3));
    // Every later point of the same work stops at once, without asking again.
    EXPECT_THROW(util::cancellation_point(), util::Cancelled);
    EXPECT_EQ(asked, 1);
  }
  EXPECT_FALSE(stopped_within(util::kCheckEvery * 2));
  // Another thread never sees this thread's check.
  const util::CancelScope scope(stop);
  bool elsewhere = true;
  std::thread([&] { elsewhere = stopped_within(util::kCheckEvery * 2); }).join();
  EXPECT_FALSE(elsewhere);
}

TEST(Cancel, AnInnerScopeGivesBackTheOuterCheck) {
  bool outer_asked = false;
  const auto outer = [&] {
    outer_asked = true;
    return false;
  };
  const auto inner = [] { return true; };
  const util::CancelScope outer_scope(outer);
  {
    const util::CancelScope inner_scope(inner);
    EXPECT_FALSE(stopped_within(util::kCheckEvery * 2));
  }
  EXPECT_FALSE(outer_asked);
  EXPECT_TRUE(stopped_within(util::kCheckEvery * 3));
  EXPECT_TRUE(outer_asked);
}

// Long work of each kind reaches its cancellation points: a pattern's
// passes over a text, the Vietnamese step table and the Thai normalizer,
// each of which takes seconds on these texts, stop when the check first
// says stop.
TEST(Cancel, LongWorkOfEachKindStops) {
  const auto repeated = [](std::string_view unit, std::size_t size) {
    std::string s;
    while (s.size() < size) s += unit;
    return s;
  };
  const std::string vietnamese = repeated("Ngày 12/12/2020 lúc 10:30 giá 1.500đ, gọi 0912-345-678. ", 8u << 20);
  const std::string thai = repeated("ราคา 7-11 บาท สวัสดี 12/3/2567 ", 8u << 20);
  const std::string numbers = repeated("12 ", 3000);
  const util::Regex digits(R"(\d+)");
  const struct {
    const char* name;
    std::function<void()> work;
  } cases[] = {
      {"regex for_each", [&] { digits.for_each(numbers, [](const util::Match&) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }); }},
      {"Vietnamese normalize", [&] { (void)lang::vi::Normalizer::normalize(vietnamese, false); }},
      {"Thai normalize", [&] { (void)lang::th::normalizer::normalize(thai); }},
  };
  for (const auto& c : cases) {
    int asked = 0;
    const auto stop = [&] {
      ++asked;
      return false;
    };
    const util::CancelScope scope(stop);
    EXPECT_THROW(c.work(), util::Cancelled) << c.name;
    EXPECT_EQ(asked, 1) << c.name;
  }
}

}  // namespace
