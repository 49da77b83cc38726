#pragma once
// The stages of the Thai normalizer that live outside its driver, in the
// order the driver runs them, and the small Thai character tests they
// share.
// Each rewrites the whole text in place; digits are ASCII by the time any
// of them runs.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "util/chars.hpp"
#include "util/regex.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {

// The side letters of a box ("(กxลxส)"), the times sign between counts
// ("10 เม็ด x 10 แผง"), "~" after a voltage and "A" after a current
// (ratings.cpp).
void read_ratings(std::string& text);
// The area of a plot, "2-1-50 ไร่": rai, ngan and square wa
// (land_areas.cpp).
void read_land_areas(std::string& text);
// "+" after a class or a tier said "พลัส" ("ชั้น 2+"), stars after a rating
// ("5★") and "&" inside a brand of capitals ("J&T"; marks.cpp).
void read_plus_grades(std::string& text);
void read_star_ratings(std::string& text);
// "4*" after a hotel or its class ("โรงแรมระดับ 4*"): a star (marks.cpp).
void read_hotel_stars(std::string& text);
// "ทะเบียน 3กข 4521": a Thai licence plate, its letters by their names and
// its digits one by one (plates.cpp).
void read_thai_plates(std::string& text);
// "4D3N": the days and nights of a tour (tour_lengths.cpp).
void read_tour_lengths(std::string& text);
void read_glued_ampersands(std::string& text);
// An arrow between two amounts, a change of value ("560 → 590"; marks.cpp).
void read_change_arrows(std::string& text);
// An arrow of a rise or a fall before a number ("▲ 5%"), and an en dash
// that signs one ("–5°C"; marks.cpp).
void read_number_signs(std::string& text);
// A dash between two ends of one kind ("กม.12-กม.18", "พ.ศ.2500–พ.ศ.2510",
// "-5–3°C") read "ถึง" (like_ranges.cpp).
void read_like_ranges(std::string& text);
// "5G", a generation of mobile networks (ratings.cpp).
void read_network_generations(std::string& text);
// "ก+ย+ส": the sides of a box added up (ratings.cpp).
void read_side_sums(std::string& text);
// "1 1/2 ช้อนโต๊ะ": a mixed number before a measure, read as its glyph
// would be (fractions.cpp).
void read_mixed_numbers(std::string& text);
// "35K-50K", "25k/เดือน": amounts with a casual thousand mark in a range or
// a rate (amounts.cpp).
void read_casual_thousands(std::string& text);
void read_dot_levels(std::string& text);
// The colon of a ratio ("ข้าว 2 ถ้วย : น้ำ 3 ถ้วย") and the glyphs of
// fractions ("2½ ถ้วย"; fractions.cpp).
void read_ratio_colons(std::string& text);
void read_named_ratios(std::string& text);
// The colon of a division in a calculation ("จงหาค่า 45 : 9" is "หาร") and of
// a ratio after a ratio word ("มาตราส่วน 1:50,000" is "ต่อ").
void read_divisions(std::string& text);
// "45 : 9 = ?" asks: "เท่าไร" is said where the result is left blank.
void read_unknown_results(std::string& text);
// The colon after the number of an exercise or a chapter ("ข้อ 3:") is a
// pause.
void read_item_labels(std::string& text);
// The parts of a ratio joined by colons ("น้ำปลา:มะนาว = 2:1") and their
// amounts.
void read_word_ratios(std::string& text);
void read_fraction_glyphs(std::string& text);

// The class of a driving licence, "ใบขับขี่ ท.2", said by the name of its
// letter (abbreviations.cpp).
void read_licence_classes(std::string& text);
// A single letter with a full stop after a title, a name or a label ("นาย
// ข.", "ภาคผนวก ก."), said by the name of its letter (initials.cpp).
void read_title_initials(std::string& text);
// Abbreviations of TH_ABBREV, each where its context allows it
// (abbreviations.cpp).
void read_abbreviations(std::string& text);
// "ร.9": the reign of a king by its number (abbreviations.cpp).
void read_reign_numbers(std::string& text);
// School grades "ม.6", "ป.4", and dotted chains of single letters that no
// table knows ("ภ.ง.ด."), said by the names of the letters
// (abbreviations.cpp).
void read_school_grades(std::string& text);
void read_letter_chains(std::string& text);
// The dash of a range that ends in a grade or a village ("ม.1-ม.3"), read
// "ถึง"; it runs before the abbreviations (dates.cpp).
void read_grade_ranges(std::string& text);
// Shopping days ("11.11"), dates written year first, and dates after a
// word of dates, prices or deadlines (dates.cpp).
void read_undated_dates(std::string& text);
// A date with a year of two digits, "12/03/68" (dates.cpp).
void read_short_year_dates(std::string& text);

