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

}  // namespace lang::vi
