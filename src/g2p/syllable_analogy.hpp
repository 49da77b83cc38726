#pragma once
// Vietnamese syllables the dictionary lacks, read by analogy in the
// dictionary's own notation: «huế» is the onset of the known «h…»
// syllables and the rhyme and tone of the known «thuế». Nothing about the
// notation is assumed; every part is learnt from the dictionary's entries
// by aligning the syllables that share an onset, a rhyme or a tone:
//   - an onset reads as what all its syllables' readings begin with (over
//     at least two rhymes), and a rhyme with its tone as what is left of
//     them, the form most of its syllables agree on;
//   - a tone reads as what all the rhymes with that tone end with (over at
//     least two rhymes), and a rhyme without its tone as what is left;
//   - a final («n», «ng», «i») reads as what a rhyme adds to the rhyme
//     without it («an» to «a»), the form most rhymes agree on.
// Built once per dictionary; read-only afterwards, so any number of threads
// may read through one object.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "g2p/syllables.hpp"

namespace g2p {

class SyllableAnalogy {
 public:
  // The Vietnamese reading the dictionary gives one written syllable, if
  // any (a cleaned, one-syllable reading).
  using ReadingOf = std::function<std::optional<std::string>(std::string_view)>;

  // Asks `reading_of` for the written syllables of the language (each
  // onset before each rhyme its spelling allows, with each tone and mark
  // placement) and learns the parts from those it knows.
  explicit SyllableAnalogy(const ReadingOf& reading_of);

  // The reading of a syllable: its onset's (or the pair's two consonants',
  // each read as the onset it is alone) and its rhyme's with the tone.
  // A rhyme not met with this tone is the rhyme's reading without a tone
  // and the tone's; a rhyme not met at all is the longest rhyme it starts
  // with and the final after it («ei» as «e» and the «i» of «ai», «oi»).
  // Nothing when the onset, or every way of reading the rhyme, is unknown.
  std::optional<std::string> reading(const syllables::Syllable& s) const;

  // The reading of consonants that stand before a syllable on their own
  // («H» of «H'Mông»), each read as the onset it is alone; nothing when one
  // is no such onset or is unknown.
  std::optional<std::string> consonants_reading(std::string_view letters) const;

  // Whether a known syllable has this onset (or its same-sound spelling)
  // and another this very rhyme and tone; after a pair of consonants
  // («Plei»), whether the rhyme can be read at all.
  bool knows_parts(const syllables::Syllable& s) const;

 private:
  std::optional<std::u32string> onset_reading(const std::string& onset) const;
  std::optional<std::u32string> rhyme_reading(const std::string& rhyme, std::uint8_t tone) const;

  std::unordered_map<std::string, std::u32string> onsets_;
  std::unordered_map<std::string, std::u32string> rests_;  // rhyme and tone
  std::unordered_map<std::string, std::u32string> bases_;  // rhyme without its tone
  std::unordered_map<std::string, std::u32string> finals_;
  std::array<std::optional<std::u32string>, 6> tones_;
};

}  // namespace g2p