// A dash between two days or months: "จันทร์-ศุกร์" (times.cpp).
void read_calendar_ranges(std::string& text);
// Lengths written with colons: "1:45:20 ชม.", "3:45 นาที", "ความยาว 3:45"
// (times.cpp), and times of day with their seconds.
void read_durations(std::string& text);
// Clock times, with the ranges they form ("09.00-18.00 น."; times.cpp).
void read_clock_times(std::string& text);

// Grouped phone numbers ("0-2123-4567", "+66 53 123 456") and hotlines
// after their context words ("สายด่วน 1330"), digit by digit (digit_runs.cpp).
void read_grouped_phones(std::string& text);
// A room or hospital record number of two groups joined by a dash ("ห้อง
// 3-201", "HN 64-001234"), digit by digit (digit_runs.cpp).
void read_dashed_codes(std::string& text);
// An extension after a phone number ("ต่อ 1105"), digit by digit
// (digit_runs.cpp).
void read_extensions(std::string& text);
void read_hotlines(std::string& text);
// A second hotline after the first one's bracketed label ("โทร 1130 (MEA)
// หรือ 1129 (PEA)"), digit by digit (digit_runs.cpp).
void read_labelled_hotlines(std::string& text);
// Account and ID numbers, three or more groups of digits joined by dashes
// ("123-4-56789-0"), digit by digit (digit_runs.cpp).
void read_digit_chains(std::string& text);
// Codes after "รหัส", "OTP" or "PIN", and the drawn numbers of a sentence
// about the lottery, digit by digit (digit_runs.cpp).
void read_codes(std::string& text);
// A card or account number masked by stars, "****5678": the stars are not
// said, the digits are, one by one (digit_runs.cpp).
void read_star_masks(std::string& text);
// An amount a listing masks past its leading digits, "ผ่อน 7,xxx": the
// known part with its place and "กว่า", with a Latin unit after it
// (masked_amounts.cpp).
void read_masked_amounts(std::string& text);
void read_lottery_numbers(std::string& text);
// Postal codes after a province, digit by digit (digit_runs.cpp).
void read_postal_codes(std::string& text);

// A range between two amounts with units ("6 เดือน-2 ปี"), the minus after
// a lending rate ("MRR-1.5%"), the price mark ("199.-") and the inch mark
// after a screen size ("จอ 14\"") (amounts.cpp).
void read_unit_ranges(std::string& text);
// A fraction, a dash and an amount before a unit ("1/2-1 ถ้วย"): a range
// read "ถึง", half said "ครึ่ง" (amounts.cpp).
void read_fraction_ranges(std::string& text);
// "M" after an amount in a sentence about money: a million ("งบ 2.5M";
// amounts.cpp).
void read_million_marks(std::string& text);
// "k" after an amount with a currency sign: a thousand ("$100k";
// amounts.cpp).
void read_thousand_marks(std::string& text);
void read_rate_signs(std::string& text);
void read_price_marks(std::string& text);
// Zero satang after a baht amount are not said: "599.00 บาท", "฿150.00"
// (amounts.cpp).
void read_whole_baht(std::string& text);
// A lone "บ" or "THB" after an amount, the baht of a bank message:
// "5,000.00บ", "2,500.00THB" (amounts.cpp).
void read_bare_baht_letters(std::string& text);
void read_inch_marks(std::string& text);
// The first prime or quotation mark after a digit that the unit and inch
// readers leave unread, for the audit.
std::optional<char32_t> unhandled_prime(std::string_view text);

// Slashes between values, read before the units, dates and numbers take
// them apart: memory sizes ("8/256GB"), a bid and an ask ("34.25/27") and
// two labelled values ("Single-Core 2,210 / Multi-Core 6,845"; slashes.cpp).
void read_slash_values(std::string& text);
// Slashes between numbers and between unit words (slashes.cpp).
void read_slashes(std::string& text);
// Two quantities joined by a slash that make no rate, read while their
// units are written: the options of one measure ("3km/5km": "หรือ") or
// counts of two things side by side ("2 ห้องนอน/1 ห้องน้ำ": a pause).
void read_quantity_lists(std::string& text);
// A count out of a total, "งวดที่ 37/360", "ยิงเข้ากรอบ 7/15 ครั้ง": "จาก"
// between them (counts_out_of.cpp).
void read_counts_out_of(std::string& text);

