#pragma once
// UTF-8 and Unicode character data over ICU, with ASCII fast paths.
//
// Invalid UTF-8 never crashes anything here. Decoding is strict (no
// overlongs, no surrogates, nothing above U+10FFFF, no truncated sequences)
// and reads a byte that does not start a well-formed sequence as U+FFFD,
// then resumes at the very next byte; so a truncated three-byte sequence
// gives two U+FFFD and the ASCII letter after it survives. Every
// string-to-string function below applies the same rule first, so its
// output is always valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

namespace util::unicode {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// True when `s` is well-formed UTF-8.
bool valid_utf8(std::string_view s) noexcept;

// Decodes the code point at byte offset `pos` and moves `pos` past it
// (one byte on an invalid sequence, which reads as U+FFFD). Meant for
// `while (pos < s.size())` loops; called with `pos >= s.size()` it returns
// U+FFFD and sets `pos` to `s.size()`.
char32_t decode_next(std::string_view s, std::size_t& pos) noexcept;

std::u32string decode_utf8(std::string_view s);

// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF is
// written as U+FFFD.
void append_utf8(std::string& out, char32_t c);
std::string encode_utf8(std::u32string_view s);

// Full lower-case mapping in the root locale, whatever the process locale:
// "İ" becomes "i̇" (i + U+0307) and a capital sigma becomes "ς" where it
// ends a word.
std::string to_lower(std::string_view s);
// The full lower-case mapping of one character, which may be several
// characters long; a lone capital sigma maps to "σ".
std::string to_lower(char32_t c);

// Binary properties.
bool is_alphabetic(char32_t c) noexcept;   // Alphabetic
bool is_white_space(char32_t c) noexcept;  // White_Space

// General categories.
bool is_decimal_digit(char32_t c) noexcept;  // Nd
bool is_letter_number(char32_t c) noexcept;  // Nl
bool is_other_number(char32_t c) noexcept;   // No
bool is_mark(char32_t c) noexcept;           // Mn, Mc or Me

// Canonical composition and decomposition.
std::string nfc(std::string_view s);
std::string nfd(std::string_view s);

}  // namespace util::unicode
