#pragma once
// Plain text replacement, byte for byte.
#include <string>
#include <string_view>

namespace util {

// Every occurrence of `from`, taken from the left without overlap, becomes
// `to`. An empty `from` replaces nothing.
std::string replace_literal(std::string_view text, std::string_view from, std::string_view to);

// Whether `needle` occurs in `text`; an empty needle always does. Unlike
// find(), which first looks for the lead byte and so stops at nearly every
// character of text in a non-Latin script, it looks for the needle's last
// byte; a needle longer than 64 bytes goes to memmem, so the time stays
// linear in the text for any needle.
bool contains(std::string_view text, std::string_view needle) noexcept;

// The first position at or after `from` of a byte that is one of the bytes
// of `set`, or npos: find_first_of, but with one table look-up a byte where
// find_first_of searches `set` once for every byte of the text.
std::size_t find_any_byte(std::string_view text, std::string_view set, std::size_t from = 0) noexcept;

}  // namespace util
