#pragma once
// Numbers written twice, in digits and in words, as contracts and letters
// write them: "2 (dua) tahun", "Rp60.000.000,- (enam puluh juta rupiah)",
// "dua (2) tahun". A listener hears each number once: the bracketed copy
// goes when its words are the number's own reading.
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

struct RestatedWords {
  // The reading of a number as written ("60.000.000", "1,5").
  ReadFn read;
  // Words that may follow the number's reading inside the brackets, in
  // lower case: the currency or the percent written with it.
  std::span<const std::string_view> trailing = {};
};

namespace restated {

// Drops each bracket that repeats the number beside it: "(words)" after a
// number whose reading the words are (perhaps followed by one trailing
// word; decimals of only zeros may be left unsaid), and "(digits)" after
// words that end with the digits' reading. Brackets that say anything else
// stay. Case, spacing and line breaks inside the brackets do not matter.
// Linear in the length of the text.
std::string drop_restated(std::string_view text, const RestatedWords& words);

// A number and a bracket of words after it; a bracket of a number.
const util::Regex& kNumberThenWords();
const util::Regex& kBracketedNumber();

}  // namespace restated
}  // namespace core
