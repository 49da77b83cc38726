#pragma once
// Lists and ranges of Roman numerals after a word that announces one:
// "Chương I, II và IV", "Phần I-III". The single-numeral passes look only at
// the word right before a numeral, which for the second and later items of
// a list is the item before it.
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <cstddef>
#include <string>
#include <string_view>

namespace lang::vi::roman {

// Finds runs of two or more well-formed Roman numerals (capital letters,
// each a whole word, values 1 to 3999) joined by ",", "&", "và", "hoặc",
// "đến", "tới" or a dash, with spaces or tabs around the joiners, the first
// of which follows a word of resources::ROMAN_KEYWORDS (has_roman_context),
// and reads each numeral as its number; a dash between two numerals reads
// " đến ", every other joiner stays. A numeral that an apostrophe follows
// ("I'm") ends a run. Everything else is copied as it stands.
std::string expand_roman_lists(std::string_view text);

// Whether the dash at [start, end) of `text` joins two numerals of a run
// that expand_roman_lists reads ("Chương I – III"), which reads it " đến ":
// the lone-dash reader must leave it. Looks at most sixteen items back.
bool dash_joins_roman_run(std::string_view text, std::size_t start, std::size_t end);

}  // namespace lang::vi::roman
