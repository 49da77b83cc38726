#pragma once
// The process-wide data-parallel pool: oneTBB's default arena, one slot per
// available processor. oneTBB rather than OpenMP because Python users fork
// (multiprocessing, data loaders), and a child forked after the parent ran a
// parallel region must still be able to run one.
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>

#include "util/fork.hpp"

#if defined(__SANITIZE_THREAD__)
#define TARVEK_TSAN_BUILD 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define TARVEK_TSAN_BUILD 1
#endif
#endif
#ifdef TARVEK_TSAN_BUILD
#include <sanitizer/tsan_interface.h>
#endif

namespace util {

namespace detail {

// oneTBB hands each piece to a pool thread, and reports it done, inside
// libtbb.so, which ThreadSanitizer does not see. A ThreadSanitizer build
// tells it those two edges directly, so that it still reports races between
// the items themselves; other builds compile these to nothing.
inline void pool_release([[maybe_unused]] const void* edge) noexcept {
#ifdef TARVEK_TSAN_BUILD
  __tsan_release(const_cast<void*>(edge));
#endif
}
inline void pool_acquire([[maybe_unused]] const void* edge) noexcept {
#ifdef TARVEK_TSAN_BUILD
  __tsan_acquire(const_cast<void*>(edge));
#endif
}

// The functor oneTBB copies into each of its tasks: a pointer to the lane,
// which lives on the calling thread's stack. Tasks are written by the
// thread that splits the work and read by the thread that takes them over
// inside libtbb.so, so each copy announces itself once written and each
// use takes that announcement before reading it.
template <class Lane>
class PoolTask {
 public:
  explicit PoolTask(const Lane& lane) noexcept : lane_(&lane) { pool_release(this); }
  PoolTask(const PoolTask& other) noexcept {
    pool_acquire(&other);
    lane_ = other.lane_;
    pool_release(this);
  }
  PoolTask& operator=(const PoolTask&) = delete;

  void operator()(const tbb::blocked_range<std::size_t>&) const {
    pool_acquire(this);
    (*lane_)();
  }

 private:
  const Lane* lane_;
};

}  // namespace detail

// How a parallel run ended.
struct PoolOutcome {
  std::exception_ptr failure;  // the first failure caught; null when none
  bool stopped = false;        // poll() asked to stop before every item had run
};

// How often the calling thread asks poll() whether to go on, between two
// of its own items.
inline constexpr std::chrono::milliseconds kPollEvery{50};

// The most indices a thread takes at once.
inline constexpr std::size_t kMaxHelping = 64;

// Runs body(i) for every i in [0, n) on the pool and waits for all of them.
// Every thread of the run, the calling one included, takes the next few
// indices that no thread has taken yet, until none are left: so no thread
// sits on a long queue of its own while others are idle. Taking a few at a
// time keeps the threads off one another's cache lines (neighbouring items
// write neighbouring results) and off the shared counter. A stop is seen by
// every thread after its current item. A failing item ends its own thread's
// part only: the other threads go on with the remaining items, and then
// the first failure caught is returned. Exceptions never escape a pool
// thread.
//
// Between two of its own items, once every kPollEvery, the calling thread
// (only it) calls poll(); when that returns false, no item is started any
// more on any thread, the items under way end, and the run returns with
// `stopped` set. poll() may take locks of the caller's that no item takes.
template <class Body, class Poll>
PoolOutcome parallel_for_index(std::size_t n, const Body& body, Poll&& poll) {
  PoolOutcome outcome;
  if (n == 0) return outcome;
  // A child forked while a pool thread of its parent held one of oneTBB's
  // own locks would wait for it forever at its first parallel region: in
  // such a child the run is the calling thread's alone.
  const bool alone = !pool_usable_in_this_process();
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stop{false};
  std::mutex failure_mutex;
  const std::thread::id caller = std::this_thread::get_id();
  const std::size_t lanes =
      alone ? 1 : std::min<std::size_t>(n, static_cast<std::size_t>(tbb::this_task_arena::max_concurrency()));
  // Each thread's share is taken in about 32 helpings, so the last ones
  // leave the threads about even.
  const std::size_t helping = std::clamp<std::size_t>(n / (lanes * 32), 1, kMaxHelping);
  const char joined = 0;
  // One thread's part of the run.
  const auto lane = [&] {
    const bool polls = std::this_thread::get_id() == caller;
    auto last_poll = std::chrono::steady_clock::now();
    try {
      while (!stop.load(std::memory_order_relaxed)) {
        const std::size_t first = next.fetch_add(helping, std::memory_order_relaxed);
        if (first >= n) break;
        const std::size_t end = std::min(n, first + helping);
        for (std::size_t i = first; i < end && !stop.load(std::memory_order_relaxed); ++i) {
          body(i);
          if (polls && std::chrono::steady_clock::now() - last_poll >= kPollEvery) {
            if (!poll()) {
              outcome.stopped = true;
              stop.store(true, std::memory_order_relaxed);
            }
            last_poll = std::chrono::steady_clock::now();
          }
        }
      }
    } catch (...) {
      std::lock_guard lock(failure_mutex);
      if (!outcome.failure) outcome.failure = std::current_exception();
    }
    detail::pool_release(&joined);
  };
  if (alone) {
    lane();
  } else {
    tbb::parallel_for(tbb::blocked_range<std::size_t>(0, lanes, 1), detail::PoolTask(lane), tbb::simple_partitioner());
  }
  detail::pool_acquire(&joined);
  return outcome;
}

// The same, run to the end: null when every item succeeded.
template <class Body>
std::exception_ptr parallel_for_index(std::size_t n, const Body& body) {
  return parallel_for_index(n, body, [] { return true; }).failure;
}

}  // namespace util
