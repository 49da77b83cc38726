#pragma once
// The short forms of everyday Indonesian writing (titles before a name,
// degrees and specialists after it, short months, school, work, health,
// law and government, commerce, transport and chat) read as the words
// they stand for.
#include <span>
#include <string>
#include <string_view>

#include "core/cue_abbrevs.hpp"

namespace lang::id {

std::span<const core::cue_abbrevs::CueRow> everyday_abbrev_rows();

// `text` with each everyday abbreviation whose row holds expanded; the
// full stop of an abbreviation leaves with it.
std::string read_everyday_abbrevs(std::string_view text);

}  // namespace lang::id
