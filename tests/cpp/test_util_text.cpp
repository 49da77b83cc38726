/*
 * Checks util::contains against a table of fixed cases and against std::string::find on seeded
 * random text, then checks util::find_any_byte against std::string_view::find_first_of. Fixed
 * seeds make every run draw the same texts.
 */
#include "util/text.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(UtilText, ContainsCases) {
  struct Case {
    std::string_view text, needle;
    bool found;
  };
  // Cases with an embedded NUL use the sv suffix so the literal keeps its full length instead of
  // stopping at the NUL.
  for (const Case& c : std::initializer_list<Case>{
           {"", "", true},
           {"abc", "", true},
           {"", "a", false},
           {"ab", "abc", false},
           {"abc", "abc", true},
           {"xabc", "abc", true},
           {"abcx", "abc", true},
           {"aab", "ab", true},
           {"ab ab", "ba", false},
           // Thai letters share their first byte: only whole letters match.
           {"ราคา 5 บาท", "บาท", true},
           {"ราคา 5 บาท", "บาง", false},
           {"ต่อ", "ต่อ", true},
           {"ตอ่", "ต่อ", false},
           {"a\0b"sv, "\0b"sv, true},
           {"a\0c"sv, "\0b"sv, false},
           // Long needles, which take another path.
           {"well: the quick brown fox jumps over the lazy dog, and the lazy dog sleeps on and on",
            "the quick brown fox jumps over the lazy dog, and the lazy dog sleeps", true},
           {"well: the quick brown fox jumps over the lazy dog, and the lazy dog sleeps on and on",
            "the quick brown fox jumps over the lazy dog, and the lazy dog slept", false},
       })
    EXPECT_EQ(util::contains(c.text, c.needle), c.found) << c.text << " / " << c.needle;
}

// Random texts over a few letters (so that near misses are common), and
// needles of every length around the short-needle limit, held to find().
TEST(UtilText, ContainsAgreesWithFindOnRandomText) {
  std::mt19937 rng(20261213);
  // 'a' appears twice, so it is drawn with probability 2/7 against 1/7 for each other byte, which
  // makes repeats and near matches more likely.
  const std::string_view letters = "aab\xE0\xB8\x81\xB9";
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  const auto random_text = [&](std::size_t size) {
    std::string s;
    for (std::size_t i = 0; i < size; ++i) s += letters[pick(rng)];
    return s;
  };
  for (int round = 0; round < 20000; ++round) {
    // Every fifth round allows up to 159 bytes, the others up to 39.
    const std::string text = random_text(rng() % (round % 5 == 0 ? 160 : 40));
    std::string needle;
    if (round % 2 == 0 && !text.empty()) {
      const std::size_t from = rng() % text.size();
      // substr clamps at the end of text, so the needle may be shorter than drawn or empty.
      needle = text.substr(from, rng() % 90);  // present, unless changed below
      // The new last byte can equal the old one, so the needle may still be present; the expected
      // result always comes from find().
      if (rng() % 2 && !needle.empty()) needle.back() = letters[pick(rng)];
    } else {
      needle = random_text(rng() % 90);
    }
    ASSERT_EQ(util::contains(text, needle), text.find(needle) != std::string::npos) << text << " / " << needle;
  }
}

TEST(UtilText, FindAnyByteAgreesWithFindFirstOf) {
  std::mt19937 rng(42);
  const std::string_view letters = "ab.,;: \xE0\xB8\x81";
  for (int round = 0; round < 20000; ++round) {
    std::string text, set;
    for (std::size_t k = rng() % 30; k > 0; --k) text += letters[rng() % letters.size()];
    for (std::size_t k = rng() % 4; k > 0; --k) set += letters[rng() % letters.size()];
    // from reaches 34, beyond the longest text of 29 bytes, so positions past the end are compared
    // too.
    const std::size_t from = rng() % 35;
    ASSERT_EQ(util::find_any_byte(text, set, from), std::string_view(text).find_first_of(set, from))
        << text << " / " << set << " / " << from;
  }
}

}  // namespace
