#pragma once
// How a dictionary file that cannot be loaded reaches Python, alike for
// G2P and Normalizer.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "core/dict.hpp"

namespace surface {

// Raises `error` for `path`, the caller's own argument, and returns null:
// a failure of the system as the OSError subclass of its error number
// (FileNotFoundError, PermissionError, IsADirectoryError, ...), with
// `errno`, `filename` and, as `strerror`, the message; a file that is no
// usable dictionary as OSError with the message as its one argument and as
// `strerror`, `filename` set and `errno` None; a path that cannot name a
// file as ValueError.
PyObject* raise_load_error(const core::dict::LoadError& error, PyObject* path);

}  // namespace surface
