#pragma once
// The small readers of the Indonesian normalizer: number tokens and Latin
// letters, and the record through which the shared span readers speak
// addresses and plate-like codes in Indonesian.
#include <string>
#include <string_view>

#include "core/spans.hpp"

namespace lang::id::normalizer {

// One number token: a comma starts the decimal part ("koma"), dots group
// thousands; a leading zero, or seven digits or more without a dot, reads
// digit by digit.
std::string read_number(std::string_view text);
// The Indonesian names of the Latin letters of `text`, joined by single
// spaces; every other character is skipped.
std::string spell_latin(std::string_view text);

inline constexpr core::SpanWords ID_SPAN_WORDS = {
    .at = "at",
    .dot = "titik",
    .slash = "garis miring",
    .dash = "strip",
    .underscore = "garis bawah",
    .colon = "titik dua",
    .spell = &spell_latin,
};

}  // namespace lang::id::normalizer
