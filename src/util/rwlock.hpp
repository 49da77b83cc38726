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
#include <atomic>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <utility>

#include "util/error.hpp"

namespace util {

template <class T>
class RwLock {
 public:
  template <class... Args>
  explicit RwLock(Args&&... args) : value_(std::forward<Args>(args)...) {}

  RwLock(const RwLock&) = delete;
  RwLock& operator=(const RwLock&) = delete;

  // Runs f(const T&) under the shared lock. The result is returned by
  // value, copied while the lock is still held, so a reference into the
  // value cannot outlive the lock.
  template <class F>
  auto read(F&& f) const {
    std::shared_lock lock(mutex_);
    check_unpoisoned();
    return std::invoke(std::forward<F>(f), std::as_const(value_));
  }

  // Runs f(T&) under the exclusive lock; an InternalError from f poisons
  // the lock and propagates.
  template <class F>
  auto write(F&& f) {
    std::unique_lock lock(mutex_);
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
  void check_unpoisoned() const {
    if (poisoned()) internal_error("poisoned lock: a writer failed while holding it");
  }

  mutable std::shared_mutex mutex_;
  std::atomic<bool> poisoned_{false};
  T value_;
};

}  // namespace util
