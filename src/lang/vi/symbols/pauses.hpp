#pragma once
// A slash between two words is a pause, as between the items of a list:
// "Trời xanh / mây trắng" reads "trời xanh, mây trắng", not "trời xanh
// trên mây trắng", and so does "nam/nữ" glued. Between numbers, units,
// the words of a rate or one-letter variables the slash keeps its reading
// ("trên").
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::symbols {

// Replaces each "/" that has spaces or tabs on both sides, and a word on
// each side, by ", " (the white space around it goes too). A word is a
// run of two or more letters (marks included) with no word character glued
// to it; a unit or currency word (resources::MEASUREMENT_KEY_VI,
// resources::CURRENCY_KEY, lower-cased) or a clothing size ("XL", "XXL")
// is none. A slash that follows a
// quantity, a number among the two words before the left word ("10 triệu
// đồng / tháng"), is left as it is.
// Then each chain of three or more periods glued to the slashes between
// them ("năm/nửa năm/quý/tháng", "ngày/tháng/năm"), set apart and with no
// number before it as below, is a list: each slash becomes ", ". Two
// periods keep the reading of a rate.
// Then each run of such words glued to the slashes between them ("nam/nữ",
// "sáng/chiều/tối"), set apart from what surrounds it (white space, a
// bracket, a quote or a pause mark; a "." only at a sentence's end), with
// none of a rate's words (đồng, phút, người, ...) and no number among the
// two words before it: each slash becomes ", ". A code of two capitals or
// more is one of the words when it is said as words ("ĐH", "TESOL") or a
// word that is no code stands in the run ("PDF/Word"); codes alone keep
// their slash ("TCP/IP").
std::string read_word_slashes(std::string_view text);

// Names glued to the slashes between them where one is written in camel
// case ("iPhone/iPad", "PlayStation/Xbox"): each a run of two or more ASCII
// letters, the run set apart and no number before it, as above. The slashes
// read as pauses before the camel-case reader cuts the names, which would
// leave a lone letter beside a slash.
std::string read_camel_name_slashes(std::string_view text);

// The mark "./." that closes an official letter or decree, after a word
// or a closing sign ("!", "?", a bracket, a quote) and last on its line,
// is a full stop: "Trân trọng./." reads "Trân trọng.". Spaces or tabs
// before it go with it.
const util::Regex& kClosingMark();
std::string read_closing_marks(std::string_view text);

// Step 24 of the pipeline: read_closing_marks, abbreviations::expand_abbreviations,
// then read_word_slashes.
std::string expand_shorthand(std::string_view text);

}  // namespace lang::vi::symbols
