#pragma once
// Letter-by-letter readings of capitalised tokens and the test whether a
// token is written like one Vietnamese syllable.
//
// Pure functions: no state, no failure, any thread. Invalid UTF-8 reads as
// U+FFFD, which is neither a letter nor a digit.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/unicode.hpp"

namespace lang::vi::spelling {

// The word read letter by letter the Vietnamese way: each ASCII digit by its
// digit word, each other letter or number character by the Vietnamese name
// of its full lower-case form, or by that form itself when it has no name
// ("ĂN" reads "ă nờ", "x²" reads "ích ²"). Everything that is neither
// alphabetic nor numeric is dropped. Items are joined by single spaces; a
// word without a letter or digit reads as the empty string.
std::string spell_vi(std::string_view word);

// Whether the word, lower-cased, is one syllable: an optional onset (ngh,
// ng, nh, ch, gh, gi, kh, ph, th, tr, qu or a single consonant other than f,
// j, w and z) that a vowel follows, a run of vowel letters (precomposed, with
// or without tone mark) and an optional coda (c, m, n, p, t, ch, ng, nh).
// Anything but letters gives false, and so does the empty word.
bool is_vietnamese_syllable(std::string_view word);

// The word as English letters: every character by its lower-case form, one
// word each, joined by single spaces and wrapped between the markers kEnStart
// and kEnEnd. Nothing is dropped ("B2" gives kEnStart + "b 2" + kEnEnd)
// unless `alnum_only` is set, which keeps only letters and numbers.
std::string spell_english(std::string_view word, bool alnum_only = false);

// The characters of the word lower-cased, one word each, joined by single
// spaces, without markers; with `alnum_only`, only letters and numbers.
std::string letters_as_words(std::string_view word, bool alnum_only = false);

// --- Pieces the letter-by-letter readers share ---

// The Vietnamese name of the full lower-case form of `c`, when that form is
// one of the named letters (a to z, đ ê ô ơ ư).
std::optional<std::string_view> letter_name(char32_t c);

// The digit word of an ASCII digit ("không" to "chín"); nothing for any
// other character, a digit of another script included.
std::optional<std::string> digit_word(char32_t c);

// Calls read(c, out) for each character of `word` in order; `read` appends
// the character's reading to `out` and returns whether it wrote one. The
// readings are joined by single spaces, characters that read as nothing
// leave no trace.
template <class F>
std::string join_char_readings(std::string_view word, F&& read) {
  std::string out;
  out.reserve(word.size() * 3);
  for (std::size_t pos = 0; pos < word.size();) {
    const char32_t c = util::unicode::decode_next(word, pos);
    const std::size_t mark = out.size();
    if (mark != 0) out += ' ';
    if (!read(c, out)) out.resize(mark);
  }
  return out;
}

}  // namespace lang::vi::spelling
