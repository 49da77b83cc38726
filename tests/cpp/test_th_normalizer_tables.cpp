/*
 * Checks the Thai resource tables and the normalizer's records by looking up fixed keys and
 * comparing the results with expected Thai readings. The tables are reached through accessor calls
 * such as TH_LATIN_LETTERS(), TH_MONTHS(), TH_ABBREV(), TH_SYMBOLS() and TH_UNITS(). The records
 * are read as constants: TH_MONTH_NAMES, TH_NUMERIC_WORDS, ROMAN_CONTEXT_TH, PLATE_KEYWORDS_TH,
 * UNITS and TH_SPAN_WORDS. No test writes shared state, so the tests may run in any order.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "table_cases.hpp"

namespace res = lang::th::resources;
namespace thn = lang::th::normalizer;

namespace {

TEST(ThTables, EveryLetterAndMonthHasItsName) {
  for (char32_t letter = U'a'; letter <= U'z'; ++letter) {
    EXPECT_TRUE(res::TH_LATIN_LETTERS().contains(letter)) << static_cast<char>(letter);
  }
  // No capitals: they are read lower-cased.
  for (char32_t letter = U'A'; letter <= U'Z'; ++letter) {
    EXPECT_FALSE(res::TH_LATIN_LETTERS().contains(letter)) << static_cast<char>(letter);
  }
  // The abbreviations are listed in calendar order, so index m pairs with TH_MONTH_NAMES[m]; for
  // example, index 1, "ก.พ.", must give TH_MONTH_NAMES[1], the same pair the symbols test checks.
  const std::string_view months[] = {"ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.",
                                     "ก.ค.", "ส.ค.", "ก.ย.", "ต.ค.", "พ.ย.", "ธ.ค."};
  for (std::size_t m = 0; m < std::size(months); ++m) {
    EXPECT_EQ(res::TH_MONTHS().at(months[m]), res::TH_MONTH_NAMES[m]) << months[m];
  }
}

// The fixed pairs, the months, exactly the dotted unit abbreviations and
// the sixty of real text.
TEST(ThTables, AbbreviationTable) {
  const auto& table = res::TH_ABBREV();
  // An empty table would let the loop below pass without checking anything, so the test stops here
  // instead.
  ASSERT_FALSE(table.keys().empty());
  for (const std::string_view key : table.keys()) {
    // Dereferencing the result relies on get finding every key that keys() lists.
    EXPECT_EQ(table.get(key)->kind, core::abbrev::Reading::Kind::Expand) << key;
  }
  // Every key is an expansion, so every key replaces.
  EXPECT_EQ(table.replacement_keys().size(), table.keys().size());
  EXPECT_EQ(table.get("ตร.กม.")->text, "ตารางกิโลเมตร");
  EXPECT_EQ(table.get("ก.ก.")->text, "กิโลกรัม");
  EXPECT_EQ(table.get("ต.ค.")->text, "ตุลาคม");
  EXPECT_EQ(table.get("บ.")->text, "บาท");
  EXPECT_EQ(table.get("พ.ร.บ.")->text, "พระราชบัญญัติ");
  EXPECT_EQ(table.get("น.ส.")->text, "นางสาว");
  EXPECT_EQ(table.get("ด.ญ.")->text, "เด็กหญิง");
  // A unit word, symbols and the baht sign must not be abbreviation keys; the baht sign is read
  // from TH_UNITS, as the symbols test shows.
  for (const std::string_view absent : {"นาที", "%", "°C", "฿", "°"}) {
    EXPECT_FALSE(table.contains(absent)) << absent;
  }
  // Some keys expand to themselves, so they count as replacements while leaving the text as
  // written.
  EXPECT_EQ(table.get("ฯพณฯ")->text, "ฯพณฯ");
  EXPECT_EQ(table.get("เลขที่")->text, "เลขที่");
}

TEST(ThTables, UnitRecord) {
  EXPECT_EQ(thn::UNITS.lookup("km"), "กิโลเมตร");
  // Lookup is case-sensitive: only the lower-case spelling matches, and other casings give
  // std::nullopt.
  EXPECT_EQ(thn::UNITS.lookup("KM"), std::nullopt);
  EXPECT_EQ(thn::UNITS.lookup("Km"), std::nullopt);
  EXPECT_EQ(thn::UNITS.lookup("mw"), "เมกะวัตต์");
  EXPECT_EQ(thn::UNITS.lookup("kcal"), "กิโลแคลอรี");
  // square and cubic take a unit name that has already been looked up, not the unit symbol.
  EXPECT_EQ(thn::UNITS.square("กิโลเมตร"), "ตารางกิโลเมตร");
  EXPECT_EQ(thn::UNITS.cubic("เมตร"), "ลูกบาศก์เมตร");
  EXPECT_EQ(thn::UNITS.per, "ต่อ");
  EXPECT_EQ(thn::UNITS.ratio, "ต่อ");
  EXPECT_EQ(thn::UNITS.arcsec, "ฟิลิปดา");
}

TEST(ThTables, SymbolsLettersAndMonths) {
  // Each symbol reading has a blank on both sides so it stays apart from the words next to it.
  EXPECT_EQ(res::TH_SYMBOLS().at(U'\u2248'), " ประมาณ ");
  EXPECT_EQ(res::TH_SYMBOLS().at(U'~'), " ประมาณ ");
  EXPECT_EQ(res::TH_SYMBOLS().at(U'/'), " ทับ ");
  EXPECT_EQ(res::TH_LATIN_LETTERS().at(U'w'), "ดับเบิลยู");
  EXPECT_FALSE(res::TH_LATIN_LETTERS().contains(U'A'));
  EXPECT_EQ(res::TH_UNITS().at("฿"), "บาท");
  EXPECT_EQ(res::TH_MONTH_NAMES[0], "มกราคม");
  EXPECT_EQ(res::TH_MONTH_NAMES[11], "ธันวาคม");
  EXPECT_EQ(res::TH_MONTHS().at("ก.พ."), res::TH_MONTH_NAMES[1]);
}

TEST(ThTables, Records) {
  EXPECT_EQ(res::TH_NUMERIC_WORDS.minus, "ลบ");
  EXPECT_EQ(res::TH_NUMERIC_WORDS.over, "ส่วน");
  // The order is part of the check; the longer "รัชกาลที่" comes before its prefix "รัชกาล".
  tests::expect_in_order(res::ROMAN_CONTEXT_TH.context, {"รัชกาลที่", "รัชกาล", "ที่", "เล่มที่", "บทที่", "ครั้งที่",
                                                         "ศตวรรษที่", "ลำดับที่", "ฉบับที่", "ภาคที่", "สมัยที่"});
  tests::expect_in_order(res::PLATE_KEYWORDS_TH, {"ทะเบียน", "เลขที่", "รหัส", "หมายเลข", "เที่ยวบิน"});
  EXPECT_EQ(thn::TH_SPAN_WORDS.colon, "ทวิภาค");
  // The comparison is by function pointer, so the record must point at thn::spell_latin itself.
  EXPECT_EQ(thn::TH_SPAN_WORDS.spell, &thn::spell_latin);
}

}  // namespace
