#pragma once
// Two numbers joined by a colon that are no clock time: a running pace
// ("6:30/km" is "enam tiga puluh per kilometer", minutes and seconds) and a
// ratio after a word of ratios ("BBM 1:12" is "satu banding dua belas").
#include <string>

namespace lang::id::normalizer {

void stage_paces_and_ratios(std::string& text);

}  // namespace lang::id::normalizer
