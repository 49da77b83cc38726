/*
 * Checks the Indonesian lookup tables and records directly, without running the normalizer: the
 * abbreviation table's kinds and case-sensitive keys, the unit record against the unit resource it
 * reads, the symbol and letter-name maps, the weekday fallback, and a few fixed words and list
 * entries.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "core/abbrev.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/id/resources.hpp"
#include "table_cases.hpp"
#include "util/unicode.hpp"

namespace {

namespace res = lang::id::resources;
namespace norm = lang::id::normalizer;
using Kind = core::abbrev::Reading::Kind;

TEST(IdTables, AbbreviationKindsAndKeys) {
  const core::abbrev::AbbrevTable& table = res::ID_ABBREV();
  std::set<Kind> kinds;
  // Each key is compared with every other key, a quadratic pass, so two keys that differ only in
  // letter case fail the test.
  for (const std::string_view key : table.keys()) {
    kinds.insert(table.get(key)->kind);
    // No two keys are equal once case is ignored.
    for (const std::string_view other : table.keys()) {
      if (key == other) continue;
      EXPECT_NE(util::unicode::to_lower(key), util::unicode::to_lower(other)) << key;
    }
  }
  // The kinds collected over all entries must be exactly these three: each is used at least once
  // and no other appears.
  EXPECT_EQ(kinds, (std::set<Kind>{Kind::Expand, Kind::Word, Kind::Spell}));

  EXPECT_EQ(table.get("yg"), core::abbrev::Reading::expand("yang"));
  EXPECT_EQ(table.get("ri"), core::abbrev::Reading::expand("Republik Indonesia"));
  EXPECT_EQ(table.get("SD"), core::abbrev::Reading::spell());
  EXPECT_EQ(table.get("SIMPEG"), core::abbrev::Reading::word());
  // Lookup is case-sensitive: "SD" and "yg" are keys, yet "sd" and "Yg" are absent.
  EXPECT_FALSE(table.contains("sd"));
  EXPECT_FALSE(table.contains("Yg"));
}

TEST(IdTables, UnitRecord) {
  EXPECT_EQ(norm::UNITS.lookup("km"), "kilometer");
  // The unit lookup does not fold case, so "KM" finds nothing while "km" does.
  EXPECT_EQ(norm::UNITS.lookup("KM"), std::nullopt);
  EXPECT_EQ(norm::UNITS.lookup("kkal"), "kilokalori");
  EXPECT_EQ(norm::UNITS.lookup("j"), "jam");
  EXPECT_EQ(norm::UNITS.square("kilometer"), "kilometer persegi");
  EXPECT_EQ(norm::UNITS.cubic("meter"), "meter kubik");
  // The record reads every unit of the table, and a key is its lower-case form.
  ASSERT_FALSE(res::ID_UNITS().empty());
  // Every entry of the unit resource must come back unchanged through the record, and each key
  // must already be lower case, which is why lower-casing a unit before lookup can reach all of
  // them.
  for (const auto& [unit, word] : res::ID_UNITS()) {
    EXPECT_EQ(norm::UNITS.lookup(unit), word) << unit;
    EXPECT_EQ(util::unicode::to_lower(unit), unit);
  }
  EXPECT_EQ(norm::UNITS.lookup("gr"), "gram");
  EXPECT_EQ(norm::UNITS.ratio, "banding");
}

TEST(IdTables, SymbolsAndLetterNames) {
  const res::CharMap& symbols = res::ID_SYMBOLS();
  // The failure message prints the code point as a number, since a char32_t cannot be streamed as
  // text.
  for (const char32_t c : std::u32string_view(U"&+=<>±≈≠×÷/%°@©→~$€£¥")) {
    EXPECT_TRUE(symbols.contains(c)) << static_cast<unsigned>(c);
  }
  EXPECT_EQ(symbols.at(U'\u03C0'), " pi ");
  EXPECT_EQ(symbols.at(U'~'), " kira-kira ");
  EXPECT_EQ(symbols.at(U'\u2248'), " kira-kira ");
  EXPECT_EQ(symbols.at(U'\u00D7'), " kali ");
  // A plain letter x is no multiplication sign; only × maps to "kali".
  EXPECT_FALSE(symbols.contains(U'x'));

  const res::CharMap& letters = res::ID_LETTER_NAMES();
  for (char32_t c = U'a'; c <= U'z'; ++c) EXPECT_TRUE(letters.contains(c)) << static_cast<char>(c);
  EXPECT_EQ(letters.at(U'q'), "ki");
  EXPECT_EQ(letters.at(U'x'), "eks");
  EXPECT_EQ(letters.at(U'z'), "zet");
  // The letter names cover lower-case a to z only, so a capital must be lowered before lookup.
  EXPECT_FALSE(letters.contains(U'A'));
}

TEST(IdTables, WeekdayNames) {
  // Only the exact lower-case abbreviations map to their day; unknown text and a capitalised "Sen"
  // both fall back to "Minggu".
  const std::map<std::string_view, std::string_view> cases = {
      {"sen", "Senin"}, {"sel", "Selasa"}, {"rab", "Rabu"}, {"kam", "Kamis"}, {"jum", "Jumat"},
      {"sab", "Sabtu"}, {"min", "Minggu"}, {"xyz", "Minggu"}, {"Sen", "Minggu"},
  };
  for (const auto& [abbreviation, name] : cases) EXPECT_EQ(res::weekday_name(abbreviation), name) << abbreviation;
}

TEST(IdTables, RecordsAndLists) {
  EXPECT_EQ(res::ID_NUMERIC_WORDS.cubed, "pangkat tiga");
  EXPECT_EQ(res::ID_NUMERIC_WORDS.to, "sampai");
  // The context words, in their order; the code adds more of its own.
  tests::expect_in_order(res::ROMAN_CONTEXT_ID.context, {"perang dunia", "abad", "abad ke-", "bab", "jilid", "ke-", "kelas",
                                                  "periode", "seri", "bagian", "pasal"});
  EXPECT_EQ(res::PLATE_KEYWORDS_ID[1], "nomor polisi");
  EXPECT_EQ(res::ID_MONTH_NAMES[7], "Agustus");
  EXPECT_EQ(norm::ID_SPAN_WORDS.colon, "titik dua");
  EXPECT_EQ(norm::ID_SPAN_WORDS.spell("Www"), "we we we");
}

}  // namespace
