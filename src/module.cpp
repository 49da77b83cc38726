// Module start-up: the one exported symbol.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <array>

#include "docs.hpp"
#include "punc/punc.hpp"
#include "py/args.hpp"
#include "py/errors.hpp"
#include "py/method.hpp"
#include "py/object.hpp"
#include "py/ref.hpp"
#include "py/strings.hpp"
#include "surface.hpp"

namespace {

constexpr std::array<const char*, 1> kPuncNormParams{"text"};
const py::Signature kPuncNormSig{"punc_norm", kPuncNormParams, 1};

PyObject* punc_norm(PyObject*, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 1> argv{};
    std::string_view text;
    if (!py::match_args(kPuncNormSig, args, nargs, kwnames, argv) || !py::to_str(argv[0], kPuncNormSig, "text", text)) {
      return nullptr;
    }
    return py::from_str(py::text_work(argv[0], text, [&] { return punc::apply_punc_norm(text); }));
  });
}

PyMethodDef punc_norm_def = {"punc_norm", py::fastcall_kw(punc_norm), METH_FASTCALL | METH_KEYWORDS,
                             surface::docs::kPuncNorm};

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

// Only touched with the interpreter lock held, during import.
PyObject* the_module = nullptr;

PyObject* build_module() {
  py::Ref module = py::Ref::steal(PyModule_Create(&module_def));
  if (!module) return nullptr;
  if (!add_member(module.get(), "G2P", surface::g2p_type())) return nullptr;
  if (!add_member(module.get(), "Normalizer", surface::normalizer_type())) return nullptr;
  py::Ref name = py::Ref::steal(PyModule_GetNameObject(module.get()));
  if (!name) return nullptr;
  py::Ref function = py::Ref::steal(PyCFunction_NewEx(&punc_norm_def, nullptr, name.get()));
  if (!add_member(module.get(), "punc_norm", function.get())) return nullptr;
  // Also reachable by name so that pickle can carry an internal error
  // across processes.
  if (!add_member(module.get(), "InternalError", py::internal_error_type())) return nullptr;
  if (PyModule_AddStringConstant(module.get(), "__version__", TARVEK_VERSION) < 0) return nullptr;
  return module.release();
}

}  // namespace

PyMODINIT_FUNC PyInit_tarvek_core() {
  // The main interpreter's, whichever imports first: a refused import from
  // another interpreter leaves nothing behind.
  if (PyInterpreterState_Get() != PyInterpreterState_Main()) {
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
