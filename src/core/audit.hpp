#pragma once
// What the Thai and Indonesian coverage audits share: they run their
// normalizer up to the removal of unreadable characters, collect what that
// removal would take, and report the characters of the input that end up
// there, each once, in order of first appearance.
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/passes.hpp"
#include "util/regex.hpp"

namespace core::audit {

// The characters of `text` that `normalizer` would drop unspoken, each once:
// "-" for a dash the formula reader leaves touching a digit, then a prime or
// quote the unit readers leave after a digit, then every other character
// that the removal of unreadable characters takes, in order of first
// appearance. Never fails.
std::vector<char32_t> unmapped(const passes::Normalizer& normalizer, std::string_view text);

// The characters of `text` that `drop` matches (one character per match),
// apart from the `silent` ones: punctuation whose removal loses nothing
// spoken.
std::unordered_set<char32_t> dropped_characters(std::string_view text, const util::Regex& drop,
                                                std::u32string_view silent);

// Whether a dash ("-", U+2013 or U+2014) stands next to a character that
// `digit` takes, in the text the formula reader gives: one it left unread.
bool dash_next_to_digit(std::string_view expanded, bool (*digit)(char32_t));

// How the normalizer's first stage rewrites one character before any
// reading (accent folding); null when it keeps every character.
using FoldFn = std::string (*)(std::string_view);

// Appends to `found`, unless already there, each character of `text` that
// the normalizer removes unread: one that (after `fold`) is in `dropped`,
// and a superscript minus that no superscript digit follows.
void append_unread(std::string_view text, const std::unordered_set<char32_t>& dropped, FoldFn fold,
                   std::vector<char32_t>& found);

}  // namespace core::audit
