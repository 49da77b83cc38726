#pragma once
// Argument matching and conversion for fast-call entry points. Every
// function returns false with a Python exception set when it refuses.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "py/ref.hpp"

namespace py {

// The parameter list of one callable: every parameter may be given by
// position or by keyword; the first `required` ones must be given.
struct Signature {
  const char* func;                    // name used in messages, e.g. "phonemize"
  std::span<const char* const> names;  // parameter names in order
  std::size_t required;
};

// Matches a vectorcall argument vector (positional values, then the values of
// `kwnames`) to `sig`. `out` has one slot per parameter; a slot left null
// means the optional parameter was not given.
bool match_args(const Signature& sig, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                std::span<PyObject*> out);

// Same for the tuple-and-dict form that a type's constructor receives.
bool match_args(const Signature& sig, PyObject* args, PyObject* kwargs, std::span<PyObject*> out);

// A `str` (or subclass) as a view of the interpreter's UTF-8 form, valid while
// the object lives. Anything else is a TypeError naming `param`; a string
// without a UTF-8 form raises the interpreter's own encoding error.
bool to_str(PyObject* obj, const Signature& sig, const char* param, std::string_view& out);

// A file's path: a `str` as `to_str` takes it, or an `os.PathLike` (a
// `pathlib.Path`), whose path `held` keeps alive while `out` is read; a path
// of bytes is decoded as the file system names files. Anything else is a
// TypeError naming `param`.
bool to_path(PyObject* obj, const Signature& sig, const char* param, Ref& held, std::string_view& out);

// Only a Python bool: None, integers and other objects are refused.
bool to_bool(PyObject* obj, const Signature& sig, const char* param, bool& out);

// A sequence of `str` items copied into owned strings, in sequence order. A
// bare `str`, `bytes` or `bytearray` is refused although it passes the
// sequence check; so is any item that is not a `str`. Signal handlers run
// now and then on the way; one that raises ends the copy with its exception.
bool to_str_list(PyObject* obj, const Signature& sig, const char* param, std::vector<std::string>& out);

}  // namespace py
