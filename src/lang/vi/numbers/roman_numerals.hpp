#pragma once
// Roman numerals read as numbers: whether the word before a numeral
// announces one, and the single-numeral passes of the symbol clean-up (list
// markers, numerals after such a word, lone letters). A numeral's value is
// core::roman's; lists and ranges of numerals are roman_lists.hpp's.
#include <cstdint>
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::roman {

// Whether the word right before a Roman numeral announces one ("chương",
// "thế kỷ", "vua"). `prefix` is the text before the numeral: its last
// white-space-separated word, trimmed of characters that are neither
// letters nor digits at both ends and lower-cased, is looked up in
// resources::ROMAN_KEYWORDS. Scans back from the end of `prefix` only as
// far as that word can still be a keyword.
bool has_roman_context(std::string_view prefix);

// ---- The single-numeral passes of the symbol clean-up (its passes 7 to 9) ----

// At a line start: indentation (group 1), capital Roman letters (group 2), a
// dot and spaces or tabs (group 3), before a run of capitals (group 4, only
// looked at).
const util::Regex& RE_ROMAN_LIST_MARKER();
// A well-formed Roman numeral of two or more capitals as a whole word.
const util::Regex& RE_ROMAN_NUMBER();
// A lone I, V or X not followed by an apostrophe or U+2019.
const util::Regex& RE_ROMAN_SINGLE();

// II. NỘI DUNG -> hai. NỘI DUNG: a list marker of one to thirty, one letter
// only before a word of two capitals or more.
std::string expand_roman_list_markers(std::string_view text);
// thế kỷ XXI -> "thế kỷ  hai mươi mốt ": a well-formed numeral after a word
// that announces one.
std::string expand_roman_numbers(std::string_view text);
// Chương V -> Chương năm: a lone I, V or X after such a word.
std::string expand_roman_letters(std::string_view text);

// pha III -> "pha ba ", vùng I–II -> "vùng một đến hai ", Phase II ->
// "Phase hai ": a numeral of I, V and X after a word that counts or orders
// stages, regions and levels, through core::roman's rank reader.
std::string expand_ranks(std::string_view text);

}  // namespace lang::vi::roman
