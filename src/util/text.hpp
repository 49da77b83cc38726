#pragma once
// Plain text replacement, byte for byte.
#include <string>
#include <string_view>

namespace util {

// Every occurrence of `from`, taken from the left without overlap, becomes
// `to`. An empty `from` replaces nothing.
std::string replace_literal(std::string_view text, std::string_view from, std::string_view to);

}  // namespace util
