/*
 * Builds a Python list of one-character strings from decoded code points, one slot per character,
 * in order.
 */
#include "py/method.hpp"

#include "py/ref.hpp"

namespace py {

PyObject* char_list(const std::vector<char32_t>& chars) {
  Ref list = Ref::steal(PyList_New(static_cast<Py_ssize_t>(chars.size())));
  if (!list) return nullptr;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    PyObject* c = PyUnicode_FromOrdinal(static_cast<int>(chars[i]));
    // Returning here lets `list` drop the partly filled list; its unset slots are still null.
    if (c == nullptr) return nullptr;
    PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), c);
  }
  return list.release();
}

}  // namespace py
