#include "py/prepared.hpp"

#include <cstring>

#include "py/args.hpp"
#include "util/unicode.hpp"

namespace py {
namespace {

// `utf8` is known to be valid here.
template <class Unit>
std::string widen(std::string_view utf8, Py_ssize_t length) {
  std::string out(static_cast<std::size_t>(length) * sizeof(Unit), '\0');
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  char32_t c = 0;
  for (std::size_t pos = 0; pos < utf8.size(); dst += sizeof(Unit)) {
    pos += util::unicode::detail::decode_sequence(utf8, pos, c);
    const auto unit = static_cast<Unit>(c);
    std::memcpy(dst, &unit, sizeof(Unit));
  }
  return out;
}

}  // namespace

PreparedStr::PreparedStr(std::string utf8) {
  // One pass validates, counts and finds the widest character.
  char32_t c = 0;
  for (std::size_t pos = 0; pos < utf8.size(); ++length_) {
    const std::size_t len = util::unicode::detail::decode_sequence(utf8, pos, c);
    if (len == 0) {
      // Left for the interpreter's decoder, which raises its own error.
      valid_ = false;
      data_ = std::move(utf8);
      return;
    }
    pos += len;
    if (c > max_char_) max_char_ = c;
  }
  if (max_char_ < 0x80) {
    data_ = std::move(utf8);  // ASCII is its own layout
  } else if (max_char_ < 0x100) {
    data_ = widen<Py_UCS1>(utf8, length_);
  } else if (max_char_ < 0x10000) {
    data_ = widen<Py_UCS2>(utf8, length_);
  } else {
    data_ = widen<Py_UCS4>(utf8, length_);
  }
}

PyObject* PreparedStr::to_python() const {
  if (!valid_) return from_str(data_);
  PyObject* s = PyUnicode_New(length_, max_char_);
  if (s == nullptr) return nullptr;
  std::memcpy(PyUnicode_DATA(s), data_.data(), data_.size());
  return s;
}

}  // namespace py
