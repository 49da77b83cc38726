#pragma once
// An English "no" before what a listing refuses ("WA only, no PHP", "no
// nego"): there the word is no short "nomor", which a number follows.
#include <cstddef>
#include <string_view>

namespace lang::id::normalizer {

// Whether the abbreviation `key` ("no" in any case, without its full stop),
// found in `text` ending at byte `end`, is such a "no": the word after it
// is one a listing refuses.
bool is_english_no(std::string_view key, std::string_view text, std::size_t end);

}  // namespace lang::id::normalizer
