// Primes after letters and numbers, and letter pairs around "&" read in
// English.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/misc_prime.hpp"
#include "table_cases.hpp"

namespace {

namespace misc = lang::vi::misc;

using tests::expect_cases;

const auto prime = [](const std::string& t) { return misc::expand_prime(t); };
const auto ampersand = [](const std::string& t) { return misc::expand_english_ampersand(t); };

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
      {"5'", "năm phẩy"},
      {"góc 5’", "góc năm phẩy"},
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
      {"15’", "15 phẩy "},
      {"15'", "15 phẩy "},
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
