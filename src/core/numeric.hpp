#pragma once
// Formula-like numbers read with the words of one language: superscript and
// subscript digits, scientific notation, powers, products, fractions, ranges,
// minus signs and subtractions. No number is parsed here: every number read
// goes to the caller's number reader as the digit text matched, and some
// digits stay in the text for the caller's later stages.
//
// The minus sign U+2212 always reads as the minus word. A dash with white
// space on both sides reads as the minus word when a digit stands beside
// it, and as a comma pause between two other characters ("terbuka — bukan"
// is "terbuka, bukan").
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

// The words of one language that numeric::expand writes.
struct NumericWords {
  std::string_view minus;    // minus sign, negative exponent, range in a text with "="
  std::string_view to;       // between the two ends of a range
  std::string_view power;    // raised to the power of
  std::string_view squared;  // a lone superscript 2
  std::string_view cubed;    // a lone superscript 3
  std::string_view times;
  std::string_view over;     // fraction bar
  std::string_view extra;    // a word of the language's record that expand never reads
};

namespace numeric {

// The word for an ASCII digit '0' to '9'; empty for any other character.
using DigitWordFn = std::string_view (*)(char32_t);

// Rewrites every formula-like number of `text`. `n2w` receives digit text
// exactly as matched (leading zeros kept, any script's decimal digits) and
// "10" for scientific notation; `digit_word` only ASCII digits. Never fails.
std::string expand(std::string_view text, const NumericWords& words, DigitWordFn digit_word, ReadFn n2w);

// The same on `text` itself: a long text stands once, not beside a copy.
void expand_in_place(std::string& text, const NumericWords& words, DigitWordFn digit_word, ReadFn n2w);

// Whether `c` is one of the ten superscript digits the character pass reads
// (a "⁻" without one after it is dropped unread).
bool is_superscript_digit(char32_t c) noexcept;

// The rules, process-wide and built on first use.
const util::Regex& RE_SCI();
const util::Regex& RE_POWER();
const util::Regex& RE_TIMES();
const util::Regex& RE_FRACTION();
const util::Regex& RE_HAS_EQUALS();
const util::Regex& RE_RANGE();
const util::Regex& RE_MINUS();
const util::Regex& RE_SUBTRACT();

}  // namespace numeric
}  // namespace core
