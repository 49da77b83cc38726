#pragma once
// The Vietnamese words that make a sentence one about a match, for the
// shared match-sentence test of core/scores.hpp.
#include <span>
#include <string_view>

#include "core/scores.hpp"

namespace lang::vi {

// Lower case, in NFC: thắng, thua, hòa and hoà, tỷ số and tỉ số, chung
// cuộc, đánh bại, set, ván, hiệp, trận, gỡ, dẫn, bàn thắng, loạt sút, vs.
std::span<const std::string_view> match_words();

// The match words as whole words, the two numbers of a score joined by a
// bare space, no score before a unit or counter noun.
const core::ScoreWords& match_score_words();

}  // namespace lang::vi
