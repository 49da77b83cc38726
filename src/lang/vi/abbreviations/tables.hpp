#pragma once
// The word tables of the Vietnamese abbreviations and acronyms: every key
// with its reading, the keys replaced by a fixed text, the abbreviations
// written with a dot or a slash, and the letter pairs around "&" read in
// English. Where each is read, and which reading wins when two could read
// one token, is told in precedence.hpp.
//
// Built as the other word tables are (resources.hpp): on the first call,
// from whatever thread, read-only afterwards. Keys are case-sensitive.
#include "core/abbrev.hpp"
#include "lang/vi/resources/table.hpp"

namespace lang::vi::resources {

// Every known acronym or abbreviation with its reading. When several sources
// hold a key, the first decides: the Vietnamese expansions (Expand), the
// technical terms (Term), the acronyms read as words (Word), those spelled
// with English letter names (SpellEnglish), those spelled with Vietnamese
// ones (Spell).
const core::abbrev::AbbrevTable& VI_ABBREV();
// Every key of VI_ABBREV that is replaced by a fixed text, with the text.
const OwnedTextMap& COMBINED_EXCEPTIONS();
// Abbreviations written with a dot or a slash, replaced as plain substrings;
// two values begin with a space.
const TextMap& ABBRS();
// The two letter groups around an "&" that read as English (R&D style),
// upper case and joined without the "&".
const TextSet& ENGLISH_AMPERSAND();

}  // namespace lang::vi::resources
