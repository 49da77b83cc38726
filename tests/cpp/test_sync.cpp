#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <latch>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "util/error.hpp"
#include "util/fork.hpp"
#include "util/once.hpp"
#include "util/pool.hpp"
#include "util/rwlock.hpp"

namespace {

using Cache = std::unordered_map<std::string, std::string>;

std::optional<std::string> probe(const util::RwLock<Cache>& lock, const std::string& key) {
  return lock.read([&](const Cache& map) -> std::optional<std::string> {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  });
}

TEST(RwLock, InternalErrorInWritePoisonsOnlyThatLock) {
  util::RwLock<Cache> broken, other;
  broken.write([](Cache& map) { map.emplace("a", "1"); });
  other.write([](Cache& map) { map.emplace("a", "1"); });

  EXPECT_THROW(broken.write([](Cache& map) {
    map.clear();
    util::internal_error("entry outside the file");
  }),
               util::InternalError);
  EXPECT_TRUE(broken.poisoned());

  // Neither a reader nor a writer may see the value any more.
  bool ran = false;
  EXPECT_THROW(broken.read([&](const Cache&) { ran = true; }), util::InternalError);
  EXPECT_THROW(broken.write([&](Cache&) { ran = true; }), util::InternalError);
  EXPECT_FALSE(ran);

  EXPECT_FALSE(other.poisoned());
  EXPECT_EQ(probe(other, "a"), "1");
}

TEST(RwLock, OtherFailuresLeaveTheLockUsable) {
  util::RwLock<Cache> lock;
  lock.write([](Cache& map) { map.emplace("a", "1"); });

  EXPECT_THROW(lock.write([](Cache&) -> int { throw std::runtime_error("not internal"); }), std::runtime_error);
  EXPECT_THROW(lock.read([](const Cache&) -> int { util::internal_error("reader failed"); }), util::InternalError);

  EXPECT_FALSE(lock.poisoned());
  EXPECT_EQ(probe(lock, "a"), "1");
  // A reader that threw has left: a writer does not wait for it forever.
  EXPECT_EQ(lock.write([](Cache& map) { return map.emplace("b", "2").second; }), true);
}

TEST(RwLock, ReadReturnsACopyMadeUnderTheLock) {
  util::RwLock<std::string> lock("before");
  // The callback returns a reference; read must hand back an owned string.
  const std::string seen = lock.read([](const std::string& s) -> const std::string& { return s; });
  lock.write([](std::string& s) { s = "after"; });
  EXPECT_EQ(seen, "before");
}

TEST(RwLock, ConcurrentReadersNeverSeeAHalfDoneWrite) {
  // Each write changes two fields one after the other; a reader that saw
  // them differ would have run inside a write.
  struct Pair {
    long a = 0, b = 0;
  };
  util::RwLock<Pair> lock;
  // More readers than reader counters, so that some share one.
  constexpr int kWriters = 4, kReaders = 2 * static_cast<int>(util::detail::kReaderSlots), kRounds = 500;
  std::atomic<int> torn{0};
  std::latch start(kWriters + kReaders);
  std::vector<std::thread> threads;
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      for (int i = 0; i < kRounds; ++i) {
        lock.write([](Pair& p) {
          ++p.a;
          ++p.b;
        });
      }
    });
  }
  for (int r = 0; r < kReaders; ++r) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      for (int i = 0; i < kRounds; ++i) {
        if (lock.read([](const Pair& p) { return p.a != p.b; })) ++torn;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(torn.load(), 0);
  EXPECT_EQ(lock.read([](const Pair& p) { return p.a; }), long{kWriters} * kRounds);
}

// Neither copyable nor movable: the cell must build it in place.
struct Pinned {
  explicit Pinned(int v) : value(v) {}
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;
  int value;
};

TEST(OnceCell, EmptyUntilBuiltThenBuiltOnce) {
  util::OnceCell<Pinned> cell;
  EXPECT_EQ(cell.get(), nullptr);
  int builds = 0;
  const Pinned& first = cell.get_or_init([&] {
    ++builds;
    return Pinned(7);
  });
  const Pinned& second = cell.get_or_init([&] {
    ++builds;
    return Pinned(8);
  });
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(cell.get(), &first);
  EXPECT_EQ(first.value, 7);
}

TEST(OnceCell, FailedBuildLeavesItEmptyAndTheNextCallRetries) {
  util::OnceCell<std::string> cell;
  EXPECT_THROW(cell.get_or_init([]() -> std::string { util::internal_error("section outside the file"); }),
               util::InternalError);
  EXPECT_EQ(cell.get(), nullptr);
  EXPECT_EQ(cell.get_or_init([] { return std::string("trie"); }), "trie");
  ASSERT_NE(cell.get(), nullptr);
  EXPECT_EQ(*cell.get(), "trie");
}

