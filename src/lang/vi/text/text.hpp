#pragma once
// Character classes and text steps the Vietnamese readers share.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "util/unicode.hpp"

namespace lang::vi {

// Whether `word` is one of `words`, compared byte for byte.
template <size_t N>
bool among(std::string_view word, const std::string_view (&words)[N]) {
  for (const std::string_view w : words) {
    if (w == word) return true;
  }
  return false;
}

// White_Space without the line terminators (LF, VT, FF, CR, NEL, U+2028,
// U+2029), as a regex class: white space that may stand inside one reading,
// where a line break never does.
inline constexpr std::string_view kHorizontalSpace =
    R"([\t \x{A0}\x{1680}\x{2000}-\x{200A}\x{202F}\x{205F}\x{3000}])";

// The characters of kHorizontalSpace.
using util::unicode::is_horizontal_space;

// The start of the run of characters that end at byte `pos` and all
// satisfy `keep`, and the end of the run that starts at `pos`: `pos` when
// there is none. Invalid bytes are read as U+FFFD.
template <class Keep>
size_t run_start(std::string_view text, size_t pos, Keep keep) {
  while (pos > 0) {
    size_t before = pos;
    if (!keep(util::unicode::decode_prev(text, before))) break;
    pos = before;
  }
  return pos;
}
template <class Keep>
size_t run_end(std::string_view text, size_t pos, Keep keep) {
  while (pos < text.size()) {
    size_t next = pos;
    if (!keep(util::unicode::decode_next(text, next))) break;
    pos = next;
  }
  return pos;
}

// Rewrites the slashes of `text` that horizontal white space stands beside
// on one side or both. For each, `join(slash, left_end, right_start)` gets
// the slash's byte, where the text before the blanks on its left ends and
// where the text after those on its right starts, and returns the text that
// replaces [left_end, right_start), or nothing to keep it. A slash whose
// left blanks reach into the previous replacement is kept. Linear: each
// blank run is scanned from its two slashes at most.
template <class Join>
std::string rewrite_spaced_slashes(std::string_view text, Join join) {
  std::string out;
  size_t copied = 0;
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    const size_t left_end = util::unicode::skip_horizontal_space_back(text, slash);
    const size_t right_start = util::unicode::skip_horizontal_space(text, slash + 1);
    if ((left_end == slash && right_start == slash + 1) || left_end < copied) continue;
    const std::optional<std::string_view> replacement = join(slash, left_end, right_start);
    if (!replacement) continue;
    out.append(text, copied, left_end - copied);
    out += *replacement;
    copied = right_start;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// Whether `text` holds a hyphen-minus, an en dash, an em dash or a minus
// sign (U+2212): the patterns that read a dash need one of them, so a text
// without any is left as it is without running them.
bool has_dash_or_minus(std::string_view text);

// Whether `text` holds a decimal digit (\d, that is Nd) outside ASCII.
// Without one, every \d of a pattern can only match 0 to 9, which the
// byte tests below rely on.
bool has_non_ascii_digit(std::string_view text);

// Whether an ASCII letter stands right before or right after an ASCII
// digit somewhere in `text`.
bool has_ascii_letter_next_to_digit(std::string_view text);

// Whether an ASCII digit stands right before `literal` somewhere in `text`.
bool has_ascii_digit_then(std::string_view text, std::string_view literal);

// Whether a byte of `marks` stands between two ASCII digits somewhere in
// `text`.
bool has_ascii_digits_around(std::string_view text, std::string_view marks);

// Whether a byte of `letters` (ASCII letters) stands with no word character
// (\w) right before or right after it: a one-letter word, as a pattern
// that puts \b on both sides of one letter needs.
bool has_lone_ascii_letter(std::string_view text, std::string_view letters);

// Whether a digit (\d), a byte of `marks` and a digit may follow each
// other in `text`: true when ASCII ones do, or when the text holds digits
// of another script at all.
bool may_hold_digits_around(std::string_view text, std::string_view marks);

// Whether one of `words` (ASCII, lower case) stands in `text` in any letter
// case, or the text holds the Kelvin sign or the long s, which a
// case-insensitive pattern takes for "k" and "s": what a (?i) pattern that
// needs one of the words can match at all.
bool may_hold_any_case(std::string_view text, std::span<const std::string_view> words);

// How many times, up to `most`, `word` (in its case folding) stands in
// `text` in any letter case, as a case-insensitive pattern compares: what
// a (?i) pattern that needs the word twice, or two words, can match at all.
size_t count_any_case(std::string_view text, std::string_view word, size_t most);

// Whether `text` holds one of `pieces` as bytes.
bool holds_any(std::string_view text, std::initializer_list<std::string_view> pieces);

// Whether a digit (\d) may stand right before an ASCII capital; and
// whether an ASCII capital, `mark` and a digit may follow each other: true
// when ASCII digits do, or when the text holds digits of another script at
// all.
bool may_hold_digit_before_capital(std::string_view text);
bool may_hold_capital_mark_digit(std::string_view text, char mark);

// Whether `text` holds `run` ASCII digits in a row.
bool has_ascii_digit_run(std::string_view text, size_t run);

// Whether `between` is one dash (hyphen-minus, en dash or em dash) with
// only spaces or tabs around it: what joins the two ends of a range.
bool is_lone_dash(std::string_view between);

// Every "  " made " " in one pass from the left (so "   " becomes "  "),
// then no white space at either end: how a whole reading is tidied.
std::string tidy_reading(std::string reading);

// `text` without white space (Unicode White_Space) at either end, in its
// own buffer.
void trim_in_place(std::string& text);

}  // namespace lang::vi
