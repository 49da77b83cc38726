// Compatibility forms (full-width, ligatures, styled letters, circled and
// squared forms) read as the plain characters they stand for, in all three
// normalizers and their audits, while the forms the tables read on purpose
// keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/compat_forms.hpp"
#include "lang/id/audit.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/audit.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/text/audit.hpp"
#include "lang/vi/text/sanitize.hpp"
#include "pattern_checks.hpp"

namespace {

namespace compat = core::compat;

std::string fold(const std::string& text) { return compat::fold_forms(text); }

TEST(CompatForms, FoldedToPlainCharacters) {
  tests::expect_cases(fold, {
      {"", ""},
      {"giá １２３ đồng", "giá 123 đồng"},
      {"Ｈｅｌｌｏ ｗｏｒｌｄ", "Hello world"},
      {"\uFB01le \uFB00 \uFB03", "file ff ffi"},
      {"\U0001D401\U0001D428\U0001D425\U0001D41D \U0001D7D5", "Bold 7"},
      {"\u2460 \u2474 \u2488", "1 (1) 1."},
      {"Ch\u01B0\u01A1ng \u216B, \u217B", "Chương XII, xii"},
      {"5\u338F 3\u339E", "5kg 3km"},
      {"\u2116 5", "No 5"},
      {"a\uFF0Cb\uFF01\uFF1F\uFF08c\uFF09", "a,b!?(c)"},
      // A ligature of letters that are not ASCII becomes those letters.
      {"\u01C5", "D\u017E"},
      {"\u2102", "C"},
  });
}

TEST(CompatForms, FormsReadAsTheyStandStay) {
  tests::expect_unchanged(fold, {
      // Exponents and indices, fractions, leaders.
      "m\u00B2 H\u2082O x\u207F \u00AA \u00BA",
      "\u00BD \u2153",
      "\u2024 \u2025 \u2026",
      // Marks after a name, the micro sign, the degree signs.
      "iPhone\u2122 \u2120",
      "5\u00B5m 37\u2103",
      // Canonical forms and plain letters of every script.
      "Đà Nẵng ḱ ĸ Привет 漢字",
      // The Thai sara am has a compatibility form of Thai characters.
      "\u0E17\u0E33 \u0E19\u0E49\u0E33",
      // White space is the sanitizer's.
      "a\u00A0b\u3000c",
  });
}

TEST(CompatForms, TablesOfTheNormalizerKeepTheirKeys) {
  const compat::ReadAsIs real_numbers_only = [](char32_t c) { return c == U'\u211D'; };
  EXPECT_EQ(compat::fold_forms("\u211D \u2124", real_numbers_only), "\u211D Z");
  EXPECT_EQ(compat::folded_form(U'\u211D', real_numbers_only), "");
  EXPECT_EQ(compat::folded_form(U'\u211D', nullptr), "R");
}

TEST(CompatForms, InvalidBytesReadAsReplacementCharacters) {
  EXPECT_EQ(fold("a\xff\uFF11"), "a\uFFFD" "1");
  EXPECT_EQ(fold("\uFF11\xe1\xba"), "1\uFFFD\uFFFD");
}

// Each row: a text in compatibility forms and the same text as a writer
// would type it in plain characters.
struct Pair {
  std::string compat;
  std::string plain;
};

const std::vector<Pair>& kSameReadings() {
  static const std::vector<Pair> pairs = {
      {"giá \uFF11\uFF12\uFF13 đồng", "giá 123 đồng"},
      {"\uFF28\uFF45\uFF4C\uFF4C\uFF4F \uFF57\uFF4F\uFF52\uFF4C\uFF44", "Hello world"},
      {"\uFB01le", "file"},
      {"harga \uFF11\uFF12\uFF13 rupiah", "harga 123 rupiah"},
      {"\U0001D5D4\U0001D5D5\U0001D5D6 \U0001D7EE", "ABC 2"},
      {"5\u338F", "5kg"},
      {"\u2462 ok", "3 ok"},
  };
  return pairs;
}

TEST(CompatForms, EveryNormalizerReadsThemAsThePlainText) {
  for (const Pair& p : kSameReadings()) {
    EXPECT_EQ(lang::vi::Normalizer::normalize(p.compat, false), lang::vi::Normalizer::normalize(p.plain, false))
        << p.plain;
    EXPECT_EQ(lang::th::normalizer::normalize(p.compat), lang::th::normalizer::normalize(p.plain)) << p.plain;
    EXPECT_EQ(lang::id::normalizer::normalize(p.compat), lang::id::normalizer::normalize(p.plain)) << p.plain;
  }
}

TEST(CompatForms, NoLetterOrDigitIsLost) {
  EXPECT_EQ(lang::vi::Normalizer::normalize("giá \uFF11\uFF12\uFF13 đồng", false), "giá một trăm hai mươi ba đồng");
  EXPECT_EQ(lang::vi::Normalizer::normalize("\uFB01le", false), "file");
  EXPECT_EQ(lang::id::normalizer::normalize("\uFB01le"), "file");
  EXPECT_EQ(lang::th::normalizer::normalize("\uFB01le"), "file");
}

TEST(CompatForms, AuditsNoLongerReportFoldedCharacters) {
  for (const Pair& p : kSameReadings()) {
    EXPECT_EQ(lang::vi::audit::audit_unmapped(p.compat), lang::vi::audit::audit_unmapped(p.plain)) << p.plain;
    EXPECT_EQ(lang::th::normalizer::audit_unmapped(p.compat), lang::th::normalizer::audit_unmapped(p.plain)) << p.plain;
    EXPECT_EQ(lang::id::audit(p.compat), lang::id::audit(p.plain)) << p.plain;
  }
  EXPECT_TRUE(lang::vi::audit::audit_unmapped("giá \uFF11\uFF12\uFF13 đồng \uFB01le").empty());
  EXPECT_TRUE(lang::th::normalizer::audit_unmapped("\uFF28\uFF45\uFF4C\uFF4C\uFF4F \uFB01le \uFF11").empty());
  EXPECT_TRUE(lang::id::audit("\uFF28\uFF45\uFF4C\uFF4C\uFF4F \uFB01le \uFF11").empty());
  // A form folded to a character the normalizer drops is reported as that
  // character is: the full-width grave accent as the grave accent.
  EXPECT_EQ(lang::th::normalizer::audit_unmapped("a\uFF40b"), std::vector<char32_t>{U'\uFF40'});
  EXPECT_EQ(lang::id::audit("a\uFF40b"), std::vector<char32_t>{U'\uFF40'});
}

// The readings the Vietnamese tables give these characters are theirs, not
// the plain characters': the opening passes hand them on as they are.
TEST(CompatForms, VietnameseTableKeysStay) {
  tests::expect_unchanged(lang::vi::prepare_text, {"m\u00B2 H\u2082O x\u207F \u211D \u2124 \u2026"});
  EXPECT_TRUE(lang::vi::translit::read_as_is(U'\u211D'));
  EXPECT_TRUE(lang::vi::translit::read_as_is(U'\u00B2'));
  EXPECT_FALSE(lang::vi::translit::read_as_is(U'\uFF11'));
}

TEST(CompatForms, LongInputs) {
  constexpr size_t kSize = 100'000;
  tests::expect_long_cases(fold, {
      {tests::repeat("\uFF21\u2460", kSize / 6), tests::repeat("A1", kSize / 6)},
      {tests::repeat("\u0E17\u0E33", kSize / 6), tests::repeat("\u0E17\u0E33", kSize / 6)},
  });
}

}  // namespace
