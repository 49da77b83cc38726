/*
 * Creates a class from its spec once and caches it in `cell`.
 */
#include "py/object.hpp"

namespace py {

PyObject* type_once(PyObject*& cell, PyType_Spec& spec) {
  if (cell == nullptr) cell = PyType_FromSpec(&spec);
  return cell;
}

}  // namespace py
