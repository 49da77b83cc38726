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
};

namespace at_least {

// A number (a decimal too) with "+" right after it and no letter, digit
// or sign on either side. Group 1 the number.
const util::Regex& RE_AT_LEAST();

// Each such number and its counted word or score, the number still in
// digits for the number readers; everything else as written.
std::string read(std::string_view text, const AtLeastWords& words);

}  // namespace at_least
}  // namespace core
