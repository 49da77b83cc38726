#pragma once
// The byte tests and scans that the slash readers share: what stands right
// before and after a slash, read without decoding (digits, blanks and ASCII
// letters are single bytes in UTF-8).
#include <cstddef>
#include <string_view>

#include "util/chars.hpp"

namespace core::slashes::scan {

// Whether the number that starts at `start` stands free on its left: no
// digit, letter or joining mark of a larger number or code before it.
inline bool free_before(std::string_view text, size_t start) noexcept {
  if (start == 0) return true;
  const char c = text[start - 1];
  return !util::is_ascii_digit(c) && c != '/' && c != '.' && c != ',' && !util::is_ascii_letter(c);
}

}  // namespace core::slashes::scan
