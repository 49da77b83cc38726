#pragma once
// The symbol and punctuation clean-up of Vietnamese text: what the earlier
// stages left of title and address abbreviations, absolute values, Roman
// numerals, letters named in running text, primes, powers of units, quotes,
// symbols, brackets, temperatures, acronyms, dotted numbers, ratios and
// colons is read as Vietnamese words, and every character the later stages
// cannot read becomes a space.
//
// normalize_others runs 28 passes in a fixed order, each over the whole
// output of the one before; every pass is a function that can be run alone
// (the list below names those that the abbreviation, Roman-numeral, slash,
// prime and acronym readers provide). Most digits stay digits for the
// number reader that runs next. Nothing is trimmed and no spaces are collapsed: readings
// carry their own spaces and the pipeline's final clean-up removes doubles.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex engine
// failure throws util::InternalError and ends the call without a result.
//
// Where a plain pattern would retry a long run from every position inside
// it, or give characters back one at a time, its compiled form below refuses
// to start inside the run and never gives back what cannot help (possessive
// repeats); each such form matches exactly what the written form matches.
// The minus sign U+2212 is taken wherever a hyphen-minus before a number is,
// and the last pass writes it as a hyphen-minus instead of blanking it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::symbols {

// The whole clean-up. With `english_ctx` set, passes 2 and 4 are skipped;
// pass 23 receives the flag. Pass 2 reads the other address abbreviations
// with a dot too (expand_address_dots), and pass 8 first reads lists of
// numerals after a context word (roman::expand_roman_lists).
// The text is taken by value: each pass replaces it, so no third copy is
// kept beside the one a pass builds.
std::string normalize_others(std::string text, bool english_ctx);

// ---- Patterns ----------------------------------------------------------------

// Text between two vertical bars that neither begins nor ends with white
// space. Group 1 the text.
const util::Regex& RE_ABS();
// A dot and one of the nine top-level domains, any case. Group 1 the suffix.
const util::Regex& DOMAIN_SUFFIXES_RE();
// "chữ", "chữ cái", "kí tự" or "ký tự", white space and one letter with
// optional straight quotes. Groups: 1 keyword, 2 and 4 quotes, 3 letter.
const util::Regex& RE_LETTER();
// Digits and one ASCII letter as a word. Groups: 1 digits, 2 letter.
const util::Regex& RE_ALPHANUMERIC();
// One ASCII letter and digits as a word. Groups: 1 letter, 2 digits.
const util::Regex& RE_LETTER_DIGIT();
// ASCII letters, "^" and an integer with an optional sign. Groups: 1 base,
// 2 exponent.
const util::Regex& RE_UNIT_POWERS();
// One of the double quotation marks U+201C U+201D U+201E.
const util::Regex& RE_CLEAN_QUOTES();
// A run of single quotes (U+2018, U+2019, apostrophe) after the start of
// the text, white space or . , ! ? ; : (group 1), or before the end of the
// text or such a character (group 2).
const util::Regex& RE_CLEAN_QUOTES_EDGES();
// An opening bracket, the shortest one-line content that reaches a closing
// bracket of any kind, and that bracket; group 1 the content without the
// white space next to the brackets. The pass finds these matches with
// detail::find_bracketed instead: the pattern retries the same stretch from
// every opening bracket before it.
const util::Regex& RE_BRACKETS();
// Any bracket ( ) [ ] { }.
const util::Regex& RE_STRIP_BRACKETS();
// A number (digits, optionally "." or "," and digits), "°" and C or F ending
// a word; the _NEG forms start with a minus. Group 1 the number.
const util::Regex& RE_TEMP_C_NEG();
const util::Regex& RE_TEMP_F_NEG();
const util::Regex& RE_TEMP_C();
const util::Regex& RE_TEMP_F();
// The degree sign.
const util::Regex& RE_DEGREE();
// Three or more digit runs joined by dots, not after a dash. Group 1.
const util::Regex& RE_VERSION();
// Three or more digit runs joined by colons, standing alone.
const util::Regex& RE_RATIO_MULTI();
// Two digit runs joined by a colon, the second with an optional ".digits".
// Groups: 1 and 2.
const util::Regex& RE_STANDARD_COLON();
// ":" or ";".
const util::Regex& RE_COLON_SEMICOLON();
// One character that is not an ASCII letter or digit, white space, a
// Vietnamese letter with a diacritic, or one of . , ! ? _ ' -.
const util::Regex& RE_CLEAN_OTHERS();

// ---- The passes, in the order normalize_others runs them ---------------------
// Passes 1, 2, 4, 18 and 23 are the abbreviation passes drop_title_dots,
// expand_district_ward with expand_address_dots (address_dots.hpp),
// expand_exceptions (acronyms.hpp), expand_english_ampersand
// (ampersand.hpp) and normalize_acronyms (acronyms.hpp); passes 5, 7 to 9,
// and 13 and 14 are technical::normalize_slashes, the Roman-numeral passes
// (roman_numerals.hpp) and expand_prime (prime.hpp).

std::string expand_absolute_values(std::string_view text);     //  3: |x| -> giá trị tuyệt đối của x
std::string expand_domain_suffixes(std::string_view text);     //  6: .vn -> chấm vê nờ
std::string expand_named_letters(std::string_view text);       // 10: chữ b -> chữ bê
std::string expand_digit_letter(std::string_view text);        // 11: 12B -> 12 bê
std::string expand_letter_digit(std::string_view text);        // 12: B52 -> bê năm mươi hai
std::string expand_unit_powers(std::string_view text);         // 15: m^2 -> mét mũ hai
std::string remove_double_quotes(std::string_view text);       // 16: “ ” „
std::string clean_quote_edges(std::string_view text);          // 17: 'abc' -> abc
std::string expand_symbols(std::string_view text);             // 19: <>, then each symbol
std::string expand_brackets(std::string_view text);            // 20: (x) -> , x,
std::string strip_brackets(std::string_view text);             // 21: lone brackets
std::string expand_temperatures(std::string_view text);        // 22: -5°C, 90°
std::string expand_versions(std::string_view text);            // 24: 1.2.3
std::string expand_ratio_chains(std::string_view text);        // 25: 1:2:3
std::string expand_colon_pairs(std::string_view text);         // 26: 3:2, 1000:5
std::string replace_colons_semicolons(std::string_view text);  // 27: ; -> ,
std::string clean_others(std::string_view text);               // 28: blank the rest

namespace detail {

// One match of RE_BRACKETS: byte offsets into the text.
struct BracketMatch {
  std::size_t start = 0, end = 0;                  // the whole match
  std::size_t content_start = 0, content_end = 0;  // group 1
};

// The leftmost RE_BRACKETS match that starts at or after byte `from`
// (0 or the end of the previous match), exactly as the pattern finds it,
// in one forward scan of the text up to the match's closing bracket.
std::optional<BracketMatch> find_bracketed(std::string_view text, std::size_t from);

}  // namespace detail

}  // namespace lang::vi::symbols
