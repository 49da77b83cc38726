// Primes after letters and numbers, and letter pairs around "&" read in
// English.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace symbols = lang::vi::symbols;

using tests::expect_cases;

const auto prime = [](const std::string& t) { return symbols::expand_prime(t); };
const auto ampersand = [](const std::string& t) { return abbreviations::expand_english_ampersand(t); };

TEST(ViPrime, TextsWithoutMarksStay) {
  tests::expect_unchanged(prime, {"", "không có gì", "a & b", "x‘", "1‘"});
  // The letter before the apostrophe does not stand alone.
  tests::expect_unchanged(prime, {"I'm", "it's", "don't", "don’t", "d'Arc", "x'a", "ab'"});
}

TEST(ViPrime, LoneLetterOrDigitReadsOnePhayPerMark) {
  expect_cases(prime, {
      {"f'", "ép phẩy"},
      {"x''", "ích phẩy phẩy"},
      {"x'''", "ích phẩy phẩy phẩy"},
      {"A'", "a phẩy"},
      {"B’", "bê phẩy"},
      // Inside a quote a digit's mark is no minute.
      {"'5'", "'năm phẩy"},
      {"góc ‘5’", "góc ‘năm phẩy"},
      // Nothing is added around the reading: "(" is no word character.
      {"f'(x)", "ép phẩy(x)"},
      {"y = f''", "y = ép phẩy phẩy"},
      // A mixed run counts each mark.
      {"g'’", "gờ phẩy phẩy"},
      // The run may give back its last mark when a word character follows:
      // the marks before it then stand before an apostrophe.
      {"x''a", "ích phẩy'a"},
  });
}

TEST(ViPrime, MarksAfterANumberReadOnceOrTwice) {
  expect_cases(prime, {
      {"1500’", "1500 phẩy "},
      {"1500'", "1500 phẩy "},
      {"15''", "15 phẩy phẩy "},
      {"15'''", "15 phẩy phẩy "},
      {"15\"", "15 phẩy phẩy "},
      {"15”", "15 phẩy phẩy "},
      // A double quotation mark after a lone digit goes to the number rule.
      {"5\"", "5 phẩy phẩy "},
      // Minutes and seconds.
      {"5'30\"", "5 phẩy 30 phẩy phẩy "},
      // Any decimal digit counts before the marks.
      {"\u0663'", "\u0663 phẩy "},
  });
}

const auto minutes = [](const std::string& t) { return symbols::read_match_minutes(t); };

TEST(ViMatchMinutes, AfterPhutTheMarkIsSilent) {
  expect_cases(minutes, {
      {"phút 23'", "phút 23 "},
      {"Phút 45+2’ Công Phượng", "Phút 45+2  Công Phượng"},
      {"ở phút 90 + 3', giúp", "ở phút 90 + 3 , giúp"},
      {"phút  7'.", "phút  7 ."},
  });
}

TEST(ViMatchMinutes, ElsewhereTheMarkReadsPhut) {
  expect_cases(minutes, {
      // An added time is a match minute by itself.
      {"90+3'", "90+3 phút "},
      {"45+1’ và 90+5’", "45+1 phút  và 90+5 phút "},
      // A number, in a sentence about a match.
      {"Hiệp 1 kết thúc, 45' trôi qua.", "Hiệp 1 kết thúc, 45 phút  trôi qua."},
      {"Trận đấu: 12' Hải, 67' Linh", "Trận đấu: 12 phút  Hải, 67 phút  Linh"},
      {"Bàn thắng ở 23’ giúp đội nhà thắng", "Bàn thắng ở 23 phút  giúp đội nhà thắng"},
      {"ĐỘI NHÀ HOÀ 1-1, 88'", "ĐỘI NHÀ HOÀ 1-1, 88 phút "},
      // A quote opened and closed before the number does not count.
      {"Phim 'Mai' thắng lớn, dài 120'.", "Phim 'Mai' thắng lớn, dài 120 phút ."},
  });
}

