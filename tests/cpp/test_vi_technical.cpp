// Technical tokens read aloud, without the normalization dictionary: the
// three flag settings, schemes, the dot rule and top-level domains, digit
// and letter runs, paths, file names, identifiers and hexadecimal groups.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/vi/technical/technical.hpp"
#include "table_cases.hpp"

namespace {

namespace technical = lang::vi::technical;
using tests::expect_cases;

std::string vi(std::string_view t) { return technical::read_technical_token(t, true, false); }
std::string en(std::string_view t) { return technical::read_technical_token(t, false, true); }
std::string neither(std::string_view t) { return technical::read_technical_token(t, false, false); }
std::string both(std::string_view t) { return technical::read_technical_token(t, true, true); }

constexpr std::string_view kFtp = "ftp://x.vn/42";

TEST(ViTechnicalToken, FlagMatrix) {
  EXPECT_EQ(vi(kFtp), "ép tê phê hai chấm gạch chéo gạch chéo ích chấm vê nờ gạch chéo bốn hai");
  EXPECT_EQ(en(kFtp),
            "\u0138__start_en__f t p\u0138__end_en__ colon slash slash \u0138__start_en__x\u0138__end_en__ dot \u0138__start_en__v n\u0138__end_en__ "
            "slash four two");
  EXPECT_EQ(neither(kFtp), "\u0138__start_en__f t p\u0138__end_en__ \u0138__start_en__x\u0138__end_en__ chấm vê nờ gạch bốn hai");
  // Both flags: separators and digits in English, the scheme and the
  // letter runs as in Vietnamese text, no top-level domain reading.
  EXPECT_EQ(both(kFtp), "ép tê phê hai chấm gạch chéo gạch chéo ích dot vê nờ slash four two");
}

TEST(ViTechnicalToken, SeparatorWords) {
  constexpr std::string_view token = "a/b-c_d:e#f&g=h?i@j\\k";
  EXPECT_EQ(vi(token),
            "a gạch chéo bê gạch nối xê gạch dưới đê hai chấm e thăng ép và gờ bằng hát hỏi chấm i a còng giây "
            "gạch chéo ca");
  EXPECT_EQ(neither(token),
            "\u0138__start_en__a\u0138__end_en__ gạch \u0138__start_en__b\u0138__end_en__ gạch ngang \u0138__start_en__c\u0138__end_en__ gạch dưới "
            "\u0138__start_en__d\u0138__end_en__ hai chấm \u0138__start_en__e\u0138__end_en__ thăng \u0138__start_en__f\u0138__end_en__ và "
            "\u0138__start_en__g\u0138__end_en__ bằng \u0138__start_en__h\u0138__end_en__ hỏi chấm \u0138__start_en__i\u0138__end_en__ a còng "
            "\u0138__start_en__j\u0138__end_en__ gạch \u0138__start_en__k\u0138__end_en__");
  EXPECT_EQ(en(token),
            "\u0138__start_en__a\u0138__end_en__ slash \u0138__start_en__b\u0138__end_en__ dash \u0138__start_en__c\u0138__end_en__ underscore "
            "\u0138__start_en__d\u0138__end_en__ colon \u0138__start_en__e\u0138__end_en__ hash \u0138__start_en__f\u0138__end_en__ and "
            "\u0138__start_en__g\u0138__end_en__ equals \u0138__start_en__h\u0138__end_en__ question mark \u0138__start_en__i\u0138__end_en__ at "
            "\u0138__start_en__j\u0138__end_en__ slash \u0138__start_en__k\u0138__end_en__");
}

TEST(ViTechnicalToken, Schemes) {
  expect_cases(neither, {
      {"ftp://x", "\u0138__start_en__f t p\u0138__end_en__ \u0138__start_en__x\u0138__end_en__"},
      {"http://example.com", "http example chấm com"},
      {"HTTP://EXAMPLE.COM", "\u0138__start_en__h t t p\u0138__end_en__ example chấm com"},
      {"https://x.io", "https \u0138__start_en__x\u0138__end_en__ chấm i ô"},
      {"HTTPS://x.io", "https \u0138__start_en__x\u0138__end_en__ chấm i ô"},
  });
  expect_cases(en, {
      {"http://x.io", "http colon slash slash \u0138__start_en__x\u0138__end_en__ dot \u0138__start_en__i o\u0138__end_en__"},
      {"HTTP://x", "\u0138__start_en__h t t p\u0138__end_en__ colon slash slash \u0138__start_en__x\u0138__end_en__"},
  });
  expect_cases(vi, {
      {"ftp://x", "ép tê phê hai chấm gạch chéo gạch chéo ích"},
      {"HTTPS://x", "hát tê tê phê ét hai chấm gạch chéo gạch chéo ích"},
  });
}

TEST(ViTechnicalToken, OnlyTheFirstSchemeSeparatorCounts) {
  // A later "://" is read piece by piece.
  EXPECT_EQ(vi("http://a.com/?u=http://b.vn"),
            "hát tê tê phê hai chấm gạch chéo gạch chéo a chấm com gạch chéo hỏi chấm u bằng hát tê tê phê hai "
            "chấm gạch chéo gạch chéo bê chấm vê nờ");
  // Whatever stands before it is the scheme: spelled character by
  // character (no names for "." "/" "?" "="), or one word without has_vi.
  EXPECT_EQ(vi("x.vn/?u=http://y.vn"),
            "ích . vê nờ / ? u = hát tê tê phê hai chấm gạch chéo gạch chéo y chấm vê nờ");
  EXPECT_EQ(neither("x.vn/?u=http://y.vn"), "x.vn/?u=http \u0138__start_en__y\u0138__end_en__ chấm vê nờ");
}

TEST(ViTechnicalToken, DotsAndTopLevelDomains) {
  expect_cases(vi, {
      {"x.org", "ích chấm o rờ gờ"},
      {"x.COM", "ích chấm com"},
      {"x.edu.vn", "ích chấm ê đu chấm vê nờ"},
      // Separators between the dot and the domain are not read, except
      // "#" and "@", which stop the look-ahead.
      {"x.-vn", "ích chấm vê nờ"},
      {"x../_vn", "ích chấm vê nờ"},
      {"x.#vn", "ích chấm thăng vê nờ"},
      {"x.@vn", "ích chấm a còng vê nờ"},
      // A path segment that is a top-level domain reads as one.
      {"/a/org/b", "gạch chéo a gạch chéo o rờ gờ gạch chéo bê"},
      {"x.", "ích chấm"},
  });
  expect_cases(en, {
      {"x.org", "\u0138__start_en__x\u0138__end_en__ dot org"},
      {"/a/org/b", "slash \u0138__start_en__a\u0138__end_en__ slash org slash \u0138__start_en__b\u0138__end_en__"},
  });
}

TEST(ViTechnicalToken, DigitAndLetterRuns) {
  expect_cases(vi, {
      {"x2", "ích hai"},
      {"2024", "hai không hai bốn"},
      {"a+b", "a + bê"},
      {"Nội_Bài", "nội gạch dưới bài"},
      {"TP.HCM", "tê phê chấm hát xê mờ"},
      {"a b", "a  bê"},  // a space piece has no word; three spaces become two
  });
  expect_cases(en, {
      {"x2", "\u0138__start_en__x\u0138__end_en__ two"},
      {"2024", "two zero two four"},
      {"a+b", "a + bê"},
  });
  EXPECT_EQ(technical::read_digit_run("2024", false), "hai không hai bốn");
  EXPECT_EQ(technical::read_digit_run("07", true), "zero seven");
}

TEST(ViTechnicalToken, ExtensionsAfterADot) {
  expect_cases(vi, {
      {"a.PDF", "a chấm phê đê ép"},
      {"a.ini", "a chấm ini"},
      {"a..pdf", "a chấm chấm phê đê ép"},
      // Any other piece in between resets it: "ini" is then split.
      {"a.x-ini", "a chấm ích gạch nối in i"},
      // Each run of a piece after a dot is read as after the dot.
      {"a.mp3", "a chấm mờ phê ba"},
      {"C:\\Users\\a.txt", "xê hai chấm gạch chéo users gạch chéo a chấm tê ích tê"},
  });
}

TEST(ViTechnicalToken, HexadecimalGroups) {
  expect_cases(vi, {
      {"2001:0db8:85a3:0000",
       "hai không không một hai chấm không đê bê tám hai chấm tám năm a ba hai chấm không không không không"},
      {"12:34:56:78", "một hai hai chấm ba bốn hai chấm năm sáu hai chấm bảy tám"},
  });
}

TEST(ViNormalizeTechnical, TokensInRunningText) {
  const auto read = [](std::string_view t) { return technical::normalize_technical(t, true, false); };
  expect_cases(read, {
      {"xem a.com và b.vn nhé", "xem a chấm com và bê chấm vê nờ nhé"},
      {"xem http://x.vn/Nội_Bài nhé",
       "xem hát tê tê phê hai chấm gạch chéo gạch chéo ích chấm vê nờ gạch chéo nội gạch dưới bài nhé"},
      {"lúc 12:34:56:78 nhé", "lúc một hai hai chấm ba bốn hai chấm năm sáu hai chấm bảy tám nhé"},
      {"mở \\\\server\\share đi", "mở gạch chéo gạch chéo server gạch chéo share đi"},
      {"biến tp_hcm.ubnd-x", "biến tê phê gạch dưới hát xê mờ chấm u bê nờ đê gạch nối ích"},
      {"vào xinchao.vn", "vào xin chao chấm vê nờ"},
      {"\xff" "a.com\xff", "\xff" "a chấm com\xff"},  // an invalid byte is no word character
  });
  tests::expect_unchanged(read, {"", "không có gì", "12:34:56", "a/b", "1.5", "a.b"});
}

}  // namespace
