// Module start-up: the one exported symbol.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "py/ref.hpp"
#include "surface.hpp"

namespace {

// Stores `member` under `name` and appends the name to `__all__`, creating
// the list when the module has none. Steals nothing.
bool add_member(PyObject* module, const char* name, PyObject* member) {
  if (member == nullptr || PyModule_AddObjectRef(module, name, member) < 0) return false;
  PyObject* all = PyDict_GetItemString(PyModule_GetDict(module), "__all__");  // borrowed
  py::Ref created;
  if (all == nullptr) {
    created = py::Ref::steal(PyList_New(0));
    if (!created || PyModule_AddObjectRef(module, "__all__", created.get()) < 0) return false;
    all = created.get();
  }
  py::Ref key = py::Ref::steal(PyUnicode_FromString(name));
  return key && PyList_Append(all, key.get()) == 0;
}

PyModuleDef module_def = {
    PyModuleDef_HEAD_INIT,
    "tarvek_core",
    "tarvek_core: the native core of the tarvek package.",
    // Not -1: the interpreter then calls the init function again on a
    // re-import, which lets it hand back the one module and refuse other
    // interpreters.
    0,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// Both only touched with the interpreter lock held, during import.
PyInterpreterState* first_interpreter = nullptr;
PyObject* the_module = nullptr;

PyObject* build_module() {
  py::Ref module = py::Ref::steal(PyModule_Create(&module_def));
  if (!module) return nullptr;
  if (!add_member(module.get(), "G2P", surface::g2p_type())) return nullptr;
  if (!add_member(module.get(), "Normalizer", surface::normalizer_type())) return nullptr;
  return module.release();
}

}  // namespace

PyMODINIT_FUNC PyInit_tarvek_core() {
  PyInterpreterState* current = PyInterpreterState_Get();
  if (first_interpreter == nullptr) first_interpreter = current;
  if (current != first_interpreter) {
    PyErr_SetString(PyExc_ImportError, "tarvek_core can only be imported in the main interpreter of a process");
    return nullptr;
  }
  if (the_module == nullptr) {
    the_module = build_module();
    if (the_module == nullptr) return nullptr;
  }
  Py_INCREF(the_module);
  return the_module;
}
