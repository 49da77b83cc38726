// The opening character passes: sanitizing and the folding of foreign
// letters.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/text/sanitize.hpp"
#include "pattern_checks.hpp"
#include "util/unicode.hpp"

namespace {

namespace vi = lang::vi;
namespace translit = lang::vi::translit;

using tests::expect_cases;
using tests::expect_unchanged;

TEST(ViSanitize, WhiteSpace) {
  expect_cases(vi::sanitize_unicode, {
      {"", ""},
      {"a\tb\nc\rd e", "a\tb\nc\rd e"},
      {"a\vb\fc", "a b c"},
      {"a\u0085b", "a b"},
      {"a\u00A0\u00A0\u00A0b", "a   b"},
      {"a\u1680b\u2000c\u200Ad", "a b c d"},
      {"a\u2028b\u2029c", "a b c"},
      {"a\u202Fb\u205Fc\u3000d", "a b c d"},
  });
}

TEST(ViSanitize, InvisibleCharacters) {
  expect_cases(vi::sanitize_unicode, {
      // Zero-width space and non-joiner stand between words.
      {"a\u200Bb", "a b"},
      {"a\u200Cb", "a b"},
      // A soft hyphen is only a hint where a word may break: it goes.
      {"ngh\u00ADiêng", "nghiêng"},
      {"a\u200Db\u2060c\uFEFFd\u034Fe\u180Ef", "abcdef"},
  });
}

// A control character parts the words beside it, as a blank does.
TEST(ViSanitize, ControlCharactersAreBlanks) {
  std::string controls;
  std::string blanks;
  for (char32_t c = 0; c <= 0x9F; ++c) {
    if (c == 0x09 || c == 0x0A || c == 0x0D || c == 0x85 || (c >= 0x0B && c <= 0x0C) || (c >= 0x20 && c < 0x7F)) {
      continue;
    }
    util::unicode::append_utf8(controls, c);
    blanks += ' ';
  }
  EXPECT_EQ(vi::sanitize_unicode("a" + controls + "b"), "a" + blanks + "b");
  EXPECT_EQ(vi::sanitize_unicode(std::string("a\0b", 3)), "a b");
  // Between digits it parts two numbers: a blank there groups thousands.
  EXPECT_EQ(vi::sanitize_unicode("100\x1F" "200"), "100, 200");
  EXPECT_EQ(vi::sanitize_unicode("a\x1F" "200"), "a 200");
}

TEST(ViSanitize, PlainerCharacters) {
  expect_cases(vi::sanitize_unicode, {
      {"COVID\u201019", "COVID-19"},
      {"a\u2011b", "a-b"},
      {"\u2018x\u2019", "'x'"},
      {"37\u2103", "37°C"},
      {"98\u2109", "98°F"},
      {"\u27E8a\u27E9", "(a)"},
      // The kra, before composition can leave its mark alone.
      {"\u0138\u0301a \u0138", "k\u0301a k"},
  });
  // Other dashes, double quotes and ellipses are read later.
  expect_unchanged(vi::sanitize_unicode, {"a\u2012b\u2013c\u2014d\u2015e\u2212f", "\u201Cx\u201D", "a\u2026",
                                          "Đà Nẵng", "x²", "\u00A7"});
}

TEST(ViSanitize, InvalidBytesReadAsReplacementCharacters) {
  EXPECT_EQ(vi::sanitize_unicode("a\xff" "b"), "a\uFFFD" "b");
  EXPECT_EQ(vi::sanitize_unicode("a\xe1\xba"), "a\uFFFD\uFFFD");
}

TEST(ViFold, TablesHoldTheirLetters) {
  // Each of the twelve vowels with each of the five tone marks, the six
  // toneless letters with a mark and đ, in both cases.
  for (char32_t c : util::unicode::decode_utf8(
           "àáảãạăắằẳẵặâấầẩẫậèéẻẽẹêếềểễệìíỉĩịòóỏõọôốồổỗộơớờởỡợùúủũụưứừửữựỳýỷỹỵđ"
           "ÀÁẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬÈÉẺẼẸÊẾỀỂỄỆÌÍỈĨỊÒÓỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÙÚỦŨỤƯỨỪỬỮỰỲÝỶỸỴĐ")) {
    EXPECT_TRUE(translit::VI_LETTER_SET().contains(c)) << static_cast<unsigned>(c);
  }
  // The letters that have a fixed ASCII form.
  for (char32_t c : util::unicode::decode_utf8("ßẞøØǿǾæÆœŒłŁþÞðÐħĦŧŦıĸŋŊĳĲŀĿŉſ")) {
    EXPECT_TRUE(translit::IRREDUCIBLE().contains(c)) << static_cast<unsigned>(c);
  }
  for (char32_t c : util::unicode::decode_utf8("ăâđêôơưĂÂĐÊÔƠƯàÀỹỸ")) {
    EXPECT_TRUE(translit::VI_LETTER_SET().contains(c)) << static_cast<unsigned>(c);
  }
  EXPECT_FALSE(translit::VI_LETTER_SET().contains(U'a'));
  EXPECT_FALSE(translit::VI_LETTER_SET().contains(U'ñ'));
}

TEST(ViFold, ForeignLettersBecomeAscii) {
  expect_cases(translit::fold_foreign_letters, {
      {"", ""},
      {"Straße", "Strasse"},
      {"GROẞ", "GROSS"},
      {"æ Æ ø Ø ł Ł ŋ Ŋ þ Þ", "ae AE o O l L ng NG th TH"},
      {"œ ĳ ſ ı ĸ ħ ŧ ŀ ŉ ǿ", "oe ij s i k h t l n o"},
      {"señor garçon Köln Åland", "senor garcon Koln Aland"},
      // A letter with two marks keeps only its base.
      {"\u01D6", "u"},
      {"Ǖ", "U"},
      {"Łódź", "Lódz"},  // ó is a Vietnamese letter
  });
}

TEST(ViFold, EthIsTheMisreadStrokedD) {
  expect_cases(translit::fold_foreign_letters, {
      {"\u00D0à N\u1EB5ng", "Đà Nẵng"},
      {"\u00F0i", "đi"},
  });
}

TEST(ViFold, WhatStays) {
  expect_unchanged(translit::fold_foreign_letters,
                   {
                       "Đà Nẵng, Nguyễn, thưởng",
                       // Vietnamese letters inside foreign words are Vietnamese letters.
                       "São Paulo, José, crème, être",
                       // Other scripts.
                       "Ελληνικά ά Привет й สวัสดี 漢字 한국",
                       // Digits, punctuation, symbols, superscripts, letter-like symbols.
                       "x² ½ ∑ € ℃ ™ № ℝ",
                       // Compatibility decompositions only.
                       "\uFB01 \u01C5 ª º µ",
                       // Below U+00AA.
                       "\u00A0 \u00A7 \u00A9",
                   });
}

TEST(ViFold, AllAsciiIsCopied) { expect_unchanged(translit::fold_foreign_letters, {"plain ASCII text 123 !?"}); }

TEST(ViFold, FoldLetterDropsCombiningMarks) {
  EXPECT_EQ(translit::fold_letter(U'ñ'), "n");
  EXPECT_EQ(translit::fold_letter(U'ǖ'), "u");
  EXPECT_EQ(translit::fold_letter(U'x'), "x");
  EXPECT_EQ(translit::fold_letter(U'ά'), "α");
  EXPECT_EQ(translit::fold_letter(U'\u0301'), "");
  // Hangul syllables decompose to their jamo, which are no combining marks.
  EXPECT_EQ(translit::fold_letter(U'한'), "\u1112\u1161\u11AB");
}

TEST(ViSanitize, LongInputs) {
  constexpr size_t kSize = 100'000;
  tests::expect_long_cases(vi::sanitize_unicode, {
      {tests::repeat("a\u200D\u00AD\x01", kSize / 6), tests::repeat("a ", kSize / 6)},
      {tests::repeat("\u3000\u2028", kSize / 6), tests::repeat("  ", kSize / 6)},
  });
  tests::expect_long_cases(translit::fold_foreign_letters, {
      {tests::repeat("ñß", kSize / 4), tests::repeat("nss", kSize / 4)},
      {tests::repeat("Привет漢", kSize / 15), tests::repeat("Привет漢", kSize / 15)},
  });
}

}  // namespace
