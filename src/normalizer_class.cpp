// The Python class Normalizer, the Vietnamese normalizer. Start-up registers
// the class; until its pipeline exists it cannot be instantiated.
#include "py/object.hpp"
#include "surface.hpp"

namespace surface {
namespace {

PyType_Slot normalizer_slots[] = {
    {Py_tp_doc, const_cast<char*>("Normalizer(lang=\"vi\", dict_path=None)\n--\n\n")},
    {0, nullptr},
};

PyType_Spec normalizer_spec{"builtins.Normalizer", sizeof(PyObject), 0,
                            Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, normalizer_slots};

}  // namespace

PyObject* normalizer_type() {
  static PyObject* type = nullptr;
  return py::type_once(type, normalizer_spec);
}

}  // namespace surface
