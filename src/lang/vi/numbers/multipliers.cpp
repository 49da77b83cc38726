/*
 * Turns each free-standing "x" followed by a number into "nhân " and that number, copying the text
 * between matches into a new string. A candidate is skipped when a word character or one of . , /
 * - _ stands before the x, or when a word character or a further dotted digit follows the number.
 * It is also skipped when an operator stands on either side past spaces, or when a code word comes
 * before it. Any "=" in the text leaves the whole text untouched.
 */
#include "lang/vi/numbers/multipliers.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace uc = util::unicode;

// Words after which "x2" is the name of a thing, not a multiplier.
constexpr std::string_view kCodeWords[] = {"mã", "số", "phòng", "model", "mẫu", "dòng", "máy", "xe", "biến"};

// Signs of arithmetic around a variable.
bool is_operator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '<' || c == '>'; }

// Whether one of kCodeWords stands before the "x" at `x`, spaces aside.
bool after_code_word(std::string_view text, size_t x) {
  namespace nb = core::neighbours;
  return nb::before_is(text, x, kCodeWords, {.word = nb::Word::kWordChars, .gap = nb::Gap::kLineSpace});
}

}  // namespace

std::string read_multipliers(std::string_view text) {
  // An "x" before a digit, and no equation.
  if (text.find('=') != std::string_view::npos) return std::string(text);
  size_t x = text.find('x');
  // Finds the first "x" with a digit right after it; if there is none, the text is returned
  // without building an output.
  while (x != std::string_view::npos && (x + 1 >= text.size() || !util::is_ascii_digit(text[x + 1]))) {
    x = text.find('x', x + 1);
  }
  if (x == std::string_view::npos) return std::string(text);
  std::string out;
  size_t copied = 0;
  for (; x != std::string_view::npos; x = text.find('x', x + 1)) {
    if (x + 1 >= text.size() || !util::is_ascii_digit(text[x + 1])) continue;
    if (x > 0) {
      size_t before = x;
      // decode_prev steps back over a whole UTF-8 character, so a Vietnamese letter before the "x"
      // also counts as a word character.
      const char32_t c = uc::decode_prev(text, before);
      if (uc::is_word_char(c) || c == U'.' || c == U',' || c == U'/' || c == U'-' || c == U'_') continue;
    }
    size_t end = x + 1;
    while (end < text.size() && util::is_ascii_digit(text[end])) ++end;
    // At most one decimal part is taken, and the mark counts only with a digit after it: "x1.5"
    // takes "1.5", while "x2." leaves its dot in place.
    if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1])) {
      ++end;
      while (end < text.size() && util::is_ascii_digit(text[end])) ++end;
    }
    if (end < text.size()) {
      size_t next = end;
      const char32_t c = uc::decode_next(text, next);
      // "x2a" and "x1.5.3" are skipped, since the number would run on into a word or a second
      // decimal part.
      if (uc::is_word_char(c) || (c == U'.' && next < text.size() && util::is_ascii_digit(text[next]))) continue;
    }
    // A variable between operators: «x2 + 3», «2 * x2».
    const size_t after = uc::skip_horizontal_space(text, end);
    const size_t before = uc::skip_horizontal_space_back(text, x);
    // Only the first non-space character on each side is checked: "x2 + 3" and "2 * x2" stay,
    // while "(x3)" passes, since a bracket is no operator.
    if ((after < text.size() && is_operator(text[after])) || (before > 0 && is_operator(text[before - 1]))) continue;
    if (after_code_word(text, x)) continue;
    // Copies the run since the previous match and replaces only the "x"; the digits stay as
    // written, so "tốc độ x1.5" becomes "tốc độ nhân 1.5".
    out.append(text, copied, x - copied);
    out += "nhân ";
    out.append(text, x + 1, end - x - 1);
    copied = end;
  }
  // copied stays 0 only when nothing was replaced, because every replacement sets it to an end
  // past the "x".
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi
