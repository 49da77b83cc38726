/*
 * Checks the fixed Thai spelling tables behind the rules module and the lookup helpers built on
 * them. Each test reads a table accessor (INIT, FINAL, TRUE_CLUSTERS, PSEUDO, FRAMES) or a letter
 * set and pins its keys, values or order. One test also holds every per-character helper to the
 * table it mirrors. The tests share no state and may run in any order.
 */
#include "lang/th/rules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

namespace rules = lang::th::rules;

TEST(ThRulesTables, InitKeysAreTheConsonantLetters) {
  const auto& init = rules::INIT();
  // Every code point from U+0E01 through U+0E2E must be an onset key, except the two vocalic
  // letters ฤ and ฦ.
  for (char32_t c = U'\u0E01'; c <= U'\u0E2E'; ++c) {
    const bool excluded = c == U'ฤ' || c == U'ฦ';
    EXPECT_EQ(init.contains(c), !excluded) << static_cast<unsigned>(c);
  }
  // Vowel signs, tone marks, Thai and ASCII digits, a Latin letter and U+FFFD have no onset.
  for (const char32_t c : {U'ะ', U'า', U'ิ', U'เ', U'่', U'์', U'๑', U'1', U'k', U'\uFFFD'})
    EXPECT_FALSE(init.contains(c)) << static_cast<unsigned>(c);
  EXPECT_EQ(init.at(U'อ'), "ʔ");
  EXPECT_EQ(init.at(U'ห'), "h");
  EXPECT_EQ(init.at(U'จ'), "tɕ");
  EXPECT_EQ(init.at(U'ฉ'), "tɕʰ");
  EXPECT_EQ(init.at(U'ง'), "ŋ");
}

TEST(ThRulesTables, FinalCodas) {
  const auto& fin = rules::FINAL();
  // Every letter that closes a syllable, with its coda.
  const std::pair<char32_t, std::string_view> closing[] = {
      {U'ก', "k\u031A"}, {U'ข', "k\u031A"}, {U'ค', "k\u031A"}, {U'ฆ', "k\u031A"}, {U'ง', "ŋ"},
      {U'จ', "t\u031A"}, {U'ช', "t\u031A"}, {U'ซ', "t\u031A"}, {U'ญ', "n"},        {U'ฎ', "t\u031A"},
      {U'ฏ', "t\u031A"}, {U'ฐ', "t\u031A"}, {U'ฑ', "t\u031A"}, {U'ฒ', "t\u031A"}, {U'ณ', "n"},
      {U'ด', "t\u031A"}, {U'ต', "t\u031A"}, {U'ถ', "t\u031A"}, {U'ท', "t\u031A"}, {U'ธ', "t\u031A"},
      {U'น', "n"},        {U'บ', "p\u031A"}, {U'ป', "p\u031A"}, {U'พ', "p\u031A"}, {U'ฟ', "p\u031A"},
      {U'ภ', "p\u031A"}, {U'ม', "m"},        {U'ย', "j"},        {U'ร', "n"},        {U'ล', "n"},
      {U'ว', "w"},        {U'ศ', "t\u031A"}, {U'ษ', "t\u031A"}, {U'ส', "t\u031A"}, {U'ฬ', "n"},
  };
  for (const auto& [letter, coda] : closing) {
    // ASSERT rather than EXPECT, so the test stops before at() runs on a letter that is absent.
    ASSERT_TRUE(fin.contains(letter)) << static_cast<unsigned>(letter);
    EXPECT_EQ(fin.at(letter), coda) << static_cast<unsigned>(letter);
  }
  for (const char32_t c : {U'ร', U'ล', U'ฬ', U'ญ', U'ณ', U'น'}) EXPECT_EQ(fin.at(c), "n");
  EXPECT_EQ(fin.at(U'ย'), "j");
  EXPECT_EQ(fin.at(U'ว'), "w");
  EXPECT_EQ(fin.at(U'ง'), "ŋ");
  EXPECT_EQ(fin.at(U'ม'), "m");
  // Letters that may start a syllable but never close one must have no coda.
  for (const char32_t c : {U'ห', U'อ', U'ฉ', U'ผ', U'ฝ', U'ฌ', U'ฮ', U'ฃ', U'ฅ'})
    EXPECT_FALSE(fin.contains(c)) << static_cast<unsigned>(c);
  // The stops are the letter and the combining unreleased mark U+031A.
  EXPECT_EQ(fin.at(U'ก'), "k\u031A");
  EXPECT_EQ(fin.at(U'ด'), "t\u031A");
  EXPECT_EQ(fin.at(U'บ'), "p\u031A");
  for (const auto& [letter, coda] : fin) {
    EXPECT_TRUE(rules::INIT().contains(letter));
    if (coda.front() == 'k' || coda.front() == 't' || coda.front() == 'p') {
      EXPECT_EQ(coda.size(), 3u);
    }
  }
}

