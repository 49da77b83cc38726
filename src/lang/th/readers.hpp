#pragma once
// The small readers of the Thai normalizer: number tokens, clock times and
// Latin letters, and the record through which the shared span readers speak
// addresses and plate-like codes in Thai.
#include <optional>
#include <string>
#include <string_view>

#include "core/spans.hpp"
#include "util/regex.hpp"

namespace lang::th::normalizer {

// Every decimal digit, of any script, becomes the ASCII digit of its value;
// every other character is copied. A byte sequence that is not UTF-8 is
// written as U+FFFD, so the result is always well-formed.
std::string fold_digits(std::string_view text);

// A number token (digits, "," separators, at most one "."): a decimal with
// a "."; else a cardinal up to six digits or when written with separators;
// digit by digit when longer or when it starts with a 0 (a lone 0 excepted).
// Digits of other scripts are read by their value.
std::string read_number(std::string_view token);

// The replacement of one clock match (group 1 the hour, group 2 the
// minutes): " H นาฬิกา " or " H นาฬิกา M นาที " for a time of 0:00 to
// 23:59, otherwise the whole match as written.
std::string read_clock(const util::Match& m);

// The same reading of a time given by its hour and minute digits; empty
// when it is no time of day.
std::optional<std::string> read_clock_time(std::string_view hour, std::string_view minute);

// The Thai names of the Latin letters of `text`, single spaces between. A
// run of Thai characters (a Thai plate prefix) is kept as written, as one
// item among the names; any other character is passed over.
std::string spell_latin(std::string_view text);

// The Thai words of URLs, e-mail addresses and plate-like codes.
extern const core::SpanWords TH_SPAN_WORDS;

}  // namespace lang::th::normalizer
