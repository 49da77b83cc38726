/*
 * Fits Python call arguments into the slots of a `Signature` and turns argument objects into
 * native values. Both `match_args` forms work the same way: clear every slot, refuse more
 * arguments than parameters, copy the positional values, place each keyword by name, then check
 * the required slots. The converters check the type first and raise a TypeError naming the
 * parameter. Every refusal sets a Python exception and returns false.
 */
#include "py/args.hpp"

#include <cstring>

#include "py/ref.hpp"

namespace py {
namespace {

// Returns the slot index for `key`, or -1 when the key is not a str, has no UTF-8 form (that error
// is cleared so the caller's TypeError replaces it), or matches no parameter. The length test
// comes before the byte compare, so "lang" cannot match a key such as "lan" or "language".
Py_ssize_t find_param(const Signature& sig, PyObject* key) {
  Py_ssize_t len = 0;
  const char* name = PyUnicode_Check(key) ? PyUnicode_AsUTF8AndSize(key, &len) : nullptr;
  if (name == nullptr) {
    PyErr_Clear();
    return -1;
  }
  for (std::size_t i = 0; i < sig.names.size(); ++i) {
    if (std::strlen(sig.names[i]) == static_cast<std::size_t>(len) && std::memcmp(sig.names[i], name, len) == 0) {
      return static_cast<Py_ssize_t>(i);
    }
  }
  return -1;
}

// The count covers positional and keyword arguments together. The result is always false, so
// callers can return it directly.
bool too_many(const Signature& sig, Py_ssize_t given) {
  PyErr_Format(PyExc_TypeError, "%s() takes at most %zu argument%s (%zd given)", sig.func, sig.names.size(),
               sig.names.size() == 1 ? "" : "s", given);
  return false;
}

// Only the first missing parameter is reported, with its position counted from 1.
bool check_required(const Signature& sig, std::span<PyObject*> out) {
  for (std::size_t i = 0; i < sig.required; ++i) {
    if (out[i] == nullptr) {
      PyErr_Format(PyExc_TypeError, "%s() missing required argument '%s' (pos %zu)", sig.func, sig.names[i], i + 1);
      return false;
    }
  }
  return true;
}

// A keyword aimed at a slot that is already filled is refused and the slot keeps its value. This
// covers both a value given by position and the same name given twice.
bool place_keyword(const Signature& sig, PyObject* key, PyObject* value, std::span<PyObject*> out) {
  Py_ssize_t i = find_param(sig, key);
  if (i < 0) {
    PyErr_Format(PyExc_TypeError, "%s() got an unexpected keyword argument '%S'", sig.func, key);
    return false;
  }
  if (out[i] != nullptr) {
    PyErr_Format(PyExc_TypeError, "argument for %s() given by name ('%s') and position (%zd)", sig.func,
                 sig.names[i], i + 1);
    return false;
  }
  out[i] = value;
  return true;
}

const char* type_name(PyObject* obj) { return Py_TYPE(obj)->tp_name; }

// Items copied between two looks at pending signals: well under a
// millisecond of work.
constexpr Py_ssize_t kSignalCheckEvery = 4096;

// Always false, so converters can return its result.
bool refuse(const Signature& sig, const char* param, const char* expected, PyObject* obj) {
  PyErr_Format(PyExc_TypeError, "%s() argument '%s' must be %s, not %s", sig.func, param, expected, type_name(obj));
  return false;
}

}  // namespace

// Keyword values sit in `args` right after the positional ones, at `nargs + k`. `out` must have
// one slot per name. The too-many check runs before any write, which keeps every index in range.
// For `{"text"}` with one required, `f(text="a")` gives nargs 0 and nkw 1, so `out[0]` becomes
// "a".
bool match_args(const Signature& sig, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
                std::span<PyObject*> out) {
  for (auto& slot : out) slot = nullptr;
  Py_ssize_t nkw = kwnames == nullptr ? 0 : PyTuple_GET_SIZE(kwnames);
  if (nargs + nkw > static_cast<Py_ssize_t>(sig.names.size())) return too_many(sig, nargs + nkw);
  for (Py_ssize_t i = 0; i < nargs; ++i) out[i] = args[i];
  for (Py_ssize_t k = 0; k < nkw; ++k) {
    if (!place_keyword(sig, PyTuple_GET_ITEM(kwnames, k), args[nargs + k], out)) return false;
  }
  return check_required(sig, out);
}

// `kwargs` may be null when no keywords were given. Keywords are placed in the dict's iteration
// order.
bool match_args(const Signature& sig, PyObject* args, PyObject* kwargs, std::span<PyObject*> out) {
  for (auto& slot : out) slot = nullptr;
  Py_ssize_t nargs = PyTuple_GET_SIZE(args);
  Py_ssize_t nkw = kwargs == nullptr ? 0 : PyDict_GET_SIZE(kwargs);
  if (nargs + nkw > static_cast<Py_ssize_t>(sig.names.size())) return too_many(sig, nargs + nkw);
  for (Py_ssize_t i = 0; i < nargs; ++i) out[i] = PyTuple_GET_ITEM(args, i);
  Py_ssize_t pos = 0;
  PyObject* key = nullptr;
  PyObject* value = nullptr;
  while (kwargs != nullptr && PyDict_Next(kwargs, &pos, &key, &value)) {
    if (!place_keyword(sig, key, value, out)) return false;
  }
  return check_required(sig, out);
}

bool to_str(PyObject* obj, const Signature& sig, const char* param, std::string_view& out) {
  if (!PyUnicode_Check(obj)) return refuse(sig, param, "str", obj);
  Py_ssize_t len = 0;
  const char* data = PyUnicode_AsUTF8AndSize(obj, &len);
  if (data == nullptr) return false;
  out = std::string_view(data, static_cast<std::size_t>(len));
  return true;
}

// The `__fspath__` lookup is on the type, the same place Python's fspath protocol looks.
bool to_path(PyObject* obj, const Signature& sig, const char* param, Ref& held, std::string_view& out) {
  if (PyUnicode_Check(obj)) return to_str(obj, sig, param, out);
  // A bare bytes object is no os.PathLike, and is refused as before.
  if (PyBytes_Check(obj) || PyObject_HasAttrString(reinterpret_cast<PyObject*>(Py_TYPE(obj)), "__fspath__") == 0) {
    return refuse(sig, param, "str or os.PathLike", obj);
  }
  Ref path = Ref::steal(PyOS_FSPath(obj));
  if (!path) return false;
  // `PyOS_FSPath` may return bytes. These are decoded to a str with the file system encoding.
  if (PyBytes_Check(path.get())) {
    path = Ref::steal(PyUnicode_DecodeFSDefaultAndSize(PyBytes_AS_STRING(path.get()), PyBytes_GET_SIZE(path.get())));
    if (!path) return false;
  }
  // `held` takes ownership of the str, so the view written to `out` outlives this function.
  held = std::move(path);
  return to_str(held.get(), sig, param, out);
}

// `PyBool_Check` refuses ints, so 1 and 0 are refused here.
bool to_bool(PyObject* obj, const Signature& sig, const char* param, bool& out) {
  if (!PyBool_Check(obj)) return refuse(sig, param, "bool", obj);
  out = obj == Py_True;
  return true;
}

bool to_str_list(PyObject* obj, const Signature& sig, const char* param, std::vector<std::string>& out) {
  if (PyUnicode_Check(obj) || PyBytes_Check(obj) || PyByteArray_Check(obj) || !PySequence_Check(obj)) {
    return refuse(sig, param, "a sequence of str", obj);
  }
  // Lists and tuples are read in place; other sequences are listed once.
  Ref seq = Ref::steal(PySequence_Fast(obj, "texts must be a sequence"));
  if (!seq) return false;
  // `items` is borrowed from `seq`, which stays alive until the end of the loop.
  const Py_ssize_t n = PySequence_Fast_GET_SIZE(seq.get());
  PyObject** items = PySequence_Fast_ITEMS(seq.get());
  // On a refusal, `out` keeps the items copied so far.
  out.clear();
  out.reserve(static_cast<std::size_t>(n));
  // Signals are checked after every 4096th item, at i = 4095, 8191, and so on.
  for (Py_ssize_t i = 0; i < n; ++i) {
    PyObject* item = items[i];
    if (!PyUnicode_Check(item)) {
      PyErr_Format(PyExc_TypeError, "%s() argument '%s' must hold only str, not %s (item %zd)", sig.func, param,
                   type_name(item), i);
      return false;
    }
    Py_ssize_t len = 0;
    const char* data = PyUnicode_AsUTF8AndSize(item, &len);
    if (data == nullptr) return false;
    out.emplace_back(data, static_cast<std::size_t>(len));
    // Millions of texts take a while to copy: Ctrl-C is heard meanwhile.
    if (i % kSignalCheckEvery == kSignalCheckEvery - 1 && PyErr_CheckSignals() != 0) return false;
  }
  return true;
}

}  // namespace py
