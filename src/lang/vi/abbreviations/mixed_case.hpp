#pragma once
// A known abbreviation typed without its capitals: "Sđt", "SĐt", "Ubnd",
// and, where the small letters make no word, "ubnd", "tphcm". The token
// takes the key's own capitals, so every abbreviation reader finds it as
// it finds the key.
#include <string>
#include <string_view>

namespace lang::vi::abbreviations {

// `text` with each such token written as its key. A token that is a
// Vietnamese syllable or a common English word keeps its letters ("Ca",
// "Tin"), and so does a small-letter token of fewer than three letters,
// or of a key that reads only beside its cue words ("tt", "ct", "bs" are
// words of chat).
std::string restore_key_capitals(std::string_view text);

}  // namespace lang::vi::abbreviations
