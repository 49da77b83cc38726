#pragma once
// The Indonesian coverage audit: which characters of a text the Indonesian
// normalizer would delete without speaking them. It runs the normalizer's
// stages up to the removal of unreadable characters and reports the
// characters of the text that this removal takes (after accent folding),
// apart from punctuation whose loss is silent (quotes, brackets, invisible
// spaces).
#include <string_view>
#include <vector>

namespace lang::id {

// Each reported character once, in the order found: first "-" for a dash
// that still touches a digit once formula numbers are read, then a
// prime mark that the unit reader leaves after a digit, then every other
// unhandled character of `text` in order of first appearance. Never fails;
// an invalid UTF-8 byte is reported as U+FFFD.
std::vector<char32_t> audit(std::string_view text);

}  // namespace lang::id
