#pragma once
// The unit look-ups of the Vietnamese unit reader, and the pieces from which
// its number-bearing unit, currency and percent patterns are formed. Built
// from the measurement and currency tables of lang::vi::resources on first
// use, read-only afterwards.
#include <string>
#include <string_view>

#include "lang/vi/resources/table.hpp"

namespace lang::vi::units {

// A digit run, optionally followed by further runs each after one "." or
// ","; which mark is the decimal mark is left to the number's reader. One
// capture group.
inline constexpr std::string_view NUMBER_PATTERN = R"((\d+(?:[.,]\d+)*))";
// An optional magnitude word after optional white space. One capture group:
// the word alone.
inline constexpr std::string_view MAGNITUDE_PATTERN = R"((?:\s*(tỷ|triệu|nghìn|ngàn))?)";

// Every written unit, lower-cased, to its reading: the measurement units and
// every currency key but "%". Callers lower-case before looking up.
const resources::OwnedTextMap& ALL_UNITS_MAP();

// The body of an alternation (no surrounding group) of every measurement key
// as written and every currency key but "%", escaped, longest first in bytes.
// Meant for case-insensitive use followed by a word boundary.
const std::string& UNITS_RE_PATTERN();

// The same alternation for case-insensitive use, its keys lower-cased and
// factored on shared leading characters: the same matches, without trying
// each of the units in turn after every number.
const std::string& unit_keys_caseless();

// Lower-case words which, standing before a number, keep a capital "L"
// from reading as litres: "size 4L" is a size.
const resources::TextSet& SIZE_LEAD_WORDS();

}  // namespace lang::vi::units
