#include "load_error.hpp"

#include <string>

#include "py/ref.hpp"

namespace surface {
namespace {

// OSError(message) whose `filename` names the file and whose `strerror` is
// the message, as for the system's refusals; `errno` stays None. Setting
// `filename` alone would make its text "[Errno None] None: ...".
PyObject* raise_invalid_data(const std::string& message, PyObject* path) {
  py::Ref text = py::Ref::steal(PyUnicode_DecodeUTF8(message.data(), static_cast<Py_ssize_t>(message.size()), "replace"));
  if (!text) return nullptr;
  py::Ref raised = py::Ref::steal(PyObject_CallOneArg(PyExc_OSError, text.get()));
  if (!raised || PyObject_SetAttrString(raised.get(), "strerror", text.get()) < 0 ||
      PyObject_SetAttrString(raised.get(), "filename", path) < 0) {
    return nullptr;
  }
  PyErr_SetObject(PyExc_OSError, raised.get());
  return nullptr;
}

}  // namespace

PyObject* raise_load_error(const core::dict::LoadError& error, PyObject* path) {
  using Kind = core::dict::LoadError::Kind;
  switch (error.kind) {
    case Kind::invalid_input:
      PyErr_SetString(PyExc_ValueError, error.message.c_str());
      return nullptr;
    case Kind::invalid_data:
      return raise_invalid_data(error.message, path);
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
