#pragma once
// VI_BIGRAMS: the process-wide set of frequent pairs of Vietnamese syllables
// written without diacritics, each stored as "first second" (lower-case
// ASCII, one space between, 3 to 15 bytes, such as "ha noi"). The syllable
// split of unspaced letter runs gives a bonus to a syllable that forms a
// member with the syllable before it. The pairs are compiled into the module
// (made from Vietnamese text by tools/make_bigrams.py); the set is built by
// the first call, on whatever thread, and is read-only afterwards.
#include <string_view>
#include <unordered_set>

namespace lang::vi::vi_bigrams {

// Membership is byte-exact: callers join the two pieces with one space.
const std::unordered_set<std::string_view>& VI_BIGRAMS();

}  // namespace lang::vi::vi_bigrams
