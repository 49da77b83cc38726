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

namespace util {

// Runs body(i) for every i in [0, n) on the pool and waits for all of them.
// A failing item abandons the rest of its own piece only; the other pieces
// run to their end, and then the first failure caught is returned (null when
// every item succeeded). Exceptions never escape a pool thread, so they never
// cancel the other pieces either.
template <class Body>
std::exception_ptr parallel_for_index(std::size_t n, const Body& body) {
  std::exception_ptr first;
  std::mutex first_mutex;
  tbb::parallel_for(tbb::blocked_range<std::size_t>(0, n), [&](const tbb::blocked_range<std::size_t>& piece) {
    try {
      for (std::size_t i = piece.begin(); i != piece.end(); ++i) body(i);
    } catch (...) {
      std::lock_guard lock(first_mutex);
      if (!first) first = std::current_exception();
    }
  });
  return first;
}

}  // namespace util
