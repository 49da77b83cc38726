#pragma once
// The colon between two numbers that is no clock time: a division in a
// calculation ("Tính 45 : 9 = ?", "Hitung 12 : 4", "จงหาค่า 45 : 9") and the
// colon of a ratio after a ratio word ("tỷ lệ 1 : 3", "skala 1 : 50.000",
// "มาตราส่วน 1:50,000"). A sentence is a calculation when it holds "=", one
// of the language's calculation words, or, for a colon with blanks around
// it, a question mark. The ratio word wins over the calculation, and a
// clock word right before the numbers keeps them for the clock readers, a
// match word in the sentence for the score readers; a
// colon glued to the number before it and followed by a blank ends a label
// ("Bài 2: 45 : 9") and stays.
//
// Only the colon and the blanks around it are replaced; the numbers stay
// as written for the number readers. A pure function of its arguments; any
// thread; any bytes. Linear in the text.
#include <span>
#include <string>
#include <string_view>

#include "core/scores.hpp"

namespace core {

struct DivisionWords {
  std::string_view divided_by;  // "chia"
  std::string_view ratio;       // "trên", "banding", "ต่อ"
  // Lower-case words that make a sentence a calculation.
  std::span<const std::string_view> calculation_words;
  // Lower-case words after which, in their clause, two numbers joined by a
  // colon are a ratio.
  std::span<const std::string_view> ratio_words;
  // Lower-case words right before a time of day ("lúc", "pukul", "เวลา").
  std::span<const std::string_view> clock_words = {};
  // The words of a match: in a sentence about one, two numbers joined by a
  // colon are its score, never a division ("Skor akhir 3 : 1?"). Null where
  // the scores are read before.
  const ScoreWords* match = nullptr;
  // Whether words are written without spaces around them (Thai).
  bool glued = false;
  // The question word said for a result left blank after an equals sign
  // ("48 ÷ 6 = ?"): "bao nhiêu", "berapa", "เท่าไร".
  std::string_view how_much = {};
};

namespace divisions {

std::string read(std::string_view text, const DivisionWords& words);

// The same on `text` itself, left as it is when nothing is read.
void read_in_place(std::string& text, const DivisionWords& words);

// A result asked for after an equals sign: "= ?", "=?", "= ...?", "= …?",
// "= __?" read `how_much` between the sign and the question mark, which
// stays. A question mark with no equals sign before it is left alone.
void read_unknown_results(std::string& text, const DivisionWords& words);

}  // namespace divisions
}  // namespace core
