#pragma once
// The words around a number that say how it is read: a unit, currency or
// counter after it makes it an amount; a word before it can make it a
// hotline or a number with a slash; a word of its sentence can make a
// pair of numbers a score.
#include <string_view>

#include "core/scores.hpp"

namespace lang::th::normalizer {

// Whether a Thai unit, currency or counter word starts `after` (white space
// skipped). Latin units are Thai words by the time this is asked.
bool unit_after(std::string_view after);

// The words that make a sentence one about a match, with the Thai joiner
// of a score.
extern const core::ScoreWords TH_SCORE_WORDS;

}  // namespace lang::th::normalizer
