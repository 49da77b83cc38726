#pragma once
// Measurements read with the words of one language: angles in degrees,
// minutes and seconds, feet and inches, ratios of small numbers, and a number
// followed by a unit (optionally squared or cubed, optionally per a second
// unit). Numbers stay digits for the caller's later stages.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

// The words one language says for the units every language shares: the
// metric prefixes and the units they are put before. A shared unit reads
// its prefix word, the joiner and its unit word ("kilo" "volt", "ki lô"
// " " "vôn").
struct UnitNames {
  std::string_view joiner;
  std::string_view micro, milli, deci, kilo, mega, giga;
  std::string_view metre, gram, volt, ampere, watt, watt_hour, volt_ampere;
  std::string_view parts_per_million, parts_per_billion;
};

// The words and unit readings of one language.
struct UnitWords {
  std::string_view per;  // between the two units of a compound unit
  ReadFn square;         // the reading of a unit to the reading of its square
  ReadFn cubic;          // ... of its cube
  // The reading of a lower-case unit abbreviation; empty for an unknown unit.
  std::optional<std::string_view> (*lookup)(std::string_view);
  std::string_view foot;
  std::string_view inch;
  std::string_view arcmin;
  std::string_view arcsec;
  std::string_view ratio;  // between the two numbers of a ratio
  // The reading of a unit as written, asked before `lookup`: a unit that
  // another writes with the same letters in another case ("Nm", "nm").
  // Null where case decides nothing.
  std::optional<std::string_view> (*cased)(std::string_view) = nullptr;
  // The words of the shared units, asked after `cased` and, for a unit
  // written in another case than the table's, after `lookup`. Null where
  // the language keeps them all in `lookup`.
  const UnitNames* names = nullptr;
  // Whether a square or cube sign after a length is its power wherever it
  // stands ("12 m²" is "ตารางเมตร"); where not, a sign that ends the text or
  // stands before a space is left to the formula reader's words for a
  // power ("meter kuadrat").
  bool raise_powers = false;
};

namespace units {

// Rewrites angles, feet and inches, ratios and numbers with a known unit.
// A unit that `lookup` does not know leaves its whole match as written.
std::string expand(std::string_view text, const UnitWords& words);

// A unit written short after the language's "per" word with no number
// before it ("per kg", "ต่อ m²", which a slash reader wrote for "/m²"), read
// whole as after a number; its square or cube too. A unit all in capitals
// is an acronym said by its letters ("per GB", "ต่อ KB"), and so is one with
// any capital unless `mixed_case` ("ต่อ kWh"); a unit that is its own word
// ("per jam") is left as written.
std::string read_after_per(std::string_view text, const UnitWords& words, bool mixed_case);

// The first apostrophe, quotation mark, prime or double prime that stands
// right after an ASCII digit once `expand` has run: a mark the normalizer
// would leave unread.
std::optional<char32_t> unhandled_prime(std::string_view text, const UnitWords& words);
// The same, where the normalizer also reads the inch marks of screen sizes
// (read_inch_marks below).
std::optional<char32_t> unhandled_prime(std::string_view text, const UnitWords& words, std::string_view inch,
                                        std::span<const std::string_view> screen_words);

// The reading of a unit the languages share ("kV", "MVA", "GWh", "mA",
// "µg", "ppm"): as written, or in another case with a capital where its
// letters name no other unit ("KV", "Mva"; never "MA" for "mA", nor "gw",
// a word in small letters); empty for any other.
std::optional<std::string> read_shared(std::string_view unit, const UnitNames& names);

// Each shared unit as a table writes it and its reading: the ones that
// may be written in any case only when `any_case`, the others only when
// not.
std::vector<std::pair<std::string, std::string>> shared_readings(const UnitNames& names, bool any_case);

// One unit (as written for `cased`, lower-cased for `lookup`) with its optional power marker
// ("2" or "²" squares, "3" or "³" cubes); empty when the unit is unknown.
std::optional<std::string> read_unit(std::string_view unit, std::optional<std::string_view> marker,
                                     const UnitWords& words);

// The inch mark after a screen size: "จอ 14\"", "layar 6,5″". A straight
// quotation mark or a double prime right after a number is an inch only in
// a sentence that speaks of a screen, and never where it closes a quotation
// opened earlier in the sentence. Each becomes the language's word for the
// inch between spaces; the number stays digits for the caller's later
// stages, and where the inch word already follows, the mark is dropped
// alone. `screen_words` are lower case; a Latin one is found as a whole
// word, any other anywhere (Thai writes words without spaces). Run after
// `expand`, which reads feet and inches together (inch_marks.cpp).
std::string read_inch_marks(std::string_view text, std::string_view inch, std::span<const std::string_view> screen_words);

// The words of a kilometre post: a road's distance marker.
struct KilometrePostWords {
  std::string_view post;       // "the kilometre number", before the number
  std::string_view kilometre;  // the unit alone, where `ordinal` is written after it
  std::string_view ordinal;    // the word a writer may put before the number ("ที่")
};

// "KM 40", "Km.12+500": a Latin "km" in any case written before a number,
// with no number before it, marks a kilometre post and reads `post` (or
// `kilometre` where the ordinal word is written); the number stays digits
// for the caller's later stages. After a number "km" is a unit, and stays.
std::string read_kilometre_posts(std::string_view text, const KilometrePostWords& words);

// The rules, process-wide and built on first use.
const util::Regex& RE_DEG_MIN_SEC();
const util::Regex& RE_FEET_INCH();
const util::Regex& RE_RATIO();
const util::Regex& RE_UNIT();

}  // namespace units
}  // namespace core
