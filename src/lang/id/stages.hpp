#pragma once
// The Indonesian normalizer's stages for the forms of everyday writing:
// short forms that are words ("Gg.", "s.d.", "dr." before a name), doubled
// words written with "2", ranges of day and month names, the three readings
// of a slash, clock times and their ranges, scores, telephone and postal
// numbers, dotted versions and the small number forms ("3x", "5 jt", "5G",
// "°C", "H-3"). Each rewrites the whole text in place, and leaves it as it
// is (without a copy) when it holds nothing of its form; any thread, any
// bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/scores.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {

// A number written again in words in brackets ("2 (dua) tahun",
// "Rp60.000.000,- (enam puluh juta rupiah)", "dua (2) tahun") is said once.
void stage_restated_numbers(std::string& text);

// Counts glued to letters: "1j 45m" is "1 jam 45 menit", "3D2N" "3 hari 2
// malam", "5v5" "5 lawan 5"; the English phrases of offers are said in
// English ("B1G1" is "buy one get one", "5 in 1" "five in one").
void stage_counted_forms(std::string& text);

// Weekday abbreviations in a list or a range ("Sen, Rab, Jum", "Sel–Sab"),
// or alone beside a schedule word or a clock time ("Libur Min.", "Sab
// 08.00-12.00"), written out; "Min. 2 tahun" stays (weekdays.cpp).
void stage_weekday_abbrevs(std::string& text);

// A round number with "-an" is an approximate count or a decade or
// century: "800-an" is "delapan ratusan", "1990-an" "seribu sembilan ratus
// sembilan puluhan".
void stage_rounded_counts(std::string& text);

// A spaced em dash left after the ranges ("AT 2022 — Rp545 jt") and a
// spaced dash between a word and a number ("Bandung – 5 orang") are
// pauses, said as a comma, never a minus (signs.cpp).
void stage_dash_pauses(std::string& text);

// A processor's model after its line: "Core i7-13700H" is "Core i7 tiga
// belas tujuh ratus H" (processors.cpp).
void stage_processor_models(std::string& text);
const util::Regex& kHoursMinutes();
const util::Regex& kStay();
const util::Regex& kTeamSizes();
const util::Regex& kOfferPhrase();
// "12 pt" is "12 poin"; "BTU/h" is "BTU/jam".
const util::Regex& kTypePoints();
const util::Regex& kPerHour();

// A chapter and verse after a book of the Bible or "QS" ("Yoh. 3:16" is
// "Yohanes tiga ayat enam belas"): no clock time.
void stage_scripture(std::string& text);
const util::Regex& kScriptureReference();

// The specific gravity of a laboratory report ("berat jenis 1.020", "BJ
// 1.015") is read with its decimal comma: "satu koma nol dua nol".
void stage_lab_values(std::string& text);
const util::Regex& kSpecificGravity();

// The side letters of a box ("P x L x T"), the times sign between counts
// ("2 tablet x 3"), "~" after a voltage and "A" after a current
// (ratings.cpp).
void stage_ratings(std::string& text);

// An arrow of a rise or a fall before a number ("▲ 3%"), an en dash that
// signs one ("–5°C") and the stars of a rating ("4,5★"; signs.cpp).
void stage_number_signs(std::string& text);

// Short forms of addresses, letters and listings read as their words;
// "Dr." and "dr." become "dokter" only before a capitalised name, so
// that "dr" is still "dari" elsewhere. Runs before the abbreviations of
// ID_ABBREV.
void stage_everyday_abbreviations(std::string& text);

// A lower-case word of three or more letters written with "2" for its
// doubling, with an optional suffix: "kupu2" is "kupu-kupu", "kupu2nya"
// "kupu-kupunya", "sebaik2nya" "sebaik-baiknya". A capitalised word only
// at the start of a sentence ("Anak2"); codes ("B2", "mp3") stay.
void stage_reduplication(std::string& text);

// A dash between two weekday names or two month names is "sampai":
// "Senin–Jumat" is "Senin sampai Jumat"; short month names are said whole.
void stage_name_ranges(std::string& text);

// A house listing counts its bedrooms and bathrooms: "KT" and "KM" after
// or before a count, in a text that holds both ("3 KT, 2 KM", "KT 3, KM
// 2"), are "kamar tidur" and "kamar mandi". "KM" alone stays the
// kilometre.
void stage_room_counts(std::string& text);

// Day and month after a weekday, as news writes them: "Minggu (17/8)" is
// "Minggu tujuh belas Agustus".
void stage_weekday_dates(std::string& text);

// Dates written with dots ("17.08.1945"), read as those with slashes.
void stage_dotted_dates(std::string& text);

// The slash: a law or decree number's year after "nomor" or a law word
// reads "tahun" ("6/2023"); after an amount, a count or a unit it reads
// "per" ("Rp15.000/kg", "3 x/hari", "1 tablet/hari"); between words
// "atau" ("siswa/siswi", "hitam/putih/abu"), except "dan/atau" and "RT/RW".
// A day and a month after a word of dates ("tgl 20/7") are a date; a
// decimal over a number keeps its comma ("Rating 4,9/5").
void stage_slashes(std::string& text);
// A slash between two fields of a house listing ("LT 200/LB 180", "KT 3/KM
// 2", "3KT/2KM") only separates them: said as a pause, the labels then read
// as in any listing.
void stage_field_breaks(std::string& text);
// Two quantities joined by a slash that make no rate: the options of one
// measure ("3km/5km/10km": "atau") or counts of two things side by side
// ("250 KK/980 jiwa": a pause).
void stage_quantity_lists(std::string& text);
// Shopping days, dates written year first, and dates after a word of dates
// or deadlines or before a clock time.
void stage_undated_dates(std::string& text);
// A day, a month cut short and a year joined by dashes or slashes
// ("25-Jun-2025", "03-AUG-24", "5/Agu/2025") set apart, the month said
// whole, for the date readers.
void stage_dashed_month_dates(std::string& text);
// Codes joined by slashes: a letter's number with a code in capitals
// ("127/UND/III/2026") said with its slashes, a civil servant's grade
// ("III/a") as its rank and letter (slash_codes.cpp).
void stage_slash_codes(std::string& text);
// A dash between a number and a word that ends a range reads "sampai".
void stage_ranges_to_words(std::string& text);

// Clock times written with a dot and ranges of clock times: a range with
// a dash reads as two clock times wherever it stands ("07.30-15.00"), one
// dotted time reads as a clock time beside "pukul"/"jam", before a time
// zone or after a schedule word ("imsak 04.29", "dibuka 08.00").
void stage_clock_spans(std::string& text);
// Lengths written with colons where the words around them say so or an
// hour of "0" does ("durasi 0:37" is "tiga puluh tujuh detik"), and times
// of day with their seconds ("pukul 14:30:15").
void stage_durations(std::string& text);
// Words after which a dotted number is a version ("versi 3.2", "v2.1",
// "Android 13.0"), lower case.
std::span<const std::string_view> version_words();
// One clock time in words after its clock word: " {clock} {hour} " or
// " {clock} {hour} lewat {minutes} menit ".
void write_clock(std::string& out, std::string_view clock, std::string_view hour, std::string_view minutes,
                 std::uint32_t minute_value);

// Telephone numbers: a group of two or more digits that begins with 0, or
// a number written with "+62", with the digit groups joined to it by "-",
// "." or a space, read digit by digit with a comma pause between groups
// ("0812-3456-7890"). A group that continues or extends another number
// ("1.050", "0,05", "00,5") is left as written.
std::string stage_phone_numbers(std::string_view text);

// Telephone and call-centre numbers after a word that announces one
// ("hubungi", "telepon", "call center", "hotline", ...), a bracketed area
// code and a postal code in a sentence about one, digit by digit in groups.
void stage_announced_numbers(std::string& text);

// Five digits after the name of a city or district, ending an address in
// a text that holds one ("Depok 16415."), are its postal code, digit by
// digit.
void stage_postal_codes(std::string& text);

// Three or more digit groups joined by dashes ("123-456-7890", an account
// or a code) are read digit by digit, group by group, like a telephone
// number; a year, a month and a day stay a date.
void stage_dashed_groups(std::string& text);

// The seat layout of a bus or a plane in a sentence about seats
// ("kelas Executive 2-2"): the two numbers one after the other.
void stage_seat_layouts(std::string& text);
const util::Regex& kSeatLayout();

// Scores in a sentence about a match: "menang 3-1" is "menang tiga satu".
void stage_scores(std::string& text);
// After the scores: a colon written after a number and followed by a
// blank and another number closes a label ("Tahap 2: 45 orang"), a pause
// and no ratio; after a ratio word ("skala 1: 100") it stays a ratio.
void stage_label_colons(std::string& text);
// "vs" between two words is "versus" ("Persib vs Persija"); after the
// scores, for which it marks a match.
void stage_versus(std::string& text);
extern const core::ScoreWords ID_SCORE_WORDS;

// Halves and quarters as glyphs ("½ sdt", "1½") and in mixed numbers
// ("1 1/2 cangkir"): "setengah", "seperempat", "tiga perempat", with the
// unit after them said whole; a plain "1/2" stays a fraction.
void stage_fractions(std::string& text);

// Laboratory units with the micro sign: "µL" is "mikroliter", "/µL" "per
// mikroliter"; "µg" and "µm" likewise.
void stage_micro_units(std::string& text);

// "@" before an amount or a quantity is "masing-masing" ("@ 25 g").
void stage_each_sign(std::string& text);

