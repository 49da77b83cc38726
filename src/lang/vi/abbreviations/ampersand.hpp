#pragma once
// Short letter pairs joined by "&" that are read in English ("R&D", "AT&T"):
// pass 18 of the symbol clean-up. The pairs are ENGLISH_AMPERSAND's
// (tables.hpp).
//
// A pure function over a process-wide pattern built on first use. A regex
// limit hit throws util::InternalError; there is no partial result.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::abbreviations {

// One to four letters on each side of an "&" (groups 1 and 2), with optional
// white space around the "&", between word boundaries; case-insensitive.
const util::Regex& RE_AMPERSAND_ACRONYM();

// Reads the letter pairs around "&" that ENGLISH_AMPERSAND lists as English
// letters with "and" between them, marked for English reading and padded
// with a space on each side; every other "&" stays.
std::string expand_english_ampersand(std::string_view text);

}  // namespace lang::vi::abbreviations
