// The Python class G2P: one loaded phoneme dictionary and everything that reads it.
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "docs.hpp"
#include "g2p/mod.hpp"
#include "lang/id/audit.hpp"
#include "lang/id/mod.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/audit.hpp"
#include "lang/th/mod.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/segment.hpp"
#include "load_error.hpp"
#include "punc/punc.hpp"
#include "py/args.hpp"
#include "py/batch.hpp"
#include "py/errors.hpp"
#include "py/method.hpp"
#include "py/object.hpp"
#include "py/ref.hpp"
#include "py/strings.hpp"
#include "surface.hpp"
#include "util/once.hpp"

namespace surface {
namespace {

// The instance layout: PyObject_HEAD comes first, so a PyObject* to an instance can be cast to
// G2PObject*. The C++ members after it sit in raw memory from tp_alloc; they are built with
// placement new in g2p_new and destroyed by hand in g2p_dealloc.
struct G2PObject {
  PyObject_HEAD
  std::atomic<std::uint64_t> borrows;
  // Set before g2p_new returns the object, and each method dereferences it without a null check.
  std::unique_ptr<g2p::G2PEngine> engine;
  util::OnceCell<lang::th::Thai> thai;  // built by the first call that segments Thai
};

G2PObject* as_g2p(PyObject* self) { return reinterpret_cast<G2PObject*>(self); }

// kNewSig describes the constructor's single parameter, dict_path, to py::match_args and
// py::to_path.
constexpr std::array<const char*, 1> kNewParams{"dict_path"};
const py::Signature kNewSig{"G2P", kNewParams, 1};

// The dictionary is loaded before any Python object is allocated, so a failed load raises without
// ever creating a partly built G2P.
PyObject* g2p_new(PyTypeObject* type, PyObject* args, PyObject* kwargs) {
  return py::guard([&]() -> PyObject* {
    std::array<PyObject*, 1> argv{};
    std::string_view path;
    py::Ref held;
    // py::to_path fills `held` and `path` together; both stay in scope until the load below has
    // run.
    if (!py::match_args(kNewSig, args, kwargs, argv) || !py::to_path(argv[0], kNewSig, "dict_path", held, path)) {
      return nullptr;
    }
    // The load yields either the engine (alternative 0) or a core::dict::LoadError.
    auto loaded = g2p::G2PEngine::load(path);
    // The error is raised together with the argument exactly as the caller passed it.
    if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) return raise_load_error(*err, argv[0]);
    PyObject* self = type->tp_alloc(type, 0);
    if (self == nullptr) return nullptr;  // the engine is dropped with `loaded`
    G2PObject* obj = as_g2p(self);
    // tp_alloc returns zero-filled memory with no C++ objects in it, so each member must be
    // constructed in place before it is used.
    new (&obj->borrows) std::atomic<std::uint64_t>(0);
    new (&obj->engine) std::unique_ptr<g2p::G2PEngine>(std::move(std::get<0>(loaded)));
    new (&obj->thai) util::OnceCell<lang::th::Thai>();
    return self;
  });
}

// When py::still_borrowed reports a borrow still held on the count, it returns at once and nothing
// is destroyed or freed.
void g2p_dealloc(PyObject* self) {
  G2PObject* obj = as_g2p(self);
  if (py::still_borrowed(obj->borrows)) return;
  // The type is read before tp_free, because the object's memory is gone after that call.
  PyTypeObject* type = Py_TYPE(self);
  // The members are destroyed in reverse order of their construction in g2p_new.
  obj->thai.~OnceCell();
  obj->engine.~unique_ptr();
  obj->borrows.~atomic();
  type->tp_free(self);
  // An instance of a heap type holds a reference to its type, which is dropped only once the
  // object has been freed.
  Py_DECREF(type);
}

using Args = py::MethodArgs;

// Every method's calling steps (py::call_method), with the object's borrow
// count and the object itself handed to `body`.
using py::kText;
using py::kTextFlag;
using py::kTexts;
using py::kTextsFlag;

// Casts `self` to the instance, then hands its borrow count, the signature and the raw arguments
// to py::call_method; `body` gets the instance and the parsed arguments.
template <class Body>
PyObject* call(PyObject* self, const py::Signature& sig, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames,
               const Body& body) {
  G2PObject& g2p = *as_g2p(self);
  return py::call_method(g2p.borrows, sig, args, nargs, kwnames, [&](Args& a) { return body(g2p, a); });
}


// The reader both phonemizers use for Latin-script words, which in their
// text are English: the object's own engine, with its caches. Safe to call
// from every batch worker at once.
std::function<std::string(std::string_view)> english_reader(const g2p::G2PEngine& engine) {
  // Captures the engine by reference, so the returned function must not outlive the G2P object
  // that owns it.
  return [&engine](std::string_view text) { return engine.phonemize_english(text); };
}

// The object's Thai pipeline, built on first need. A failed build leaves the
// cell empty, and the next call builds again. Called with the interpreter
// lock held, so batch workers only ever read a filled cell.
const lang::th::Thai& thai_of(G2PObject& g2p) {
  // The Thai pipeline is created from the engine's own dictionary, so it reads the same entries as
  // the other methods.
  return g2p.thai.get_or_init([&] { return lang::th::Thai::create(g2p.engine->dict()); });
}

// (text, known) pairs, known being True, False or None.
PyObject* from_tokens(const std::vector<lang::th::segment::Token>& tokens) {
  // On each early return, `list` is released by its Ref, and the list frees whatever items were
  // already stored in it.
  py::Ref list = py::Ref::steal(PyList_New(static_cast<Py_ssize_t>(tokens.size())));
  if (!list) return nullptr;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    py::Ref text = py::Ref::steal(py::from_str(tokens[i].text));
    if (!text) return nullptr;
    // `known` is an optional bool: unset gives None, otherwise True or False.
    PyObject* known = !tokens[i].known ? Py_None : *tokens[i].known ? Py_True : Py_False;
    // PyTuple_Pack adds its own references to `text` and `known`, so `text` can still drop its own
    // reference when it leaves scope.
    PyObject* pair = PyTuple_Pack(2, text.get(), known);
    if (pair == nullptr) return nullptr;
    // PyList_SET_ITEM takes over the reference to `pair`, so the loop does not decref it.
    PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), pair);
  }
  return list.release();
}

