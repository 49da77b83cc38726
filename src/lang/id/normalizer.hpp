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

#include "core/clean_up.hpp"
#include "core/passes.hpp"
#include "util/regex.hpp"
// The readers and records that the stages share, which the normalizer's
// callers read too.
#include "lang/id/readers.hpp"
#include "lang/id/resources.hpp"

namespace lang::id::normalizer {

std::string normalize(std::string_view text);

// The normalizer as the tables of its passes, which the shared driver walks
// and the coverage audit looks between. Its last part joins words across
// apostrophes, turns dashes that join no words and every character that no
// stage read into spaces, settles spaces and punctuation runs and trims.
extern const core::passes::Normalizer kPasses;

// Compatibility forms folded to their plain characters (core::compat),
// then accents: canonical decomposition, the combining diacritical marks
// U+0300..U+036F dropped, canonical composition; then the Latin letters
// that carry no mark to drop, to their plain forms (core::latin).
std::string stage_fold(std::string_view text);
// Abbreviations of ID_ABBREV as whole words, with one optional full stop.
std::string stage_abbreviations(std::string_view text);
// "-", "–" and "—" stay only between two alphabetic characters; every other
// one becomes a space.
std::string strip_non_word_hyphens(std::string_view text);

// The rules, process-wide and built on first use.
const util::Regex& RE_ABBREV();
const util::Regex& RE_WEEKDAY();
const util::Regex& RE_DATE();
const util::Regex& RE_TIME();
const util::Regex& RE_ORDINAL();
const util::Regex& RE_RUPIAH();
const util::Regex& RE_NUMBER();
using core::clean_up::RE_MARKUP_RUN;
using core::clean_up::RE_PAUSE;
using core::clean_up::RE_ELLIPSIS;
const util::Regex& RE_APOSTROPHE();
const util::Regex& RE_DROP();
using core::clean_up::RE_SPACES;

}  // namespace lang::id::normalizer
