#pragma once
// The Thai and Indonesian coverage audit: it runs a normalizer's passes up
// to the removal of unreadable characters, collects what that removal would
// take, and reports the characters of the input that end up there.
#include <string_view>
#include <vector>

#include "core/passes.hpp"

namespace core::audit {

// The characters of `text` that `normalizer` would drop unspoken, each once:
// "-" for a dash the formula reader leaves touching a digit, then a prime or
// quote the unit readers leave after a digit, then every other character
// that the removal of unreadable characters takes, in order of first
// appearance. Never fails.
std::vector<char32_t> unmapped(const passes::Normalizer& normalizer, std::string_view text);

}  // namespace core::audit
