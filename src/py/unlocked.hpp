#pragma once
// Native work with the interpreter lock given up, so that other Python
// threads run meanwhile.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

namespace py {

// Releases the calling thread's interpreter lock for its lifetime and
// takes it back when it ends, also when an exception leaves the scope.
//
// While the interpreter exits, CPython ends any thread but its own that
// asks for the lock, by unwinding the thread's stack (pthread_exit): the
// handlers on the way would run Python code without the lock and the
// borrows and references would be dropped under the exiting interpreter.
// A thread that is ended so while taking the lock back here stops for
// good at that point instead, and the process ends around it, as the
// interpreter's newer releases do themselves.
class Unlocked {
 public:
  // Throws util::Cancelled, the lock still held, when a signal handler
  // raised on the way in: its exception is set for the call to return.
  Unlocked() : main_thread_(on_main_thread()), state_(PyEval_SaveThread()) {}
  ~Unlocked() { relock(); }
  Unlocked(const Unlocked&) = delete;
  Unlocked& operator=(const Unlocked&) = delete;

  // With the lock taken for the moment, runs the handlers of the signals
  // that arrived meanwhile. False when one raised: its exception stays
  // set, for the call to return once its work has stopped. Only the main
  // thread ever sees a signal, so on any other thread this is true at once.
  bool check_signals() noexcept;

 private:
  static bool on_main_thread();
  void relock() noexcept;

  bool main_thread_;  // asked while the lock is still held
  PyThreadState* state_;
};

}  // namespace py
