#include "lang/th/resources.hpp"

#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "util/forever.hpp"

namespace lang::th::resources {
namespace {

using CharPair = std::pair<char32_t, std::string_view>;
using TextPair = std::pair<std::string_view, std::string_view>;

constexpr CharPair kSymbols[] = {
    {U'&', " และ "},
    {U'+', " บวก "},
    {U'=', " เท่ากับ "},
    {U'<', " น้อยกว่า "},
    {U'>', " มากกว่า "},
    {U'\u2264', " น้อยกว่าหรือเท่ากับ "},  // ≤
    {U'\u2265', " มากกว่าหรือเท่ากับ "},   // ≥
    {U'\u00B1', " บวกลบ "},                // ±
    {U'\u2248', " ประมาณ "},               // ≈
    {U'\u2260', " ไม่เท่ากับ "},           // ≠
    {U'\u00D7', " คูณ "},                  // ×
    {U'\u00F7', " หาร "},                  // ÷
    {U'/', " ทับ "},
    {U'^', " ยกกำลัง "},
    {U'\u221A', " รากที่สอง "},  // √
    {U'\u221E', " อนันต์ "},     // ∞
    {U'\u03C0', " พาย "},        // π
    {U'@', " แอท "},
    {U'\u00A9', " ลิขสิทธิ์ "},  // ©
    {U'\u2192', " ถึง "},        // →
    {U'~', " ประมาณ "},
    {U'\u2030', " ต่อพัน "},  // ‰
};

constexpr CharPair kLatinLetters[] = {
    {U'a', "เอ"},  {U'b', "บี"},   {U'c', "ซี"},     {U'd', "ดี"},   {U'e', "อี"},        {U'f', "เอฟ"},
    {U'g', "จี"},   {U'h', "เอช"}, {U'i', "ไอ"},     {U'j', "เจ"},   {U'k', "เค"},        {U'l', "แอล"},
    {U'm', "เอ็ม"}, {U'n', "เอ็น"}, {U'o', "โอ"},     {U'p', "พี"},   {U'q', "คิว"},        {U'r', "อาร์"},
    {U's', "เอส"}, {U't', "ที"},   {U'u', "ยู"},      {U'v', "วี"},    {U'w', "ดับเบิลยู"}, {U'x', "เอ็กซ์"},
    {U'y', "วาย"}, {U'z', "แซด"},
};

// Lower case only: symbols that differ by case share an entry ("mw" is a
// megawatt, "mb" a megabyte).
constexpr TextPair kLatinUnits[] = {
    {"km", "กิโลเมตร"},   {"m", "เมตร"},          {"cm", "เซนติเมตร"},   {"mm", "มิลลิเมตร"},
    {"nm", "นาโนเมตร"},   {"ha", "เฮกตาร์"},       {"kg", "กิโลกรัม"},    {"g", "กรัม"},
    {"mg", "มิลลิกรัม"},   {"l", "ลิตร"},           {"ml", "มิลลิลิตร"},    {"dl", "เดซิลิตร"},    {"h", "ชั่วโมง"},
    {"hr", "ชั่วโมง"},     {"min", "นาที"},         {"s", "วินาที"},        {"sec", "วินาที"},
    {"ms", "มิลลิวินาที"}, {"w", "วัตต์"},           {"kw", "กิโลวัตต์"},    {"mw", "เมกะวัตต์"},
    {"v", "โวลต์"},       {"kv", "กิโลโวลต์"},     {"hz", "เฮิรตซ์"},      {"khz", "กิโลเฮิรตซ์"},
    {"mhz", "เมกะเฮิรตซ์"}, {"ghz", "กิกะเฮิรตซ์"}, {"kb", "กิโลไบต์"},    {"mb", "เมกะไบต์"},
    {"gb", "กิกะไบต์"},   {"tb", "เทระไบต์"},      {"kcal", "กิโลแคลอรี"},
    {"mmhg", "มิลลิเมตรปรอท"}, {"mah", "มิลลิแอมแปร์ชั่วโมง"},
    {"db", "เดซิเบล"},    {"kwh", "กิโลวัตต์ชั่วโมง"}, {"mpa", "เมกะปาสกาล"}, {"psi", "ปอนด์ต่อตารางนิ้ว"},
    {"mmol", "มิลลิโมล"},  {"ng", "นาโนกรัม"},
};

// Units that another unit writes with the same letters in another case: the
// case decides ("12 Nm" is a torque, "12 nm" a length).
constexpr TextPair kCasedUnits[] = {
    {"Nm", "นิวตันเมตร"},
};

constexpr TextPair kUnits[] = {
    {"กม.", "กิโลเมตร"},
    {"ซม.", "เซนติเมตร"},
    {"มม.", "มิลลิเมตร"},
    {"กก.", "กิโลกรัม"},
    {"ก.ก.", "กิโลกรัม"},
    {"ล.", "ลิตร"},
    {"บ.", "บาท"},
    {"ตร.ม.", "ตารางเมตร"},
    {"ตร.กม.", "ตารางกิโลเมตร"},
    {"ชม.", "ชั่วโมง"},
    {"นาที", "นาที"},
    {"วิ.", "วินาที"},
    {"%", "เปอร์เซ็นต์"},
    {"\u0E3F", "บาท"},  // ฿
    {"$", "ดอลลาร์"},
    {"\u20AC", "ยูโร"},   // €
    {"\u00A3", "ปอนด์"},  // £
    {"\u00A5", "เยน"},    // ¥
    {"\u20A9", "วอน"},    // ₩
    {"\u00B0", "องศา"},   // °
    {"\u00B0C", "องศาเซลเซียส"},
    {"\u00B0F", "องศาฟาเรนไฮต์"},
};

constexpr TextPair kMonths[] = {
    {"ม.ค.", "มกราคม"},   {"ก.พ.", "กุมภาพันธ์"}, {"มี.ค.", "มีนาคม"}, {"เม.ย.", "เมษายน"},
    {"พ.ค.", "พฤษภาคม"},  {"มิ.ย.", "มิถุนายน"},  {"ก.ค.", "กรกฎาคม"}, {"ส.ค.", "สิงหาคม"},
    {"ก.ย.", "กันยายน"},   {"ต.ค.", "ตุลาคม"},     {"พ.ย.", "พฤศจิกายน"}, {"ธ.ค.", "ธันวาคม"},
};

// Two texts equal their key: the key is still set off by spaces where it
// stands.
constexpr TextPair kAbbreviations[] = {
    {"รธน.", "รัฐธรรมนูญ"},
    {"ครม.", "คณะรัฐมนตรี"},
    {"สนช.", "สภานิติบัญญัติแห่งชาติ"},
    {"ส.ส.", "สมาชิกสภาผู้แทนราษฎร"},
    {"ส.ว.", "สมาชิกวุฒิสภา"},
    {"กทม.", "กรุงเทพมหานคร"},
    {"ต.", "ตำบล"},
    {"ถ.", "ถนน"},
    {"ร.ร.", "โรงเรียน"},
    {"รพ.", "โรงพยาบาล"},
    {"บจก.", "บริษัทจำกัด"},
    {"บมจ.", "บริษัทมหาชนจำกัด"},
    {"หจก.", "ห้างหุ้นส่วนจำกัด"},
    {"ดร.", "ดอกเตอร์"},
    {"ศ.", "ศาสตราจารย์"},
    {"รศ.", "รองศาสตราจารย์"},
    {"ผศ.", "ผู้ช่วยศาสตราจารย์"},
    {"นพ.", "นายแพทย์"},
    {"พญ.", "แพทย์หญิง"},
    {"พล.อ.", "พลเอก"},
    {"พ.ต.ท.", "พันตำรวจโท"},
    {"พ.ศ.", "พุทธศักราช"},
    {"ค.ศ.", "คริสต์ศักราช"},
    {"น.", "นาฬิกา"},
    {"ฯลฯ", "และอื่นๆ"},
    {"ฯพณฯ", "ฯพณฯ"},
    {"โทร.", "โทรศัพท์"},
    {"เลขที่", "เลขที่"},
};

// Abbreviations of real text beyond the fixed pairs: laws, titles and
// ranks, offices, places and units. Six of them read only where their
// context says which word they stand for (the normalizer decides): "ม."
// after a number is a metre, before a name a university and before the
// number of an address a village; "มก." after a number is a milligram,
// "ก." a gram and "ลบ." the million baht of a property listing; "จ." before
// a name is a province, "อ." before a district name a district.
constexpr TextPair kMoreAbbreviations[] = {
    {"พ.ร.บ.", "พระราชบัญญัติ"},
    {"พ.ร.ก.", "พระราชกำหนด"},
    {"น.ส.", "นางสาว"},
    {"ด.ช.", "เด็กชาย"},
    {"ด.ญ.", "เด็กหญิง"},
    {"ม.ร.ว.", "หม่อมราชวงศ์"},
    {"ม.ล.", "หม่อมหลวง"},
    {"พล.ต.อ.", "พลตำรวจเอก"},
    {"พล.ต.ท.", "พลตำรวจโท"},
    {"พล.ต.ต.", "พลตำรวจตรี"},
    {"พล.ท.", "พลโท"},
    {"พล.ต.", "พลตรี"},
    {"พ.ต.อ.", "พันตำรวจเอก"},
    {"พ.ต.ต.", "พันตำรวจตรี"},
    {"พ.อ.", "พันเอก"},
    {"พ.ท.", "พันโท"},
    {"พ.ต.", "พันตรี"},
    {"ร.ต.อ.", "ร้อยตำรวจเอก"},
    {"ร.ต.ท.", "ร้อยตำรวจโท"},
    {"ร.ต.ต.", "ร้อยตำรวจตรี"},
    {"ร.อ.", "ร้อยเอก"},
    {"ร.ท.", "ร้อยโท"},
    {"ร.ต.", "ร้อยตรี"},
    {"จ.ส.ต.", "จ่าสิบตำรวจ"},
    {"จ.ส.อ.", "จ่าสิบเอก"},
    {"จ.ส.ท.", "จ่าสิบโท"},
    {"ส.ต.อ.", "สิบตำรวจเอก"},
    {"ส.ต.ท.", "สิบตำรวจโท"},
    {"ส.ต.ต.", "สิบตำรวจตรี"},
    {"ด.ต.", "ดาบตำรวจ"},
    {"ผบ.ตร.", "ผู้บัญชาการตำรวจแห่งชาติ"},
    {"ตร.", "ตำรวจ"},
    {"ผอ.", "ผู้อำนวยการ"},
    {"ผกก.", "ผู้กำกับการ"},
    {"ผวจ.", "ผู้ว่าราชการจังหวัด"},
    {"รมว.", "รัฐมนตรีว่าการ"},
    {"รมช.", "รัฐมนตรีช่วยว่าการ"},
    {"จนท.", "เจ้าหน้าที่"},
    {"อบต.", "องค์การบริหารส่วนตำบล"},
    {"อบจ.", "องค์การบริหารส่วนจังหวัด"},
    {"สภ.", "สถานีตำรวจภูธร"},
    {"รร.", "โรงเรียน"},
    {"นศ.", "นักศึกษา"},
    {"ม.ต้น", "มัธยมต้น"},
    {"ม.ปลาย", "มัธยมปลาย"},
    {"ซ.", "ซอย"},
    {"มล.", "มิลลิลิตร"},
    {"ตร.ว.", "ตารางวา"},
    {"ลบ.ม.", "ลูกบาศก์เมตร"},
    {"มคก.", "ไมโครกรัม"},
    {"ดล.", "เดซิลิตร"},
    {"มก.", "มิลลิกรัม"},
    {"ก.", "กรัม"},
    {"ช.ต.", "ช้อนโต๊ะ"},
    {"ช.ช.", "ช้อนชา"},
    {"ตรม.", "ตารางเมตร"},
    {"ลบ.", "ล้านบาท"},
    {"สต.", "สตางค์"},
    {"ม.", "มหาวิทยาลัย"},
    {"จ.", "จังหวัด"},
    {"อ.", "อำเภอ"},
};

template <class Map, class Pairs>
Map index(const Pairs& pairs) {
  Map map;
  map.reserve(std::size(pairs));
  for (const auto& [key, value] : pairs) map.insert_or_assign(key, value);
  return map;
}

bool is_ascii_punctuation(char c) {
  return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x60) ||
         (c >= 0x7B && c <= 0x7E);
}

// A dotted abbreviation such as "กม." or "ตร.กม.", not a symbol.
bool is_unit_abbreviation(std::string_view key) {
  if (!key.ends_with('.')) return false;
  for (const char c : key) {
    if (c != '.' && is_ascii_punctuation(c)) return false;
  }
  return true;
}

std::optional<std::string_view> lookup_cased_unit(std::string_view unit) {
  for (const auto& [key, word] : kCasedUnits) {
    if (key == unit) return word;
  }
  return std::nullopt;
}

std::optional<std::string_view> lookup_unit(std::string_view unit) {
  const auto it = TH_LATIN_UNITS().find(unit);
  if (it == TH_LATIN_UNITS().end()) return std::nullopt;
  return it->second;
}

std::string square_unit(std::string_view word) { return "ตาราง" + std::string(word); }

std::string cubic_unit(std::string_view word) { return "ลูกบาศก์" + std::string(word); }

}  // namespace

