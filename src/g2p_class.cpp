// The Python class G2P: one loaded phoneme dictionary and everything that reads it.
#include <array>
#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "g2p/mod.hpp"
#include "punc/punc.hpp"
#include "py/args.hpp"
#include "py/batch.hpp"
#include "py/errors.hpp"
#include "py/object.hpp"
#include "surface.hpp"

namespace surface {
namespace {

struct G2PObject {
  PyObject_HEAD
  std::atomic<std::uint64_t> borrows;
  std::unique_ptr<g2p::G2PEngine> engine;
};

G2PObject* as_g2p(PyObject* self) { return reinterpret_cast<G2PObject*>(self); }

constexpr std::array<const char*, 1> kNewParams{"dict_path"};
const py::Signature kNewSig{"G2P", kNewParams, 1};

PyObject* g2p_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 1> argv{};
    std::string_view path;
    if (!py::match_args(kNewSig, args, kwargs, argv) || !py::to_str(argv[0], kNewSig, "dict_path", path)) {
      return nullptr;
    }
    auto loaded = g2p::G2PEngine::load(path);
    if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) {
      PyErr_SetString(PyExc_OSError, err->message.c_str());
      return nullptr;
    }
    PyObject* self = type->tp_alloc(type, 0);
    if (self == nullptr) return nullptr;  // the engine is dropped with `loaded`
    G2PObject* obj = as_g2p(self);
    new (&obj->borrows) std::atomic<std::uint64_t>(0);
    new (&obj->engine) std::unique_ptr<g2p::G2PEngine>(std::move(std::get<0>(loaded)));
    return self;
  });
}

void g2p_dealloc(PyObject* self) {
  G2PObject* obj = as_g2p(self);
  PyTypeObject* type = Py_TYPE(self);
  obj->engine.~unique_ptr();
  obj->borrows.~atomic();
  type->tp_free(self);
  Py_DECREF(type);
}

// An optional bool parameter, false when not given.
bool optional_flag(PyObject* arg, const py::Signature& sig, const char* param, bool& out) {
  out = false;
  return arg == nullptr || py::to_bool(arg, sig, param, out);
}

constexpr std::array<const char*, 2> kPhonemizeParams{"text", "punc_norm"};
const py::Signature kPhonemizeSig{"phonemize", kPhonemizeParams, 1};

PyObject* phonemize(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 2> argv{};
    std::string_view text;
    bool punc_norm = false;
    if (!py::match_args(kPhonemizeSig, args, nargs, kwnames, argv)) return nullptr;
    py::SharedBorrow borrow(as_g2p(self)->borrows);
    if (!py::to_str(argv[0], kPhonemizeSig, "text", text) ||
        !optional_flag(argv[1], kPhonemizeSig, "punc_norm", punc_norm)) {
      return nullptr;
    }
    const g2p::G2PEngine& engine = *as_g2p(self)->engine;
    return py::from_str(engine.phonemize(punc_norm ? punc::apply_punc_norm(text) : std::string(text)));
  });
}

constexpr std::array<const char*, 2> kPhonemizeBatchParams{"texts", "punc_norm"};
const py::Signature kPhonemizeBatchSig{"phonemize_batch", kPhonemizeBatchParams, 1};

PyObject* phonemize_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 2> argv{};
    std::vector<std::string> texts;
    bool punc_norm = false;
    if (!py::match_args(kPhonemizeBatchSig, args, nargs, kwnames, argv)) return nullptr;
    py::SharedBorrow borrow(as_g2p(self)->borrows);
    if (!py::to_str_list(argv[0], kPhonemizeBatchSig, "texts", texts) ||
        !optional_flag(argv[1], kPhonemizeBatchSig, "punc_norm", punc_norm)) {
      return nullptr;
    }
    const g2p::G2PEngine& engine = *as_g2p(self)->engine;
    return py::run_batch(std::move(texts), [&engine, punc_norm](std::string_view text) {
      return engine.phonemize(punc_norm ? punc::apply_punc_norm(text) : std::string(text));
    });
  });
}

PyMethodDef g2p_methods[] = {
    {"phonemize", py::fastcall_kw(phonemize), METH_FASTCALL | METH_KEYWORDS, "phonemize($self, text, punc_norm=False)\n--\n\n"},
    {"phonemize_batch", py::fastcall_kw(phonemize_batch), METH_FASTCALL | METH_KEYWORDS, "phonemize_batch($self, texts, punc_norm=False)\n--\n\n"},
    {nullptr, nullptr, 0, nullptr},
};

PyType_Slot g2p_slots[] = {
    {Py_tp_new, reinterpret_cast<void*>(g2p_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(g2p_dealloc)},
    {Py_tp_doc, const_cast<char*>("G2P(dict_path)\n--\n\n")},
    {Py_tp_methods, g2p_methods},
    {0, nullptr},
};

// No Py_TPFLAGS_BASETYPE: Python code cannot derive from G2P. The qualified
// name's module part is "builtins", as for the interpreter's own classes.
PyType_Spec g2p_spec{"builtins.G2P", sizeof(G2PObject), 0, Py_TPFLAGS_DEFAULT, g2p_slots};

}  // namespace

PyObject* g2p_type() {
  static PyObject* type = nullptr;
  return py::type_once(type, g2p_spec);
}

}  // namespace surface
