#include "lang/th/audit.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/unicode.hpp"

namespace thn = lang::th::normalizer;

namespace {

struct Case {
  std::string input;
  std::u32string expected;
};

std::u32string audit(const std::string& text) {
  const std::vector<char32_t> found = thn::audit_unmapped(text);
  return std::u32string(found.begin(), found.end());
}

TEST(ThAudit, CoveredTextReportsNothing) {
  for (const char* text : {
           "",
           "ภาษาไทย 123 hello, world! ok? ๆ ฯ",
           "\u20AC5 \u00A9 \u0E55 5% 5\u00B0 \u2248 \u03C0 ฿",  // €5 © ๕ 5% 5° ≈ π ฿
           "\u201Cก\u201D (ข) [ค] {ง} \u00ABจ\u00BB \u2026 : ;",
           "## หัวข้อ **ตัวหนา** __x__ a@b.com",
           "x\u00B2 H\u2082O 2^3 a@b.com 50%",
           "\u200B\uFEFF\u00A0\u3000\t\n",
           // A digit of any script is read by its value.
           "\u0663\u0661 \uFF15",
       }) {
    EXPECT_EQ(audit(text), U"") << testing::PrintToString(std::string(text));
  }
}

TEST(ThAudit, UnreadCharactersOnceInOrder) {
  const std::vector<Case> cases = {
      {"\u00A2", U"\u00A2"},                     // ¢
      {"\u2665", U"\u2665"},                     // ♥
      {"ก\u2665ข\u2665", U"\u2665"},
      {"\u2665ก\u00A2\u2665", U"\u2665\u00A2"},
      {"\u0E4F \u0E5A", U"\u0E4F\u0E5A"},       // ๏ ๚ lie outside both Thai ranges
      {"\u200C\u200D\u200B", U"\u200C\u200D"},  // joiners are reported, the zero-width space is not
      {"caf\u00E9 \u2666", U"\u2666"},  // é is folded to e and read
      // Symbols that only some stages read are reported where none does.
      {"\u20AC \u00A9 \u0E55 ฿ % \u00B0 \u2248 \u03C0", U"\u20AC%\u00B0"},
      {"\u201Cก\u201D (ข) [ค] {ง} \u00ABจ\u00BB a_b | \\ * # \u2026 : ;", U"_|\\*#"},
      {"ต้องไม่มี '#'", U"#"},
      {"หลังอักขระ '\\'", U"\\"},
      {"ราคา 5\u20AC", U""},  // a sign after its amount is read
      {"฿ 5%", U"%"},  // the money reader takes the 5 from the percent sign
      {"Cl\u207B", U"\u207B"},
      // Read: the minus sign, a dash between words, a superscript power.
      {"\u22125 x \u2212 y 10\u207B\u00B3", U""},
      {"ไฟล์เสียหาย \u2014 ลองใหม่ a\u2013b", U""},
  };
  for (const Case& c : cases) EXPECT_EQ(audit(c.input), c.expected) << testing::PrintToString(c.input);
}

TEST(ThAudit, DashAndPrimeLeftByTheReaders) {
  const std::vector<Case> cases = {
      {"x-5", U"-"},
      {"x\u20135", U"-"},  // an en dash is reported as "-"
      {"3-5", U""},        // a range becomes words
      {"5\u2032", U"\u2032"},
      {"5\u203210\u2033", U""},  // feet and inches
      // An inch mark is read after a screen size, and reported elsewhere.
      {"จอ 14\" ทีวี 55\u2033", U""},
      {"ยาว 14\"", U"\""},
      {"ยาว 14\u2033", U"\u2033"},
      {"\u2665x-5\u2032", U"-\u2032\u2665"},
  };
  for (const Case& c : cases) EXPECT_EQ(audit(c.input), c.expected) << testing::PrintToString(c.input);
}

TEST(ThAudit, LongInputs) {
  std::string text(50'000, '#');
  text += " # ";
  for (int i = 0; i < 20'000; ++i) text += "\u00E9\u2665";
  EXPECT_EQ(audit(text), U"#\u2665");
}

// Every character of the text is a new one to report: the report keeps
// its order without searching what it has already reported.
TEST(ThAudit, ManyDistinctCharactersInOneText) {
  std::string text;
  std::u32string expected;
  for (char32_t c = 0x20000; c < 0x20000 + 320'000; ++c) {
    util::unicode::append_utf8(text, c);
    expected += c;
  }
  EXPECT_TRUE(audit(text) == expected);
}

TEST(ThAudit, InvalidUtf8IsReportedAsReplacementCharacter) {
  EXPECT_EQ(audit("ก\xff\xfe"), U"\uFFFD");
}

TEST(ThAudit, SentencesOfMessagesAndNews) {
  EXPECT_EQ(lang::th::normalizer::audit_unmapped("ข้อความต้องไม่มี '#' หรือ '\\'"),
            (std::vector<char32_t>{U'#', U'\\'}));
  EXPECT_EQ(lang::th::normalizer::audit_unmapped("ราคา ฿1,500 \u2014 ลด 50% (ถึง \u00AB31/5/2567\u00BB)"),
            std::vector<char32_t>{});
}

}  // namespace
