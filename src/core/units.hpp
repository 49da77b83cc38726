#pragma once
// Measurements read with the words of one language: angles in degrees,
// minutes and seconds, feet and inches, ratios of small numbers, and a number
// followed by a unit (optionally squared or cubed, optionally per a second
// unit). Numbers stay digits for the caller's later stages.
#include <optional>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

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
};

namespace units {

// Rewrites angles, feet and inches, ratios and numbers with a known unit.
// A unit that `lookup` does not know leaves its whole match as written.
std::string expand(std::string_view text, const UnitWords& words);

// The first apostrophe, quotation mark, prime or double prime that stands
// right after an ASCII digit once `expand` has run: a mark the normalizer
// would leave unread.
std::optional<char32_t> unhandled_prime(std::string_view text, const UnitWords& words);

// One unit (lower-cased before the lookup) with its optional power marker
// ("2" or "²" squares, "3" or "³" cubes); empty when the unit is unknown.
std::optional<std::string> read_unit(std::string_view unit, std::optional<std::string_view> marker,
                                     const UnitWords& words);

// The rules, process-wide and built on first use.
const util::Regex& RE_DEG_MIN_SEC();
const util::Regex& RE_FEET_INCH();
const util::Regex& RE_RATIO();
const util::Regex& RE_UNIT();

}  // namespace units
}  // namespace core
