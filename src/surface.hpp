#pragma once
// The Python classes of the module, each created once per process on first need.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

namespace surface {

PyObject* g2p_type();
PyObject* normalizer_type();

}  // namespace surface
