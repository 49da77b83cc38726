#pragma once
// A native result made ready for the interpreter off the interpreter lock.
// Decoding UTF-8 into the interpreter's string layout is the costly part of
// building a Python string; a batch does it on its workers, so that what is
// left under the lock is one allocation and one copy per result.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <string>

#include "py/strings.hpp"

namespace py {

class PreparedStr {
 public:
  PreparedStr() = default;
  // Touches no Python object: safe on any thread.
  explicit PreparedStr(std::string utf8);
  // A new Python string; null with an exception set on failure. Needs the lock.
  PyObject* to_python() const;

 private:
  std::string data_;  // the characters in the narrowest layout, or the UTF-8 text when not valid
  StrShape shape_;
};

}  // namespace py
