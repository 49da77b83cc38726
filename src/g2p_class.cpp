// The Python class G2P: one loaded phoneme dictionary and everything that reads it.
#include <array>
#include <atomic>
#include <memory>
#include <new>
#include <span>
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

// The converted arguments of a method: `text` or `texts`, and the flag.
struct Args {
  std::string_view text;
  std::vector<std::string> texts;
  bool punc_norm = false;
};

// Every method's calling steps: match the arguments, take the shared borrow,
// convert `text` (or `texts`) and then the optional flag, run `body`.
template <class Body>
PyObject* call(PyObject* self, const py::Signature& sig, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
               const Body& body) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 2> argv{};
    const std::span<PyObject*> given = std::span(argv).first(sig.names.size());
    if (!py::match_args(sig, args, nargs, kwnames, given)) return nullptr;
    G2PObject& g2p = *as_g2p(self);
    py::SharedBorrow borrow(g2p.borrows);
    Args a;
    const std::string_view first = sig.names[0];
    if (first == "texts" ? !py::to_str_list(given[0], sig, "texts", a.texts)
                         : !py::to_str(given[0], sig, "text", a.text)) {
      return nullptr;
    }
    if (given.size() > 1 && given[1] != nullptr && !py::to_bool(given[1], sig, sig.names[1], a.punc_norm)) {
      return nullptr;
    }
    return body(g2p, a);
  });
}

constexpr std::array<const char*, 2> kTextFlag{"text", "punc_norm"};
constexpr std::array<const char*, 2> kTextsFlag{"texts", "punc_norm"};

// The Vietnamese/English reading, after punctuation normalization when asked.
std::string phonemize_text(const g2p::G2PEngine& engine, std::string_view text, bool punc_norm) {
  return engine.phonemize(punc_norm ? punc::apply_punc_norm(text) : std::string(text));
}

const py::Signature kPhonemizeSig{"phonemize", kTextFlag, 1};
PyObject* phonemize(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    return py::from_str(phonemize_text(*g2p.engine, a.text, a.punc_norm));
  });
}

const py::Signature kPhonemizeBatchSig{"phonemize_batch", kTextsFlag, 1};
PyObject* phonemize_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeBatchSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    const g2p::G2PEngine& engine = *g2p.engine;
    return py::run_batch(std::move(a.texts), [&engine, flag = a.punc_norm](std::string_view text) {
      return phonemize_text(engine, text, flag);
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
