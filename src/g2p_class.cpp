// The Python class G2P: one loaded phoneme dictionary and everything that reads it.
#include <array>
#include <atomic>
#include <memory>
#include <new>

#include "g2p/mod.hpp"
#include "py/args.hpp"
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
    auto* obj = reinterpret_cast<G2PObject*>(self);
    new (&obj->borrows) std::atomic<std::uint64_t>(0);
    new (&obj->engine) std::unique_ptr<g2p::G2PEngine>(std::move(std::get<0>(loaded)));
    return self;
  });
}

void g2p_dealloc(PyObject* self) {
  auto* obj = reinterpret_cast<G2PObject*>(self);
  PyTypeObject* type = Py_TYPE(self);
  obj->engine.~unique_ptr();
  obj->borrows.~atomic();
  type->tp_free(self);
  Py_DECREF(type);
}

PyMethodDef g2p_methods[] = {
    {nullptr, nullptr, 0, nullptr},
};

PyType_Slot g2p_slots[] = {
    {Py_tp_new, reinterpret_cast<void*>(g2p_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(g2p_dealloc)},
    {Py_tp_doc, const_cast<char*>("G2P(dict_path)\n--\n\n")},
    {Py_tp_methods, g2p_methods},
    {0, nullptr},
};

// No Py_TPFLAGS_BASETYPE: Python code cannot derive from G2P.
PyType_Spec g2p_spec{"builtins.G2P", sizeof(G2PObject), 0, Py_TPFLAGS_DEFAULT, g2p_slots};

}  // namespace

PyObject* g2p_type() {
  static PyObject* type = nullptr;
  return py::type_once(type, g2p_spec);
}

}  // namespace surface
