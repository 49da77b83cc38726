#pragma once
// The Indonesian phonemizer: raw Indonesian text in, one IPA string out.
// Each word is read from the dictionary's Indonesian section, else by the
// English reader when the dictionary marks the word English (a hyphenated
// word: each of its parts, none an Indonesian word), else by the letter
// rules; Indonesian readings are split into syllables, and syllables
// and words alike are separated by single blanks. Sentence marks that end a
// token are glued to the reading before them.
//
// Stateless: any number of threads may call it at once with the same
// dictionary and reader. Failures of the normalizer, the dictionary or the
// English reader pass through unchanged; nothing else can fail.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dict.hpp"

namespace lang::id {

// Reads one lower-cased word and returns its whole reading.
using EnglishReader = std::function<std::string(std::string_view)>;

// Appends the sentence marks `marks` to the last piece, or makes them the
// first piece when there is none yet.
void attach(std::vector<std::string>& pieces, std::string_view marks);

// The reading of text that is already normalized: the phonemizer without
// its normalizing step.
std::string phonemize_normalized(std::string_view normalized, const core::dict::PhonemeDict& dict,
                                 const EnglishReader& english);

// Holds nothing; callers make one per call.
class Indonesian {
 public:
  std::string phonemize_with(std::string_view text, const core::dict::PhonemeDict& dict,
                             const EnglishReader& english) const;
};

}  // namespace lang::id
