#include "lang/vi/resources/resources.hpp"

#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::resources {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;

// "µ" is U+00B5 MICRO SIGN and "μ" U+03BC GREEK SMALL LETTER MU: text holds
// either. A metric reading is the prefix word and the base word, with
// " vuông" for a square and " khối" for a cube.
constexpr TextPair kMeasurementKeyVi[] = {
    {"km", "ki lô mét"},
    {"dm", "đê xi mét"},
    {"cm", "xen ti mét"},
    {"mm", "mi li mét"},
    {"nm", "na nô mét"},
    {"µm", "mic rô mét"},
    {"μm", "mic rô mét"},
    {"m", "mét"},
    {"kg", "ki lô gam"},
    {"g", "gam"},
    {"µg", "mic rô gam"},
    {"mg", "mi li gam"},
    {"km2", "ki lô mét vuông"},
    {"dm2", "đê xi mét vuông"},
    {"m2", "mét vuông"},
    {"cm2", "xen ti mét vuông"},
    {"mm2", "mi li mét vuông"},
    {"ha", "héc ta"},
    {"km3", "ki lô mét khối"},
    {"dm3", "đê xi mét khối"},
    {"m3", "mét khối"},
    {"cm3", "xen ti mét khối"},
    {"mm3", "mi li mét khối"},
    {"l", "lít"},
    {"dl", "đê xi lít"},
    {"ml", "mi li lít"},
    {"hl", "héc tô lít"},
    {"kw", "ki lô oát"},
    {"mw", "mê ga oát"},
    {"gw", "gi ga oát"},
    {"kwh", "ki lô oát giờ"},
    {"kWh", "ki lô oát giờ"},
    {"mwh", "mê ga oát giờ"},
    {"wh", "oát giờ"},
    {"w", "oát"},
    {"hz", "héc"},
    {"khz", "ki lô héc"},
    {"mhz", "mê ga héc"},
    {"ghz", "gi ga héc"},
    {"pa", "pascal"},
    {"kpa", "kilopascal"},
    {"hpa", "héc tô pát xcan"},
    {"mpa", "megapascal"},
    {"bar", "bar"},
    {"mbar", "millibar"},
    {"atm", "atmosphere"},
    {"psi", "\u0138__start_en__p s i\u0138__end_en__"},
    {"j", "joule"},
    {"kj", "kilojoule"},
    {"cal", "ca lo"},
    {"kcal", "ki lô ca lo"},
    {"h", "giờ"},
    {"p", "phút"},
    {"s", "giây"},
    {"sqm", "mét vuông"},
    {"cum", "mét khối"},
    {"gb", "gigabyte"},
    {"mb", "megabyte"},
    {"kb", "kilobyte"},
    {"tb", "terabyte"},
    {"db", "decibel"},
    {"oz", "ounce"},
    {"lb", "pound"},
    {"lbs", "pounds"},
    {"ft", "feet"},
    {"in", "inch"},
    {"dpi", "\u0138__start_en__d p i\u0138__end_en__"},
    {"ph", "phê hát"},
    {"gbps", "gi ga bít trên giây"},
    {"mbps", "mê ga bít trên giây"},
    {"kbps", "ki lô bít trên giây"},
    {"gallon", "gallon"},
    {"mol", "mol"},
    {"mmol", "mi li mol"},
    {"ms", "mi li giây"},
    {"mah", "mi li am pe giờ"},
    {"ah", "am pe giờ"},
    {"mmhg", "mi li mét thuỷ ngân"},
    {"cmh2o", "xen ti mét nước"},
    {"µmol", "mic rô mol"},
    {"μmol", "mic rô mol"},
    {"meq", "\u0138__start_en__m e q\u0138__end_en__"},
    // Said as the beats it counts, as a heart rate is read out.
    {"bpm", "nhịp mỗi phút"},
};

constexpr TextPair kCurrencyKey[] = {
    {"usd", "\u0138__start_en__u s d\u0138__end_en__"},
    {"vnd", "việt nam đồng"},
    {"vnđ", "việt nam đồng"},
    {"đ", "đồng"},
    {"v n d", "việt nam đồng"},
    {"v n đ", "việt nam đồng"},
    {"€", "euro"},
    {"euro", "euro"},
    {"eur", "euro"},
    {"¥", "yên"},
    {"yên", "yên"},
    {"jpy", "yên"},
    {"%", "phần trăm"},
};

