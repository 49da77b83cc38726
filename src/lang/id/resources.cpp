#include "lang/id/resources.hpp"

#include <iterator>
#include <utility>

#include "util/forever.hpp"

namespace lang::id::resources {
namespace {

using core::abbrev::AbbrevTable;
using core::abbrev::Reading;

constexpr std::pair<std::string_view, std::string_view> kExpansions[] = {
    {"yg", "yang"},
    {"dgn", "dengan"},
    {"dg", "dengan"},
    {"tdk", "tidak"},
    {"tsb", "tersebut"},
    {"dpl", "di atas permukaan laut"},
    {"utk", "untuk"},
    {"dlm", "dalam"},
    {"dr", "dari"},
    {"krn", "karena"},
    {"sdh", "sudah"},
    {"blm", "belum"},
    {"jd", "jadi"},
    {"jg", "juga"},
    {"bhw", "bahwa"},
    {"spt", "seperti"},
    {"dpt", "dapat"},
    {"hrs", "harus"},
    {"byk", "banyak"},
    {"org", "orang"},
    {"thn", "tahun"},
    {"bln", "bulan"},
    {"hr", "hari"},
    {"jl", "jalan"},
    {"no", "nomor"},
    {"tgl", "tanggal"},
    {"kpd", "kepada"},
    {"ttg", "tentang"},
    {"sbg", "sebagai"},
    {"pd", "pada"},
    {"jgn", "jangan"},
    {"bgt", "banget"},
    {"ybs", "yang bersangkutan"},
    {"dll", "dan lain-lain"},
    {"dsb", "dan sebagainya"},
    {"dkk", "dan kawan-kawan"},
    {"yth", "yang terhormat"},
    {"bpk", "bapak"},
    {"ibu", "ibu"},
    {"sdr", "saudara"},
    {"drs", "doktorandus"},
    {"ir", "insinyur"},
    {"prof", "profesor"},
    {"pt", "perseroan terbatas"},
    {"cv", "commanditaire vennootschap"},
    {"ri", "Republik Indonesia"},
    {"kel", "kelurahan"},
    {"kec", "kecamatan"},
    {"kab", "kabupaten"},
    {"prov", "provinsi"},
};

constexpr std::string_view kWords[] = {"ASEAN", "UNESCO", "SIM", "KTP", "PAUD", "SIMPEG", "BUMN"};

constexpr std::string_view kSpelled[] = {
    "DPR", "MPR", "NKRI", "KPK", "TNI", "PNS", "SMA", "SMP", "SD", "PLN", "KTT", "HUT", "RT", "RW",
};

// Acronyms people say as words, not letter by letter: the short ones that
// would otherwise be spelled, and longer ones written in capitals.
constexpr std::string_view kSaidAsWords[] = {
    "SIM", "HAM", "ASI",  "BOS", "KUR",   "NIK",     "NIP",    "PIN",    "RAM",     "ROM",   "LAN",     "SAR",
    "OK",  "PAN", "KIP",  "KIS", "BIN",   "PON",     "BEM",    "TAP",    "POLRI",   "PEMILU", "BASARNAS",
    "PILKADA", "PILPRES", "PILEG", "BULOG", "BAPPENAS", "BANSOS", "ORMAS", "PUSKESMAS", "POSYANDU", "TILANG",
    // English words of shop signs and posts, written in capitals.
    "NEW", "HOT", "TOP", "BIG", "YES", "WOW", "FUN", "DAY",
};

constexpr std::pair<char32_t, std::string_view> kLetterNames[] = {
    {U'a', "a"},  {U'b', "be"}, {U'c', "ce"}, {U'd', "de"}, {U'e', "e"},   {U'f', "ef"},  {U'g', "ge"},
    {U'h', "ha"}, {U'i', "i"},  {U'j', "je"}, {U'k', "ka"}, {U'l', "el"},  {U'm', "em"},  {U'n', "en"},
    {U'o', "o"},  {U'p', "pe"}, {U'q', "ki"}, {U'r', "er"}, {U's', "es"},  {U't', "te"},  {U'u', "u"},
    {U'v', "ve"}, {U'w', "we"}, {U'x', "eks"}, {U'y', "ye"}, {U'z', "zet"},
};

constexpr std::pair<char32_t, std::string_view> kSymbols[] = {
    {U'&', " dan "},
    {U'+', " plus "},
    {U'=', " sama dengan "},
    {U'<', " kurang dari "},
    {U'>', " lebih dari "},
    {U'\u2264', " kurang dari atau sama dengan "},  // ≤
    {U'\u2265', " lebih dari atau sama dengan "},   // ≥
    {U'\u2030', " permil "},                        // ‰
    {U'\u00B1', " kurang lebih "},
    {U'\u2248', " kira-kira "},
    {U'\u2260', " tidak sama dengan "},
    {U'\u00D7', " kali "},
    {U'\u00F7', " dibagi "},
    {U'/', " garis miring "},
    {U'%', " persen "},
    {U'\u00B0', " derajat "},
    {U'@', " at "},
    {U'\u00A9', " hak cipta "},
    {U'\u2192', " ke "},
    {U'~', " kira-kira "},
    {U'$', " dolar "},
    {U'\u20AC', " euro "},
    {U'\u00A3', " pound "},
    {U'\u00A5', " yen "},
    {U'\u03C0', " pi "},
};

constexpr std::pair<std::string_view, std::string_view> kUnits[] = {
    {"km", "kilometer"},  {"m", "meter"},          {"cm", "sentimeter"}, {"mm", "milimeter"},
    {"nm", "nanometer"},  {"ha", "hektar"},        {"kg", "kilogram"},   {"g", "gram"},
    {"mg", "miligram"},   {"l", "liter"},          {"ml", "mililiter"},  {"jam", "jam"},
    {"j", "jam"},         {"menit", "menit"},      {"mnt", "menit"},     {"detik", "detik"},
    {"dtk", "detik"},     {"s", "detik"},          {"w", "watt"},        {"kw", "kilowatt"},
    {"mw", "megawatt"},   {"v", "volt"},           {"kv", "kilovolt"},   {"hz", "hertz"},
    {"khz", "kilohertz"}, {"mhz", "megahertz"},    {"ghz", "gigahertz"}, {"kb", "kilobita"},
    {"mb", "megabita"},   {"gb", "gigabita"},      {"tb", "terabita"},   {"kkal", "kilokalori"},
    // The shops' gram, and the speeds of internet offers.
    {"gr", "gram"},       {"kbps", "kilobit per detik"}, {"mbps", "megabit per detik"},
    {"gbps", "gigabit per detik"},
    // Laboratory results, blood pressure and batteries.
    {"dl", "desiliter"},  {"mmhg", "milimeter merkuri"}, {"mah", "miliampere jam"},
    {"mmol", "milimol"},  {"ng", "nanogram"},      {"pg", "pikogram"},   {"fl", "femtoliter"},
    // Ratings of machines and appliances. "VA" (a household's connection)
    // is said by its letters and stays.
    {"ms", "milidetik"},  {"kwh", "kilowatt jam"}, {"psi", "psi"},        {"db", "desibel"},
    {"mpa", "megapascal"}, {"kpa", "kilopascal"},
    // The air pressure of weather reports.
    {"hpa", "hektopascal"},
    // The troy ounce of gold prices, which the news says "ons"; the BTU of
    // air conditioners is said by its letters, and read here so that its
    // rate is ("BTU/h").
    {"oz", "ons"},        {"btu", "BTU"},
    // The microgram of drug labels, and the watt-hour of batteries.
    {"mcg", "mikrogram"}, {"wh", "watt jam"},
    // The kilocalorie of nutrition labels, written as in English.
    {"kcal", "kilokalori"},
};

// Units that another unit writes with the same letters in another case: the
// case decides ("12 Nm" is a torque, "12 nm" a length).
// "kVA" is said by its letters, which the word reader would run together.
constexpr std::pair<std::string_view, std::string_view> kCasedUnits[] = {
    {"Nm", "newton meter"}, {"NM", "newton meter"}, {"kVA", "ka ve a"},
    // The unit of an enzyme's activity ("35 U/L"), and the tonne of market
    // prices ("$9.800/t"); "T" in capitals is a trillion.
    {"U", "unit"}, {"t", "ton"},
    // The international unit of vitamins and hormones, said by its letters
    // ("10.000 IU/hari").
    {"IU", "IU"},
    // The charge of a battery ("20Ah"; "ah" alone is an interjection).
    {"Ah", "ampere jam"},
};

template <class Map, class Entries>
Map map_of(const Entries& entries) {
  Map map;
  map.reserve(std::size(entries));
  for (const auto& [key, value] : entries) map.emplace(key, value);
  return map;
}

}  // namespace

const AbbrevTable& ID_ABBREV() {
  static const util::Forever<AbbrevTable> table = [] {
    AbbrevTable t;
    for (const auto& [key, text] : kExpansions) t.insert(key, Reading::expand(text));
    for (const std::string_view key : kWords) t.insert(key, Reading::word());
    for (const std::string_view key : kSpelled) t.insert(key, Reading::spell());
    return t;
  }();
  return table;
}

const core::latin_tokens::LatinWords ID_LATIN_WORDS = {.said_as_words = kSaidAsWords, .spelled_up_to = 3};

const CharMap& ID_LETTER_NAMES() {
  static const util::Forever<CharMap> map = map_of<CharMap>(kLetterNames);
  return map;
}

const CharMap& ID_SYMBOLS() {
  static const util::Forever<CharMap> map = map_of<CharMap>(kSymbols);
  return map;
}

const TextMap& ID_UNITS() {
  static const util::Forever<TextMap> map = map_of<TextMap>(kUnits);
  return map;
}

std::string unit_square(std::string_view word) { return std::string(word) + " persegi"; }

std::string unit_cubic(std::string_view word) { return std::string(word) + " kubik"; }

std::optional<std::string_view> unit_lookup(std::string_view unit) {
  const TextMap& units = ID_UNITS();
  if (const auto it = units.find(unit); it != units.end()) return it->second;
  return std::nullopt;
}

std::optional<std::string_view> unit_lookup_cased(std::string_view unit) {
  for (const auto& [key, word] : kCasedUnits) {
    if (key == unit) return word;
  }
  return std::nullopt;
}

std::string_view weekday_name(std::string_view abbreviation) {
  for (const Weekday& day : ID_WEEKDAY_NAMES) {
    if (day.abbreviation == abbreviation) return day.name;
  }
  return ID_WEEKDAY_NAMES.back().name;
}

}  // namespace lang::id::resources
