// The coverage audit: what it reports, in which order, and that it judges
// each character where it stands.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/text/audit.hpp"
#include "table_cases.hpp"
#include "util/unicode.hpp"

namespace {

namespace audit = lang::vi::audit;

using Chars = std::vector<std::string>;

Chars reported(const std::string& text) {
  Chars out;
  for (char32_t c : audit::audit_unmapped(text)) {
    std::string s;
    util::unicode::append_utf8(s, c);
    out.push_back(s);
  }
  return out;
}

void expect_reported(const std::vector<std::pair<std::string, Chars>>& cases) {
  for (const auto& [text, want] : cases) EXPECT_EQ(reported(text), want) << testing::PrintToString(text);
}

TEST(ViAudit, Tables) {
  for (const char32_t c : std::u32string_view(U"°%@/\\:|")) {
    EXPECT_TRUE(audit::READ_BY_PASS().contains(c)) << static_cast<unsigned>(c);
  }
  for (const char32_t c : std::u32string_view(U".,!?;'\"\u2018\u2019\u201C\u201D\u201E\u00AB\u00BB()[]{}-_\u2013\u2014\u2212"
                                              U"\u200B\u200C\u200D\u2060\uFEFF\u034F\u180E\u00AD\u2024\u2025\u2026")) {
    EXPECT_TRUE(audit::INTENTIONALLY_DROPPED().contains(c)) << static_cast<unsigned>(c);
  }
}

TEST(ViAudit, CoveredText) {
  expect_reported({
      {"", {}},
      {"Tiếng Việt (có dấu), \"trích dẫn\" [x] {y} – gạch — ngang - nối; 12 số!\nDòng hai: «a» “b” ‘c’ x_y…",
       {}},
      {"x² H₂O ½ ¼ ¾ ⅓ ∑ π α ≥ ≠ → 5% a@b x/y 90° 37℃ 3:2", {}},
      {"$5 €5 ¥5 £5 ₩5 ₭ ₱ ฿ 5₫", {}},
      {"Straße Æsir", {}},
      // Invisible characters are gone or spaces before anything is judged.
      {"a\u00ADb\u200Bc\uFEFFd\u200De", {}},
  });
}

TEST(ViAudit, OnlyTheBacktickAmongAsciiPunctuation) {
  for (char c : std::string("!\"#$%&'()*+,-./:;<=>?@[]^_{}~")) {
    EXPECT_EQ(reported(std::string("a ") + c + " b"), Chars{}) << c;
  }
  EXPECT_EQ(reported("a ` b"), Chars{"`"});
}

TEST(ViAudit, ReportsInOrderOfFirstOccurrenceEachOnce) {
  expect_reported({
      {"™ a ® b ™ c ®", {"™", "®"}},
      // "‰" is read ("phần nghìn"), so it is not reported.
      {"§1 ¢ ‰ • 😀", {"§", "¢", "•", "😀"}},
  });
}

TEST(ViAudit, LettersAndDigitsTheCleanupBlanks) {
  expect_reported({
      {"Привет", {"П", "р", "и", "в", "е", "т"}},
      {"漢字 ok", {"漢", "字"}},
      {"\u00AA \u00BA", {"\u00AA", "\u00BA"}},
      {"\u0663", {"\u0663"}},
      {"\u2150", {"\u2150"}},
      {"\u02B0", {"\u02B0"}},
  });
}

TEST(ViAudit, JudgedWhereTheyStand) {
  expect_reported({
      {"µ", {"µ"}},
      {"dài 5µm", {}},
      {"dài 5µm và µ", {"µ"}},
      {"₫", {"₫"}},
      {"a | b", {"|"}},
      {"|x - 1| và |y|", {}},
      {"|x| và a | b", {"|"}},
      {"a \\ b", {"\\"}},
      {"mở C:\\Windows\\System32", {}},
      // A combining mark that composition cannot attach is blanked.
      {"x \u0300 y", {"\u0300"}},
  });
}

// The characters come back as the caller wrote them, never in the form
// composition or a fold makes of them.
TEST(ViAudit, ReportsCharactersAsWritten) {
  expect_reported({
      // CJK compatibility ideographs, beside the unified ones they map to.
      {"a \uFA10 b", {"\uFA10"}},
      {"\u585A \uFA10", {"\u585A", "\uFA10"}},
      {"\uF900\uF91D \u8C48", {"\uF900", "\uF91D", "\u8C48"}},
      // Hebrew presentation forms, and a letter with its point as typed.
      {"x \uFB32 y", {"\uFB32"}},
      {"\uFB1D \uFB2A", {"\uFB1D", "\uFB2A"}},
      {"\u05E9\u05C1", {"\u05E9", "\u05C1"}},
      // A letter and the mark typed after it, and the same letter written
      // whole.
      {"\u0438\u0306", {"\u0438", "\u0306"}},
      {"\u0439", {"\u0439"}},
      // Vietnamese written with separate marks is read; so is the angstrom
      // sign, as the letter it stands for.
      {"Ha\u0300 N\u00F4\u0323i", {}},
      {"5 \u212B", {}},
      {"Hà Nội \uFA10 2024", {"\uFA10"}},
  });
}

TEST(ViAudit, LongTextsAreJudgedOnce) {
  constexpr size_t kSize = 100'000;
  EXPECT_EQ(reported(tests::repeat("Xin chào 漢 ™ |x| 5µm. ", kSize / 30)), (Chars{"漢", "™"}));
  EXPECT_EQ(reported(tests::repeat("<en>", kSize / 4) + "`"), Chars{"`"});
}

TEST(ViAudit, CallersEnglishSpansComeBackAsWritten) { EXPECT_EQ(reported("<en>Привет</en>"), Chars{}); }

}  // namespace
