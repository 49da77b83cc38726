#pragma once
// The split of an unspaced, unaccented letter run ("nguyenvan",
// "tienganh", "whyban") into Vietnamese syllables, common English words and
// spelled consonant chunks, as domains, user names and file names write
// them.
//
// The split prefers, in this order: fewer spelled chunks, fewer spelled
// letters, fewer pieces, a higher syllable score (2 for a frequent syllable,
// 1 for one the normalization dictionary holds as non-English, 3 more when
// the syllable and the one before it form a frequent pair), and last the
// covering whose pieces, read from the end, are longer first. On a full tie
// the covering found first stays: the one whose last piece starts earlier,
// then a syllable before an English word before a spelled chunk.
//
// Pure functions of their arguments and of process-wide read-only lists;
// any thread. The split costs time linear in the length of the run.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/resources/table.hpp"

namespace lang::vi::technical {

// The rhymes of unaccented Vietnamese syllables (vowel nucleus with its
// glides and final consonant), from "a" to "yeu".
const resources::TextSet& VI_RHYMES();

// True when `text` is one of the onsets ("ngh", "ch", ..., "x", or none)
// followed by a member of VI_RHYMES. Byte-wise and case-sensitive: callers
// pass lower-case text.
bool is_onset_rhyme_syllable(std::string_view text);

struct SplitPiece {
  std::string text;
  bool is_vietnamese = false;  // a syllable; otherwise an English word or a spelled chunk
  bool operator==(const SplitPiece&) const = default;
};

// The best covering of a lower-case letter run, pieces in text order. No
// list when the text is empty, holds a byte outside ASCII, has no covering,
// or is best covered without any Vietnamese syllable.
std::optional<std::vector<SplitPiece>> split_vi_syllables(std::string_view text);

namespace detail {

// The lists the split scores with. The entry point above uses the
// frequent-syllable and syllable-pair lists, the normalization dictionary
// and the common English words; tests give small lists of their own.
struct SplitLexicon {
  std::function<bool(std::string_view)> top_syllable;    // gain 2
  std::function<bool(std::string_view)> known_syllable;  // gain 1, asked when not a top syllable
  std::function<bool(std::string_view)> syllable_pair;   // "first second", bonus 3
  std::function<bool(std::string_view)> english_word;
  // No English word is longer: longer pieces are never looked up.
  std::size_t longest_english_word = 0;
};

const SplitLexicon& default_lexicon();

std::optional<std::vector<SplitPiece>> split_vi_syllables(std::string_view text, const SplitLexicon& lexicon);

}  // namespace detail

}  // namespace lang::vi::technical
