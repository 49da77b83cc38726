#include "py/unlocked.hpp"

#include <cxxabi.h>

#include <chrono>
#include <thread>

#include "py/ref.hpp"
#include "util/cancel.hpp"

namespace py {

// Signals are handled on the thread that `threading` calls the main one: the
// thread that started the interpreter, or the one that forked this process.
// Asked each time, so a fork from another thread is followed. The question
// runs a little Python code, where a signal that just came has its handler
// run: an exception the handler raises (KeyboardInterrupt) stays set and
// ends the call before any work. Should the question fail otherwise, the
// answer is yes: the interpreter's own signal check does nothing on another
// thread, so that costs only a needless check. Called with the lock held
// and no exception set.
bool Unlocked::on_main_thread() {
  bool main = true;
  const Ref threading = Ref::steal(PyImport_ImportModule("threading"));
  const Ref thread = threading ? Ref::steal(PyObject_CallMethod(threading.get(), "main_thread", nullptr)) : Ref();
  const Ref ident = thread ? Ref::steal(PyObject_GetAttrString(thread.get(), "ident")) : Ref();
  if (ident && PyLong_Check(ident.get())) {
    const unsigned long main_ident = PyLong_AsUnsignedLong(ident.get());
    if (!PyErr_Occurred()) main = main_ident == PyThread_get_thread_ident();
  }
  if (PyErr_Occurred()) {
    if (!PyErr_ExceptionMatches(PyExc_Exception)) throw util::Cancelled{};
    PyErr_Clear();
  }
  return main;
}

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
