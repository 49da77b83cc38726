#pragma once
// A ratio named by its parts: the things mixed, joined by colons, and
// usually their amounts after them ("น้ำปลา:มะนาว:น้ำตาล = 2:2:1", "tỷ lệ
// nước:gạo 2:1", "semen : pasir = 1 : 3"). Each colon between the amounts
// that follow the parts one for one is the language's ratio word ("ต่อ",
// "trên", "banding"), never a division or a clock time; each colon between
// the parts is the ratio word too, or the pause of a list where the
// language says them so.
//
// The parts are words on both sides of each colon, the colon glued to both
// or spaced from both ("ราคา: 100" is a label). They make a ratio where as
// many amounts joined by colons follow them, past blanks and perhaps an
// equals sign or its word, or, glued, where a ratio word stands before them in their clause
// ("อัตราส่วนแป้ง:น้ำ"). Two parts and two amounts of the shape of a clock
// time ("Mở cửa:Thứ Hai 8:30") need a ratio word or an equals sign.
//
// A pure function of its arguments; any thread; any bytes. Linear in the
// text: each colon is looked at once, each ratio word looked for once per
// chain of parts within a fixed reach.
#include <span>
#include <string>
#include <string_view>

#include "core/scores.hpp"

namespace core {

struct WordRatioWords {
  std::string_view ratio;  // "ต่อ", "trên", "banding"
  // What is written between the parts instead of the ratio word, where the
  // language lists them ("xi măng, cát, đá là 1 : 2 : 4" says «xi măng, cát,
  // đá là một trên hai trên bốn»). Empty: the ratio word.
  std::string_view between_parts = {};
  // Lower-case words after which, in their clause, parts joined by colons
  // are a ratio even without their amounts.
  std::span<const std::string_view> ratio_words;
  // Lower-case words that may stand for the equals sign between the parts
  // and their amounts ("là", "เท่ากับ", "adalah").
  std::span<const std::string_view> equals_words = {};
  // The words of a match: in a sentence about one, two teams joined by a
  // colon and their score are no ratio ("Chelsea:Arsenal 2:1"). Null where
  // the scores are read before.
  const ScoreWords* match = nullptr;
  // Whether words are written without spaces around them (Thai).
  bool glued = false;
};

namespace word_ratios {

void read_in_place(std::string& text, const WordRatioWords& words);

}  // namespace word_ratios
}  // namespace core
