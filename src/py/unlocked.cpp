#include "py/unlocked.hpp"

#include <cxxabi.h>

#include <chrono>
#include <thread>

namespace py {

bool Unlocked::on_main_thread() noexcept { return _PyOS_IsMainThread() != 0; }

void Unlocked::relock() noexcept {
  try {
    PyEval_RestoreThread(state_);
  } catch (abi::__forced_unwind&) {
    // The interpreter is exiting and ends this thread: nothing of it may
    // run any more. Never leaving the handler keeps the unwinding from
    // going on (and from being swallowed, which would abort the process).
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  }
}

bool Unlocked::check_signals() noexcept {
  if (!main_thread_) return true;
  relock();
  const bool go_on = PyErr_CheckSignals() == 0;
  state_ = PyEval_SaveThread();
  return go_on;
}

}  // namespace py
