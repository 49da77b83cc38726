#pragma once
// The character passes that open every Vietnamese normalization and the
// coverage audit, around canonical composition:
//   compatibility forms (core::compat, keeping translit::read_as_is)
//   -> sanitize_unicode -> NFC -> translit::fold_foreign_letters
// Both keep the order of the characters and collapse nothing; both are total
// and safe on any thread.
#include <string>
#include <string_view>

#include <unordered_set>

#include "lang/vi/resources/table.hpp"

namespace lang::vi {

// Removes invisible characters, turns every control character and every
// white space but tab, line feed, carriage return and space into one space
// (words on each side stay apart), and rewrites a few
// dashes, quotes, brackets and temperature signs as the plain characters the
// later stages read. The kra becomes "k" here, before composition, so that a
// mark after it composes as it would after "k". An invalid byte reads as
// U+FFFD.
std::string sanitize_unicode(std::string_view text);

namespace translit {

// The 134 precomposed Vietnamese letters with a diacritic or a stroke.
const std::unordered_set<char32_t>& VI_LETTER_SET();
// Letters with no canonical decomposition to an ASCII base, with the form
// they fold to.
const resources::OrderedMap<char32_t, std::string_view>& IRREDUCIBLE();

// Whether a table of the normalizer reads `c` as it stands (the symbols,
// superscripts and subscripts, and the letters of IRREDUCIBLE), so that the
// compatibility fold leaves it alone: "ℝ" is the set of real numbers.
bool read_as_is(char32_t c);

// Rewrites Latin letters foreign to Vietnamese (foreign diacritics,
// ligatures, stroked letters) as ASCII letters; Vietnamese letters, other
// scripts and everything that is not a letter stay. Expects composed text.
std::string fold_foreign_letters(std::string_view text);

// Before a number the slashed O, phi and the diameter sign ("Ø32", "Φ 8",
// "⌀114") are a diameter, written "phi" as it is said; run before
// fold_foreign_letters, which would make "Ø" an "O".
std::string read_diameter_signs(std::string_view text);

// The canonical decomposition of `c` without its combining marks (the five
// combining-mark blocks); may be empty.
std::string fold_letter(char32_t c);

// Whether `c` lies in one of the five blocks of combining marks that
// fold_letter removes.
bool is_combining_block(char32_t c) noexcept;

}  // namespace translit
}  // namespace lang::vi
