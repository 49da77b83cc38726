#pragma once
// The one path by which native failures reach Python.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <new>
#include <stdexcept>

#include "util/cancel.hpp"
#include "util/error.hpp"

namespace py {

// The internal-error type, a direct subclass of BaseException created once
// per process on first need (null with an exception set if that fails). The
// module exposes it as `tarvek_core.InternalError`, the name it is pickled by.
// Borrowed; call with the interpreter lock held.
PyObject* internal_error_type();

// Writes the one report of a failure to stderr. Safe on any thread.
void report_internal(const char* message);

// Raises the failure as the internal-error type, a direct subclass of
// BaseException so that `except Exception` lets it pass. Does not report.
// `message` may be null for a failure that carries no text.
void set_internal(const char* message);

// Reports, then raises.
inline void raise_internal(const char* message) {
  report_internal(message);
  set_internal(message);
}

// Runs an entry point's body and turns any C++ exception into a Python one, so
// that nothing unwinds into the interpreter; work stopped by a signal handler
// leaves with the handler's exception. `body` returns a new reference or
// null with a Python exception already set.
template <class F>
PyObject* guard(F&& body) noexcept {
  try {
    return body();
  } catch (const util::Cancelled&) {
    // A signal handler asked the work to stop and left its exception set.
    if (!PyErr_Occurred()) set_internal("the work was stopped without a reason");
  } catch (const std::bad_alloc&) {
    PyErr_NoMemory();
  } catch (const std::exception& e) {
    raise_internal(e.what());
  } catch (...) {
    raise_internal(nullptr);
  }
  return nullptr;
}

}  // namespace py
