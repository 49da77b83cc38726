#pragma once
// The batch methods' common run: native texts in, the interpreter lock
// released while the pool works, a Python list out in input order.
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "py/args.hpp"
#include "py/errors.hpp"
#include "py/prepared.hpp"
#include "py/ref.hpp"
#include "py/unlocked.hpp"
#include "util/cancel.hpp"
#include "util/pool.hpp"

namespace py {

// `work(std::string_view) -> std::string` must be safe to run on many
// threads at once and must not touch Python. Each text is freed as soon as
// its result exists, and each result is laid out as a Python string on the
// worker that made it. When any item fails, every other item still runs,
// each failure is reported on stderr, and the call raises the internal-error
// exception with one of the failures' messages; no list is returned. A
// signal handler that raises (Ctrl-C) stops the work: no item starts any
// more, those under way stop at their next cancellation point, and the
// call raises the handler's exception. Called with the interpreter lock held, inside `guard`.
template <class Work>
PyObject* run_batch(std::vector<std::string> texts, const Work& work) {
  std::vector<PreparedStr> results(texts.size());
  util::PoolOutcome outcome;
  std::atomic<bool> cancelled{false};
  {
    Unlocked unlocked;
    const std::thread::id caller = std::this_thread::get_id();
    // Asked between items (on the calling thread) and inside long items (on
    // every thread): the calling thread runs the signal handlers, and a
    // handler that raises stops the items under way too.
    const auto go_on = [&] {
      if (std::this_thread::get_id() == caller && !cancelled.load(std::memory_order_relaxed) &&
          !unlocked.check_signals()) {
        cancelled.store(true, std::memory_order_relaxed);
      }
      return !cancelled.load(std::memory_order_relaxed);
    };
    outcome = util::parallel_for_index(
        texts.size(),
        [&](std::size_t i) {
          const util::CancelScope scope(go_on);
          try {
            results[i] = PreparedStr(work(std::string_view(texts[i])));
          } catch (const util::Cancelled&) {
            throw;
          } catch (const std::exception& e) {
            report_internal(e.what());
            throw;
          } catch (...) {
            report_internal(nullptr);
            throw;
          }
          std::string().swap(texts[i]);
        },
        go_on);
  }
  if (outcome.stopped || cancelled.load(std::memory_order_relaxed)) return nullptr;  // the handler's exception is set
  if (outcome.failure) {
    try {
      std::rethrow_exception(outcome.failure);
    } catch (const std::bad_alloc&) {
      return PyErr_NoMemory();
    } catch (const std::exception& e) {
      set_internal(e.what());
    } catch (...) {
      set_internal(nullptr);
    }
    return nullptr;
  }
  Ref list = Ref::steal(PyList_New(static_cast<Py_ssize_t>(results.size())));
  if (!list) return nullptr;
  for (std::size_t i = 0; i < results.size(); ++i) {
    PyObject* item = results[i].to_python();
    if (item == nullptr) return nullptr;
    PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), item);
  }
  return list.release();
}

}  // namespace py
