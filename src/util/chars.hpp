#pragma once
// The small character tests and scans every reader needs: ASCII digits and
// letters, blanks. Digits, blanks and ASCII letters are single bytes in
// UTF-8 and no byte of a longer sequence looks like one, so a scan over
// bytes never stops inside a character. Each test takes a byte or a code
// point alike.
#include <cstddef>
#include <string_view>

namespace util {

template <class C>
constexpr bool is_ascii_digit(C c) noexcept {
  return c >= C('0') && c <= C('9');
}
template <class C>
constexpr bool is_ascii_upper(C c) noexcept {
  return c >= C('A') && c <= C('Z');
}
template <class C>
constexpr bool is_ascii_lower(C c) noexcept {
  return c >= C('a') && c <= C('z');
}
template <class C>
constexpr bool is_ascii_letter(C c) noexcept {
  return is_ascii_upper(c) || is_ascii_lower(c);
}
template <class C>
constexpr bool is_ascii_alnum(C c) noexcept {
  return is_ascii_letter(c) || is_ascii_digit(c);
}
// A space or a tab: what may stand between two words of one line.
template <class C>
constexpr bool is_blank(C c) noexcept {
  return c == C(' ') || c == C('\t');
}

// The hyphen-minus, the en dash and the em dash: the dashes that join a
// range or a code. (U+2212 MINUS SIGN is a sign, not one of them.)
constexpr bool is_dash(char32_t c) noexcept { return c == U'-' || c == U'\u2013' || c == U'\u2014'; }

// Whether `text` holds one of the three dashes: a reader that needs one is
// skipped far more cheaply than its search fails.
constexpr bool has_dash(std::string_view text) noexcept {
  return text.find('-') != std::string_view::npos || text.find("\u2013") != std::string_view::npos ||
         text.find("\u2014") != std::string_view::npos;
}

constexpr char ascii_lower(char c) noexcept { return is_ascii_upper(c) ? static_cast<char>(c + ('a' - 'A')) : c; }

// Past the blanks from `pos` on; `pos` past the end stays where it is.
constexpr std::size_t skip_blanks(std::string_view text, std::size_t pos) noexcept {
  while (pos < text.size() && is_blank(text[pos])) ++pos;
  return pos;
}
// Back over the blanks that end `text[0, pos)`.
constexpr std::size_t skip_blanks_back(std::string_view text, std::size_t pos) noexcept {
  while (pos > 0 && is_blank(text[pos - 1])) --pos;
  return pos;
}
// Past the ASCII digits from `pos` on.
constexpr std::size_t skip_digits(std::string_view text, std::size_t pos) noexcept {
  while (pos < text.size() && is_ascii_digit(text[pos])) ++pos;
  return pos;
}
// Back over the ASCII digits that end `text[0, pos)`.
constexpr std::size_t skip_digits_back(std::string_view text, std::size_t pos) noexcept {
  while (pos > 0 && is_ascii_digit(text[pos - 1])) --pos;
  return pos;
}

// Past the U+0020 spaces only, from `pos` on or back from it: for readers
// to which a tab is no space between a word and its number.
constexpr std::size_t skip_spaces(std::string_view text, std::size_t pos) noexcept {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}
constexpr std::size_t skip_spaces_back(std::string_view text, std::size_t pos) noexcept {
  while (pos > 0 && text[pos - 1] == ' ') --pos;
  return pos;
}

}  // namespace util
