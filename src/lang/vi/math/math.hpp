#pragma once
// Mathematical notation made ready for the readers of symbols, letters and
// numbers: the content of <math>...</math> blocks, and formulas found in
// running text line by line. Both break multi-letter variable names into
// single letters ("xy" -> "x y") while keeping function names whole, read a
// factorial "!" as "giai thừa" and a dash between two operands as "trừ";
// a block also reads a leading dash as "âm". Digits, operators, fractions,
// super- and subscripts and Greek letters stay for the later steps.
//
// A minus sign U+2212 before a number is read like a hyphen-minus; before
// anything else it is left as written. Absolute-value bars make a formula
// of their own: "|x - 3|" reads "trừ" without an "=" in sight.
//
// Pure functions, safe on any thread and on invalid UTF-8. The factorial
// and minus passes hold look-behind: an engine limit throws
// util::InternalError; no valid text reaches one.
#include <optional>
#include <string>
#include <string_view>

#include "lang/vi/resources/table.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// The 35 function names (sin, cos, ..., rank, tr) and the six differentials
// (dx, dy, dz, du, dv, dt), lower case.
const resources::TextSet& MATH_FUNCS();
const resources::TextSet& MATH_DIFFS();

// What a math token may hold besides ASCII letters and digits, Greek
// letters and super- and subscript characters.
inline constexpr std::string_view MATH_TOKEN_CHARS = "()[]{}+-–—*/=±≤≥≠≈×÷√∫|!'^.,;:°½¼¾⅓⅔∆∑";
// Characters that keep a token from being a bare word.
inline constexpr std::string_view MATH_SIGN_CHARS = "+-–—*/=±≤≥≠≈×÷√∫^'!½¼¾⅓⅔∆∑";
// Characters that, in a neighbouring math token, pull a bare word into a
// formula.
inline constexpr std::string_view MATH_OPERATOR_CHARS = "+-*=±×÷–—";

// A whole <math>...</math> block, tags in any case, across lines. Group 1
// the content.
const util::Regex& RE_MATH_TAG();
// A run of ASCII letters.
const util::Regex& RE_MATH_WORD();
// "!" after an operand.
const util::Regex& RE_MATH_FACTORIAL();
// A dash between two operands, with the white space around it.
const util::Regex& RE_MATH_BIN_MINUS();
// A dash at the very start, then a letter or digit (group 1).
const util::Regex& RE_LEAD_NEG();

// = ± √ ∫ ≠ ≤ ≥ and every super- and subscript character.
bool is_strong_math_char(char32_t c);

// Empty when `token` is no math token; otherwise whether it is a bare word
// (one run of two or more letters, no digit or sign, neither a function
// name nor a differential).
std::optional<bool> classify_math_token(std::string_view token);

// Every run of two or more ASCII letters that is not a function name
// becomes its letters joined by spaces: "2xy" -> "2x y", "Sin" stays.
std::string split_math_letters(std::string_view text);
// The same for one token of a formula; with `keep_units` a run that is a
// unit name (km, kg, ...) also stays whole.
std::string split_math_token(std::string_view token, bool keep_units);

// Rewrites the content of every complete <math> block and puts a space on
// each side of it in place of the tags. An <en> span inside a block stays
// as written, with a space on each side; the tags of blocks nested in it
// and any other tag inside it become spaces.
std::string expand_math_blocks(std::string_view text);
// Finds formulas in running text, line by line, and rewrites them. Every
// line of two or more white-space separated tokens comes back with single
// spaces between its tokens; other lines come back as they were.
std::string expand_inline_math(std::string_view text);

// Every U+2212 MINUS SIGN followed (after optional white space) by a digit
// becomes a hyphen-minus; other minus signs stay.
std::string fold_minus_signs(std::string_view text);

namespace detail {
// The leftmost <math>...</math> block that starts at or after byte `from`,
// in one forward scan (the pattern RE_MATH_TAG retries every unclosed tag to
// the end of the text). Where RE_MATH_TAG would end the block at the first
// closing tag, a block nested in it is taken as part of it: the block ends
// at the closing tag that balances the opening ones, or at the last closing
// tag when none does. Offsets of the block and of its content.
struct MathBlock {
  size_t start = 0, end = 0;
  size_t content_start = 0, content_end = 0;
};
std::optional<MathBlock> find_math_block(std::string_view text, size_t from);
}  // namespace detail

}  // namespace lang::vi
