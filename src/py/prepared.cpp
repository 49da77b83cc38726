#include "py/prepared.hpp"

#include <cstring>

#include "py/args.hpp"
#include "util/unicode.hpp"

namespace py {
namespace {

template <class Unit>
std::string widen(std::string_view utf8, Py_ssize_t length) {
  std::string out(static_cast<std::size_t>(length) * sizeof(Unit), '\0');
  auto* dst = reinterpret_cast<unsigned char*>(out.data());
  for (std::size_t pos = 0; pos < utf8.size(); dst += sizeof(Unit)) {
    const auto unit = static_cast<Unit>(util::unicode::decode_next(utf8, pos));
    std::memcpy(dst, &unit, sizeof(Unit));
  }
  return out;
}

}  // namespace

PreparedStr::PreparedStr(std::string utf8) {
  if (!util::unicode::valid_utf8(utf8)) {
    // Left for the interpreter's decoder, which raises its own error.
    valid_ = false;
    data_ = std::move(utf8);
    return;
  }
  for (std::size_t pos = 0; pos < utf8.size(); ++length_) {
    const char32_t c = util::unicode::decode_next(utf8, pos);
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
