#pragma once
// Which characters of a text the Thai normalizer would drop unspoken. The
// audit runs the normalizer's stages up to the removal of unreadable
// characters and reports the characters of the text that this removal
// takes, apart from punctuation whose loss is silent (quotes, brackets,
// dashes between words, invisible spaces).
#include <string_view>
#include <vector>

namespace lang::th::normalizer {

// Each reported character once, in this order: a dash the formula reader
// leaves touching an ASCII digit (always reported as "-"), a prime or quote
// the unit reader leaves after an ASCII digit, then every other character
// that no Thai stage reads, in order of first appearance. Never fails.
std::vector<char32_t> audit_unmapped(std::string_view text);

}  // namespace lang::th::normalizer
