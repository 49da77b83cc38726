#pragma once
// Capital tokens that are words, not acronyms: a button or a label printed in
// capitals ("nút START", "vạch MAX") and a plain syllable inside a heading of
// capital Vietnamese words ("HỢP ĐỒNG LAO ĐỘNG"). Everything else in capitals
// stays with the acronym reader, which spells it.
//
// Pure functions over constant tables; any thread; invalid UTF-8 reads as
// U+FFFD, which is no letter.
#include <optional>
#include <string>
#include <string_view>

namespace lang::vi::abbreviations {

// The reading of `token` (a capital token the acronym pattern found) as a
// word, or nullopt when it is to be spelled. `before` and `after` are the
// text of its piece on each side. Only ASCII capitals without digits
// qualify, and never a key of the abbreviation tables. It is read as the
// lower-cased word when
//  - it is one Vietnamese syllable and a capital word with a Vietnamese
//    letter stands right next to it (a heading), or
//  - it is an English word: the dictionary holds it as English when one is
//    loaded, else the module's list of common English words does; it has a
//    vowel and a consonant, no letter three times in a row, at least three
//    letters, and one of three or four letters needs a label word before it
//    ("nút", "phím", "vạch", "chế độ", ...), since most short capital
//    tokens that happen to spell a word are still names spelled out ("COD",
//    "NAV", "HOSE").
std::optional<std::string> read_capital_word(std::string_view token, std::string_view before,
                                             std::string_view after);

// Whether the capital acronym `token` is said as one word wherever it
// stands ("IELTS", "TESOL"): an acronym table reads it as a word, or it is
// one of the names of certificates and scales everyone says so.
bool said_as_word(std::string_view token);

}  // namespace lang::vi::abbreviations
