#pragma once
// The slash, read by what stands on each side. One sign, several readings a
// listener tells apart at once:
// - after an amount, a count or a unit and before a unit, a counter or a
//   time word it is a rate ("500 บาท/เดือน", "6 kapsul/24 jam"), at every
//   step of a chain ("Rp25.000/orang/malam": the word a rate is per is the
//   unit of the next rate);
// - a score out of a number beside a rating cue keeps its decimal and reads
//   "out of" ("ให้คะแนน 4.2/5");
// - a tyre size is one code ("185/65 R15", "70/90-17"), not a fraction and
//   a range;
// - three or more numbers joined by slashes that make no date are a list of
//   values, one per level ("60/90/120");
// - between two words or names it is the language's "or".
// Every language reads the sign through a record of its own words, as the
// score reader does with `ScoreWords`.
//
// Pure functions of their arguments and of read-only tables; any thread;
// any bytes (invalid UTF-8 is copied as it is). Linear in the text.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

// What one language says for a slash, and the words that tell its readings
// apart. Word lists are lower case.
struct SlashWords {
  // The rate word, written between the two sides ("ต่อ", "per").
  std::string_view per = {};
  // The word between two alternatives ("หรือ", "atau", "hoặc").
  std::string_view alternative = {};
  // Between the values of a list ("60/90/120").
  std::string_view list_pause = " ";
  // Between the two numbers of a tyre size ("ทับ", "per", "trên"), before
  // its rim size after a dash ("ขอบ", "ring", "vành") and for the "R" of a
  // radial tyre ("อาร์", "R").
  std::string_view code_slash = {};
  std::string_view rim = {};
  std::string_view radial = {};
  // Between a score and the number it is out of ("เต็ม", "dari").
  std::string_view out_of = {};
  // Units, currencies, counters and scale words that may end an amount
  // ("บาท", "kapsul", "juta").
  std::span<const std::string_view> amount_units = {};
  // Currency signs written before an amount ("rp", "฿"): such an amount
  // may be given per a number of hours or days ("Rp30.000/24 jam"), where
  // a bare number over a number is a fraction ("1 3/4 jam").
  std::span<const std::string_view> amount_prefixes = {};
  // Units and counters that an amount may be given per.
  std::span<const std::string_view> rate_words = {};
  // Time words: an amount may be given per them, and per a number of them
  // ("Rp30.000/24 jam", "1,500 บาท/5 วัน").
  std::span<const std::string_view> time_words = {};
  // The last words of a number already said in words (Thai readers say
  // amounts before the slashes are read); empty where none is.
  std::span<const std::string_view> number_word_ends = {};
  // Words before "a/b" that make it a house, law or document number.
  std::span<const std::string_view> number_words = {};
  // Words that make a sentence one about tyres ("ยาง", "ban", "lốp").
  std::span<const std::string_view> tyre_words = {};
  // Words that make a sentence one about a rating ("คะแนน", "rating"),
  // and words that do so right before the score only ("ให้ 10/10").
  std::span<const std::string_view> rating_words = {};
  std::span<const std::string_view> rating_leads = {};
  // Whether the words of the language stand between spaces: a word of a
  // list must then touch no further letter. Thai words touch each other;
  // a Latin word inside Thai text must still stand alone.
  bool spaced = true;
  // Number words of the language, and of a number with its decimal mark
  // ("4.2", "4,2").
  ReadFn n2w = nullptr;
  ReadFn decimal = nullptr;
  // A span of time and a distance that a slash joins as two limits,
  // whichever comes first ("3 năm/30.000 km", "5.000 km/6 tháng"): read as
  // the "or" word. Empty: no such pair is read.
  std::span<const std::string_view> limit_times = {};
  std::span<const std::string_view> limit_distances = {};
  // A further test for a rate the tables above do not cover (two Latin
  // units after a number, a currency per any noun), given the end of the
  // left side and the start of the right one; null for none.
  bool (*also_rate)(std::string_view text, size_t left_end, size_t right_start) = nullptr;
  // Words that name what the numbers after them are values of ("type",
  // "chủng"): two numbers joined by a slash after one are a list too
  // ("type 16/18"), even in the shape of a day and a month ("týp 6/11").
  std::span<const std::string_view> list_leads = {};
  // Labels of the fields of a listing, as written, capitals and all ("LT",
  // "KT"): a slash between two fields of different labels, each a label and
  // its number ("LT 200/LB 180", "KT 3 / KM 2", "3KT/2KM"), only separates
  // them, and is said as `field_break`.
  std::span<const std::string_view> field_keys = {};
  std::string_view field_break = ", ";
  // Whether a word written after a number is a unit ("mL", "m" of "m²"; a
  // power is taken off first): a rate may be given per a number of them, at
  // any step of a chain ("mL/menit/1,73 m²", "12 g/100 g"). Null: none is.
  bool (*is_unit)(std::string_view word) = nullptr;
  // Between the two memory sizes of one model ("8/256GB": its RAM and its
  // storage) and between the sizes a model comes in ("128/256/512GB");
  // empty `memory_pair`: such slashes are left to the other readers, empty
  // `memory_options`: a chain reads `memory_pair` too.
  std::string_view memory_pair = {};
  std::string_view memory_options = {};
  // Between a bid and an ask whose last digits the ask replaces
  // ("34.25/27"), said in a sentence that holds one of `quote_words`;
  // `digits` says the digits of the ask one by one. Empty: none is read.
  std::string_view quote_to = {};
  std::span<const std::string_view> quote_words = {};
  ReadFn digits = nullptr;
  // Between two quantities of one measure, the options of a choice
  // ("3km/5km/10km"), and between the counts of two different things
  // ("250 hộ/980 nhân khẩu"). Empty `quantity_options`: such slashes are
  // left to the other readers.
  std::string_view quantity_options = {};
  std::string_view quantity_break = {};
};