// ---- Indonesian ---------------------------------------------------------------

const py::Signature kPhonemizeIdSig{"phonemize_id", kText, 1};
// Latin-script words in the text are read by the engine's English reader, and everything else by
// the dictionary.
PyObject* phonemize_id(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeIdSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    const g2p::G2PEngine& engine = *g2p.engine;
    return py::from_str(py::text_work(
        a, [&] { return lang::id::Indonesian().phonemize_with(a.text, engine.dict(), english_reader(engine)); }));
  });
}

const py::Signature kNormalizeIdSig{"normalize_id", kText, 1};
// Needs no dictionary; the instance is ignored and only the text is normalized.
PyObject* normalize_id(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kNormalizeIdSig, args, nargs, kwnames,
              [](G2PObject&, Args& a) {
                return py::from_str(py::text_work(a, [&] { return lang::id::normalizer::normalize(a.text); }));
              });
}

const py::Signature kPhonemizeIdBatchSig{"phonemize_id_batch", kTexts, 1};
PyObject* phonemize_id_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeIdBatchSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    const g2p::G2PEngine& engine = *g2p.engine;
    // The English reader is built once and shared by every worker; each text gets its own
    // Indonesian object.
    const auto english = english_reader(engine);
    return py::run_batch(std::move(a.texts), [&](std::string_view text) {
      return lang::id::Indonesian().phonemize_with(text, engine.dict(), english);
    });
  });
}

const py::Signature kNormalizeIdBatchSig{"normalize_id_batch", kTexts, 1};
PyObject* normalize_id_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kNormalizeIdBatchSig, args, nargs, kwnames, [](G2PObject&, Args& a) {
    return py::run_batch(std::move(a.texts), [](std::string_view text) { return lang::id::normalizer::normalize(text); });
  });
}

const py::Signature kAuditIdSig{"audit_id", kText, 1};
PyObject* audit_id(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kAuditIdSig, args, nargs, kwnames,
              [](G2PObject&, Args& a) { return py::char_list(py::text_work(a, [&] { return lang::id::audit(a.text); })); });
}

// ---- Thai -------------------------------------------------------------------

const py::Signature kNormalizeThSig{"normalize_th", kText, 1};
PyObject* normalize_th(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kNormalizeThSig, args, nargs, kwnames,
              [](G2PObject&, Args& a) {
                return py::from_str(py::text_work(a, [&] { return lang::th::normalizer::normalize(a.text); }));
              });
}

const py::Signature kNormalizeThBatchSig{"normalize_th_batch", kTexts, 1};
PyObject* normalize_th_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kNormalizeThBatchSig, args, nargs, kwnames, [](G2PObject&, Args& a) {
    return py::run_batch(std::move(a.texts), [](std::string_view text) { return lang::th::normalizer::normalize(text); });
  });
}

const py::Signature kAuditThSig{"audit_th", kText, 1};
PyObject* audit_th(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kAuditThSig, args, nargs, kwnames,
              [](G2PObject&, Args& a) {
                return py::char_list(py::text_work(a, [&] { return lang::th::normalizer::audit_unmapped(a.text); }));
              });
}

const py::Signature kPhonemizeThBatchSig{"phonemize_th_batch", kTexts, 1};
PyObject* phonemize_th_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeThBatchSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    // The reference stays valid while the workers run, because the cell is not refilled once it
    // holds a value.
    const lang::th::Thai& thai = thai_of(g2p);  // before the lock is released
    const g2p::G2PEngine& engine = *g2p.engine;
    const auto english = english_reader(engine);
    return py::run_batch(std::move(a.texts), [&](std::string_view text) {
      return thai.phonemize_with(text, engine.dict(), english);
    });
  });
}

