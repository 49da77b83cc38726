// Letter chunks of technical tokens and e-mail addresses, without the
// normalization dictionary (the with-dictionary cases are in dict/).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/en/top_words.hpp"
#include "lang/vi/technical/letters.hpp"
#include "table_cases.hpp"

namespace {

namespace technical = lang::vi::technical;
using tests::expect_cases;

std::string vi_chunk(std::string_view chunk) { return technical::norm_letter_chunk(chunk, true, false); }
std::string vi_chunk_after_dot(std::string_view chunk) { return technical::norm_letter_chunk(chunk, true, true); }
std::string plain_chunk(std::string_view chunk) { return technical::norm_letter_chunk(chunk, false, false); }
std::string vi_email(std::string_view chunk) { return technical::norm_letter_chunk_email(chunk, true); }
std::string plain_email(std::string_view chunk) { return technical::norm_letter_chunk_email(chunk, false); }

TEST(ViLetterNames, EveryCharacterByItsName) {
  expect_cases(technical::vi_letter_names, {
      {"TPd", "tê phê đê"},
      {"b2", "bê 2"},
      {"", ""},
      {"W", "vê kép"},
      {"Đơ", "đê ơ"},
      {"ăÂá", "ă â á"},  // no names: the lower-case characters themselves
      {"a.b/", "a . bê /"},
      {"qz", "qui dét"},
  });
}

TEST(ViLetterChunk, FileExtensionsAfterADot) {
  for (std::string_view ext :
       {"txt", "log", "tar",  "gz",   "zip", "rar", "sh",  "py",  "js",   "ts",   "cpp", "c",   "h",   "rs",
        "go",  "java", "php", "json", "xml", "yaml", "yml", "md",  "csv",  "pdf",  "doc", "docx", "xls", "xlsx",
        "ppt", "pptx", "exe", "dll",  "so",  "config", "ini", "bat", "jpg", "jpeg", "png", "gif", "bmp", "svg",
        "webp", "wav", "mp3", "mp4",  "avi", "mkv", "html", "css", "sql",  "db",   "iso", "apk"}) {
    EXPECT_TRUE(technical::FILE_EXTS().contains(ext)) << ext;
  }
  expect_cases(vi_chunk_after_dot, {
      {"PDF", "phê đê ép"},
      {"pdf", "phê đê ép"},
      {"Docx", "docx"},
      {"json", "json"},
      {"config", "config"},
      {"h", "hát"},
      {"c", "xê"},
      {"mp", "mờ phê"},  // the letters of mp3: not an extension, no vowel
  });
  // Only after a dot: the same chunks elsewhere take the later rules.
  expect_cases(vi_chunk, {
      {"PDF", "phê đê ép"},  // short acronym
      {"Docx", "docx"},      // split finds no covering
  });
}

TEST(ViLetterChunk, VietnameseTextRules) {
  ASSERT_TRUE(lang::en::top_words::contains("email"));
  ASSERT_TRUE(lang::en::top_words::contains("vietnam"));
  expect_cases(vi_chunk, {
      // Short acronyms: two to four bytes, all upper case.
      {"TP", "tê phê"},
      {"API", "a phê i"},
      {"NASA", "nờ a ét a"},
      {"ĐT", "đê tê"},
      // Five upper-case consonants: too long for an acronym, no vowel.
      {"BCDFG", "bê xê đê ép gờ"},
      {"x", "ích"},
      {"Đ", "đê"},
      {"str", "ét tê rờ"},
      {"", ""},
      // Mixed case: each capital starts a syllable.
      {"NguyenVan", "nguyen van"},
      {"nguyenVan", "nguyen van"},
      {"eMail", "email"},  // "mail" is no syllable; the split sees one English word
      {"NguyenMail", "nguyen mail"},  // "mail" is no syllable: the split reads it
      // Split.
      {"xinchao", "xin chao"},
      {"whyban", "vê kép hát y ban"},
      {"vietnam", "vietnam"},
      {"anhbcd", "anh bê xê đê"},
      {"Bùa", "bùa"},  // not ASCII: the split refuses it
      {"pipu", "pi pu"},
  });
}

TEST(ViLetterChunk, EnglishMarkingWithoutVietnameseLetters) {
  expect_cases(plain_chunk, {
      {"ab", "\u0138__start_en__a b\u0138__end_en__"},
      {"abc", "abc"},
      {"ABCD", "\u0138__start_en__a b c d\u0138__end_en__"},
      {"ABCDE", "abcde"},
      {"API", "\u0138__start_en__a p i\u0138__end_en__"},
      {"x", "\u0138__start_en__x\u0138__end_en__"},
      {"", ""},
      {"ĐT", "\u0138__start_en__đ t\u0138__end_en__"},
      {"HTTP", "\u0138__start_en__h t t p\u0138__end_en__"},
      {"Http", "http"},
      {"ℓ", "\u0138__start_en__ℓ\u0138__end_en__"},  // one character of three bytes
  });
  // after_dot plays no part here.
  EXPECT_EQ(technical::norm_letter_chunk("pdf", false, true), "pdf");
}

TEST(ViLetterChunkEmail, Rules) {
  expect_cases(plain_email, {
      {"ab", "ab"},
      {"a", "\u0138__start_en__a\u0138__end_en__"},
      {"ABC", "abc"},
      {"", ""},
  });
  ASSERT_TRUE(lang::en::top_words::contains("nasa"));
  expect_cases(vi_email, {
      {"x", "ích"},
      {"nguyenvan", "nguyen van"},
      {"bcd", "bê xê đê"},
      {"TP", "tê phê"},  // spelled for want of a vowel
      {"", ""},
      // No short-acronym, mixed-case or extension rule for addresses.
      {"NASA", "nasa"},
      {"TienGanh", "tieng anh"},  // the split, not the capitals, decides
  });
}

TEST(ViRenderSplit, WordsAndSpelledPieces) {
  using P = technical::SplitPiece;
  EXPECT_EQ(technical::render_vi_split({P{"why", false}, P{"ban", true}}), "vê kép hát y ban");
  EXPECT_EQ(technical::render_vi_split({P{"str", false}}), "ét tê rờ");
  EXPECT_EQ(technical::render_vi_split({P{"the", false}, P{"anh", true}}), "the anh");
  EXPECT_EQ(technical::render_vi_split({P{"ky", true}}), "ky");  // syllables are never spelled
  EXPECT_EQ(technical::render_vi_split({}), "");
}

}  // namespace
