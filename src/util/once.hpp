#pragma once
// A cell that holds at most one T, built by the first caller that needs it.
//
// A build that throws leaves the cell empty and the next caller builds
// again. std::call_once promises that too, but libstdc++'s version has
// hung after a throwing callable on some targets (GCC bug 66146), so the
// cell uses its own mutex and an atomic pointer; readers of a filled cell
// take no lock.
#include <atomic>
#include <functional>
#include <mutex>
#include <type_traits>

#include "util/fork.hpp"

namespace util {

template <class T>
class OnceCell {
 public:
  OnceCell() = default;
  OnceCell(const OnceCell&) = delete;
  OnceCell& operator=(const OnceCell&) = delete;
  ~OnceCell() { delete value_.load(std::memory_order_relaxed); }

  // The value, or nullptr while the cell is empty.
  const T* get() const noexcept { return value_.load(std::memory_order_acquire); }

  // The value, built with make() (which returns a T) if the cell is empty.
  // Callers that race here wait for one build; if it throws, the exception
  // reaches only its own caller and the next waiter builds in turn. T is
  // constructed in place from make()'s result, so it need not be movable.
  template <class F>
  const T& get_or_init(F&& make) const {
    static_assert(std::is_same_v<std::invoke_result_t<F&>, T>, "make() must return a T");
    if (const T* value = get()) return *value;
    std::lock_guard lock(mutex_);
    if (const T* value = value_.load(std::memory_order_relaxed)) return *value;
    const T* value = new T(std::invoke(make));
    value_.store(value, std::memory_order_release);
    return *value;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::atomic<const T*> value_{nullptr};
  // A build under way in another thread at fork() would leave the child's
  // mutex held for good: the fork waits for it instead.
  ForkGuard fork_guard_{[this] { mutex_.lock(); }, [this] { mutex_.unlock(); }};
};

}  // namespace util
