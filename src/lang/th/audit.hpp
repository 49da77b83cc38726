#pragma once
// Which characters of a text the Thai normalizer would drop unspoken. The
// audit does not run the normalizer: it asks the shared formula and unit
// readers two questions and tests every character against fixed sets that
// mirror what the normalizer and its tables read or keep.
#include <string_view>
#include <vector>

namespace lang::th::normalizer {

// Each reported character once, in this order: a dash the formula reader
// leaves touching an ASCII digit (always reported as "-"), a prime or quote
// the unit reader leaves after an ASCII digit, then every character that no
// Thai stage reads, in order of first appearance. Never fails.
std::vector<char32_t> audit_unmapped(std::string_view text);

}  // namespace lang::th::normalizer
