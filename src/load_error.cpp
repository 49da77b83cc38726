#include "load_error.hpp"

#include "py/ref.hpp"

namespace surface {

PyObject* raise_load_error(const core::dict::LoadError& error, PyObject* path) {
  using Kind = core::dict::LoadError::Kind;
  switch (error.kind) {
    case Kind::invalid_input:
      PyErr_SetString(PyExc_ValueError, error.message.c_str());
      return nullptr;
    case Kind::invalid_data:
      PyErr_SetString(PyExc_OSError, error.message.c_str());
      return nullptr;
    case Kind::system:
      break;
  }
  // OSError(errno, strerror, filename) makes the subclass of the number.
  py::Ref args = py::Ref::steal(Py_BuildValue("(isO)", error.os_error, error.message.c_str(), path));
  if (!args) return nullptr;
  py::Ref raised = py::Ref::steal(PyObject_Call(PyExc_OSError, args.get(), nullptr));
  if (!raised) return nullptr;
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(raised.get())), raised.get());
  return nullptr;
}

}  // namespace surface
