// The Python class Normalizer: the Vietnamese normalizer. The object holds
// only its `lang` string; the optional dictionary it is given is the
// process's one Vietnamese dictionary.
#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "docs.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/audit.hpp"
#include "load_error.hpp"
#include "py/args.hpp"
#include "py/batch.hpp"
#include "py/errors.hpp"
#include "py/method.hpp"
#include "py/object.hpp"
#include "py/ref.hpp"
#include "py/strings.hpp"
#include "surface.hpp"

namespace surface {
namespace {

namespace vi = lang::vi;
using Outcome = vi::technical::NormDictInit::Outcome;

struct NormalizerObject {
  PyObject_HEAD
  std::atomic<std::uint64_t> borrows;
  vi::Normalizer normalizer;
};

NormalizerObject* as_normalizer(PyObject* self) { return reinterpret_cast<NormalizerObject*>(self); }

// Hands `path` to the process's dictionary cell. A file that cannot be
// loaded raises as in G2P, whether a dictionary is held or not; a
// dictionary already held from another file stays, and the caller is
// warned that theirs was not loaded.
bool load_dictionary(std::string_view path, PyObject* path_object) {
  const vi::technical::NormDictInit init = vi::technical::init_norm_dict(path);
  switch (init.outcome) {
    case Outcome::loaded:
    case Outcome::same_held:
      return true;
    case Outcome::failed:
      raise_load_error(init.error, path_object);
      return false;
    case Outcome::other_held:
      break;
  }
  py::Ref wanted = py::Ref::steal(py::from_str(path));
  py::Ref held = py::Ref::steal(py::from_str(init.held_path));
  if (!wanted || !held) return false;
  return PyErr_WarnFormat(PyExc_RuntimeWarning, 1,
                          "Normalizer: dictionary %R was not loaded; this process already holds %R, "
                          "which stays in use",
                          wanted.get(), held.get()) == 0;
}

// `text` equals `lower` (written in lower case) in any ASCII letter case.
bool equals_any_case(std::string_view text, std::string_view lower) {
  return std::ranges::equal(text, lower, [](char a, char b) {
    return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
  });
}

// The one language this class reads: "vi", bare or with its region, in any
// letter case. Thai and Indonesian have their normalizers on G2P; reading
// their text as Vietnamese would drop every word of it without a sound.
bool is_vietnamese(std::string_view lang) {
  return equals_any_case(lang, "vi") || equals_any_case(lang, "vi-vn") || equals_any_case(lang, "vi_vn");
}

// A `lang` that names a file: the dictionary given first, as G2P takes it.
// Only asked on the way to an error.
bool looks_like_path(std::string_view lang) {
  if (lang.empty()) return false;
  if (lang.find('/') != std::string_view::npos || lang.front() == '~' || lang.front() == '.') return true;
  if (lang.size() > 5 && equals_any_case(lang.substr(lang.size() - 5), ".trvk")) return true;
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(lang), ec);
}

// Raises the ValueError for a `lang` this class does not read.
void refuse_lang(PyObject* value, std::string_view lang) {
  constexpr const char* kSupported =
      "the supported value is \"vi\" (in any letter case, or \"vi-VN\" / \"vi_VN\"): Normalizer reads "
      "Vietnamese only; Thai and Indonesian text goes to G2P.normalize_th / G2P.normalize_id";
  if (looks_like_path(lang)) {
    PyErr_Format(PyExc_ValueError, "Normalizer: lang %R looks like a file path: pass a dictionary as dict_path=%R; %s",
                 value, value, kSupported);
  } else {
    PyErr_Format(PyExc_ValueError, "Normalizer: unsupported lang %R: %s", value, kSupported);
  }
}

constexpr std::array<const char*, 2> kNewParams{"lang", "dict_path"};
const py::Signature kNewSig{"Normalizer", kNewParams, 0};

PyObject* normalizer_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 2> argv{};
    std::string_view lang = "vi";
    std::string_view path;
    if (!py::match_args(kNewSig, args, kwargs, argv)) return nullptr;
    if (argv[0] != nullptr && !py::to_str(argv[0], kNewSig, "lang", lang)) return nullptr;
    if (!is_vietnamese(lang)) {
      refuse_lang(argv[0], lang);
      return nullptr;
    }
    const bool has_path = argv[1] != nullptr && argv[1] != Py_None;
    py::Ref held;
    if (has_path && !py::to_path(argv[1], kNewSig, "dict_path", held, path)) return nullptr;
    if (has_path && !load_dictionary(path, argv[1])) return nullptr;
    vi::Normalizer normalizer{std::string(lang)};  // nothing below may throw
    PyObject* self = type->tp_alloc(type, 0);
    if (self == nullptr) return nullptr;
    NormalizerObject* obj = as_normalizer(self);
    new (&obj->borrows) std::atomic<std::uint64_t>(0);
    new (&obj->normalizer) vi::Normalizer(std::move(normalizer));
    return self;
  });
}