TEST(ViMatchMinutes, AShortCountReadsPhutAnywhere) {
  expect_cases(minutes, {
      {"Thời gian chuẩn bị: 15'.", "Thời gian chuẩn bị: 15 phút ."},
      {"nghỉ 5'", "nghỉ 5 phút "},
      {"Nghỉ 5′ rồi chạy.", "Nghỉ 5 phút  rồi chạy."},
      {"Phim dài 120’.", "Phim dài 120 phút ."},
      {"Góc 5' trong hình học.", "Góc 5 phút  trong hình học."},
      {"Đội nhà thắng. Góc 30' là góc nhọn.", "Đội nhà thắng. Góc 30 phút  là góc nhọn."},
      // A quote opened and closed before the number does not count.
      {"Bài 'Mùa thu' dài 4'.", "Bài 'Mùa thu' dài 4 phút ."},
  });
}

TEST(ViMatchMinutes, OtherMarksStay) {
  tests::expect_unchanged(minutes, {
      "",
      // A longer number with no match word in the sentence, or in another
      // sentence; a decade.
      "Góc 1500' trong hình học.",
      "1500'",
      "Đội nhà thắng. Góc 3000' là góc lớn.",
      "Những năm 80' sôi động.",
      "Thập niên 90' đã qua.",
      // The mark closes a quote opened in the sentence.
      "Hạng 'Top 10' năm nay.",
      "Hạng ‘Top 10’ năm nay.",
      // Between digits, or before a second mark.
      "Chạy 5'30 mỗi km.",
      "Nghỉ 5'' rồi chạy.",
      "Nghỉ 5′′ rồi chạy.",
      // Feet and inches, seconds, two marks, a letter's prime.
      "cao 5'8\"",
      "thắng sau 5'30\"",
      "thắng 12''",
      "f' thắng",
      // The mark closes a quote.
      "Anh ấy hô 'thắng 3'",
      "Anh ấy hô ‘thắng 3’",
      // Part of a decimal, a word or a longer chain.
      "thắng 1,5'",
      "thắng A3'",
      "thắng 1+2+3'",
      "thắng 3'a",
  });
}

TEST(ViMatchMinutes, LinearOnLongInputs) {
  expect_cases(minutes, {
      {"thắng " + tests::repeat("1' ", 30'000), "thắng " + tests::repeat("1 phút  ", 30'000)},
      // The first mark closes the quote.
      {"thắng '" + tests::repeat("a 1' ", 20'000), "thắng 'a 1' " + tests::repeat("a 1 phút  ", 19'999)},
      {tests::repeat("1'", 50'000), tests::repeat("1'", 49'999) + "1 phút "},
      {tests::repeat("1' . ", 20'000), tests::repeat("1 phút  . ", 20'000)},
      {"x " + tests::repeat("a", 100'000) + " 1'", "x " + tests::repeat("a", 100'000) + " 1 phút "},
      {std::string(100'000, '1') + "'", std::string(100'000, '1') + "'"},
  });
}

TEST(ViEnglishAmpersand, ListedPairsReadInEnglish) {
  expect_cases(ampersand, {
      {"R&D", " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ "},
      {"AT&T", " \u0138__start_en__a t\u0138__end_en__ and \u0138__start_en__t\u0138__end_en__ "},
      {"r & d", " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ "},
      {"Q & A", " \u0138__start_en__q\u0138__end_en__ and \u0138__start_en__a\u0138__end_en__ "},
      {"M&A", " \u0138__start_en__m\u0138__end_en__ and \u0138__start_en__a\u0138__end_en__ "},
      {"Phòng R&D mới", "Phòng  \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__  mới"},
      {"H&M, P&G", " \u0138__start_en__h\u0138__end_en__ and \u0138__start_en__m\u0138__end_en__ ,  \u0138__start_en__p\u0138__end_en__ and "
                   "\u0138__start_en__g\u0138__end_en__ "},
      // The key is upper-cased in full: the long s becomes S, and S&M is
      // listed; each side is spelled by its lower-case letters.
      {"\u017F&M", " \u0138__start_en__\u017F\u0138__end_en__ and \u0138__start_en__m\u0138__end_en__ "},
  });
}

TEST(ViEnglishAmpersand, OtherAmpersandsStay) {
  tests::expect_unchanged(ampersand, {
      "", "không có", "cat & dog", "A&B", "GD&ĐT", "cat & mouse", "&", "a &", "R&&D", "R&D2",
      // The Kelvin sign is taken by the letter class but upper-cases to
      // itself, so the key is no listed pair.
      "\u212A&M",
  });
}

}  // namespace
