#pragma once
// Latin letters beyond ASCII written as the ASCII letters a reader falls
// back on: accents and other marks dropped ("é" → "e", "ü" → "u", "ş" →
// "s"), and the letters that no mark makes, the stroked, ligatured and
// special ones, given their usual plain spelling ("ß" → "ss", "đ" → "d",
// "ø" → "o", "ł" → "l", "æ" → "ae", "ı" → "i"). A language keeps the letters
// of its own alphabet as they stand and may give a letter a form of its own
// first. Letters of other scripts, letters that fold to no ASCII, and the
// slashed O that marks a diameter before a number ("Ø32") stay. The case
// of a letter is kept.
//
// Pure functions, safe on any thread and on invalid UTF-8 (an invalid byte
// comes out as U+FFFD).
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace core::latin {

using LetterForm = std::pair<char32_t, std::string_view>;

// What one language does with the Latin letters beyond ASCII.
struct LetterFolds {
  // The letters of its own alphabet, which stay as written; may be null.
  bool (*keeps)(char32_t c);
  // Forms it gives letters, read before the shared ones.
  std::span<const LetterForm> own_forms;
  // Whether the language's readers know ASCII letters only, so that no
  // Latin letter may stay: the letters drawn with a hook, a bar or a turn
  // fold too ("ƒ", "ɓ", "ɛ"); a combining mark standing alone after a
  // letter (text never composed: "e" and U+0301) goes as the accent it
  // is, rather than splitting the word, though not a mark made for
  // symbols; and a capital written as two letters follows the case of the
  // letter after it ("Þór" is "Thor", "ÆSIR" is "AESIR"). Otherwise those
  // letters and marks stay, and such a capital is two capitals.
  bool ascii_only;
};

// The letters with no canonical decomposition to an ASCII letter, with the
// plain form they fold to; those drawn with a hook, a bar or a turn aside.
std::span<const LetterForm> irreducible_letters();

// The canonical decomposition of `c` without its combining marks (the five
// combining-mark blocks); may be empty.
std::string fold_letter(char32_t c);

// Whether `c` lies in one of the five blocks of combining marks that
// fold_letter removes.
bool is_combining_block(char32_t c) noexcept;

// `text` with every Latin letter beyond ASCII that `folds` does not keep
// written as its plain form. Expects composed text.
std::string fold(std::string_view text, const LetterFolds& folds);

}  // namespace core::latin
