#pragma once
// EN_TOP_WORDS: the process-wide set of 9,996 common English words (lower-case
// a to z, 2 to 18 letters), compiled into the module. The set is built by the
// first call that needs it, on whatever thread; later calls read it without
// locking.
#include <cstddef>
#include <string_view>

namespace lang::en::top_words {

// True when `word` is byte for byte one of the entries: no case folding,
// trimming or normalization.
bool contains(std::string_view word);

// The number of distinct members.
std::size_t size();

}  // namespace lang::en::top_words