// Ranges of numbers written with separators or decimals ("1,200-1,800"),
// laughter "5555" and dotted versions "17.4.1" (digit_runs.cpp).
void read_number_ranges(std::string& text);
void read_laughter(std::string& text);
void read_versions(std::string& text);

// The shop "7-11" / "7-Eleven", where no unit, month or context word makes
// "7-11" a range (number_context.cpp).
void read_shop_names(std::string& text);

// Match scores "3-2" in a sentence about a match (number_context.cpp).
void read_scores(std::string& text);
// Scores of three digits ("ชนะ 112-108"), before the ranges take them
// (number_context.cpp).
void read_high_scores(std::string& text);

// Weekday abbreviations in a list or a range ("จ. อ. พ."), or alone beside
// an opening word or a clock time ("เปิด ศ."), written out (weekdays.cpp).
void read_weekday_abbrevs(std::string& text);

// The patterns of these stages and of the money reader, process-wide and
// built on first use.
const util::Regex& kWeekdayRange();
const util::Regex& kWeekdayBeforeDate();
const util::Regex& kReignNumber();
const util::Regex& kSchoolGrade();
const util::Regex& kLicenceClass();
const util::Regex& kSevenElevenShop();
const util::Regex& kHighScore();
const util::Regex& kLetterChain();
const util::Regex& kDottedTimeRange();
const util::Regex& kGroupedPhone();
const util::Regex& kHotline();
const util::Regex& kExtension();
const util::Regex& kDigitChain();
const util::Regex& kDigitRun();
const util::Regex& kLaughter();
const util::Regex& kDottedVersion();
const util::Regex& kNumberRange();
const util::Regex& kPostalCode();
const util::Regex& kDocumentNumber();
const util::Regex& kRateSign();
const util::Regex& kPriceMark();
const util::Regex& kWholeBaht();
const util::Regex& kWholeBahtSign();
const util::Regex& kBareBahtLetter();
const util::Regex& kBlankFormSlash();
const util::Regex& kWeekdaySlash();
const util::Regex& kLetterPairSlash();
const util::Regex& kSpacedSlash();
const util::Regex& kRoundTheClock();
const util::Regex& kCapitalPairSlash();
const util::Regex& kCountPerUnit();
const util::Regex& kChangeArrow();
const util::Regex& kNetworkGeneration();
const util::Regex& kSideSum();
const util::Regex& kMeterRating();
const util::Regex& kStarMask();
const util::Regex& kMaskedAmount();
const util::Regex& kCountOutOfTotal();
const util::Regex& kAsteriskStar();
const util::Regex& kTourLength();
const util::Regex& kThaiPlate();
const util::Regex& kLabelledHotlinePair();
const util::Regex& kNamedRatio();
const util::Regex& kRatioAfterEquals();
const util::Regex& kShortYearDate();
const util::Regex& kMixedNumber();
const util::Regex& kCasualThousands();
const util::Regex& kMillionMark();
const util::Regex& kThousandMark();
const util::Regex& kLandArea();
const util::Regex& kPlusGrade();
const util::Regex& kGluedAmpersand();
const util::Regex& kDotLevel();
const util::Regex& kFractionGlyph();
const util::Regex& kRatioColon();
const util::Regex& kCurrencySuffix();
const util::Regex& kCurrencyPrefixRange();

// Said after a consonant, it makes the name of the letter: "ภ" is "ภอ".
inline constexpr std::string_view kLetterVowel = "อ";

inline bool is_thai_consonant(char32_t c) { return c >= U'\u0E01' && c <= U'\u0E2E'; }

// What a Thai word starts with: a consonant or a vowel written before one.
inline bool starts_thai_word(char32_t c) { return is_thai_consonant(c) || (c >= U'\u0E40' && c <= U'\u0E44'); }

// Letters and marks of the Thai block; the baht sign U+0E3F is neither.
inline bool is_thai_letter_or_mark(char32_t c) { return c >= U'\u0E01' && c <= U'\u0E4E' && c != U'\u0E3F'; }

// The character that ends at byte `pos`, or starts there; U+0000 at either
// end of the text.
inline char32_t char_before(std::string_view text, size_t pos) {
  return pos == 0 ? U'\0' : util::unicode::decode_prev(text, pos);
}
inline char32_t char_at(std::string_view text, size_t pos) {
  return pos >= text.size() ? U'\0' : util::unicode::decode_next(text, pos);
}

// Whether one of `words` stands in `text`.
template <size_t N>
bool contains_any(std::string_view text, const std::string_view (&words)[N]) {
  for (const std::string_view w : words)
    if (util::contains(text, w)) return true;
  return false;
}

}  // namespace lang::th::normalizer
