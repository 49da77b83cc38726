#pragma once
// Cheap tests that let a pass of the Thai normalizer be skipped: each is
// true whenever its pass could change the text (and may be true where it
// could not), so a pass skipped on false gives the text it would have
// given. Most passes find nothing in most Thai text, and a search that
// fails still tries every Thai character, all of which start alike.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lang::th::normalizer {

// One of `words` stands somewhere in `text`.
bool contains_any_word(std::string_view text, std::span<const std::string_view> words);

// Two ASCII letters of Roman numerals side by side.
bool may_hold_roman_numeral(std::string_view text);

// A tag ("<"), an address ("@") or a link ("://", "www." in any case).
bool may_hold_span(std::string_view text);

// Every run of white space made one U+0020, as RE_SPACES does; a text
// whose only white space is U+0020 (most are, once read) is squeezed by a
// scan instead of a match at every space.
void settle_spaces(std::string& text);

// A character that the clean-up drops: not a Thai letter or mark, an ASCII
// letter or digit, ASCII white space or one of ",.!?".
bool may_hold_unreadable(std::string_view text);

// Two of "=-*_#" side by side.
bool may_hold_markup_run(std::string_view text);

// ";" or ":".
bool may_hold_pause(std::string_view text);

// "…", "‥", "․" or "..".
bool may_hold_ellipsis(std::string_view text);

// Two of ".,!?;:" with only blanks (U+0020, tab) between them.
bool may_hold_punct_run(std::string_view text);

// Whether a text may hold one of a table's literal keys. Almost every key
// holds a full stop or "ฯ": such a key is found only where the character
// before its first mark stands before the same mark in the text, which
// rules out most texts (a decimal point follows a digit, and few letters
// stand before a full stop). The other keys, and those that start with a
// mark, are searched whole.
class KeyFilter {
 public:
  explicit KeyFilter(std::span<const std::string_view> keys);
  bool may_hold(std::string_view text) const;

 private:
  std::vector<std::string_view> unmarked_;
  std::vector<char32_t> before_dot_;
  std::vector<char32_t> before_shortening_;
};

// The shared readers of plate-like codes and Roman numerals, run only where
// one of their context words stands: each reads a match only after one of
// them, and they are all Thai words, which lower-casing leaves as they are.
std::string read_plates(std::string text);
std::string read_roman_numerals(std::string text);

}  // namespace lang::th::normalizer
