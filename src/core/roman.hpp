#pragma once
// Roman numerals after a context word ("abad XXI", "Perang Dunia II") read as
// cardinal numbers; every other Roman-looking word stays as written.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

// The words of one language after which a numeral is read, in lower case
// (they are compared with lower-cased text).
struct RomanWords {
  std::span<const std::string_view> context;
  // Words of a rank, a grade or a part ("golongan", "kelas", "bab"): after
  // one, a numeral of one capital I, V or X is read too
  // ("kelas X"), and two numerals joined by a dash are a range read with
  // `range_word`.
  std::span<const std::string_view> ranks = {};
  std::string_view range_word = {};
  // Rank words that count only written with a capital, as a heading or a
  // name writes them ("Phase II", "Level IV"): English words met in any
  // language's text, where "the level I expect" holds the pronoun.
  std::span<const std::string_view> titled = {};
  // Whether a small letter glued after a rank's numeral is spelt after its
  // number ("golongan IIIa"): a language whose grades are written so. In
  // another, "loại Xe" holds a word.
  bool lettered = false;
};

namespace roman {

// The English words that count or order, which every language's text
// borrows ("Phase II", "Stage IV", "Level I"), for `RomanWords::titled`.
inline constexpr std::string_view ENGLISH_RANK_WORDS[] = {
    "phase", "stage", "level", "round", "season", "part", "tier", "grade", "type", "class", "category", "chapter",
};

// Reads each numeral of two or more letters that follows a context word
// (the text before it, without trailing white space and lower-cased, ends
// with the word) as `n2w` of its value, followed by one space; a greater
// numeral joined to it by a dash, one letter too, ends a range read with
// `range_word` where the language has one ("IV–V").
std::string expand(std::string_view text, const RomanWords& words, ReadFn n2w);

// Reads each numeral in capitals I, V and X (1 to 39, standard form) after
// one of the rank words of `words`, or a titled word of it written with a
// capital after a word edge: "kelas X" -> "kelas " n2w("10") " ",
// "golongan IIIa" -> "golongan " n2w("3") " a ", "Bab I–III" -> "Bab "
// n2w("1") " " range_word " " n2w("3") " ". A dash between the numeral and
// a year goes with the numeral ("kuartal II-2024" -> "kuartal " n2w("2")
// " 2024"), so that no minus is read. Linear.
std::string expand_ranks(std::string_view text, const RomanWords& words, ReadFn n2w);

// Reads each regnal numeral right after a capitalised name ("Charles III",
// "Benediktus XVI", "Phaolô VI"): a standard numeral of two or more of the
// capitals I, V and X (2 to 39), separated from a word of one capital and
// lower-case letters by spaces or tabs only, as `n2w` of its value followed
// by one space. Lower-case numerals, single letters ("Tim X") and numerals
// with other letters ("Kartu XL", "Provinsi DI") stay as written.
std::string expand_after_names(std::string_view text, ReadFn n2w);

// Reads each numeral of the capitals I, V and X (1 to 39, standard form)
// that stands after blanks behind a letter for which `script_letter` holds
// and before the end of the text, a blank or a mark, never before a Latin
// letter: the part of a course or a title in a script without capitals
// ("แคลคูลัส II", "ภาค I"). One letter is read only as "I": a lone "V" or
// "X" is as often a letter ("แกน X"). Each as `n2w` of its value followed
// by one space. Linear.
std::string expand_after_script_words(std::string_view text, bool (*script_letter)(char32_t), ReadFn n2w);

// Writes in digits each Roman month (I to XII, in capitals) that stands
// inside a date or a document number: between two parts of one token
// joined by the same "/", "." or "-" on both sides, a token that also holds
// a year of four digits, 19xx, 20xx or the Buddhist 25xx ("12/IV/2024" ->
// "12/4/2024", "45/KEP/XII/2024", "SK/III/2025", "12.IV.2024"). The
// language's readers of dates and codes then read it as the month it is.
// Linear.
std::string months_in_codes(std::string_view text);

// Whether `text` holds a numeral that `expand` may read: a run of two or
// more Roman letters (no other Roman letter beside it, as the word edges
// around a numeral leave none) of a readable case. Most texts hold none,
// and the search for the numeral stops at every word edge.
bool may_hold_readable_numeral(std::string_view text);

// The value of a capital Roman letter I V X L C D M; empty for any other.
std::optional<std::uint32_t> value(char32_t letter);

// Whether `c` is one of the capitals I V X L C D M.
bool is_numeral_letter(char c) noexcept;

// The value of a Roman numeral, for every language: the text upper-cased
// (the full mapping: "ﬁ" is "FI", "ı" is "I"), I V X L C D M counting 1,
// 5, 10, 50, 100, 500 and 1000 and every other character 0, a value
// smaller than the next character's subtracted. The numeral is not checked
// for being well formed ("IIII" is 4, "IM" 999); the sum wraps around
// modulo 2^32 into a signed 32-bit value, so it never fails.
std::int32_t value_of(std::string_view numeral);

// The standard spelling of 1 to 3999 ("MCMXCIX"); empty for any other
// value.
std::string standard_form(std::int32_t value);

// The value of `word` when it is a numeral in capitals in its standard
// spelling (1 to 3999), else 0: "XIV" is 14, "IIII", "VX" and "xiv" are 0.
std::int32_t standard_value(std::string_view word);

// The rule, process-wide and built on first use. It matches the empty
// string at every word boundary.
const util::Regex& RE_ROMAN();
// A capitalised word, blanks and a run of the capitals I, V, X.
const util::Regex& kRomanAfterName();
// A run of the capitals I, V, X after a blank, that no letter, digit or
// joining mark continues.
const util::Regex& kNumeralAfterBlank();
// A numeral in the capitals I, V, X with an optional small letter, and an
// optional second one, or a year's dash, after a dash.
const util::Regex& kRankNumeral();
// A run of the capitals I, V, X between two word edges.
const util::Regex& kNumeralRun();

}  // namespace roman
}  // namespace core
