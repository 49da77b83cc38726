// Every row of an abbreviation table read in a sentence of its own, with
// its first cue word where the row wants it and a name or a number after
// it where the row asks for one: adding a row adds its check. And every
// row met in a real sentence of an acceptance table.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
  } else if (row.next == Next::kNumber || row.next == Next::kBesideNumber) {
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
    // A row that tests the words right around its key has a table of its
    // own sentences beside the table's test.
    if (row.fits != nullptr) continue;
    const std::string sentence = sentence_for(row, words);
    const std::string out = read(sentence);
    EXPECT_NE(out.find(said(row.expansion)), std::string::npos) << sentence << " -> " << out;
  }
}

// The data lines of an acceptance table, as {input, expected}; "#" lines
// and blank lines are skipped. The tables these checks read hold no escapes.
inline std::vector<std::pair<std::string, std::string>> acceptance_lines(const std::string& path) {
  std::vector<std::pair<std::string, std::string>> out;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return out;
}

// Whether `key` stands in `text` as a word of its own: no letter or digit
// touches it, and a key without a full stop of its own is not the start of
// one that has it ("pk" of "pk."), but for the full stop that ends the
// text ("... atau 683 M.").
inline bool holds_word(std::string_view text, std::string_view key) {
  const auto word_byte = [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
    const size_t end = at + key.size();
    if (at > 0 && word_byte(text[at - 1])) continue;
    if (end < text.size() &&
        (word_byte(text[end]) || (!key.ends_with('.') && text[end] == '.' && end + 1 < text.size())))
      continue;
    return true;
  }
  return false;
}

// Each row's abbreviation stands in the input of some line of `tables`
// whose expected reading holds the row's expansion. `whole` asks for the
// abbreviation as a word of its own (spaced scripts); Thai, written without
// spaces, asks for it anywhere.
inline void expect_every_row_in_a_sentence(std::span<const core::cue_abbrevs::CueRow> rows,
                                           const std::vector<std::string>& tables, bool whole) {
  std::vector<std::pair<std::string, std::string>> lines;
  for (const std::string& table : tables) {
    for (auto& line : acceptance_lines(table)) lines.push_back(std::move(line));
  }
  for (const core::cue_abbrevs::CueRow& row : rows) {
    bool found = false;
    for (const auto& [input, expected] : lines) {
      const bool holds = whole ? holds_word(input, row.abbreviation) : input.find(row.abbreviation) != std::string::npos;
      if (holds && expected.find(row.expansion) != std::string::npos) {
        found = true;
        break;
      }
    }
    EXPECT_TRUE(found) << row.abbreviation << " (" << row.expansion << ") is in no sentence of the acceptance tables";
  }
}

}  // namespace tests