// Foreign currency signs before an amount are said after it, with its
// magnitude word before them ("$799", "US$140,2 miliar", "US$3,5 T").
void stage_currency_signs(std::string& text);
// The code of a currency after an amount ("1 SGD", "2,5 juta USD"): the
// amount, its magnitude word, then the currency's name. A code before its
// amount stays where it is ("USD 22,5 miliar"), the amount's English
// decimal point made a comma ("USD 12.99").
void stage_currency_codes(std::string& text);
// A foreign amount with its decimal mark as a comma: one dot before one or
// two final digits is a decimal point ("12.99"), and of both marks the
// last is the decimal one ("1,200.50"); any other amount as it is.
std::string foreign_amount(std::string_view amount);
// The word of a magnitude written short after an amount ("rb", "jt", and
// "M" and "T" only in capitals: "m" is the metre); any other text as it is.
std::string_view magnitude_word(std::string_view written);

// The small forms of numbers read before the unit and formula readers:
// ranges of measurements ("5 kg-10 kg"), "jt"/"rb" after a number, "M"
// for "miliar" in a text about money and for "magnitudo" beside an
// earthquake, "H" after a Hijri year ("1445 H"),
// network generations ("5G"),
// degrees Celsius and Fahrenheit, "H-3", and ranges of numbers with a
// decimal comma or dots ("2,5-4,0", "1.500-2.000").
void stage_number_forms(std::string& text);
void stage_separated_ranges(std::string& text);

// After the formula reader: "x" after a number is "kali" ("3x sehari"),
// and dotted numbers that are no thousands are read with "titik".
void stage_times_sign(std::string& text);
void stage_versions(std::string& text);

// A number with dots that is no thousands number is read group by group
// with "titik"; every other number token as read_number.
std::string read_dotted(std::string_view number);

// The value of a group of ASCII digits; empty when the group is empty or
// holds any other character (a digit of another script). The date and clock
// patterns take at most four digits, so the value always fits.
std::optional<std::uint32_t> parse_ascii(std::string_view digits);
// The month of a date whose day (1 to 31) and month (1 to 12) are valid;
// the day is not compared with the month's length.
std::optional<std::uint32_t> month_of_date(std::string_view day, std::string_view month);

// Whether the word that starts `after` (blanks skipped) is a counter, a
// unit or a month name: what makes two numbers before it an amount or a
// range, never a score or a clock time.
bool counter_follows(std::string_view after);
// Whether the word that starts `after` is a noun that a fraction takes
// ("1/2 harga"): two numbers with a slash before it are no date.
bool fraction_noun_follows(std::string_view after);
// The word of a counter's short form written after a number ("sdm",
// "btr", "pcs", "bps"), in lower case or with a capital first letter.
std::optional<std::string_view> count_short_form(std::string_view written);

// Whether "-", "–" or "—" stands in `text`; and whether one stands with a
// character that `before` accepts before it and one that `after` accepts
// after it, blanks between them skipped.
bool dash_between(std::string_view text, bool (*before)(char), bool (*after)(char));

// Whether a decimal digit of any script (\d) stands right before a byte
// that `next` accepts, or with blanks, tabs and ASCII dashes between them
// when `over_gap` is given. A byte of a character past ASCII is handed to
// `next` as it is: a test for ASCII letters turns it down.
bool digit_before(std::string_view text, bool (*next)(char), bool over_gap = false);
// Whether a word of ASCII letters that is a key of ID_ABBREV in any case
// stands in `text`: a match of RE_ABBREV is one, since no other character
// than ASCII letters takes part in a key (the long s and the Kelvin sign,
// which caseless matching takes for letters of one, make it answer yes).
bool may_hold_abbreviation(std::string_view text);

// The code's own patterns, process-wide and built on first use.
const util::Regex& kReduplication();
const util::Regex& kVersus();
const util::Regex& kNameRange();
const util::Regex& kRoomCount();
const util::Regex& kWeekdayDate();
const util::Regex& kDottedDate();
const util::Regex& kLawNumber();
const util::Regex& kDecimalRatio();
const util::Regex& kPerSlash();
const util::Regex& kWordSlash();
const util::Regex& kRatingPair();
const util::Regex& kPerCurrency();
const util::Regex& kYearSpan();
const util::Regex& kWordChain();
const util::Regex& kClockSpan();
const util::Regex& kAnnouncingWord();
const util::Regex& kDashedGroups();
const util::Regex& kPostalCode();
const util::Regex& kMagnitudeShortForm();
const util::Regex& kThousandK();
const util::Regex& kEachSign();
const util::Regex& kMicroUnit();
const util::Regex& kCurrencySign();
const util::Regex& kFractionGlyph();
const util::Regex& kMixedNumber();
const util::Regex& kDecimalProduct();
const util::Regex& kCountShortForm();
const util::Regex& kRupiahRange();
const util::Regex& kMeasureRange();
const util::Regex& kNetworkGeneration();
const util::Regex& kBillionM();
const util::Regex& kMagnitudeM();
const util::Regex& kDegreeScale();
const util::Regex& kDayBefore();
const util::Regex& kHijriYear();
const util::Regex& kPiFraction();
const util::Regex& kCountedRange();
const util::Regex& kSeparatedRange();
const util::Regex& kTimesSign();

}  // namespace lang::id::normalizer
