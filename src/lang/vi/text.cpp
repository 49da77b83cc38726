#include "lang/vi/text.hpp"

#include "util/unicode.hpp"

namespace lang::vi {

std::string tidy_reading(std::string_view reading) {
  std::string out;
  out.reserve(reading.size());
  for (size_t i = 0; i < reading.size(); ++i) {
    out += reading[i];
    if (reading[i] == ' ' && i + 1 < reading.size() && reading[i + 1] == ' ') ++i;
  }
  return std::string(util::unicode::trim_white_space(out));
}

}  // namespace lang::vi
