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

// The start of the digits, group and decimal marks that end at `end`.
inline size_t digits_back(std::string_view text, size_t end) noexcept {
  while (end > 0 && (util::is_ascii_digit(text[end - 1]) || text[end - 1] == '.' || text[end - 1] == ',')) --end;
  return end;
}

// The end of a number with its group and decimal marks that starts at
// `pos`.
inline size_t number_end(std::string_view text, size_t pos) noexcept {
  size_t end = util::skip_digits(text, pos);
  while (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1]))
    end = util::skip_digits(text, end + 1);
  return end;
}

}  // namespace core::slashes::scan
