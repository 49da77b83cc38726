#pragma once
// The Vietnamese word tables the Vietnamese stages read: letter names,
// symbol and script readings, units, currencies and domains, context words
// and chemical element symbols. The tables of abbreviations and acronyms
// are abbreviations/tables.hpp's.
//
// Each accessor builds its table on the first call, from whatever thread
// (concurrent first callers wait for the one build), and returns the same
// read-only table from then on. Look-ups compare bytes: keys are
// case-sensitive, so readers lower- or upper-case before looking up. Every
// text is UTF-8 in NFC. Readings may hold the English-span markers kEnStart
// ... kEnEnd (marks.hpp), which enclose letters or words to be read as
// English.
#include <string_view>

#include "core/units.hpp"
#include "lang/vi/resources/table.hpp"

namespace lang::vi::resources {

// --- Letters, symbols and scripts ---

// One lower-case letter (the 26 ASCII letters and đ ê ô ơ ư) to its name.
const TextMap& VI_LETTER_NAMES();
// A symbol character to its reading; readings have one space on each side,
// as do those of the two script maps.
const CharMap& SYMBOLS_MAP();
const CharMap& SUPERSCRIPTS_MAP();
const CharMap& SUBSCRIPTS_MAP();

// --- Units, currencies and domains ---

// Unit abbreviation to reading: the Vietnamese table, then the units every
// language shares that no other unit writes with the same letters in
// another case ("kv", "mva", "ppm"), keyed in lower case.
const TextMap& MEASUREMENT_KEY_VI();
// The Vietnamese words of the units every language shares.
extern const core::UnitNames UNIT_NAMES;
const TextMap& CURRENCY_KEY();         // currency word, code or sign to reading
const TextMap& CURRENCY_SYMBOL_MAP();  // one-character currency symbol to reading
const TextMap& DOMAIN_SUFFIX_MAP();    // top-level domain to reading
const TextMap& COMMON_EMAIL_DOMAINS(); // lower-case e-mail domain to its whole reading

// --- Context words ---

// Words around two joined numbers that tell a day and month from a fraction.
const TextSet& DATE_LEAD_WORDS();
const TextSet& DATE_KEYWORDS();
const TextSet& MATH_KEYWORDS();
// Words after which a Roman numeral is expected.
const TextSet& ROMAN_KEYWORDS();

// --- Chemical formulas ---

// The symbols of the elements 1 (H) to 96 (Cm).
const TextSet& CHEMICAL_ELEMENTS();
// True when `token` is ASCII and reads wholly as element symbols and digits
// with at least two symbols, no lower-case letter outside a symbol and no
// two-letter symbol twice in a row (digits between do not separate them).
// A capital followed by a lower-case letter must form a two-letter symbol.
bool is_chemical_formula(std::string_view token);

}  // namespace lang::vi::resources
