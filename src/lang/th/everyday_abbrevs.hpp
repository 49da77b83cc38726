#pragma once
// The short forms of everyday Thai writing (degrees and diplomas, schools,
// offices, ministries, banks, health, ranks and titles, transport,
// commerce and web boards) read as the words they stand for.
#include <span>
#include <string>
#include <string_view>

#include "core/cue_abbrevs.hpp"

namespace lang::th {

std::span<const core::cue_abbrevs::CueRow> everyday_abbrev_rows();

// `text` with each everyday abbreviation whose row holds read, between
// single spaces; the rest is left to the abbreviation table.
std::string read_everyday_abbrevs(std::string_view text);

}  // namespace lang::th
