/*
 * Provides the process-wide InternalError type and two ways to surface an internal failure: a line
 * on standard error, and the exception set with a message. A null or empty message becomes the
 * generic text in both.
 */
#include "py/errors.hpp"

#include <cstdio>
#include <cstring>

namespace py {
namespace {

constexpr const char* kGenericMessage = "internal error in tarvek_core";

const char* text_of(const char* message) {
  return message != nullptr && *message != '\0' ? message : kGenericMessage;
}

}  // namespace

// Kept for the process's whole life.
PyObject* internal_error_type() {
  // Cached for the process. If creation fails, `type` stays null and the next call tries again.
  static PyObject* type = nullptr;
  if (type == nullptr) {
    type = PyErr_NewExceptionWithDoc(
        "tarvek_core.InternalError",
        "A broken invariant inside tarvek_core. The call was abandoned; the process and its objects go on.\n"
        "\n"
        "Raised by any method instead of a result; a one-line report goes to\n"
        "standard error first. It derives from BaseException, not Exception, so\n"
        "that `except Exception` does not hide it. It pickles by its name, so a\n"
        "concurrent.futures.ProcessPoolExecutor hands it back from a worker\n"
        "process; a multiprocessing.Pool does not (its worker ends and the task\n"
        "is lost).\n"
        "\n"
        "Args:\n"
        "    message: what broke, as text.\n"
        "\n"
        "Example:\n"
        "    >>> from tarvek_core import G2P, InternalError\n"
        "    >>> g2p = G2P(\"build/sample.trvk\")\n"
        "    >>> try:\n"
        "    ...     phonemes = g2p.phonemize(\"xin chào\")\n"
        "    ... except InternalError as error:\n"
        "    ...     print(\"skipped:\", error)",
        PyExc_BaseException, nullptr);
  }
  return type;
}

void report_internal(const char* message) {
  std::fprintf(stderr, "tarvek_core: internal error: %s\n", text_of(message));
  // The flush makes the report appear at once, before the exception reaches Python.
  std::fflush(stderr);
}

void set_internal(const char* message) {
  PyObject* type = internal_error_type();
  if (type == nullptr) return;  // creating the type failed; its own exception is set
  const char* text = text_of(message);
  // The text may quote input that is not valid UTF-8.
  PyObject* value = PyUnicode_DecodeUTF8(text, static_cast<Py_ssize_t>(std::strlen(text)), "replace");
  if (value == nullptr) return;
  // `PyErr_SetObject` keeps its own reference, so this one is released.
  PyErr_SetObject(type, value);
  Py_DECREF(value);
}

}  // namespace py
