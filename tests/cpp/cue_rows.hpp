// Every row of an abbreviation table read in a sentence of its own, with
// its first cue word where the row wants it and a name or a number after
// it where the row asks for one: adding a row adds its check.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "core/cue_abbrevs.hpp"

namespace tests {

struct CueSentenceWords {
  std::string_view name;    // a capitalised name
  std::string_view number;  // a number
};

inline std::string sentence_for(const core::cue_abbrevs::CueRow& row, const CueSentenceWords& words) {
  using core::cue_abbrevs::CueSide;
  using core::cue_abbrevs::Next;
  const std::string_view cue = row.cues.substr(0, row.cues.find('|'));
  std::string out;
  if (!cue.empty() && row.side != CueSide::kAfter) {
    out += cue;
    out += ' ';
  }
  out += row.abbreviation;
  if (row.next == Next::kName) {
    out += ' ';
    out += words.name;
  } else if (row.next == Next::kNumber) {
    out += ' ';
    out += words.number;
  }
  if (!cue.empty() && row.side == CueSide::kAfter) {
    out += ' ';
    out += cue;
  }
  return out;
}

// `read` of each row's sentence holds the row's expansion as `said` gives it.
template <class Read, class Said>
void expect_every_row_read(std::span<const core::cue_abbrevs::CueRow> rows, const CueSentenceWords& words,
                           const Read& read, const Said& said) {
  for (const core::cue_abbrevs::CueRow& row : rows) {
    const std::string sentence = sentence_for(row, words);
    const std::string out = read(sentence);
    EXPECT_NE(out.find(said(row.expansion)), std::string::npos) << sentence << " -> " << out;
  }
}

}  // namespace tests
