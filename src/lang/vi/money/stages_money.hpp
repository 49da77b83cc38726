#pragma once
// Cleaning-pipeline stages for products, address abbreviations, money
// shorthand, percentages and match scores. Each stage is one pipeline step
// (stage_day_ranges runs right before the date reader); the numbers they
// leave in digits are read by later steps.
//
// Pure functions, safe on any thread and on invalid UTF-8. A stage whose
// pattern holds look-around throws util::InternalError when the engine hits
// a limit; no valid text does.
#include <string>
#include <string_view>

#include "lang/vi/resources/table.hpp"
#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// --- Products ----------------------------------------------------------------

// A product: a number with an optional unit, then one or more factors of
// "x" or "×" and a number with an optional unit; white space inside is
// horizontal, so a line break never joins two factors. An "x" that stands
// before a number is always a factor, never a unit: "20 x 30 x 15 cm" is
// one product of three factors.
const util::Regex& kProduct();

// 3x4 -> "3 nhân 4", 2m x 3m -> "2m nhân 3m".
std::string stage_arithmetic(std::string_view text);

// --- Address abbreviations ---------------------------------------------------

// P., Q. or Đ. at the start of a word, white space, before a digit.
const util::Regex& RE_ADDR_ABBR();

// "QL" before a road's number (a dot and one space allowed), or "ĐT." or
// "TL." before one; the number is not part of the match.
const util::Regex& kRoadNumber();

// QL1A -> " quốc lộ 1A", ĐT.741 -> " đường tỉnh 741", TL.10 -> " tỉnh lộ
// 10"; then P.5 -> " phường 5", Q. 10 -> " quận 10", Đ.3 -> " đường 3".
std::string stage_abbreviations(std::string_view text);

// --- Money shorthand ---------------------------------------------------------

// 1 to 4 digits, "tr", an optional digit, at the end of a word.
const util::Regex& RE_MONEY_TR();
// A number with one or more "." or "," marks glued to "tr" that ends the
// word (12,5tr, 2.5tr, 1.500tr).
const util::Regex& kMoneyTrMarked();
// A number glued to a lower-case "k" that ends the word (35k, 2,5k).
const util::Regex& kMoneyK();

// 5tr -> " năm triệu ", 5tr2 -> " năm triệu hai trăm nghìn ", 12,5tr ->
// "12,5 triệu" (the marked number stays for the number reader), then the
// thousands of read_thousands: 35k -> "35 nghìn", 3.8k -> "3.800", 30K in
// a sentence about money -> "30 nghìn". "kg", "km" and the kelvin "300K"
// are left to the unit readers. An amount per hour reads "một giờ": 50k/h ->
// "50 nghìn một giờ", 30.000đ/h -> "30.000đ một giờ".
std::string expand_money_slang(std::string_view text);

// --- Signed amounts of a bank message ----------------------------------------

// A minus sign or dash, then an amount that ends in a currency (VND, đ,
// đồng, USD).
const util::Regex& kSignedAmount();
// Words of a bank message: tài khoản, số dư, giao dịch, TK, SD, ...
const util::Regex& kBankWords();

// "0123456789 -1.250.000VND" -> "0123456789 trừ 1.250.000VND": a debit
// reads "trừ", as a credit's "+" reads "cộng". Glued to its amount, after
// a space, "(" or ":"; set apart ("TK 0123 - 2.000.000 VND"), only in a
// bank message after an account number or a colon. A dash between two
// amounts ("200.000đ - 300.000đ", "1.500.000 - 2.000.000 đồng") stays a
// range's.
std::string read_debit_signs(std::string_view text);

// --- Percentages -------------------------------------------------------------

// Two numbers joined by a dash, then "%".
const util::Regex& RE_RANGE_PCT();
// A dash that does not follow a number, a number, then "%".
const util::Regex& RE_PCT_NEG();

// 10-20% -> "10 đến 20%", then -5% -> " âm 5% ".
std::string stage_percentages(std::string_view text);

// --- Scores --------------------------------------------------------------------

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

// --- Day ranges ------------------------------------------------------------------

// "ngày", "mùng" or "mồng", two days joined by a dash, "/" and a month.
const util::Regex& kDayRangeMonth();

// Two days joined by a dash, "/" and a month, with no lead word before.
const util::Regex& kDayRangeBare();

// ngày 3-4/6 -> "ngày 3 đến 4/6", 18-20/9 -> "ngày 18 đến 20/9": two days
// of one month, which the date reader would otherwise take for a day and a
// month. Valid dates only, and without a lead word only a rising pair.
std::string stage_day_ranges(std::string_view text);

}  // namespace lang::vi
