#pragma once
// A value behind a reader-writer lock that is poisoned when a writer fails
// with an internal error: the value may have been left half-changed, so
// every later access fails instead of reading it.
//
// Only util::InternalError poisons. Any other exception from a writer
// passes through and leaves the lock usable: writers are meant to do one
// container operation (a size check, a clear, one insertion), and the
// standard containers leave a valid state behind when one of those throws.
// An exception from a reader never poisons; a reader cannot change the value.
//
// Made for values read on every word and written only on a cache miss.
// Why not std::shared_mutex: every reader of it writes one shared reader
// count, so with several threads reading the same cache for every word that
// count's cache line moves between cores on each access, and more threads
// phonemize fewer words per second in total. Here a reader announces itself
// in one of many counters, each on its own cache line, picked per thread;
// readers on different threads write no common line. A writer takes the
// writers' mutex, raises a flag and waits until every counter is zero;
// a reader that finds the flag raised withdraws and waits for the writer.
#include <array>
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "util/error.hpp"
#include "util/fork.hpp"

namespace util {

namespace detail {

inline constexpr std::size_t kReaderSlots = 32;

// This thread's counter: threads take slots in turn, so up to kReaderSlots
// threads never share one (sharing costs speed, never correctness).
inline std::size_t reader_slot() noexcept {
  static std::atomic<std::size_t> next{0};
  thread_local const std::size_t slot = next.fetch_add(1, std::memory_order_relaxed) % kReaderSlots;
  return slot;
}

}  // namespace detail

template <class T>
class RwLock {
 public:
  template <class... Args>
  explicit RwLock(Args&&... args) : value_(std::forward<Args>(args)...) {}

  RwLock(const RwLock&) = delete;
  RwLock& operator=(const RwLock&) = delete;

  // Runs f(const T&) under the shared lock and returns its result by value.
  template <class F>
  auto read(F&& f) const {
    std::atomic<std::size_t>& readers = slots_[detail::reader_slot()].readers;
    for (;;) {
      // Sequentially consistent on both sides: either this reader sees the
      // writer's flag, or the writer sees this reader's count.
      readers.fetch_add(1, std::memory_order_seq_cst);
      if (!writing_.load(std::memory_order_seq_cst)) break;
      readers.fetch_sub(1, std::memory_order_release);
      wait_for_writer();
    }
    struct Leave {
      std::atomic<std::size_t>& readers;
      ~Leave() { readers.fetch_sub(1, std::memory_order_release); }
    } leave{readers};
    check_unpoisoned();
    return std::invoke(std::forward<F>(f), std::as_const(value_));
  }

  // Runs f(T&) under the exclusive lock; an InternalError from f poisons
  // the lock and propagates.
  template <class F>
  auto write(F&& f) {
    std::lock_guard exclusive(writers_);
    writing_.store(true, std::memory_order_seq_cst);
    struct Lower {
      std::atomic<bool>& writing;
      ~Lower() { writing.store(false, std::memory_order_release); }
    } lower{writing_};
    wait_for_readers();
    check_unpoisoned();
    try {
      return std::invoke(std::forward<F>(f), value_);
    } catch (const InternalError&) {
      poisoned_.store(true, std::memory_order_release);
      throw;
    }
  }

  bool poisoned() const noexcept { return poisoned_.load(std::memory_order_acquire); }

 private:
  struct alignas(64) Slot {
    mutable std::atomic<std::size_t> readers{0};
  };

  // Writes are one map operation, so a short spin usually outlasts them;
  // sleeping on the writers' mutex costs two context switches.
  void wait_for_writer() const {
    for (int spin = 0; spin < 1'000; ++spin) {
      if (!writing_.load(std::memory_order_acquire)) return;
      std::this_thread::yield();
    }
    std::lock_guard wait(writers_);
  }

  // With the flag raised, every reader in flight withdraws or finishes.
  void wait_for_readers() const {
    for (const Slot& slot : slots_) {
      while (slot.readers.load(std::memory_order_seq_cst) != 0) std::this_thread::yield();
    }
  }

  // Around fork(): the forking thread holds the lock as a writer would,
  // so no operation is half done when the child is made.
  void lock_for_fork() {
    writers_.lock();
    writing_.store(true, std::memory_order_seq_cst);
    wait_for_readers();
  }
  void unlock_after_fork() {
    writing_.store(false, std::memory_order_release);
    writers_.unlock();
  }

  void check_unpoisoned() const {
    if (poisoned()) internal_error("poisoned lock: a writer failed while holding it");
  }

  std::array<Slot, detail::kReaderSlots> slots_;
  // Read by every reader, written only by writers: its own line.
  alignas(64) std::atomic<bool> writing_{false};
  std::atomic<bool> poisoned_{false};
  alignas(64) mutable std::mutex writers_;
  T value_;
  ForkGuard fork_guard_{[this] { lock_for_fork(); }, [this] { unlock_after_fork(); }};
};

}  // namespace util
