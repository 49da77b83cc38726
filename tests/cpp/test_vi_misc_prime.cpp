// Primes after letters and numbers, and letter pairs around "&" read in
// English; with long adversarial texts.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/misc_prime.hpp"
#include "table_cases.hpp"

namespace {

namespace misc = lang::vi::misc;

using tests::expect_cases;
using tests::repeat;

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
      {"R&D", " __start_en__r__end_en__ and __start_en__d__end_en__ "},
      {"AT&T", " __start_en__a t__end_en__ and __start_en__t__end_en__ "},
      {"r & d", " __start_en__r__end_en__ and __start_en__d__end_en__ "},
      {"Q & A", " __start_en__q__end_en__ and __start_en__a__end_en__ "},
      {"M&A", " __start_en__m__end_en__ and __start_en__a__end_en__ "},
      {"Phòng R&D mới", "Phòng  __start_en__r__end_en__ and __start_en__d__end_en__  mới"},
      {"H&M, P&G", " __start_en__h__end_en__ and __start_en__m__end_en__ ,  __start_en__p__end_en__ and "
                   "__start_en__g__end_en__ "},
      // The key is upper-cased in full: the long s becomes S, and S&M is
      // listed; each side is spelled by its lower-case letters.
      {"\u017F&M", " __start_en__\u017F__end_en__ and __start_en__m__end_en__ "},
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

constexpr size_t kSize = 100'000;

void expect_long(const std::string& got, const std::string& want) {
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  EXPECT_TRUE(got == want) << "first difference at byte " << at << " of " << got.size() << " bytes";
}

TEST(ViPrimeLinear, LongRunsOfMarks) {
  const std::string marks = repeat("'", kSize);
  expect_long(prime("x" + marks), "ích" + repeat(" phẩy", kSize));
  expect_long(prime("15" + marks), "15 phẩy phẩy ");
  expect_long(prime("x" + marks + "a"), "ích" + repeat(" phẩy", kSize - 1) + "'a");
  expect_long(prime(marks), marks);
  expect_long(prime(repeat("x'", kSize / 2)), repeat("x'", kSize / 2 - 1) + "ích phẩy");
  expect_long(prime(repeat("1'", kSize / 2)), repeat("1 phẩy ", kSize / 2 - 1) + "một phẩy");
  expect_long(prime(repeat("1\"", kSize / 2)), repeat("1 phẩy phẩy ", kSize / 2));
}

TEST(ViEnglishAmpersandLinear, LongRunsOfAmpersands) {
  const std::string amps = repeat("&", kSize);
  expect_long(ampersand(amps), amps);
  expect_long(ampersand("R" + amps + "D"), "R" + amps + "D");
  expect_long(ampersand(repeat("R&D ", kSize / 4)),
              repeat(" __start_en__r__end_en__ and __start_en__d__end_en__  ", kSize / 4));
  const std::string spaces(kSize, ' ');
  expect_long(ampersand("R" + spaces + "&" + spaces + "D"), " __start_en__r__end_en__ and __start_en__d__end_en__ ");
  expect_long(ampersand("R" + spaces + "D&"), "R" + spaces + "D&");
  expect_long(ampersand(repeat("a&", kSize / 2)), repeat("a&", kSize / 2));
}

}  // namespace
