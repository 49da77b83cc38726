#include "py/strings.hpp"

#include <cstring>

#include "util/unicode.hpp"

namespace py {
namespace {

template <class Unit>
void widen(std::string_view utf8, unsigned char* dst) {
  char32_t c = 0;
  for (std::size_t pos = 0; pos < utf8.size(); dst += sizeof(Unit)) {
    pos += util::unicode::detail::decode_sequence(utf8, pos, c);
    const auto unit = static_cast<Unit>(c);
    std::memcpy(dst, &unit, sizeof(Unit));
  }
}

std::size_t unit_size(Py_UCS4 max_char) { return max_char < 0x100 ? 1 : max_char < 0x10000 ? 2 : 4; }

}  // namespace

StrShape shape_of(std::string_view utf8) {
  // One pass validates, counts and finds the widest character.
  StrShape shape;
  char32_t c = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++shape.length) {
    const std::size_t len = util::unicode::detail::decode_sequence(utf8, pos, c);
    if (len == 0) {
      shape.valid = false;
      return shape;
    }
    pos += len;
    if (c > shape.max_char) shape.max_char = c;
  }
  return shape;
}

std::size_t layout_size(const StrShape& shape) {
  return static_cast<std::size_t>(shape.length) * unit_size(shape.max_char);
}

void write_layout(std::string_view utf8, const StrShape& shape, void* dst) {
  auto* out = static_cast<unsigned char*>(dst);
  if (shape.max_char < 0x80) {
    std::memcpy(out, utf8.data(), utf8.size());  // ASCII is its own layout
  } else if (shape.max_char < 0x100) {
    widen<Py_UCS1>(utf8, out);
  } else if (shape.max_char < 0x10000) {
    widen<Py_UCS2>(utf8, out);
  } else {
    widen<Py_UCS4>(utf8, out);
  }
}

// The string is made at its final size and filled once: the interpreter's
// decoder first guesses a one-byte layout and then widens it into a second,
// over-allocated buffer, which for a long result holds three copies of it at
// once beside the native one.
PyObject* from_str(std::string_view s) {
  const StrShape shape = shape_of(s);
  if (!shape.valid) return PyUnicode_DecodeUTF8(s.data(), static_cast<Py_ssize_t>(s.size()), "strict");
  PyObject* out = PyUnicode_New(shape.length, shape.max_char);
  if (out == nullptr) return nullptr;
  write_layout(s, shape, PyUnicode_DATA(out));
  return out;
}

}  // namespace py
