#pragma once
// The one failure every layer reports for a broken invariant: a dictionary
// read that would leave the file, a poisoned lock, a regex limit hit. It
// abandons the current call; the Python layer turns it into its
// BaseException-derived internal-error type.
#include <stdexcept>
#include <string>

namespace util {

class InternalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] inline void internal_error(const std::string& message) { throw InternalError(message); }

}  // namespace util
