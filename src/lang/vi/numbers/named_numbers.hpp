#pragma once
// Names that carry a number: a promotion or a plan named by a word and a
// price or a size ("FREESHIP50", "MAX200", "gói ST120K") and a fuel's
// grade ("RON 95-III"). The number is part of the name as it is said: a
// number, not digits, and never glued to a letter's name. Codes, whose
// digits are said one by one, have their own reader (codes.hpp).
//
// Pure functions of their text; any thread.
#include <string>
#include <string_view>

#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// Capitals and a number of one to four digits (a name carries three at
// most), with a "K" of thousands after it (groups 1, 2, 3), standing alone.
const util::Regex& kNamedNumber();
// "RON", the grade, and a Roman numeral of its emission class after a dash.
const util::Regex& kFuelGrade();

// Each capital word with a number read as the word and the number: the
// word when it is one (a word-like acronym, a common English word of three
// letters or more, or a word of trade), or its letters when a plan word
// ("gói") stands before it. A word with four digits is a code named by
// the word ("HELLO2026"): the word, then its digits one by one. Anything
// else stays as written. With `masks`
// the reading is hidden from the later steps.
std::string read_named_numbers(std::string_view text, Masks* masks = nullptr);

}  // namespace lang::vi
