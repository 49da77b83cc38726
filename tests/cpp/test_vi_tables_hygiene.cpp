// One sweep over every string of the Vietnamese word tables: each is valid
// UTF-8 in NFC, has no doubled space, carries exactly the padding its table
// is written with, and pairs its English-span markers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/units/tables.hpp"
#include "util/unicode.hpp"

namespace {

namespace res = lang::vi::resources;
namespace units = lang::vi::units;

enum class Pad {
  None,      // no space at either end
  Leading,   // one space at the start, none at the end
  BothSides  // one space at each end
};

struct Text {
  std::string table;
  std::string text;
  Pad pad;
  bool lower;  // readings and Vietnamese words are lower case; keys need not be
};

// Each key and value becomes its own entry, labelled "<table> key" or "<table> value". The first
// word of that label is how the test below tells which table an entry came from. Values are always
// checked for lower case. Keys are checked only when lower_keys is set.
void add_map(std::vector<Text>& out, const std::string& name, const res::TextMap& map, bool lower_keys) {
  for (const auto& [key, value] : map) {
    out.push_back({name + " key", std::string(key), Pad::None, lower_keys});
    out.push_back({name + " value", std::string(value), Pad::None, true});
  }
}

// Follows the same rules as the TextMap overload. The keys and values are already std::string, so
// they are copied as they are.
void add_map(std::vector<Text>& out, const std::string& name, const res::OwnedTextMap& map, bool lower_keys) {
  for (const auto& [key, value] : map) {
    out.push_back({name + " key", key, Pad::None, lower_keys});
    out.push_back({name + " value", value, Pad::None, true});
  }
}

// A key here is a single code point, so it is first encoded as UTF-8 before the text checks can
// run on it. Keys are never checked for case. Each value must start and end with exactly one space
// and be lower case.
void add_map(std::vector<Text>& out, const std::string& name, const res::CharMap& map) {
  for (const auto& [key, value] : map) {
    std::string key_text;
    util::unicode::append_utf8(key_text, key);
    out.push_back({name + " key", key_text, Pad::None, false});
    out.push_back({name + " value", std::string(value), Pad::BothSides, true});
  }
}

void add_set(std::vector<Text>& out, const std::string& name, const res::TextSet& set, bool lower) {
  for (std::string_view item : set) out.push_back({name, std::string(item), Pad::None, lower});
}

// The test compares the set of table labels it finds, so a table that adds no strings at all fails
// the sweep just as a bad string does.
std::vector<Text> every_table_string() {
  std::vector<Text> out;
  // Every key is checked. A reading's text is checked only when replaces() returns true; otherwise
  // the entry adds only its key.
  for (std::string_view key : res::VI_ABBREV().keys()) {
    out.push_back({"VI_ABBREV key", std::string(key), Pad::None, false});
    const auto reading = res::VI_ABBREV().get(key);
    if (reading->replaces()) out.push_back({"VI_ABBREV text", std::string(reading->text), Pad::None, true});
  }
  add_map(out, "COMBINED_EXCEPTIONS", res::COMBINED_EXCEPTIONS(), false);
  for (const auto& [key, value] : res::ABBRS()) {
    out.push_back({"ABBRS key", std::string(key), Pad::None, true});
    // Every ABBRS value must start with one space, except the value for key "đ/c", which must have
    // no padding.
    out.push_back({"ABBRS value", std::string(value), key == "đ/c" ? Pad::None : Pad::Leading, true});
  }
  add_set(out, "ENGLISH_AMPERSAND", res::ENGLISH_AMPERSAND(), false);
  add_map(out, "VI_LETTER_NAMES", res::VI_LETTER_NAMES(), true);
  add_map(out, "SYMBOLS_MAP", res::SYMBOLS_MAP());
  add_map(out, "SUPERSCRIPTS_MAP", res::SUPERSCRIPTS_MAP());
  add_map(out, "SUBSCRIPTS_MAP", res::SUBSCRIPTS_MAP());
  add_map(out, "MEASUREMENT_KEY_VI", res::MEASUREMENT_KEY_VI(), false);  // "kWh"
  add_map(out, "CURRENCY_KEY", res::CURRENCY_KEY(), true);
  add_map(out, "CURRENCY_SYMBOL_MAP", res::CURRENCY_SYMBOL_MAP(), true);
  add_map(out, "DOMAIN_SUFFIX_MAP", res::DOMAIN_SUFFIX_MAP(), true);
  add_map(out, "COMMON_EMAIL_DOMAINS", res::COMMON_EMAIL_DOMAINS(), true);
  add_set(out, "DATE_LEAD_WORDS", res::DATE_LEAD_WORDS(), true);
  add_set(out, "DATE_KEYWORDS", res::DATE_KEYWORDS(), true);
  add_set(out, "MATH_KEYWORDS", res::MATH_KEYWORDS(), true);
  add_set(out, "ROMAN_KEYWORDS", res::ROMAN_KEYWORDS(), true);
  add_set(out, "CHEMICAL_ELEMENTS", res::CHEMICAL_ELEMENTS(), false);
  add_map(out, "ALL_UNITS_MAP", units::ALL_UNITS_MAP(), true);
  add_set(out, "SIZE_LEAD_WORDS", units::SIZE_LEAD_WORDS(), true);
  return out;
}

// Whether every "\u0138__start_en__" is closed by an "\u0138__end_en__" before the next
// one opens, and no "\u0138__end_en__" stands alone. A marker spelled without
// its kra is what a caller can write, and no marker at all: none may stand.
bool markers_paired(std::string_view s) {
  constexpr std::string_view kStart = "\u0138__start_en__", kEnd = "\u0138__end_en__";
  // First pass: every bare "__start_en__" or "__end_en__" must be directly preceded by the two
  // UTF-8 bytes of U+0138. The at < 2 test keeps substr from reaching before the start of the
  // string. For example, "x__end_en__" fails here, while "ĸ__end_en__" passes, since its bare form
  // sits at byte 2.
  for (const std::string_view bare : {"__start_en__", "__end_en__"}) {
    for (std::size_t at = s.find(bare); at != std::string_view::npos; at = s.find(bare, at + 1)) {
      if (at < 2 || s.substr(at - 2, 2) != "\u0138") return false;
    }
  }
  // Second pass walks byte by byte. A start while a span is open fails, an end with no open span
  // fails, and a span still open at the end fails. For "ĸ__start_en__aĸ__end_en__": the start (14
  // bytes) opens a span, 'a' moves one byte, the end (12 bytes) closes it, and the result is true.
  bool open = false;
  for (std::size_t i = 0; i < s.size();) {
    if (s.substr(i, kStart.size()) == kStart) {
      if (open) return false;
      open = true;
      i += kStart.size();
    } else if (s.substr(i, kEnd.size()) == kEnd) {
      if (!open) return false;
      open = false;
      i += kEnd.size();
    } else {
      ++i;
    }
  }
  return !open;
}

TEST(ViTablesHygiene, EveryTableString) {
  const std::vector<Text> texts = every_table_string();
  // Every table took part.
  std::set<std::string> tables;
  // The label is cut at its first space, so "VI_ABBREV key" and "VI_ABBREV text" both count as
  // VI_ABBREV.
  for (const Text& t : texts) tables.insert(t.table.substr(0, t.table.find(' ')));
  EXPECT_EQ(tables, (std::set<std::string>{"VI_ABBREV", "COMBINED_EXCEPTIONS", "ABBRS", "ENGLISH_AMPERSAND",
                                           "VI_LETTER_NAMES", "SYMBOLS_MAP", "SUPERSCRIPTS_MAP", "SUBSCRIPTS_MAP",
                                           "MEASUREMENT_KEY_VI", "CURRENCY_KEY", "CURRENCY_SYMBOL_MAP",
                                           "DOMAIN_SUFFIX_MAP", "COMMON_EMAIL_DOMAINS", "DATE_LEAD_WORDS",
                                           "DATE_KEYWORDS", "MATH_KEYWORDS", "ROMAN_KEYWORDS", "CHEMICAL_ELEMENTS",
                                           "ALL_UNITS_MAP", "SIZE_LEAD_WORDS"}));
  for (const Text& t : texts) {
    SCOPED_TRACE(t.table + ": \"" + t.text + "\"");
    // front() and back() below need a non-empty string. ASSERT ends the whole test at the first
    // empty entry.
    ASSERT_FALSE(t.text.empty());
    EXPECT_TRUE(util::unicode::valid_utf8(t.text));
    EXPECT_EQ(util::unicode::nfc(t.text), t.text);
    // These two checks work together with the padding switch. Because no doubled space and at
    // least one non-space are required, a padded string carries exactly one space at each padded
    // end: " x " passes, while "  x" and " " fail.
    EXPECT_EQ(t.text.find("  "), std::string::npos);
    EXPECT_NE(t.text.find_first_not_of(' '), std::string::npos);
    const bool leading = t.text.front() == ' ';
    const bool trailing = t.text.back() == ' ';
    switch (t.pad) {
      case Pad::None:
        EXPECT_FALSE(leading);
        EXPECT_FALSE(trailing);
        break;
      case Pad::Leading:
        EXPECT_TRUE(leading);
        EXPECT_FALSE(trailing);
        break;
      case Pad::BothSides:
        EXPECT_TRUE(leading);
        EXPECT_TRUE(trailing);
        break;
    }
    // The text must come back unchanged from to_lower.
    if (t.lower) {
      EXPECT_EQ(util::unicode::to_lower(t.text), t.text);
    }
    EXPECT_TRUE(markers_paired(t.text));
  }
}

}  // namespace
