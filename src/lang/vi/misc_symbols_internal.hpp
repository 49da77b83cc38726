#pragma once
// Small helpers the files of the symbol clean-up share.
#include <cstddef>
#include <optional>
#include <string_view>

namespace lang::vi::misc::detail {

// The Vietnamese name of a letter, looked up by its full lower-case form.
std::optional<std::string_view> letter_name(std::string_view letter);

// The number of characters of `s` (an invalid byte counts as one).
std::size_t char_count(std::string_view s);

}  // namespace lang::vi::misc::detail
