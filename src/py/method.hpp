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
#include <vector>

#include "py/args.hpp"
#include "py/errors.hpp"
#include "py/object.hpp"

namespace py {

// The parameter lists of the text methods.
inline constexpr std::array<const char*, 1> kText{"text"};
inline constexpr std::array<const char*, 1> kTexts{"texts"};
inline constexpr std::array<const char*, 2> kTextFlag{"text", "punc_norm"};
inline constexpr std::array<const char*, 2> kTextsFlag{"texts", "punc_norm"};

// The converted arguments of a method: `text` or `texts`, and the flag.
struct MethodArgs {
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
    if (given.size() > 1 && given[1] != nullptr && !to_bool(given[1], sig, sig.names[1], a.punc_norm)) {
      return nullptr;
    }
    return body(a);
  });
}

// A new list of one-character strings; null with an exception set on failure.
PyObject* char_list(const std::vector<char32_t>& chars);

}  // namespace py
