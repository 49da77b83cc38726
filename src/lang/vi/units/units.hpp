#pragma once
// Vietnamese readings of measured and counted numbers: numbers with '.' and
// ',' separators, powers of ten, e-notation, English-style digit groups,
// currency amounts, percentages, numbers with units, stand-alone units,
// weights and heights such as 60kg5 and 1m75, and slash units such as
// 60km/h.
//
// Every stage is a pure function from text to text, safe on any thread and
// on invalid UTF-8. The patterns below that start with a number are written
// so that they run in linear time: where the plain form would retry a long
// digit run from every digit, they refuse to start inside a number and
// never give digits back; each matches exactly what its plain form matches.
// A regex limit hit throws util::InternalError; there is no partial result.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "lang/vi/units/tables.hpp"
#include "util/regex.hpp"

namespace lang::vi::units {

// --- Separated numbers, powers of ten, e-notation, English-style groups ---

// A mantissa (digits, at most one '.' or ',' part), "x", "X", "*" or "×",
// then 10^ and a signed exponent, between word boundaries; only horizontal
// white space may stand around the sign, so a line break never joins the
// two numbers. Groups: 1 mantissa, 2 exponent.
const util::Regex& RE_POWER_OF_TEN();
// An optional dash (hyphen-minus, en dash, em dash) and a number in
// e-notation, with no word boundary on either side. Groups: 1 dash,
// 2 the number with its exponent.
const util::Regex& RE_SCIENTIFIC_NOTATION();
// Digits grouped by commas in threes, with an optional '.' decimal part.
const util::Regex& RE_ENGLISH_STYLE_NUMBERS();

// The reading of one number token: ASCII digits with '.' and ',' separators
// and an optional exponent after 'e' or 'E'. Decides which mark is the
// decimal mark ("chấm" for '.', "phẩy" for ',') and which groups thousands.
std::string expand_number_with_sep(std::string_view number);
// The same for the number of an amount of money: its decimal mark is said
// "phẩy" however it is written ("$5.99" as "5,99 USD"); a dot before three
// digits still groups thousands ("$1.200").
std::string expand_amount_number(std::string_view number);
// A number (with an optional decimal part), a dot and ten to a power, written
// with "^" (group 2 the exponent) or in superscript digits, already read
// as " mũ ..." or still written. Group 1 the number.
const util::Regex& kDotPowerOfTen();
// Reads every power of ten ("2.5 x 10^-3", "2.10^6"), one space at each end,
// and the unit after it (read_with_unit_after).
std::string expand_power_of_ten(std::string_view text);

// A unit of the measurement table after a number that a reader has turned
// into words: where it ends and its reading.
struct UnitAfter {
  size_t end;
  std::string_view reading;
};
// The unit that follows byte `pos` after one or more blanks, written in
// lower case or of two letters or more, and that ends its word (no "/",
// "^" or superscript after it either: "m/s" and "m²" are read whole
// later); nothing when none does.
std::optional<UnitAfter> unit_after_number_words(std::string_view text, size_t pos);

// Appends the reading of one match.
using MatchReading = std::function<void(const util::Match&, std::string&)>;
// Each match of `re` replaced by what `read` appends, and the unit after
// it, if one follows, by its reading: a number read as words leaves its
// unit to no later reader ("1,5.10^11 m." would spell the "m"). A unit
// glued after a slash is read "trên" and the unit ("7,5.10^9/L" ends "trên
// lít").
std::string read_with_unit_after(std::string_view text, const util::Regex& re, const MatchReading& read);
// Reads every number in e-notation ("1.5e-3"), a dash before it as "âm".
std::string expand_scientific_notation(std::string_view text);
// Rewrites English-style groups into the Vietnamese way: 1,234,567.89
// becomes 1234567,89; a single comma group without a '.' stays.
std::string fix_english_style_numbers(std::string_view text);

// --- Units, currencies and percentages ---

// A currency symbol, white space, a number, an optional magnitude word and
// an optional M, B or K. Groups: 1 symbol, 2 number, 3 magnitude word,
// 4 suffix letter.
const util::Regex& RE_CURRENCY_PREFIX_SYMBOL();
// A number, an optional magnitude word and a currency symbol right after
// it. Groups: 1 number, 2 magnitude word, 3 symbol.
const util::Regex& RE_CURRENCY_SUFFIX_SYMBOL();
// A number and "%". Group 1 the number.
const util::Regex& RE_PERCENTAGE();
// A number not after a letter, digit, '.' or ',', an optional magnitude
// word and a unit of UNITS_RE_PATTERN ending at a word boundary. Groups:
// 1 number, 2 magnitude word, 3 unit.
const util::Regex& RE_UNITS_WITH_NUM();
// A number and a unit read as one only after a number, in the case shown:
// "V", "MP", "gr", "CV" (which only glued to its number). Groups: 1 number,
// 2 the blanks between them, 3 unit.
const util::Regex& kUnitAfterNumberOnly();

// One of ten unit abbreviations standing alone, not after a digit, '.' or
// ','. Group 1 the unit.
const util::Regex& RE_STANDALONE_UNIT();

// Reads currency amounts, percentages, numbers with units and stand-alone
// units, in the order of the passes below.
// A shared unit written alone in its own mixed case ("máy biến áp kVA",
// "giá tính theo kWh"): no word, name or acronym is written so. One in a
// single case ("MW", "kg") may be a name or a letter and stays.
std::string read_standalone_shared_units(std::string_view text);

std::string expand_units_and_currency(std::string_view text);

// Whether `word` is written as a unit: of the measurement or currency
// tables (any case) or of a lab result ("ng", "mIU", "G" as in "G/L").
bool is_unit_word(std::string_view word);

// --- Heights, weights and slash units ---

// One or two digits, "kg", one or two digits; not after a digit, '.', ','
// or ASCII letter, not before a digit or a mark and digit. Groups:
// 1 kilograms, 2 tail.
const util::Regex& RE_WEIGHT();
// One or two digits, "m", two digits or one digit other than 2 and 3; the
// same surroundings as RE_WEIGHT. Groups: 1 metres, 2 tail.
const util::Regex& RE_HEIGHT();

// Reads weights (60kg5), then heights (1m75).
std::string expand_height_weight(std::string_view text);
// Reads two units joined by a slash, with or without a number before them
// (60km/h, km/h), blanks around the slash allowed ("km / h"), and spells
// two single letters joined by one (a/b).
std::string expand_compound_units(std::string_view text);

// "Km" before a road's chainage read as its word, glued or not: "Km15+200"
// is «ki lô mét 15+200». Only where a plus follows its number.
std::string read_chainages(std::string_view text);

// "Km" glued to a whole number, a post on a road: "Km47" is «ki lô mét
// 47», "Km47–Km52" «ki lô mét 47 đến ki lô mét 52»; "KM47" in capitals
// only in a sentence about a road.
std::string read_kilometre_posts(std::string_view text);

// The "@" of a video mode made silent: "8K@30fps", "4K@60Hz", "1080p@60".
// The "@" of an e-mail address stays.
std::string read_video_modes(std::string_view text);

// A unit right after a word or a number and a slash, the "per" of a rate:
// group 1.
const util::Regex& kUnitAfterWordSlash();
// Reads the unit of every such rate, so that it is never spelled or
// mistaken for letters: "khí/cm3" -> "khí/xen ti mét khối", "lượt/h" ->
// "lượt/giờ", "20/h" -> "20/giờ". The slash is left to the symbol reader.
// Runs after the slash units with a number or two units
// (expand_compound_units).
std::string read_units_after_words(std::string_view text);

namespace detail {

// The passes of expand_units_and_currency, in the order it runs them.
std::string read_prefix_currency(std::string_view text);
std::string read_suffix_currency(std::string_view text);
std::string read_percentages(std::string_view text);
std::string read_units_after_number_only(std::string_view text);
std::string read_units_with_number(std::string_view text);
std::string read_standalone_units(std::string_view text);

// The passes of expand_height_weight.
std::string read_weights(std::string_view text);
std::string read_heights(std::string_view text);

// One slash-unit match: byte offsets into the text.
struct CompoundUnitMatch {
  size_t start = 0, end = 0;           // the whole match
  std::optional<std::string_view> number;  // absent when no number leads
  std::string_view first, second;      // the units before and after the slash
};

// The leftmost slash-unit match that starts at or after byte `from` (0 or
// the end of the previous match), exactly as a backtracking engine finds
// the pattern
//   (?i)\b(\d+(?:[.,]\d+)*)?\s*([a-zμµ²³°]+)/([a-zμµ²³°0-9]+)\b
// with the dialect of util::Regex, in one forward scan: a pattern engine
// retries a long run of letters or of dot-separated digits from every
// boundary inside it, which takes time quadratic in the run.
std::optional<CompoundUnitMatch> find_compound_unit(std::string_view text, size_t from);

}  // namespace detail

}  // namespace lang::vi::units
