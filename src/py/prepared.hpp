#pragma once
// A native result made ready for the interpreter off the interpreter lock.
// Decoding UTF-8 into the interpreter's string layout is the costly part of
// building a Python string; a batch does it on its workers, so that what is
// left under the lock is one allocation and one copy per result.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace py {

// What the interpreter's layout of a UTF-8 text needs to know: its length
// in characters and its widest character; not valid when a byte sequence is
// ill-formed.
struct StrShape {
  Py_ssize_t length = 0;
  Py_UCS4 max_char = 0;
  bool valid = true;
};
StrShape shape_of(std::string_view utf8);

// Writes the characters of the valid text `utf8` to `dst` in the layout
// that `shape.max_char` calls for (one, two or four bytes a character).
void write_layout(std::string_view utf8, const StrShape& shape, void* dst);

// The layout's size in bytes.
std::size_t layout_size(const StrShape& shape);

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
