#pragma once
// Python strings made from UTF-8 in the interpreter's own layout, at their
// final size: what a result needs to become a `str`, with or without the
// interpreter lock for the costly part.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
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

// A new Python string; null with an exception set on failure.
PyObject* from_str(std::string_view s);

}  // namespace py
