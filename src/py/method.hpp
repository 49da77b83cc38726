#pragma once
// The calling steps that every text method of the module's classes shares.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "py/args.hpp"
#include "py/errors.hpp"
#include "py/object.hpp"
#include "py/ref.hpp"
#include "py/unlocked.hpp"
#include "util/cancel.hpp"

namespace py {

// The parameter lists of the text methods.
inline constexpr std::array<const char*, 1> kText{"text"};
inline constexpr std::array<const char*, 1> kTexts{"texts"};
inline constexpr std::array<const char*, 2> kTextFlag{"text", "punc_norm"};
inline constexpr std::array<const char*, 2> kTextsFlag{"texts", "punc_norm"};

// The converted arguments of a method: `text` or `texts`, and the flag.
struct MethodArgs {
  PyObject* text_object = nullptr;  // borrowed from the call; `text` views its UTF-8 form
  std::string_view text;
  std::vector<std::string> texts;
  bool punc_norm = false;
};

// Matches the arguments to `sig` (one or two parameters: "text" or "texts",
// then an optional flag), takes a shared borrow on `borrows` for the rest of
// the call, converts the first argument and then the flag, and returns
// body(MethodArgs&). Every failure becomes a Python exception.
template <class Body>
PyObject* call_method(std::atomic<std::uint64_t>& borrows, const Signature& sig, PyObject* const* args,
                      Py_ssize_t nargs, PyObject* kwnames, const Body& body) {
  return guard([&]() -> PyObject* {
    std::array<PyObject*, 2> argv{};
    const std::span<PyObject*> given = std::span(argv).first(sig.names.size());
    if (!match_args(sig, args, nargs, kwnames, given)) return nullptr;
    SharedBorrow borrow(borrows);
    MethodArgs a;
    const std::string_view first = sig.names[0];
    if (first == "texts" ? !to_str_list(given[0], sig, "texts", a.texts) : !to_str(given[0], sig, "text", a.text)) {
      return nullptr;
    }
    if (first == "text") a.text_object = given[0];
    if (given.size() > 1 && given[1] != nullptr && !to_bool(given[1], sig, sig.names[1], a.punc_norm)) {
      return nullptr;
    }
    return body(a);
  });
}

// Texts of this many bytes or more are worked on with the interpreter lock
// released, as a batch is: other Python threads run meanwhile, and signal
// handlers run on the way, so that Ctrl-C stops the work within moments.
inline constexpr std::size_t kLongText = 64 * 1024;

// work() -> a native result, for `text`, the UTF-8 form of `object`: run
// with the interpreter lock released when the text is long. The object is
// held meanwhile, so the text outlives the work whatever the caller's frame
// does.
template <class Work>
auto text_work(PyObject* object, std::string_view text, Work&& work) -> decltype(work()) {
  if (text.size() < kLongText) return work();
  const Ref held = Ref::borrow(object);
  Unlocked unlocked;  // ends, taking the lock back, before `held` does
  // A handler that raises stops the work at its next cancellation point;
  // `guard` then returns with the handler's exception.
  const auto go_on = [&unlocked] { return unlocked.check_signals(); };
  const util::CancelScope scope(go_on);
  return work();
}

template <class Work>
auto text_work(const MethodArgs& a, Work&& work) -> decltype(work()) {
  return text_work(a.text_object, a.text, std::forward<Work>(work));
}

// A new list of one-character strings; null with an exception set on failure.
PyObject* char_list(const std::vector<char32_t>& chars);

}  // namespace py
