#pragma once
// A "+" right after a number that means "or more": «3+ năm» is three years
// or more, «IELTS 6.5+» a score of six and a half or more. Read as the
// language says it («ba năm trở lên», «3 ปีขึ้นไป», «3 tahun ke atas»),
// never as a sum. The sign counts only before a word of what is counted or
// after a score's name; any other «18+» (an age rating, «1+1») keeps its
// reading.
#include <span>
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace core {

struct AtLeastWords {
  // Lower case: what a number counts («năm», «tháng», «người»); the phrase
  // goes after it.
  std::span<const std::string_view> count_words;
  // Lower case: the names of scores before a number («ielts», «toeic»).
  std::span<const std::string_view> score_words;
  std::string_view phrase;  // «trở lên»
  // The language's decimal mark, put for a decimal point in a score.
  char decimal_mark = '.';
  // Whether a score whose fraction is all zeros («7.0+») keeps the mark as
  // written: a reader that drops a zero fraction after the language's own
  // mark would lose what the writer wrote down.
  bool zero_fraction_as_written = false;
  // Lower case: words that make a sentence one about ranks or levels
  // («rank», «hạng»). There a "+" right after a name of two letters or
  // more («Kim Cương+», «Diamond+») means that rank or higher too. Empty:
  // only numbers take the sign.
  std::span<const std::string_view> rank_words = {};
};

namespace at_least {

// A number (a decimal too) with "+" right after it and no letter, digit
// or sign on either side. Group 1 the number.
const util::Regex& RE_AT_LEAST();

// Each such number and its counted word or score, the number still in
// digits for the number readers, and each rank with the sign after it in
// a sentence about ranks; everything else as written («C++», «A+», «18+»).
std::string read(std::string_view text, const AtLeastWords& words);

}  // namespace at_least
}  // namespace core
