// The unit look-ups and pattern pieces of the Vietnamese unit reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/resources/resources.hpp"
#include "lang/vi/units/tables.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace {

namespace res = lang::vi::resources;
namespace units = lang::vi::units;

// Splits the unit pattern at every '|' byte, escaped or not. "a|bc" gives "a" and "bc", and an
// empty pattern gives one empty piece.
std::vector<std::string> alternatives() {
  std::vector<std::string> out;
  const std::string& pattern = units::UNITS_RE_PATTERN();
  std::size_t start = 0;
  for (std::size_t bar; (bar = pattern.find('|', start)) != std::string::npos; start = bar + 1) {
    out.push_back(pattern.substr(start, bar - start));
  }
  out.push_back(pattern.substr(start));
  return out;
}

// The key an escaped alternative stands for (no key holds a backslash).
std::string unescape(std::string_view alternative) {
  std::string out;
  for (char c : alternative) {
    // Drops every backslash, so "a\.b" gives "a.b".
    if (c != '\\') out += c;
  }
  return out;
}

// Checks that the merged map holds only lower-case keys and no "%". It also checks that each key
// from the two source tables is found under its lower-cased form with the same reading. So source
// keys that differ only in case, such as "kwh" and "kWh", must carry equal readings.
TEST(ViAllUnitsMap, LowerCasedUnitsAndCurrenciesWithoutPercent) {
  const auto& map = units::ALL_UNITS_MAP();
  ASSERT_GT(map.size(), 0u);
  for (const auto& [key, reading] : map) {
    EXPECT_EQ(util::unicode::to_lower(key), key);
    EXPECT_NE(key, "%");
  }
  // Every source entry but "%" is there under its lower-case key.
  for (const res::TextMap* source : {&res::MEASUREMENT_KEY_VI(), &res::CURRENCY_KEY()}) {
    for (const auto& [key, reading] : *source) {
      if (key == "%") continue;
      EXPECT_EQ(map.get(util::unicode::to_lower(key)), reading) << key;
    }
  }
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"kwh", "ki lô oát giờ"},
      {"m", "mét"},
      {"usd", "\u0138__start_en__u s d\u0138__end_en__"},
      {"v n d", "việt nam đồng"},
      {"v n đ", "việt nam đồng"},
      {"đ", "đồng"},
      {"\u00B5m", "mic rô mét"},  // micro sign and Greek mu stay two keys
      {"\u03BCm", "mic rô mét"},
      {"\u00B5mol", "mic rô mol"},
      {"\u03BCmol", "mic rô mol"},
      {"€", "euro"},
      {"hpa", "héc tô pát xcan"},
  };
  for (const auto& [key, reading] : cases) EXPECT_EQ(map.get(key), reading) << key;
  // Lookups here are case-sensitive, so upper-case forms are absent even though their lower-case
  // keys are present.
  for (std::string_view absent : {"kWh", "KWH", "%", "USD", "M"}) {
    EXPECT_FALSE(map.contains(absent)) << absent;
  }
}

TEST(ViUnitsPattern, EveryKeyAsWrittenLongestFirst) {
  const auto alts = alternatives();
  ASSERT_FALSE(alts.empty());
  std::vector<std::string> keys;
  for (const auto& alt : alts) keys.push_back(unescape(alt));

  // The measurement keys as written (both "kwh" and "kWh") and the currency
  // keys but "%".
  std::vector<std::string> expected;
  // Keys are collected as written, not lower-cased, so both "kwh" and "kWh" are expected among the
  // alternatives.
  for (const auto& [key, reading] : res::MEASUREMENT_KEY_VI()) expected.emplace_back(key);
  for (const auto& [key, reading] : res::CURRENCY_KEY()) {
    if (key != "%") expected.emplace_back(key);
  }
  // Sorting copies compares the two lists as multisets. The keys themselves keep pattern order for
  // the length checks below.
  std::vector<std::string> sorted_keys = keys;
  std::sort(sorted_keys.begin(), sorted_keys.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(sorted_keys, expected);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "kwh"), 1);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "kWh"), 1);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "%"), 0);

  // Alternatives must not get longer, measured in bytes. "gallon" and "v n đ" are both 6 bytes,
  // because "đ" takes two, so they can lead the list together ahead of 5-byte keys such as "v n
  // d".
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                             [](const std::string& a, const std::string& b) { return a.size() > b.size(); }));
  EXPECT_EQ(keys[0], "gallon");
  EXPECT_EQ(keys[1], "v n đ");
  // Equal lengths keep the written order.
  const std::vector<std::string> last(keys.end() - 8, keys.end());
  EXPECT_EQ(last, (std::vector<std::string>{"m", "g", "l", "w", "j", "h", "p", "s"}));
}

