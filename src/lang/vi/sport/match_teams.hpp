#pragma once
// Team tags beside a score. In a sentence about a match, a short run of
// capitals right before or after a score is a team ("GAM 4-1", "TS 2-3",
// "GS 2-0 TS"): its letters are spelled, and an abbreviation of a person's
// title that it happens to write ("TS": tiến sĩ) is never read there.
#include <string>
#include <string_view>

#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// Two to five ASCII capitals standing alone: a tag, where a score of one-
// or two-digit numbers joined by a dash stands right before or after it.
const util::Regex& kTeamTag();

// Every title abbreviation that stands as a team's tag in a match sentence
// spelled and masked; then every score after a tag in a list of results
// (two or more in a sentence, or one in a match sentence) read and masked;
// the rest of the text as it is.
std::string mask_team_tags(std::string_view text, Masks& masks);

}  // namespace lang::vi
