#pragma once
// Cheap tests that let a pass of the Thai normalizer be skipped: each is
// true whenever its pass could change the text (and may be true where it
// could not), so a pass skipped on false gives the text it would have
// given. Most passes find nothing in most Thai text, and a search that
// fails still tries every Thai character, all of which start alike.
#include <span>
#include <string>
#include <string_view>

namespace lang::th::normalizer {

// One of `words` stands somewhere in `text`.
bool contains_any_word(std::string_view text, std::span<const std::string_view> words);

// Two ASCII letters of Roman numerals side by side.
bool may_hold_roman_numeral(std::string_view text);

// A tag ("<"), an address ("@") or a link ("://", "www." in any case).
bool may_hold_span(std::string_view text);

// White space that is not one U+0020 standing alone.
bool may_hold_unsettled_space(std::string_view text);

// A character that the clean-up drops: not a Thai letter or mark, an ASCII
// letter or digit, ASCII white space or one of ",.!?".
bool may_hold_unreadable(std::string_view text);

// Two of "=-*_#" side by side.
bool may_hold_markup_run(std::string_view text);

// "…", "‥", "․" or "..".
bool may_hold_ellipsis(std::string_view text);

// Two of ".,!?;:" with only blanks (U+0020, tab) between them.
bool may_hold_punct_run(std::string_view text);

// The shared readers of plate-like codes and Roman numerals, run only where
// one of their context words stands: each reads a match only after one of
// them, and they are all Thai words, which lower-casing leaves as they are.
std::string read_plates(std::string text);
std::string read_roman_numerals(std::string text);

}  // namespace lang::th::normalizer
