#pragma once
// Acronyms and other capitalised tokens read aloud: from the abbreviation
// table, as a word, or letter by letter with Vietnamese or English letter
// names; and the pattern of the abbreviations that have a fixed text.
//
// Pure functions over process-wide patterns and tables built on first use.
// A regex limit hit throws util::InternalError; there is no partial result.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::abbreviations {

// A sentence delimiter: a run of '.', '!' and '?' followed by white space
// or by the end of the text, or a run of line feeds. Group 1 the delimiter.
const util::Regex& RE_ACRONYMS_SPLIT();

// A capitalised token between word boundaries: two or more units of a
// capital (A-Z, Đ Ă Â Ê Ô Ơ Ư), an optional lower-case letter (a-z,
// đ ă â ê ô ơ ư) and any decimal digits, then optionally lower-case letters
// after a digit ("VTV", "H2O", "ThS", "CO2e"; not "A4" or "4G").
const util::Regex& RE_ACRONYM();

// Every abbreviation with a fixed text (the keys of COMBINED_EXCEPTIONS),
// each between word boundaries, longest first so that "TP.HCM" wins over
// "TP"; case-sensitive. The whole match is the key. It matches what the
// alternation of "\b<key>\b" over the sorted keys matches.
const util::Regex& RE_ACRONYMS_EXCEPTIONS();

// Whether some key of COMBINED_EXCEPTIONS occurs in `text`, boundaries
// aside: without one RE_ACRONYMS_EXCEPTIONS cannot match, and this test
// costs far less than the search.
bool may_hold_exception(std::string_view text);

// Pass 4 of the symbol clean-up: each key of COMBINED_EXCEPTIONS that
// RE_ACRONYMS_EXCEPTIONS finds replaced by its fixed text (UBND -> uỷ ban
// nhân dân).
std::string expand_exceptions(std::string_view text);

// How one RE_ACRONYM match is read, tried in this order:
//  1. the abbreviation table: a word-like key as the lower-cased word, a key
//     spelled the Vietnamese way by its letter names (English letters when
//     `english_ctx`), a key spelled in English by English letters; keys with
//     a fixed text and unknown tokens go on;
//  2. a token with a Vietnamese letter: lower-cased when it is one
//     syllable, else spelled letter by letter;
//  3. mixed case: spelled letter by letter;
//  4. no digit, one syllable, and the normalization dictionary knows it as a
//     non-English word: lower-cased;
//  5. an ASCII digit: letter names and digit words, other characters as
//     written;
//  6. otherwise, in English context, the lower-cased word when the
//     dictionary has it as English, else its letters and digits as English
//     letters; outside it, spell_vi.
std::string read_acronym_match(std::string_view match, bool english_ctx);

// Reads the capitalised tokens of `text` by read_acronym_match. The text is
// cut at sentence delimiters, and a piece whose lettered words are all
// capitals without digits (a headline) stays as written; every other piece
// is searched on its own. Delimiters are kept as they are.
// Whether `text` may hold a match of RE_ACRONYM.
bool may_hold_acronym(std::string_view text);

std::string normalize_acronyms(std::string_view text, bool english_ctx);

}  // namespace lang::vi::abbreviations
