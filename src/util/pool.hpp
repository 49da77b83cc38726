#pragma once
// The process-wide data-parallel pool: oneTBB's default arena, one slot per
// available processor. oneTBB rather than OpenMP because Python users fork
// (multiprocessing, data loaders), and a child forked after the parent ran a
// parallel region must still be able to run one.
#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <cstddef>
#include <exception>
#include <mutex>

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

}  // namespace detail

// Runs body(i) for every i in [0, n) on the pool and waits for all of them.
// A failing item abandons the rest of its own piece only; the other pieces
// run to their end, and then the first failure caught is returned (null when
// every item succeeded). Exceptions never escape a pool thread, so they never
// cancel the other pieces either.
template <class Body>
std::exception_ptr parallel_for_index(std::size_t n, const Body& body) {
  std::exception_ptr first;
  std::mutex first_mutex;
  const char handed = 0, joined = 0;
  detail::pool_release(&handed);
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n), [&](const tbb::blocked_range<std::size_t>& piece) {
    detail::pool_acquire(&handed);
    try {
      for (std::size_t i = piece.begin(); i != piece.end(); ++i) body(i);
    } catch (...) {
      std::lock_guard lock(first_mutex);
      if (!first) first = std::current_exception();
    }
    detail::pool_release(&joined);
  });
  detail::pool_acquire(&joined);
  return first;
}

}  // namespace util
