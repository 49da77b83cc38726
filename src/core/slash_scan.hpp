#pragma once
// The byte tests and scans that the slash readers share: what stands right
// before and after a slash, read without decoding (digits, blanks and ASCII
// letters are single bytes in UTF-8).
#include <cstddef>
#include <string_view>

namespace core::slashes::scan {

constexpr bool is_digit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool is_blank(char c) noexcept { return c == ' ' || c == '\t'; }
constexpr bool is_ascii_letter(char c) noexcept { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
constexpr char fold(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

inline size_t skip_blanks_back(std::string_view text, size_t pos) noexcept {
  while (pos > 0 && is_blank(text[pos - 1])) --pos;
  return pos;
}
inline size_t skip_blanks(std::string_view text, size_t pos) noexcept {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  return pos;
}
inline size_t digits_end(std::string_view text, size_t pos) noexcept {
  while (pos < text.size() && is_digit(text[pos])) ++pos;
  return pos;
}

// Whether the number that starts at `start` stands free on its left: no
// digit, letter or joining mark of a larger number or code before it.
inline bool free_before(std::string_view text, size_t start) noexcept {
  if (start == 0) return true;
  const char c = text[start - 1];
  return !is_digit(c) && c != '/' && c != '.' && c != ',' && !is_ascii_letter(c);
}

}  // namespace core::slashes::scan
