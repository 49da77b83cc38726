#pragma once
// Small readers shared by the Vietnamese date stage and the symbol clean-up.
#include <cstdint>
#include <string_view>

namespace lang::vi::misc {

// The value of a Roman numeral. The text is upper-cased first (full Unicode
// mapping); I V X L C D M count 1, 5, 10, 50, 100, 500, 1000 and every other
// character, a space or an invalid byte included, counts 0. A value smaller
// than the next character's is subtracted, any other added; the numeral is
// not checked for being well formed (IIII is 4, IM is 999). The total wraps
// around modulo 2^32 and is returned as a signed 32-bit value. Never fails.
std::int32_t roman_to_int(std::string_view text);

}  // namespace lang::vi::misc
