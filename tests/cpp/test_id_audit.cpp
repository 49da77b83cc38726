#include "lang/id/audit.hpp"

#include <gtest/gtest.h>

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
      {"10\u201320", {U'\u2013'}},           // the range is read, the en dash is in no set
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
  });
}

// The dash comes first, then the prime, then the scan, whatever the
// positions in the text.
TEST(IdAudit, ReportOrder) {
  expect_audits({
      {"5' lalu a-1", {U'-', U'\''}},
      {"\u00E9 5' a-1 \u00E9", {U'-', U'\'', U'\u00E9'}},
      {"caf\u00E9 \u263A\u263A \u00DF", {U'\u00E9', U'\u263A', U'\u00DF'}},
      {"\u2022 \u00BF \u2022", {U'\u2022', U'\u00BF'}},
  });
}

TEST(IdAudit, EveryHandledSet) {
  expect_audits({
      {"! ' , - . ?", {}},
      {"\u2070\u00B9\u00B2\u00B3\u2074\u2075\u2076\u2077\u2078\u2079\u207B \u2080\u2081\u2085\u2089 ^ \u00D7 * /", {}},
      {"@ : / _ % ? = & # +", {}},
      {"\u00B0 \u2032 \u2033", {}},
      {"\" \u201C \u201D \u2018 \u2019 ( ) [ ] { } \u00AB \u00BB _ | \\ * # \u2026 : ;", {}},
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

TEST(IdAudit, InvalidUtf8ReportsReplacementCharacter) {
  expect_audits({{"a\xFF b\xC3", {U'\uFFFD'}}});
}

}  // namespace
