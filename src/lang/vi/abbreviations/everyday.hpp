#pragma once
// The short forms of everyday Vietnamese writing (school, work, law and
// administration, health, commerce, transport, calendar, finance,
// technology) read as the words they stand for.
#include <span>
#include <string>
#include <string_view>

#include "core/cue_abbrevs.hpp"

namespace lang::vi {

std::span<const core::cue_abbrevs::CueRow> everyday_abbrev_rows();

// `text` with each everyday abbreviation whose row holds expanded; an
// ambiguous one without its cue is left to the acronym readers.
std::string read_everyday_abbrevs(std::string_view text);

// Whether a row of `key` holds for the token at [start, end) of the
// context's text, which may write the key in other letters' case.
bool everyday_key_holds(std::string_view key, core::SentenceContext& context, size_t start, size_t end);

}  // namespace lang::vi
