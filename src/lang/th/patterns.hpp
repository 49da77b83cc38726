#pragma once
// The Thai normalizer's rules, process-wide and built on first use. The
// clean-up's patterns are the ones the Indonesian normalizer runs too.
#include "core/clean_up.hpp"
#include "util/regex.hpp"

namespace lang::th::normalizer {

const util::Regex& RE_WEEKDAY();
const util::Regex& RE_ABBREV();
const util::Regex& RE_DATE_SLASH();
const util::Regex& RE_TIME_COLON();
const util::Regex& RE_TIME_DOT();
const util::Regex& RE_PHONE();
const util::Regex& RE_CURRENCY_PREFIX();
const util::Regex& RE_PERCENT();
const util::Regex& RE_DEGREE();
const util::Regex& RE_NUMBER();
using core::clean_up::RE_MARKUP_RUN;
using core::clean_up::RE_PAUSE;
using core::clean_up::RE_ELLIPSIS;
// What no stage read: anything but Thai letters and marks, ASCII letters and
// digits, white space and ",.!?".
const util::Regex& RE_DROP();
using core::clean_up::RE_SPACES;

}  // namespace lang::th::normalizer