TEST(ThRulesTables, ConsonantClasses) {
  EXPECT_EQ(rules::consonant_class(U'อ'), rules::kMid);
  EXPECT_EQ(rules::consonant_class(U'ก'), rules::kMid);
  EXPECT_EQ(rules::consonant_class(U'ห'), rules::kHigh);
  EXPECT_EQ(rules::consonant_class(U'ส'), rules::kHigh);
  EXPECT_EQ(rules::consonant_class(U'ค'), rules::kLow);
  EXPECT_EQ(rules::consonant_class(U'ฮ'), rules::kLow);
  // Not a consonant at all, still low.
  EXPECT_EQ(rules::consonant_class(U'ฤ'), rules::kLow);
  EXPECT_EQ(rules::consonant_class(U'a'), rules::kLow);
  // Each sonorant letter must be low class.
  for (const char32_t c : std::u32string_view(U"งญนมยรลวฬณ")) {
    EXPECT_TRUE(rules::has_letter(rules::SONORANTS, c));
    EXPECT_EQ(rules::consonant_class(c), rules::kLow);
  }
  EXPECT_TRUE(rules::has_letter(rules::LEADING_VOWELS, U'ไ'));
  EXPECT_FALSE(rules::has_letter(rules::LEADING_VOWELS, U'า'));
  // ห is high class, so it must not appear in the mid set.
  EXPECT_FALSE(rules::has_letter(rules::MID_CLASS, U'ห'));
}

// The per-character lookups must say what the tables say, for every
// character a word may hold: the Thai block, its edges and others.
TEST(ThRulesTables, CharacterLookupsAgreeWithTheTables) {
  // The probes cover ASCII, Latin-1, the code points just outside the Thai block on each side,
  // U+FFFD and a character beyond the BMP. The loop then adds every code point from U+0E00 to
  // U+0E7F.
  std::u32string probes = U"a0 \u00E0\u0DFF\u0E80\u1E00\uFFFD\U0001F600";
  for (char32_t c = U'\u0E00'; c < U'\u0E80'; ++c) probes.push_back(c);
  for (const char32_t c : probes) {
    const auto onset = rules::INIT().find(c);
    // A character missing from the table must give an empty view, not a default entry.
    EXPECT_EQ(rules::onset_of(c), onset == rules::INIT().end() ? std::string_view{} : onset->second) << int(c);
    const auto coda = rules::FINAL().find(c);
    EXPECT_EQ(rules::coda_of(c), coda == rules::FINAL().end() ? std::string_view{} : coda->second) << int(c);
    EXPECT_EQ(rules::is_leading_vowel(c), rules::has_letter(rules::LEADING_VOWELS, c)) << int(c);
    EXPECT_EQ(rules::is_sonorant(c), rules::has_letter(rules::SONORANTS, c)) << int(c);
    // The mid set is checked before the high set, so a letter in both would count as mid.
    const auto cls = rules::has_letter(rules::MID_CLASS, c)    ? rules::kMid
                     : rules::has_letter(rules::HIGH_CLASS, c) ? rules::kHigh
                                                               : rules::kLow;
    EXPECT_EQ(rules::consonant_class(c), cls) << int(c);
  }
}

