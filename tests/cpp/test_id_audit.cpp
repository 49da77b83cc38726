#include "lang/id/audit.hpp"

#include <gtest/gtest.h>

#include "table_cases.hpp"
#include "util/unicode.hpp"

#include <string>
#include <vector>

namespace {

using Chars = std::vector<char32_t>;

struct Case {
  std::string text;
  Chars expected;
};

void expect_audits(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(lang::id::audit(c.text), c.expected) << "text: " << testing::PrintToString(c.text);
}

TEST(IdAudit, PlainTextAndEmpty) {
  expect_audits({
      {"", {}},
      {"Saya makan nasi, lalu minum 2 gelas teh!", {}},
      {"\u00ABkata\u00BB (lihat)", {}},
      {"\uFEFFteks\u200Bini\u3000ya", {}},
      {"x \u2192 y \u00A9 2024", {}},
  });
}

TEST(IdAudit, DashesNextToDigits) {
  expect_audits({
      {"a-1", {U'-'}},
      {"10-20", {}},
      {"5 - 3", {}},
      {"10\u201320", {}},                     // the range is read, en dash and all
      {"a\u20131", {U'-', U'\u2013'}},       // reported as "-", then as itself
      {"a-1 b-2", {U'-'}},
      {"kupu-kupu", {}},
  });
}

TEST(IdAudit, PrimesAfterDigits) {
  expect_audits({
      {"5'", {U'\''}},
      {"6\u20322\u2033", {}},
      {"tinggi 5\"", {U'"'}},
      // The inch of a screen is read, so not reported.
      {"layar 11\"", {}},
  });
}

// The dash comes first, then the prime, then the scan, whatever the
// positions in the text.
TEST(IdAudit, ReportOrder) {
  expect_audits({
      {"5' lalu a-1", {U'-', U'\''}},
      {"\u00E9 5' a-1 \u00E9", {U'-', U'\''}},  // é is folded to e and read
      {"\u2665 5' a-1 \u2665", {U'-', U'\'', U'\u2665'}},
      // ß is folded to ss and read.
      {"caf\u00E9 \u263A\u263A \u00DF \u2666", {U'\u263A', U'\u2666'}},
      {"\u2022 \u00BF \u2022", {U'\u2022', U'\u00BF'}},
  });
}

// Symbols the normalizer reads only in some places are reported where it
// drops them; quotes, brackets and the like are dropped silently.
TEST(IdAudit, EveryHandledSet) {
  expect_audits({
      {"! ' , - . ?", {}},
      {"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207B \u2080\u2081\u2085\u2089 ^ \u00D7 * /",
       {U'\u207B', U'^', U'*'}},
      {"\u00B2\u207B\u00B3 2^3 3*4 \u00D7 /", {}},
      {"@ : / _ % ? = & # +", {U'_', U'#'}},
      {"a@b.id __x__ ## https://a.id/?q=1#top", {}},
      {"\u00B0 \u2032 \u2033", {}},
      {"\" \u201C \u201D \u2018 \u2019 ( ) [ ] { } \u00AB \u00BB _ | \\ * # \u2026 : ;",
       {U'_', U'|', U'\\', U'*', U'#'}},
      {"\" \u201C \u201D \u2018 \u2019 ( ) [ ] { } \u00AB \u00BB \u2026 : ;", {}},
      {"& + = < > \u00B1 \u2248 \u2260 \u00D7 \u00F7 / % \u00B0 @ \u00A9 \u2192 ~ $ \u20AC \u00A3 \u00A5", {}},
      {"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u200A\u2028\u2029\u202F\u205F\u3000", {}},
  });
}

// Digits of other scripts are read by value, so they are not reported; a
// dash that touches one is dropped unread like one touching an ASCII digit.
TEST(IdAudit, DigitsOfOtherScripts) {
  expect_audits({
      {"\u0661\u0662 \u0967", {}},
      {"a-\u0663", {U'-'}},
  });
}

// What the normalizer removes unread is reported, a quoted symbol included;
// what it reads is not, whatever set the character belongs to.
TEST(IdAudit, ReportsWhatTheNormalizerDropsUnread) {
  expect_audits({
      {"Nama tidak boleh berisi '#'", {U'#'}},
      {"Tanda kutip setelah karakter '\\'", {U'\\'}},
      {"Pilih A | B", {U'|'}},
      {"Cl\u207B", {U'\u207B'}},
      {"10\u207B\u00B3", {}},
      {"A\u2013B", {U'\u2013'}},
      // Read: folded letters, the minus sign, dashes between words, the
      // dash of an ordinal or a telephone number.
      {"caf\u00E9 na\u00EFve e\u0301", {}},
      {"\u1FF6", {U'\u1FF6'}},  // folds to a Greek letter, which is not read
      {"\u22125 dan x \u2212 y", {}},
      {"terbuka \u2014 bukan", {}},
      {"ke-3", {}},
      {"0812-3456-7890", {}},
      {"COVID-19", {U'-'}},
  });
}

TEST(IdAudit, LongInputs) {
  EXPECT_EQ(lang::id::audit(std::string(50'000, '#') + " # " + tests::repeat("\u00E9\u2665", 20'000)),
            (Chars{U'#', U'\u2665'}));
}

TEST(IdAudit, ManyDistinctCharactersInOneText) {
  std::string text;
  Chars expected;
  for (char32_t c = 0x20000; c < 0x20000 + 320'000; ++c) {
    util::unicode::append_utf8(text, c);
    expected.push_back(c);
  }
  EXPECT_TRUE(lang::id::audit(text) == expected);
}

TEST(IdAudit, InvalidUtf8ReportsReplacementCharacter) {
  expect_audits({{"a\xFF b\xC3", {U'\uFFFD'}}});
}

TEST(IdAudit, SentencesOfMessagesAndNews) {
  EXPECT_EQ(lang::id::audit("Nama berkas tidak boleh berisi '#' atau '\\'."), (std::vector<char32_t>{U'#', U'\\'}));
  EXPECT_EQ(lang::id::audit("Kafe \u00ABcaf\u00E9\u00BB buka 08.00\u201317.00 WIB, hubungi 0812-3456-7890."),
            std::vector<char32_t>{});
}

}  // namespace
