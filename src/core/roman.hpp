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
};

namespace roman {

// Reads each numeral of two or more letters that follows a context word
// (the text before it, without trailing white space and lower-cased, ends
// with the word) as `n2w` of its value, followed by one space.
std::string expand(std::string_view text, const RomanWords& words, ReadFn n2w);

// Reads each regnal numeral right after a capitalised name ("Charles III",
// "Benediktus XVI", "Phaolô VI"): a standard numeral of two or more of the
// capitals I, V and X (2 to 39), separated from a word of one capital and
// lower-case letters by spaces or tabs only, as `n2w` of its value followed
// by one space. Lower-case numerals, single letters ("Tim X") and numerals
// with other letters ("Kartu XL", "Provinsi DI") stay as written.
std::string expand_after_names(std::string_view text, ReadFn n2w);

// The value of a capital Roman letter I V X L C D M; empty for any other.
std::optional<std::uint32_t> value(char32_t letter);

// The rule, process-wide and built on first use. It matches the empty
// string at every word boundary.
const util::Regex& RE_ROMAN();
// A capitalised word, blanks and a run of the capitals I, V, X.
const util::Regex& kRomanAfterName();

}  // namespace roman
}  // namespace core