TEST(OnceCell, RacingCallersShareOneBuild) {
  constexpr int kThreads = 16;
  util::OnceCell<Pinned> cell;
  std::atomic<int> builds{0};
  std::vector<const Pinned*> seen(kThreads);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      seen[t] = &cell.get_or_init([&] { return Pinned(++builds); });
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(builds.load(), 1);
  for (const Pinned* p : seen) EXPECT_EQ(p, cell.get());
}

TEST(OnceCell, AWaiterBuildsAfterTheFirstBuildThrows) {
  // The first build fails; exactly its caller sees the error, and every
  // other racing caller ends with the one value a later build stored.
  constexpr int kThreads = 16;
  util::OnceCell<Pinned> cell;
  std::atomic<int> attempts{0};
  std::atomic<int> failures{0};
  std::vector<const Pinned*> seen(kThreads, nullptr);
  std::latch start(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      try {
        seen[t] = &cell.get_or_init([&] {
          if (attempts++ == 0) util::internal_error("first build fails");
          return Pinned(1);
        });
      } catch (const util::InternalError&) {
        ++failures;
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(failures.load(), 1);
  EXPECT_EQ(attempts.load(), 2);
  ASSERT_NE(cell.get(), nullptr);
  for (const Pinned* p : seen) {
    if (p != nullptr) {
      EXPECT_EQ(p, cell.get());
    }
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), nullptr), 1);
}

}  // namespace

namespace {

// The child's exit code, or -1 when it had to be killed.
int wait_child(pid_t pid) {
  for (int tick = 0; tick < 1000; ++tick) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return -1;
}

// Other threads keep both locks busy, reading and writing, while this one
// forks: each child must find them free and their values whole.
TEST(ForkSafety, ChildFindsLocksFreeAfterForkDuringUse) {
  util::RwLock<Cache> cache;
  util::OnceCell<int> cell;
  std::atomic<bool> stop{false};
  std::vector<std::thread> users;
  for (int t = 0; t < 4; ++t) {
    users.emplace_back([&, t] {
      for (int i = 0; !stop.load(); ++i) {
        const std::string key = std::to_string(t * 1'000'000 + i % 5000);
        if (!probe(cache, key)) cache.write([&](Cache& map) {
          if (map.size() > 2000) map.clear();
          map.emplace(key, key);
        });
      }
    });
  }
  for (int round = 0; round < 20; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      cache.write([](Cache& map) { map.emplace("child", "yes"); });
      const bool ok = probe(cache, "child") == std::optional<std::string>("yes") &&
                      cell.get_or_init([] { return 7; }) == 7;
      _exit(ok ? 0 : 3);
    }
    EXPECT_EQ(wait_child(pid), 0) << "round " << round;
  }
  stop = true;
  for (std::thread& u : users) u.join();
}

// The pool's own threads are busy in the parent while this thread forks:
// one of them may hold a lock inside oneTBB at that moment, which no thread
// of the child would ever give back. A child runs its parallel regions on
// its own thread, each item once, and ends.
TEST(ForkSafety, ChildOfABusyPoolRunsItsRegionsOnItsOwnThread) {
  constexpr int kUsers = 3;
  std::atomic<bool> stop{false};
  // Counted down by each user once its first region has ended: the pool has
  // then started in this process, whoever is scheduled first. A fork before
  // that would give the child a pool of its own, rightly, and test nothing.
  std::latch pool_started(kUsers);
  std::vector<std::thread> users;
  for (int t = 0; t < kUsers; ++t) {
    users.emplace_back([&] {
      bool counted = false;
      while (!stop.load()) {
        std::vector<std::atomic<int>> hits(512);
        EXPECT_FALSE(util::parallel_for_index(hits.size(), [&](std::size_t i) { hits[i].fetch_add(1); }));
        if (!counted) {
          pool_started.count_down();
          counted = true;
        }
      }
    });
  }
  pool_started.wait();
  EXPECT_TRUE(util::pool_usable_in_this_process());
  for (int round = 0; round < 40; ++round) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      const std::thread::id self = std::this_thread::get_id();
      std::vector<int> hits(2000, 0);
      std::atomic<bool> elsewhere{false};
      const std::exception_ptr failure = util::parallel_for_index(hits.size(), [&](std::size_t i) {
        if (std::this_thread::get_id() != self) elsewhere = true;
        ++hits[i];
      });
      const bool once = std::all_of(hits.begin(), hits.end(), [](int h) { return h == 1; });
      _exit(!failure && once && !elsewhere ? 0 : 3);
    }
    EXPECT_EQ(wait_child(pid), 0) << "round " << round;
  }
  stop = true;
  for (std::thread& u : users) u.join();
  // The parent keeps its pool.
  std::mutex seen_mutex;
  std::vector<std::thread::id> seen;
  EXPECT_FALSE(util::parallel_for_index(64, [&](std::size_t) {
    std::lock_guard lock(seen_mutex);
    seen.push_back(std::this_thread::get_id());
  }));
  EXPECT_EQ(seen.size(), 64u);
}

}  // namespace