const CharMap& TH_SYMBOLS() {
  static const util::Forever<CharMap> map = index<CharMap>(kSymbols);
  return map;
}

const CharMap& TH_LATIN_LETTERS() {
  static const util::Forever<CharMap> map = index<CharMap>(kLatinLetters);
  return map;
}

const TextMap& TH_LATIN_UNITS() {
  static const util::Forever<TextMap> map = index<TextMap>(kLatinUnits);
  return map;
}

const TextMap& TH_UNITS() {
  static const util::Forever<TextMap> map = index<TextMap>(kUnits);
  return map;
}

const TextMap& TH_MONTHS() {
  static const util::Forever<TextMap> map = index<TextMap>(kMonths);
  return map;
}

const core::abbrev::AbbrevTable& TH_ABBREV() {
  static const util::Forever<core::abbrev::AbbrevTable> table = [] {
    using core::abbrev::Reading;
    core::abbrev::AbbrevTable t;
    for (const auto& [key, text] : kAbbreviations) t.insert(key, Reading::expand(text));
    for (const auto& [key, text] : kMoreAbbreviations) t.insert(key, Reading::expand(text));
    // The written order of the sources, not a hash map's, so that the
    // pattern built from the keys is the same in every process.
    for (const auto& [key, name] : kMonths) t.insert(key, Reading::expand(name));
    for (const auto& [key, word] : kUnits) {
      if (is_unit_abbreviation(key)) t.insert(key, Reading::expand(word));
    }
    return t;
  }();
  return table;
}

}  // namespace lang::th::resources

namespace lang::th::normalizer {

// The Thai words of the units every language shares.
constexpr core::UnitNames kUnitNames = {
    .joiner = "",
    .micro = "ไมโคร", .milli = "มิลลิ", .deci = "เดซิ", .kilo = "กิโล", .mega = "เมกะ", .giga = "กิกะ",
    .metre = "เมตร", .gram = "กรัม", .volt = "โวลต์", .ampere = "แอมแปร์", .watt = "วัตต์",
    .watt_hour = "วัตต์ชั่วโมง", .volt_ampere = "โวลต์แอมแปร์",
    .parts_per_million = "ส่วนในล้านส่วน", .parts_per_billion = "ส่วนในพันล้านส่วน",
};

const core::UnitWords UNITS = {
    .per = "ต่อ",
    .square = resources::square_unit,
    .cubic = resources::cubic_unit,
    .lookup = resources::lookup_unit,
    .foot = "ฟุต",
    .inch = "นิ้ว",
    .arcmin = "ลิปดา",
    .arcsec = "ฟิลิปดา",
    .ratio = "ต่อ",
    .cased = resources::lookup_cased_unit,
    .names = &kUnitNames,
    .raise_powers = true,
};

}  // namespace lang::th::normalizer