// Group 1 is the number, group 2 the optional magnitude and group 3 the unit. With (?i), "KWH"
// matches. The lookbehind keeps a match from starting inside a word or a number.
TEST(ViUnitsPattern, EscapedKeysMatchInTheUnitPattern) {
  // The pattern the unit pass forms around the alternation.
  const util::Regex re("(?i)(?<![a-zA-Z\\d.,])" + std::string(units::NUMBER_PATTERN) +
                       std::string(units::MAGNITUDE_PATTERN) + "\\s*(" + units::UNITS_RE_PATTERN() + ")\\b");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"2 v n d", "v n d"},
      {"5 KWH", "KWH"},
      {"5 kmol", ""},  // no such unit, and "km" is not followed by a boundary
      {"5 km.", "km"},
      {"3 \u00B5mol", "\u00B5mol"},
  };
  for (const auto& [text, unit] : cases) {
    SCOPED_TRACE(text);
    const auto m = re.find(text);
    if (unit.empty()) {
      EXPECT_FALSE(m.has_value());
    } else {
      ASSERT_TRUE(m.has_value());
      EXPECT_EQ(m->group(3), unit);
    }
  }
}

TEST(ViUnitsPattern, FormedPatternsAreExact) {
  const std::string number(units::NUMBER_PATTERN);
  const std::string magnitude(units::MAGNITUDE_PATTERN);
  EXPECT_EQ(units::NUMBER_PATTERN, R"((\d+(?:[.,]\d+)*))");
  EXPECT_EQ(units::MAGNITUDE_PATTERN, R"((?:\s*(tỷ|triệu|nghìn|ngàn))?)");
  struct Formed {
    std::string pattern;
    std::string_view printed;
    std::size_t groups;
  };
  // Each formed pattern is paired with its expected text and group count. The prefix form counts 4
  // groups: symbol, number, magnitude and the K/M/B suffix.
  const Formed formed[] = {
      {"(?i)" + number + R"(\s*%)", R"((?i)(\d+(?:[.,]\d+)*)\s*%)", 1},
      {"(?i)" + number + magnitude + "([$€¥£₩₫])",
       R"((?i)(\d+(?:[.,]\d+)*)(?:\s*(tỷ|triệu|nghìn|ngàn))?([$€¥£₩₫]))", 3},
      {R"((?i)([$€¥£₩₫])\s*)" + number + magnitude + R"((?:([MBK])\b)?)",
       R"((?i)([$€¥£₩₫])\s*(\d+(?:[.,]\d+)*)(?:\s*(tỷ|triệu|nghìn|ngàn))?(?:([MBK])\b)?)", 4},
  };
  for (const Formed& f : formed) {
    EXPECT_EQ(f.pattern, f.printed);
    EXPECT_EQ(util::Regex(f.pattern).group_count(), f.groups) << f.printed;
  }
  EXPECT_EQ(util::Regex(number).group_count(), 1u);
  EXPECT_EQ(util::Regex(magnitude).group_count(), 1u);

  // On "giá 1.500,5 triệu₫", the number takes "1.500,5" through its repeated [.,]\d+ part, \s*
  // takes the space before "triệu", and "₫" fills group 3.
  const util::Regex suffix(formed[1].pattern);
  const auto m = suffix.find("giá 1.500,5 triệu₫");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->group(1), "1.500,5");
  EXPECT_EQ(m->group(2), "triệu");
  EXPECT_EQ(m->group(3), "₫");
}

// Membership is case-sensitive, so "Size" is not a member although "size" is.
TEST(ViSizeLeadWords, Membership) {
  const auto& words = units::SIZE_LEAD_WORDS();
  EXPECT_TRUE(words.contains("size"));
  EXPECT_TRUE(words.contains("cỡ"));
  EXPECT_FALSE(words.contains("Size"));
  EXPECT_FALSE(words.contains("chai"));
}

}  // namespace
