#pragma once
// The Thai word tables that the normalizer, its readers and the coverage
// audit read, and the constant records they hand to the shared readers.
//
// Each table accessor builds its table on the first call, from whatever
// thread (concurrent first callers wait for the one build), and returns the
// same read-only table from then on. Keys compare bytes (or code points):
// callers lower-case Latin text before a look-up.
#include <array>
#include <string_view>
#include <unordered_map>

#include "core/abbrev.hpp"
#include "core/latin_letters.hpp"
#include "core/numeric.hpp"
#include "core/roman.hpp"
#include "core/units.hpp"

namespace lang::th::resources {

using CharMap = std::unordered_map<char32_t, std::string_view>;
using TextMap = std::unordered_map<std::string_view, std::string_view>;

// A symbol to its word, with one space on each side.
const CharMap& TH_SYMBOLS();
// 'a' to 'z' (lower case only) to the Thai name of the letter.
const CharMap& TH_LATIN_LETTERS();
// A lower-case Latin unit symbol to its word.
const TextMap& TH_LATIN_UNITS();
// A Thai unit abbreviation, or a unit or currency symbol, to its word.
const TextMap& TH_UNITS();
// A Thai month abbreviation to the month's name.
const TextMap& TH_MONTHS();
// The abbreviations the normalizer replaces: fixed pairs, the months, the
// dotted unit abbreviations and those of real text (titles, ranks, offices,
// laws), each read by its expansion; "ม.", "จ." and "อ." only where their
// context says so.
const core::abbrev::AbbrevTable& TH_ABBREV();

// Month 1 at index 0.
inline constexpr std::array<std::string_view, 12> TH_MONTH_NAMES = {
    "มกราคม", "กุมภาพันธ์", "มีนาคม",  "เมษายน", "พฤษภาคม",   "มิถุนายน",
    "กรกฎาคม", "สิงหาคม",   "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม",
};

inline constexpr core::NumericWords TH_NUMERIC_WORDS = {
    .minus = "ลบ",
    .to = "ถึง",
    .power = "ยกกำลัง",
    .squared = "กำลังสอง",
    .cubed = "กำลังสาม",
    .times = "คูณ",
    .over = "ส่วน",
    .extra = {},
};

// The words after which a Roman numeral is read as a number.
inline constexpr std::array<std::string_view, 11> kRomanContextWords = {
    "รัชกาลที่", "รัชกาล",   "ที่",       "เล่มที่", "บทที่",   "ครั้งที่",
    "ศตวรรษที่", "ลำดับที่", "ฉบับที่", "ภาคที่",  "สมัยที่",
};
inline constexpr core::RomanWords ROMAN_CONTEXT_TH = {kRomanContextWords, {}, "ถึง"};
// Thai words before a numeral are read by the script-word reader; the
// English ones that Thai text borrows ("Phase II") through these.
inline constexpr core::RomanWords ROMAN_RANKS_TH = {.context = {}, .ranks = {}, .range_word = "ถึง",
                                                    .titled = core::roman::ENGLISH_RANK_WORDS};

// The words after which a plate-like code is read letter by letter and
// digit by digit.
inline constexpr std::array<std::string_view, 5> PLATE_KEYWORDS_TH = {
    "ทะเบียน", "เลขที่", "รหัส", "หมายเลข", "เที่ยวบิน",
};

// Latin words in Thai text are read by the English reader and the letter
// names, which know ASCII letters only: every accented or special Latin
// letter folds to its plain one ("café", "Zürich", "Straße"), none stays.
inline constexpr core::latin::LetterFolds TH_LATIN_FOLDS = {.keeps = nullptr, .own_forms = {}, .ascii_only = true};

}  // namespace lang::th::resources

namespace lang::th::normalizer {

// The Thai unit words for the shared unit reader. Its lookup knows exactly
// the keys of TH_LATIN_UNITS (lower case); square and cubic prefix the
// looked-up Thai word.
extern const core::UnitWords UNITS;

}  // namespace lang::th::normalizer
