#include "py/prepared.hpp"

#include <cstring>
#include <utility>

namespace py {

PreparedStr::PreparedStr(std::string utf8) : shape_(shape_of(utf8)) {
  if (!shape_.valid || shape_.max_char < 0x80) {
    data_ = std::move(utf8);  // ASCII is its own layout; an ill-formed text is left to the interpreter's decoder
    return;
  }
  data_.resize(layout_size(shape_));
  write_layout(utf8, shape_, data_.data());
}

PyObject* PreparedStr::to_python() const {
  if (!shape_.valid) return from_str(data_);
  PyObject* s = PyUnicode_New(shape_.length, shape_.max_char);
  if (s == nullptr) return nullptr;
  std::memcpy(PyUnicode_DATA(s), data_.data(), data_.size());
  return s;
}

}  // namespace py
