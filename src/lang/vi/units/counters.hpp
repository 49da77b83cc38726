#pragma once
// What a number counts. "7-8 tiếng", "2-3m" and "1-2 m" are ranges of
// hours and metres: a pair of numbers followed by a unit or a counter noun
// is a quantity, never a day and a month, never a match score.
#include <string_view>

#include "lang/vi/resources/table.hpp"

namespace lang::vi {

// Lower-case counter nouns: time spans, times, people and the classifiers
// of things, what a match counts (players, cards, chances, shots),
// magnitude words. The nouns of a match itself (trận, hiệp, ván, set) are
// left out: a score is often followed by one ("thắng 3-0 trận ra quân").
const resources::TextSet& COUNTER_WORDS();

// Whether `after`, the text right after a number, starts with a unit or a
// counter noun: a run of letters glued to the number that is a unit
// (2-3m, 7-9h), or, after spaces or tabs, a word that is a counter noun or
// a unit (7-8 tiếng, 1-2 m). Case-insensitive.
bool unit_or_counter_follows(std::string_view after);

// The same test for a unit alone ("1/2 m", "3/4kg"): a counter noun may
// follow a date too ("5/6 năm nay").
bool unit_follows(std::string_view after);

// The same test for what a share is taken of: a unit, a counter noun that
// is no span of time (a cup, a litre, a pill, people) or "số" ("1/4 số
// học sinh"). "2/3 chén" is a fraction of a cup, while "5/6 năm nay" is a
// date.
bool measured_noun_follows(std::string_view after);

}  // namespace lang::vi
