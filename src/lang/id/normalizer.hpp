#pragma once
// The Indonesian normalizer: raw Indonesian text to the words a speaker
// would say, as one line with single spaces and no white space at either
// end. Accents are folded; addresses, abbreviations and the short forms of
// everyday writing, weekdays, dates, clock times (with a colon, or with a
// dot, and their ranges), slashes, doubled words written with "2",
// telephone numbers and codes, scores, plates, Roman numerals, ordinals,
// rupiah amounts and their ranges, units, formula numbers, dotted versions,
// plain numbers and symbols become words; what nothing can read becomes a
// space. Words of ASCII letters that no stage reads keep their case, and
// "," "." "!" "?" and a hyphen between two letters survive for the
// phonemizer.
//
// Pure functions of their input: no state besides the lazily built patterns
// and tables, no failure, any thread, any bytes (invalid UTF-8 included).
#include <string>
#include <string_view>

#include "core/spans.hpp"
#include "core/units.hpp"
#include "lang/id/resources.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {

std::string normalize(std::string_view text);

// The normalizer in the parts that the coverage audit looks between:
// normalize(t) is drop_unreadable(after_formula_numbers(formula_numbers(
// before_formula_numbers(t)))). The last part joins words across
// apostrophes, turns dashes that join no words and every character that
// no stage read into spaces, settles spaces and punctuation runs and trims.
std::string before_formula_numbers(std::string_view text);
std::string formula_numbers(std::string text);
std::string after_formula_numbers(std::string text);
std::string drop_unreadable(std::string text);

// Compatibility forms folded to their plain characters (core::compat),
// then accents: canonical decomposition, the combining diacritical marks
// U+0300..U+036F dropped, canonical composition.
std::string stage_fold(std::string_view text);
// Abbreviations of ID_ABBREV as whole words, with one optional full stop.
std::string stage_abbreviations(std::string_view text);
// "-", "–" and "—" stay only between two alphabetic characters; every other
// one becomes a space.
std::string strip_non_word_hyphens(std::string_view text);
// Telephone numbers: a group of two or more digits that begins with 0, or
// a number written with "+62", with the digit groups joined to it by "-",
// "." or a space, read digit by digit with a comma pause between groups
// ("0812-3456-7890"). A group that continues or extends another number
// ("1.050", "0,05", "00,5") is left as written.
std::string stage_phone_numbers(std::string_view text);

// One number token: a comma starts the decimal part ("koma"), dots group
// thousands; a leading zero, or seven digits or more without a dot, reads
// digit by digit.
std::string read_number(std::string_view text);
// The Indonesian names of the Latin letters of `text`, joined by single
// spaces; every other character is skipped.
std::string spell_latin(std::string_view text);

inline constexpr core::SpanWords ID_SPAN_WORDS = {
    .at = "at",
    .dot = "titik",
    .slash = "garis miring",
    .dash = "strip",
    .underscore = "garis bawah",
    .colon = "titik dua",
    .spell = &spell_latin,
};

inline constexpr core::UnitWords UNITS = {
    .per = "per",
    .square = &resources::unit_square,
    .cubic = &resources::unit_cubic,
    .lookup = &resources::unit_lookup,
    .foot = "kaki",
    .inch = "inci",
    .arcmin = "menit",
    .arcsec = "detik",
    .ratio = "banding",
    .cased = &resources::unit_lookup_cased,
};

// Words that make «"» after a number the inch of a screen («layar 11"»).
inline constexpr std::string_view SCREEN_WORDS[] = {"layar", "monitor", "tv", "televisi", "laptop", "tablet", "hp"};

// The rules, process-wide and built on first use.
const util::Regex& RE_ABBREV();
const util::Regex& RE_WEEKDAY();
const util::Regex& RE_DATE();
const util::Regex& RE_TIME();
const util::Regex& RE_ORDINAL();
const util::Regex& RE_RUPIAH();
const util::Regex& RE_NUMBER();
const util::Regex& RE_MARKUP_RUN();
const util::Regex& RE_PAUSE();
const util::Regex& RE_ELLIPSIS();
const util::Regex& RE_APOSTROPHE();
const util::Regex& RE_DROP();
const util::Regex& RE_SPACES();

}  // namespace lang::id::normalizer