constexpr TextPair kCurrencySymbols[] = {
    {"$", "\u0138__start_en__u s d\u0138__end_en__"},
    {"€", "euro"},
    {"¥", "yên"},
    {"£", "pound"},
    {"₩", "won"},
    {"₫", "đồng"},
};

constexpr TextPair kDomainSuffixes[] = {
    {"com", "com"},
    {"vn", "vê nờ"},
    {"net", "nét"},
    {"org", "o rờ gờ"},
    {"edu", "ê đu"},
    {"gov", "gờ o vê"},
    {"io", "i ô"},
    {"biz", "biz"},
    {"info", "info"},
};

// Read label by label, joined by " chấm ": "com" and "vn" as in
// kDomainSuffixes, the Vietnamese provider's three-letter label spelled with
// the Vietnamese letter names, every other label as written.
constexpr TextPair kCommonEmailDomains[] = {
    {"gmail.com", "gmail chấm com"},
    {"yahoo.com", "yahoo chấm com"},
    {"yahoo.com.vn", "yahoo chấm com chấm vê nờ"},
    {"outlook.com", "outlook chấm com"},
    {"hotmail.com", "hotmail chấm com"},
    {"icloud.com", "icloud chấm com"},
    {"fpt.vn", "ép phê tê chấm vê nờ"},
    {"fpt.com.vn", "ép phê tê chấm com chấm vê nờ"},
};

}  // namespace

const core::UnitNames UNIT_NAMES = {
    .joiner = " ",
    .micro = "mic rô", .milli = "mi li", .deci = "đê xi", .kilo = "ki lô", .mega = "mê ga", .giga = "gi ga",
    .metre = "mét", .gram = "gam", .volt = "vôn", .ampere = "am pe", .watt = "oát",
    .watt_hour = "oát giờ", .volt_ampere = "vôn am pe",
    .parts_per_million = "phần triệu", .parts_per_billion = "phần tỷ",
};

namespace {

// The shared units a table looked up in lower case may hold: those of any
// case, and those written in lower case only ("µg", "ug"); "mA" stays out,
// as "ma" is a word.
std::vector<std::pair<std::string, std::string>> shared_lower_units() {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [symbol, reading] : core::units::shared_readings(UNIT_NAMES, true)) {
    out.emplace_back(util::unicode::to_lower(symbol), std::move(reading));
  }
  for (auto& [symbol, reading] : core::units::shared_readings(UNIT_NAMES, false)) {
    if (symbol == util::unicode::to_lower(symbol)) out.emplace_back(std::move(symbol), std::move(reading));
  }
  return out;
}

}  // namespace

const TextMap& MEASUREMENT_KEY_VI() {
  static const util::Forever<std::vector<std::pair<std::string, std::string>>> shared(shared_lower_units());
  static const util::Forever<TextMap> table([] {
    std::vector<TextPair> entries(std::begin(kMeasurementKeyVi), std::end(kMeasurementKeyVi));
    // The Vietnamese table's own reading wins where both hold a unit.
    const TextMap own(kMeasurementKeyVi);
    for (const auto& [key, reading] : *shared) {
      if (!own.contains(key)) entries.emplace_back(key, reading);
    }
    return TextMap(entries);
  }());
  return table;
}

const TextMap& CURRENCY_KEY() {
  static const util::Forever<TextMap> table(kCurrencyKey);
  return table;
}

const TextMap& CURRENCY_SYMBOL_MAP() {
  static const util::Forever<TextMap> table(kCurrencySymbols);
  return table;
}

const TextMap& DOMAIN_SUFFIX_MAP() {
  static const util::Forever<TextMap> table(kDomainSuffixes);
  return table;
}

const TextMap& COMMON_EMAIL_DOMAINS() {
  static const util::Forever<TextMap> table(kCommonEmailDomains);
  return table;
}

}  // namespace lang::vi::resources
