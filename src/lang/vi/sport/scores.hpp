#pragma once
// Scores of a match read as two numbers: after a result word ("thắng 3-1"),
// between two teams ("Việt Nam 2-1 Thái Lan"), and in any sentence about a
// match, masked so that no later reader takes them for a range or a date.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "lang/vi/resources/table.hpp"
#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// A result word (thắng, thua, hòa, tỷ số, ...) and a score.
const util::Regex& RE_SCORE_KW();
// A team of one or two capitalised words, a score, a one-word team.
const util::Regex& RE_SCORE_TEAMS();
// Words that, ending the first team, show that it is no team (Chương 2-3).
const resources::TextSet& SCORE_TEAM_STOP_WORDS();

// thắng 3-1 -> "thắng ba một".
std::string stage_scores_keyword(std::string_view text);
// Việt Nam 2-1 Thái Lan -> "Việt Nam hai một Thái Lan".
std::string stage_scores_teams(std::string_view text);
// Every other score of a sentence about a match (a match word: thắng,
// tỷ số, hiệp, trận, vs, ...): two numbers of one or two digits joined by
// a dash, with no unit or counter noun after them, read as two numbers and
// masked, so that no later reader takes them for a range or a date.
// In "Sinner thắng 6-3, 4-6" each score becomes a mask key that saves its
// reading ("sáu ba", "bốn sáu"). Without a match word the text stays.
std::string stage_match_scores(std::string_view text, Masks& masks);

}  // namespace lang::vi