const py::Signature kSegmentThSig{"segment_th", kText, 1};
PyObject* segment_th(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kSegmentThSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    // Built outside text_work, while the interpreter lock is still held, as thai_of requires.
    const lang::th::Thai& thai = thai_of(g2p);
    return from_tokens(py::text_work(a, [&] { return lang::th::segment::segment(a.text, thai); }));
  });
}

const py::Signature kPhonemizeThSig{"phonemize_th", kText, 1};
PyObject* phonemize_th(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeThSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    const g2p::G2PEngine& engine = *g2p.engine;
    const lang::th::Thai& thai = thai_of(g2p);
    return py::from_str(
        py::text_work(a, [&] { return thai.phonemize_with(a.text, engine.dict(), english_reader(engine)); }));
  });
}

// ---- Vietnamese and English -----------------------------------------------------

// The Vietnamese/English reading, after punctuation normalization when asked.
std::string phonemize_text(const g2p::G2PEngine& engine, std::string_view text, bool punc_norm) {
  // The result is a std::string either way: normalized, or a plain copy of `text`.
  return engine.phonemize(punc_norm ? punc::apply_punc_norm(text) : std::string(text));
}

const py::Signature kPhonemizeSig{"phonemize", kTextFlag, 1};
PyObject* phonemize(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    return py::from_str(py::text_work(a, [&] { return phonemize_text(*g2p.engine, a.text, a.punc_norm); }));
  });
}

const py::Signature kPhonemizeBatchSig{"phonemize_batch", kTextsFlag, 1};
PyObject* phonemize_batch(PyObject* self, PyObject* const* args, Py_ssize_t nargs, PyObject* kwnames) {
  return call(self, kPhonemizeBatchSig, args, nargs, kwnames, [](G2PObject& g2p, Args& a) {
    const g2p::G2PEngine& engine = *g2p.engine;
    // The flag is copied into the lambda, so the workers do not read `a` after its texts have been
    // moved out.
    return py::run_batch(std::move(a.texts), [&engine, flag = a.punc_norm](std::string_view text) {
      return phonemize_text(engine, text, flag);
    });
  });
}

// Matches the (self, args, nargs, kwnames) form shared by every method above; py::fastcall_kw
// adapts each one to a table entry.
constexpr int kFast = METH_FASTCALL | METH_KEYWORDS;

// The all-null entry at the end marks the end of the table for Python.
PyMethodDef g2p_methods[] = {
    {"phonemize_id", py::fastcall_kw(phonemize_id), kFast, docs::kPhonemizeId},
    {"normalize_id", py::fastcall_kw(normalize_id), kFast, docs::kNormalizeId},
    {"phonemize_id_batch", py::fastcall_kw(phonemize_id_batch), kFast, docs::kPhonemizeIdBatch},
    {"normalize_id_batch", py::fastcall_kw(normalize_id_batch), kFast, docs::kNormalizeIdBatch},
    {"normalize_th", py::fastcall_kw(normalize_th), kFast, docs::kNormalizeTh},
    {"normalize_th_batch", py::fastcall_kw(normalize_th_batch), kFast, docs::kNormalizeThBatch},
    {"audit_th", py::fastcall_kw(audit_th), kFast, docs::kAuditTh},
    {"audit_id", py::fastcall_kw(audit_id), kFast, docs::kAuditId},
    {"phonemize_th_batch", py::fastcall_kw(phonemize_th_batch), kFast, docs::kPhonemizeThBatch},
    {"segment_th", py::fastcall_kw(segment_th), kFast, docs::kSegmentTh},
    {"phonemize_th", py::fastcall_kw(phonemize_th), kFast, docs::kPhonemizeTh},
    {"phonemize", py::fastcall_kw(phonemize), kFast, docs::kPhonemize},
    {"phonemize_batch", py::fastcall_kw(phonemize_batch), kFast, docs::kPhonemizeBatch},
    {nullptr, nullptr, 0, nullptr},
};

// There is no tp_init slot, so all setup, the dictionary load included, happens in g2p_new.
PyType_Slot g2p_slots[] = {
    {Py_tp_new, reinterpret_cast<void*>(g2p_new)},
    {Py_tp_dealloc, reinterpret_cast<void*>(g2p_dealloc)},
    {Py_tp_doc, const_cast<char*>(docs::kG2P)},
    {Py_tp_methods, g2p_methods},
    {0, nullptr},
};

// No Py_TPFLAGS_BASETYPE: Python code cannot derive from G2P. The module
// part of the name is what repr(), help() and pickle show.
PyType_Spec g2p_spec{"tarvek_core.G2P", sizeof(G2PObject), 0, Py_TPFLAGS_DEFAULT, g2p_slots};

}  // namespace

// Builds the type from g2p_spec through py::type_once and keeps the result in the function's
// static pointer.
PyObject* g2p_type() {
  static PyObject* type = nullptr;
  return py::type_once(type, g2p_spec);
}

}  // namespace surface
