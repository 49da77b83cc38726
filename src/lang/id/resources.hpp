#pragma once
// The Indonesian word tables: abbreviations, letter names, spoken symbols
// and units, built once on first use (from any thread) and only read after;
// and the constant words and lists that the Indonesian stages hand to the
// shared readers. Keys compare byte for byte: readers lower-case first where
// a table's keys are lower case.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/abbrev.hpp"
#include "core/latin_letters.hpp"
#include "core/latin_tokens.hpp"
#include "core/numeric.hpp"
#include "core/roman.hpp"
#include "core/units.hpp"

namespace lang::id::resources {

using CharMap = std::unordered_map<char32_t, std::string_view>;
using TextMap = std::unordered_map<std::string_view, std::string_view>;

// 46 lower-case expansions, 7 upper-case keys read as words, 14 upper-case
// keys spelled with the letter names.
const core::abbrev::AbbrevTable& ID_ABBREV();
// A lower-case ASCII letter to its Indonesian name.
const CharMap& ID_LETTER_NAMES();

// Capitals said as Indonesian words though short, and how long a run of
// capitals is spelled whatever its letters ("HP", "ATM").
extern const core::latin_tokens::LatinWords ID_LATIN_WORDS;
// Indonesian writes no letter beyond ASCII, and its letter rules and the
// English reader know none: every accented or special Latin letter of a
// name or a loanword folds to its plain one ("Đà Nẵng", "Straße").
inline constexpr core::latin::LetterFolds ID_LATIN_FOLDS = {.keeps = nullptr, .own_forms = {}, .ascii_only = true};
// A symbol to its spoken word, with one space on each side.
const CharMap& ID_SYMBOLS();
// A lower-case unit abbreviation to its unit word.
const TextMap& ID_UNITS();

// The unit readings of the Indonesian unit record: the square and cube of
// a unit word, and the word of a lower-case unit (none when unknown).
std::string unit_square(std::string_view word);
std::string unit_cubic(std::string_view word);
std::optional<std::string_view> unit_lookup(std::string_view unit);
// The reading of a unit that its letter case tells apart ("Nm"), as written.
std::optional<std::string_view> unit_lookup_cased(std::string_view unit);

inline constexpr core::NumericWords ID_NUMERIC_WORDS = {
    .minus = "minus",
    .to = "sampai",
    .power = "pangkat",
    .squared = "kuadrat",
    .cubed = "pangkat tiga",
    .times = "kali",
    .over = "per",
    .extra = "lawan",
};

// Lower case: the shared reader compares them with lower-cased text. The
// alley of an address ("Gg. III", read "gang" first) is numbered too.
// The count of a prescription ("No. XV", read "nomor" first) too.
// A type takes two letters or more only: "Innova tipe V" is a car's trim.
inline constexpr std::array<std::string_view, 14> ROMAN_CONTEXT_WORDS_ID = {
    "perang dunia", "abad", "abad ke-", "bab", "jilid", "ke-", "kelas", "periode", "seri", "bagian", "pasal",
    "gang", "nomor", "tipe",
};
// Ranks, grades and parts, after which one letter ("kelas X"), a letter
// after the numeral ("golongan IIIa") and a range ("Bab I–III") are read.
// The parts of a document or a match are numbered the same way ("Lampiran
// I", "Buku II", "babak I"), and so are periods, stages, rounds and groups
// ("triwulan II", "tahap I", "angkatan IX", "stadium III").
inline constexpr std::string_view ROMAN_RANK_WORDS_ID[] = {
    "golongan", "gol.", "gol", "eselon", "tingkat", "kelas", "bab", "jilid",
    "lampiran", "buku", "bagian", "babak", "periode",
    "kuartal", "triwulan", "caturwulan", "semester", "trimester", "sesi", "tahap", "gelombang", "termin",
    "kelompok", "kategori", "rumah tangga", "angkatan", "fase", "putaran", "ronde", "level", "edisi",
    "stadium", "derajat", "zona", "wilayah",
};
inline constexpr core::RomanWords ROMAN_CONTEXT_ID = {ROMAN_CONTEXT_WORDS_ID, ROMAN_RANK_WORDS_ID, "sampai",
                                                      core::roman::ENGLISH_RANK_WORDS, true};

// Words that announce a plate, a number, a code or a flight.
inline constexpr std::array<std::string_view, 6> PLATE_KEYWORDS_ID = {
    "plat", "nomor polisi", "nopol", "nomor", "kode", "penerbangan",
};

// Month m (1 to 12) is entry m - 1.
inline constexpr std::array<std::string_view, 12> ID_MONTH_NAMES = {
    "Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",
    "Juli",    "Agustus",  "September", "Oktober", "November", "Desember",
};

struct Weekday {
  std::string_view abbreviation;
  std::string_view name;
};
inline constexpr std::array<Weekday, 7> ID_WEEKDAY_NAMES = {{
    {"sen", "Senin"},
    {"sel", "Selasa"},
    {"rab", "Rabu"},
    {"kam", "Kamis"},
    {"jum", "Jumat"},
    {"sab", "Sabtu"},
    {"min", "Minggu"},
}};

// The day name of a lower-case weekday abbreviation; "Minggu" for anything
// that is not one of the first six.
std::string_view weekday_name(std::string_view abbreviation);

}  // namespace lang::id::resources

namespace lang::id::normalizer {

// The Indonesian words of the units every language shares.
inline constexpr core::UnitNames UNIT_NAMES = {
    .joiner = "",
    .micro = "mikro", .milli = "mili", .deci = "desi", .kilo = "kilo", .mega = "mega", .giga = "giga",
    .metre = "meter", .gram = "gram", .volt = "volt", .ampere = "ampere", .watt = "watt",
    .watt_hour = "watt jam", .volt_ampere = "volt ampere",
    .parts_per_million = "bagian per sejuta", .parts_per_billion = "bagian per miliar",
};

// The Indonesian unit words for the shared unit reader.
inline constexpr core::UnitWords UNITS = {
    .per = "per",
    .square = &resources::unit_square,
    .cubic = &resources::unit_cubic,
    .lookup = &resources::unit_lookup,
    .foot = "kaki",
    .inch = "inci",
    .arcmin = "menit",
    .arcsec = "detik",
    .ratio = "banding",
    .cased = &resources::unit_lookup_cased,
    .names = &UNIT_NAMES,
};

// Words that make «"» after a number the inch of a screen («layar 11"»).
inline constexpr std::string_view SCREEN_WORDS[] = {"layar", "monitor", "tv", "televisi", "laptop", "tablet", "hp"};

}  // namespace lang::id::normalizer
