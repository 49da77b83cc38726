#pragma once
// Stopping long work from outside. The caller that may want to stop a
// piece of work installs a check on its thread for the work's duration;
// the work calls cancellation_point() now and then (between its passes and
// in its long loops), which asks the check at most once every kCheckEvery
// and leaves by throwing Cancelled when the check says stop. Without a
// check installed, a cancellation point is one thread-local load; with one,
// it reads the clock only at every kPointsPerClock-th point, so that it may
// stand in every pattern search of a batch item.
#include <chrono>
#include <cstddef>

namespace util {

// Thrown out of a cancellation point. Not a std::exception: handlers meant
// for failures do not take it. Work must let it pass, undoing what it
// leaves half done as for any exception.
struct Cancelled {};

inline constexpr std::chrono::milliseconds kCheckEvery{50};
inline constexpr unsigned kPointsPerClock = 4;

namespace detail {

struct CancelSlot {
  bool (*go_on)(void* context) = nullptr;
  void* context = nullptr;
  std::chrono::steady_clock::time_point next_check{};
  unsigned countdown = kPointsPerClock;  // points left before the clock is read
  bool stopped = false;
};

inline thread_local CancelSlot t_cancel;

void check_cancel(CancelSlot& slot);

}  // namespace detail

// Where the work on this thread may be stopped: throws Cancelled when the
// installed check says stop (and at every later point of the same work).
inline void cancellation_point() {
  detail::CancelSlot& slot = detail::t_cancel;
  if (slot.go_on != nullptr && --slot.countdown == 0) detail::check_cancel(slot);
}

// The same after a stretch of work known to be long (a search that ran over
// much of a long text): reads the clock whatever the count, since four such
// stretches between two readings could take the better part of a second.
inline void cancellation_point_after_long_work() {
  detail::CancelSlot& slot = detail::t_cancel;
  if (slot.go_on != nullptr) detail::check_cancel(slot);
}

// The same for a tight loop: asks only every 1024th step.
inline void cancellation_point(std::size_t step) {
  if ((step & 1023) == 0) cancellation_point();
}

// Installs `go_on` (a callable returning bool: false stops the work) on the
// calling thread for the scope's lifetime; the check that was installed
// before comes back when it ends. `go_on` is first asked kCheckEvery after
// the scope begins, and always on this thread.
class CancelScope {
 public:
  template <class F>
  explicit CancelScope(F& go_on) noexcept : saved_(detail::t_cancel) {
    detail::CancelSlot& slot = detail::t_cancel;
    slot.go_on = [](void* context) { return static_cast<bool>((*static_cast<F*>(context))()); };
    slot.context = const_cast<void*>(static_cast<const void*>(&go_on));
    slot.next_check = std::chrono::steady_clock::now() + kCheckEvery;
    slot.countdown = kPointsPerClock;
    slot.stopped = false;
  }
  ~CancelScope() { detail::t_cancel = saved_; }
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;

 private:
  detail::CancelSlot saved_;
};

}  // namespace util
