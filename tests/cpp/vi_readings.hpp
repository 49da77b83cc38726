// Checks of whole Vietnamese readings, for the tables whose rows state only
// what a listener hears, or only a piece of the reading that the row is
// about (the rest of the line is read by readers tested elsewhere).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace tests {

// The words of a reading: lower case, every mark a listener does not hear
// dropped, one space between words.
inline std::string heard(const std::string& text) {
  std::string out;
  bool space = true;
  for (const char c : text) {
    const bool mark = c == ' ' || c == '\t' || c == '\n' || c == '.' || c == ',' || c == ';' || c == ':' ||
                      c == '(' || c == ')' || c == '!' || c == '?' || c == '-' || c == '"';
    if (mark) {
      if (!space) out += ' ';
      space = true;
      continue;
    }
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    space = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Each input's reading, heard, against its expected text, heard: case,
// punctuation and spacing aside.
inline void expect_heard(const std::vector<Case>& cases) {
  expect_cases([](const std::string& text) { return heard(lang::vi::Normalizer::normalize(text, false)); }, cases,
               [](const std::string& expected) { return heard(expected); });
}

// A line and a piece of its reading.
struct Piece {
  std::string input;
  std::string piece;
};

// Each reading holds its piece (`held`) or lacks it.
inline void expect_pieces(const std::vector<Piece>& cases, bool held) {
  for (const Piece& c : cases) {
    const std::string out = lang::vi::Normalizer::normalize(c.input, false);
    EXPECT_EQ(out.find(c.piece) != std::string::npos, held) << "input: " << c.input << "\nout: " << out;
  }
}

inline void expect_holds(const std::vector<Piece>& cases) { expect_pieces(cases, true); }
inline void expect_lacks(const std::vector<Piece>& cases) { expect_pieces(cases, false); }

}  // namespace tests
