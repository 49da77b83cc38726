#pragma once
// Single ASCII letters that stand as words by themselves: a lone capital
// (điểm A), an initial (Nguyễn V. An), a variable (x). Each is read by its
// Vietnamese letter name.
//
// Pure function of its text, safe on any thread and on invalid UTF-8. The
// pattern looks around the letter, so it runs on the backtracking engine;
// hitting its limit throws util::InternalError and gives no partial result.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::spelling {

// One ASCII letter with a word boundary on both sides, not right after an
// ASCII apostrophe and not before an apostrophe (ASCII or U+2019) and a
// word character. Groups: 1 the letter, 2 an optional full stop after it.
const util::Regex& RE_STANDALONE_LETTER();

// Replaces each stand-alone letter by " name " (its Vietnamese letter name
// with a space on each side). A full stop after a capital is an initial's
// and is dropped, unless nothing but white space follows it: then it also
// ends the text and stays. A full stop after a lower-case letter always
// stays, as " name. ". Spaces are not collapsed.
std::string expand_standalone_letters(std::string_view text);

}  // namespace lang::vi::spelling