void normalizer_dealloc(PyObject* self) {
  NormalizerObject* obj = as_normalizer(self);
  if (py::still_borrowed(obj->borrows)) return;
  PyTypeObject* type = Py_TYPE(self);
  obj->normalizer.~Normalizer();
  obj->borrows.~atomic();
  type->tp_free(self);
  Py_DECREF(type);
}

PyObject* get_lang(PyObject* self, void*) {
  return py::guard([&] { return py::from_str(as_normalizer(self)->normalizer.lang()); });
}

using py::kText;
using py::kTextFlag;
using py::kTextsFlag;

template <class Body>
PyObject* call(PyObject* self, const py::Signature& sig, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
               const Body& body) {
  return py::call_method(as_normalizer(self)->borrows, sig, args, nargs, kwnames, body);
}


const py::Signature kNormalizeSig{"normalize", kTextFlag, 1};
PyObject* normalize(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kNormalizeSig, args, nargs, kwnames,
              [](py::MethodArgs& a) {
                return py::from_str(py::text_work(a, [&] { return vi::Normalizer::normalize(a.text, a.punc_norm); }));
              });
}

const py::Signature kNormalizeBatchSig{"normalize_batch", kTextsFlag, 1};
PyObject* normalize_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kNormalizeBatchSig, args, nargs, kwnames, [](py::MethodArgs& a) {
    return py::run_batch(std::move(a.texts),
                         [flag = a.punc_norm](std::string_view text) { return vi::Normalizer::normalize(text, flag); });
  });
}

const py::Signature kAuditSig{"audit", kText, 1};
PyObject* audit(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kAuditSig, args, nargs, kwnames,
              [](py::MethodArgs& a) {
                return py::char_list(py::text_work(a, [&] { return vi::audit::audit_unmapped(a.text); }));
              });
}

constexpr int kFast = METH_FASTCALL | METH_KEYWORDS;

PyMethodDef normalizer_methods[] = {
    {"normalize", py::fastcall_kw(normalize), kFast, docs::kNormalizerNormalize},
    {"normalize_batch", py::fastcall_kw(normalize_batch), kFast, docs::kNormalizerNormalizeBatch},
    {"audit", py::fastcall_kw(audit), kFast, docs::kNormalizerAudit},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef normalizer_getset[] = {
    {"lang", get_lang, nullptr, docs::kNormalizerLang, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

PyType_Slot normalizer_slots[] = {
    {Py_tp_new, reinterpret_cast<void*>(normalizer_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(normalizer_dealloc)},
    {Py_tp_doc, const_cast<char*>(docs::kNormalizer)},
    {Py_tp_methods, normalizer_methods},
    {Py_tp_getset, normalizer_getset},
    {0, nullptr},
};

// Like G2P: not a base type, no instance dictionary, named in its module.
PyType_Spec normalizer_spec{"tarvek_core.Normalizer", sizeof(NormalizerObject), 0, Py_TPFLAGS_DEFAULT,
                            normalizer_slots};

}  // namespace

PyObject* normalizer_type() {
  static PyObject* type = nullptr;
  return py::type_once(type, normalizer_spec);
}

}  // namespace surface
