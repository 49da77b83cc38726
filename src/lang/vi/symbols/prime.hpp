#pragma once
// Prime marks after a letter or a number ("f'", "x''", "15'"), and the
// minutes of a match written with one ("23'").
//
// Pure functions over process-wide patterns built on first use. A regex
// limit hit throws util::InternalError; there is no partial result.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::symbols {

// One ASCII letter or digit that begins a word (group 1), then a run of
// apostrophes, U+0027 or U+2019 (group 2), that no word character follows.
const util::Regex& RE_PRIME();
// Right after a decimal digit: a run of apostrophes, or one double quotation
// mark U+0022 or U+201D (group 1).
const util::Regex& RE_PRIME_DIGIT();

// The minutes of a match: one prime mark (an apostrophe or U+2019) after a
// number, or after a number, "+" and a number ("23'", "90+3'"), that no
// word character, second mark or double quotation mark follows. After the
// word "phút" the mark is dropped ("phút 23'" is "phút 23 "); elsewhere it
// reads " phút " after an added time ("90+3 phút ") and after a number in
// a sentence that holds a match word (match_words.hpp). A mark that closes
// a quote opened earlier in the sentence is no prime. Every other mark
// stays. The numbers stay for the number readers.
std::string read_match_minutes(std::string_view text);

// Reads primes: first the minutes of a match (read_match_minutes), then a
// lone letter or digit with apostrophes as its name or digit word and
// "phẩy" once per apostrophe ("f'" reads "ép phẩy"); then one apostrophe
// after a digit as " phẩy ", two or more or a double quotation mark as
// " phẩy phẩy " (the number itself stays for the number readers). A double
// quotation mark that closes a quote opened earlier in the sentence
// ("số \"0\"", "“15”") stays a quotation mark.
std::string expand_prime(std::string_view text);

}  // namespace lang::vi::symbols
