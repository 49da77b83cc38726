/*
 * Checks that an AbbrevTable keeps one reading per byte-exact key, lets a later insert replace a
 * key's reading while its first position in keys() stays, and lists as replacements only the
 * entries whose reading replaces text, in insertion order. Lookups go through get and contains,
 * and the replacement keys and map are derived from the current readings.
 */
#include <gtest/gtest.h>

#include "core/abbrev.hpp"

namespace {

using core::abbrev::AbbrevTable;
using core::abbrev::Reading;

TEST(AbbrevTable, InsertOverwritesAndKeepsTheFirstPlace) {
  AbbrevTable t;
  t.insert("TP", Reading::expand("thành phố"));
  t.insert("GS", Reading::expand("giáo sư"));
  // Re-inserting "TP" replaces its reading but keeps its place ahead of "GS".
  t.insert("TP", Reading::word());
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t.get("TP"), Reading::word());
  EXPECT_EQ(t.keys(), (std::vector<std::string_view>{"TP", "GS"}));
  // Overwritten by a kind that does not replace: no longer a replacement key.
  EXPECT_EQ(t.replacement_keys(), (std::vector<std::string_view>{"GS"}));
  EXPECT_EQ(t.replacement_map().count("TP"), 0u);
}

TEST(AbbrevTable, ReplacementKeysAreKindsZeroAndOneInInsertionOrder) {
  AbbrevTable t;
  t.insert("b", Reading::term("bê"));
  t.insert("w", Reading::word());
  t.insert("s", Reading::spell());
  t.insert("e", Reading::spell_english());
  t.insert("a", Reading::expand(" a "));
  // Only term and expand readings count here; word, spell and spell_english entries are left out,
  // so "b" precedes "a" by insertion.
  EXPECT_EQ(t.replacement_keys(), (std::vector<std::string_view>{"b", "a"}));
  const auto map = t.replacement_map();
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(map.at("a"), " a ");  // byte for byte, padding kept
  EXPECT_EQ(map.at("b"), "bê");
  EXPECT_TRUE(t.get("w")->text.empty());
}

TEST(AbbrevTable, KeysAreByteExact) {
  AbbrevTable t;
  t.insert("Km", Reading::expand("ki lô mét"));
  t.insert("km", Reading::spell());
  EXPECT_EQ(t.size(), 2u);
  EXPECT_EQ(t.get("Km"), Reading::expand("ki lô mét"));
  EXPECT_EQ(t.get("km"), Reading::spell());
  // Lookup neither folds case nor trims, so "KM" and "km " miss.
  EXPECT_FALSE(t.contains("KM"));
  EXPECT_FALSE(t.contains("km "));
  EXPECT_EQ(t.get("KM"), std::nullopt);
}

TEST(AbbrevTable, EmptyAndNonReplacingTablesYieldNoReplacements) {
  AbbrevTable empty;
  EXPECT_TRUE(empty.keys().empty());
  EXPECT_TRUE(empty.replacement_keys().empty());
  AbbrevTable t;
  t.insert("x", Reading::word());
  t.insert("y", Reading::spell());
  // Entries that all keep their text yield empty replacement lists, as an empty table does.
  EXPECT_TRUE(t.replacement_keys().empty());
  EXPECT_TRUE(t.replacement_map().empty());
}

}  // namespace
