#pragma once
// Roman numerals after a context word ("abad XXI", "Perang Dunia II") read as
// cardinal numbers; every other Roman-looking word stays as written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

// The words of one language after which a numeral is read, in lower case
// (they are compared with lower-cased text).
struct RomanWords {
  std::span<const std::string_view> context;
};

namespace roman {

// Reads each numeral of two or more letters that follows a context word
// (the text before it, without trailing white space and lower-cased, ends
// with the word) as `n2w` of its value, followed by one space.
std::string expand(std::string_view text, const RomanWords& words, ReadFn n2w);

// The value of a capital Roman letter I V X L C D M; empty for any other.
std::optional<std::uint32_t> value(char32_t letter);

// The rule, process-wide and built on first use. It matches the empty
// string at every word boundary.
const util::Regex& RE_ROMAN();

}  // namespace roman
}  // namespace core