namespace slashes {

// What stands on one side of a slash.
enum class Side : unsigned char {
  kNone,      // nothing the reader knows
  kAmount,    // a number, digits or words ("500", "ห้าร้อย")
  kUnit,      // a unit, currency or counter after an amount ("500 บาท")
  kRate,      // the word a rate of the same chain is per ("บาท ต่อ คน")
  kRateWord,  // a unit, counter or time word (right side)
  kCount,     // a number and a time word (right side)
  kMeasure,   // a number and a unit (right side)
};

// What stands before the slash at byte `slash` of `text`, and after it.
Side left_of(std::string_view text, size_t slash, const SlashWords& words);
Side right_of(std::string_view text, size_t slash, const SlashWords& words);

// Every rate slash read as the rate word, blanks around the slash dropped.
std::string read_rates(std::string_view text, const SlashWords& words);

// Every tyre size read as one code: "185/65 R15" and "185/65R15" anywhere,
// "70/90-17" in a sentence about tyres.
std::string read_tyres(std::string_view text, const SlashWords& words);

// Every score over the number it is out of, in a sentence about a rating:
// "4.2/5", "10/10", "5/5 ดาว".
std::string read_out_of(std::string_view text, const SlashWords& words);

// Every chain of three or more whole numbers joined by slashes that makes
// no date ("60/90/120"), read as a list of values. A chain with a leading
// zero or a last number of four digits has the shape of a date and is left
// to the date readers, valid or not ("32/01/2024"). After a word of
// `list_leads` a chain of two or more is a list whatever its shape, but for
// a last number of four digits (a year).
std::string read_value_lists(std::string_view text, const SlashWords& words);

// Every slash between a number of `limit_times` and a number of
// `limit_distances`, in either order, read as the "or" word.
std::string read_limits(std::string_view text, const SlashWords& words);

// Every slash between two words of letters (no number before the first)
// read as the language's "or": "Shopee/Lazada", "ชาย/หญิง". A pair with the
// "or" word in it ("และ/หรือ") is left as written.
std::string read_alternatives(std::string_view text, const SlashWords& words);

// Every slash between two fields of a listing (`field_keys`) read as
// `field_break`: "LT 200/LB 180" is "LT 200, LB 180", the labels then read
// by their own readers.
std::string read_field_breaks(std::string_view text, const SlashWords& words);

}  // namespace slashes
}  // namespace core
