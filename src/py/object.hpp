#pragma once
// Pieces shared by the module's classes: type creation and the shared borrow
// that every method call holds on its object.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <atomic>
#include <cstdint>

namespace py {

// Number of running calls that use an object. No call ever needs the object
// alone, so a borrow never waits and never fails.
class SharedBorrow {
 public:
  explicit SharedBorrow(std::atomic<std::uint64_t>& count) : count_(count) {
    count_.fetch_add(1, std::memory_order_relaxed);
  }
  SharedBorrow(const SharedBorrow&) = delete;
  SharedBorrow& operator=(const SharedBorrow&) = delete;
  ~SharedBorrow() { count_.fetch_sub(1, std::memory_order_release); }

 private:
  std::atomic<std::uint64_t>& count_;
};

// Whether calls still use an object that the interpreter is freeing. A
// running call holds a reference to its object, so this happens only while
// the interpreter exits and drops what a daemon thread's frames held, its
// call still working (a batch on the pool, a long text off the lock). The
// object's memory and everything it owns must then stay as they are: the
// caller's dealloc returns at once and they stay for the rest of the
// process. Called with the interpreter lock held, under which borrows are
// taken and given back.
inline bool still_borrowed(const std::atomic<std::uint64_t>& borrows) noexcept {
  return borrows.load(std::memory_order_acquire) != 0;
}

// A fast-call-with-keywords function as the method table stores it; pair it
// with METH_FASTCALL | METH_KEYWORDS.
using FastcallKw = PyObject* (*)(PyObject*, PyObject* const*, Py_ssize_t, PyObject*);
inline PyCFunction fastcall_kw(FastcallKw f) {
  return reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(f));
}

// Creates a class from `spec` once per process, on first need, and keeps it
// for the life of the process. Null with the exception set on failure; a later
// call tries again. Only called with the interpreter lock held.
PyObject* type_once(PyObject*& cell, PyType_Spec& spec);

}  // namespace py
