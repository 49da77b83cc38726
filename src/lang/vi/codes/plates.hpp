#pragma once
// Vietnamese vehicle plates, letter-digit codes, hash identifiers and
// hotline numbers, read aloud in place: the two-digit province number of a
// plate as a number, every other digit one by one, letters by their
// Vietnamese names.
//
// Pure functions of their text, safe on any thread and on invalid UTF-8.
// All patterns are plain and run in linear time; none can fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::codes {

// A plate: two digits at a word boundary (group 1, the province), one or
// two capitals A-Z and an optional digit (group 2, the serie), a hyphen or
// en dash with optional white space around it, and three digits, a dot and
// two digits, or two to five digits, ending at a word boundary (group 3,
// the tail).
const util::Regex& RE_PLATE();
// "biển", "Biển" (optionally with "số" or "kiểm soát") or "BKS" (group 1),
// white space, a province number (group 2) and a serie (group 3) ending at
// a word boundary.
const util::Regex& RE_PLATE_LEAD();
// Two to six capitals A-Z (group 1), a hyphen and three to six digits
// (group 2), between word boundaries.
const util::Regex& RE_CODE_DIGITS();
// "#" and three to eight digits (group 1) ending at a word boundary.
const util::Regex& RE_HASH_ID();
// "tổng đài", "hotline" or "đầu số" in any case (group 1), white space, and
// three to eight digits followed by any number of groups of a dot and two
// to six digits (group 2), ending at a word boundary. Written so that a
// long chain of dotted groups is matched without backtracking into it.
const util::Regex& RE_HOTLINE();

// Each character of a plate serie read on its own, joined by single spaces:
// an ASCII digit by its digit word, anything else by the Vietnamese name of
// its lower-case form, or by that form itself when it has no name
// ("A1" reads "a một", "W" reads "vê kép").
std::string spell_plate_serie(std::string_view serie);
// Each character of a plate tail read on its own, joined by single spaces:
// "." reads "chấm", an ASCII digit its digit word, anything else stays as
// written ("123.45" reads "một hai ba chấm bốn năm").
std::string spell_plate_tail(std::string_view tail);

// Masked numbers (read_masked_digits), then the five passes below, in
// their order, each over the output of the one before, then the codes
// after a code word (read_code_numbers). Masked numbers and plates are read
// first, so a later pass never sees their digits.
std::string expand_codes_and_plates(std::string_view text);

namespace detail {

// Plates with a tail: "30A-123.45" reads "ba mươi a một hai ba chấm bốn năm".
std::string read_plates(std::string_view text);
// Plates after their lead words: "BKS 51F" reads "BKS năm mươi mốt ép";
// whatever follows the serie is left.
std::string read_lead_plates(std::string_view text);
// Letter-digit codes: the capitals stay for the acronym reader, the digits
// are read one by one and the hyphen goes.
std::string read_codes(std::string_view text);
// "#" and five or more capitals A-Z and digits (group 1), alone as a token.
const util::Regex& kHashCode();
// Hash identifiers: the digits one by one, the "#" dropped; then the "#"
// before an order's or a parcel's code of capitals and three digits or
// more ("#SPX240517") dropped too, the code left for the code readers.
// A hashtag of words ("#dalat", "#Tet2024") keeps its "#".
std::string read_hash_ids(std::string_view text);
// Hotlines: the keyword as written and the number digit by digit, its dots
// dropped. Further digit groups of the same shape that follow on the same
// line, each after horizontal white space, belong to the number too
// ("tổng đài 1900 6789" reads both groups).
std::string read_hotlines(std::string_view text);

}  // namespace detail

}  // namespace lang::vi::codes