TEST(ThRulesTables, VowelSignsAndMarks) {
  for (char32_t c = U'\u0E30'; c <= U'\u0E3A'; ++c) EXPECT_TRUE(rules::is_vowel_sign_or_mark(c));
  for (char32_t c = U'\u0E47'; c <= U'\u0E4E'; ++c) EXPECT_TRUE(rules::is_vowel_sign_or_mark(c));
  // The neighbours: ฯ, the baht sign, the leading vowels, ๆ and ๏.
  for (const char32_t c : {U'\u0E2F', U'\u0E3B', U'\u0E3F', U'\u0E40', U'\u0E44', U'\u0E46', U'\u0E4F', U'ก'})
    EXPECT_FALSE(rules::is_vowel_sign_or_mark(c)) << static_cast<unsigned>(c);
}

TEST(ThRulesTables, Clusters) {
  const auto& clusters = rules::TRUE_CLUSTERS();
  // The cluster list is compared as a vector, so its 20 entries must keep this exact order.
  EXPECT_EQ(std::vector<std::string_view>(clusters.begin(), clusters.end()),
            (std::vector<std::string_view>{"กร", "กล", "กว", "ขร", "ขล", "ขว", "คร", "คล", "คว", "ตร",
                                           "ปร", "ปล", "ผล", "พร", "พล", "บร", "บล", "ดร", "ฟร", "ฟล"}));
  // ทร is no true cluster. It is found only in PSEUDO, which maps it to a single onset.
  EXPECT_EQ(std::find(clusters.begin(), clusters.end(), "ทร"), clusters.end());
  const auto& pseudo = rules::PSEUDO();
  EXPECT_EQ(pseudo.at("ทร"), "s");
  EXPECT_EQ(pseudo.at("จร"), "tɕ");
  EXPECT_EQ(pseudo.at("ซร"), "s");
  EXPECT_EQ(pseudo.at("สร"), "s");
  EXPECT_EQ(pseudo.at("ศร"), "s");
  EXPECT_FALSE(pseudo.contains("กร"));
}

TEST(ThRulesTables, Frames) {
  const auto& frames = rules::FRAMES();
  // Asserted first so that front() and back() are never called on an empty table.
  ASSERT_FALSE(frames.empty());
  const rules::Frame& first = frames.front();
  EXPECT_EQ(first.pre, "");
  EXPECT_EQ(first.above, "ั");
  EXPECT_EQ(first.post, "ว");
  EXPECT_EQ(first.vowel, "ua");
  EXPECT_FALSE(first.needs_final);
  const rules::Frame& last = frames.back();
  EXPECT_EQ(last.pre, "");
  EXPECT_EQ(last.above, "");
  EXPECT_EQ(last.post, "ะ");
  EXPECT_EQ(last.vowel, "a");
  EXPECT_FALSE(last.needs_final);
  // Rows 3 to 21 are the closed forms, and no other row.
  for (std::size_t row = 1; row <= frames.size(); ++row)
    EXPECT_EQ(frames[row - 1].needs_final, row >= 3 && row <= 21) << row;
  // The closed row of each pair differs from its open twin only there.
  const std::pair<int, int> twins[] = {{1, 5},   {3, 23},  {4, 25},  {8, 27},  {9, 34},  {10, 35},
                                       {11, 36}, {12, 39}, {13, 41}, {14, 42}, {16, 43}, {17, 44},
                                       {18, 45}, {19, 47}, {20, 48}, {21, 49}};
  // at() throws if the table has fewer than 49 rows, and the test then fails.
  for (const auto& [a, b] : twins) {
    const rules::Frame& x = frames.at(a - 1);
    const rules::Frame& y = frames.at(b - 1);
    EXPECT_TRUE(x.pre == y.pre && x.above == y.above && x.post == y.post && x.vowel == y.vowel)
        << a << " " << b;
    // Pair {1, 5} puts the open row first and {3, 23} the closed one. The twins need only differ
    // in needs_final.
    EXPECT_NE(x.needs_final, y.needs_final) << a << " " << b;
  }
  // A frame must write at least one of its three parts, or it would match around nothing but the
  // consonant.
  for (const rules::Frame& f : frames) EXPECT_FALSE(f.pre.empty() && f.above.empty() && f.post.empty());
}

}  // namespace
