// The acronym, prime and ampersand stages on 100 KB of their worst input:
// long runs of capitals, of capitals and sentence marks, of apostrophes and
// of "&". Each must finish and give the stated result.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace symbols = lang::vi::symbols;

using tests::repeat;

constexpr size_t kSize = 100'000;

// Compares long texts without printing them whole.
void expect_long(const std::string& got, const std::string& want) {
  size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  EXPECT_TRUE(got == want) << "first difference at byte " << at << " of " << got.size() << " bytes";
}

std::string normalize_vi(const std::string& text) { return abbreviations::normalize_acronyms(text, false); }
std::string prime(const std::string& text) { return symbols::expand_prime(text); }
std::string ampersand(const std::string& text) { return abbreviations::expand_english_ampersand(text); }

TEST(ViAcronymLinear, LongRunsOfCapitals) {
  const std::string caps = repeat("A", kSize);
  std::string spelled = "a";
  for (size_t i = 1; i < kSize; ++i) spelled += " a";
  expect_long(normalize_vi("x " + caps), "x " + spelled);
  // A word character right after the run: no word boundary, no token.
  expect_long(normalize_vi("x " + caps + "_"), "x " + caps + "_");
  expect_long(normalize_vi("x " + caps + "é"), "x " + caps + "é");
  // All capitals: a headline.
  expect_long(normalize_vi(caps), caps);
  // Capitals and digits that end in a letter the token cannot take.
  const std::string code = repeat("A1", kSize / 2);
  expect_long(normalize_vi("x " + code + "é"), "x " + code + "é");
}

TEST(ViAcronymLinear, LongRunsOfCapitalsAndDots) {
  // Dots that white space never follows cut nothing; single capitals are no
  // tokens.
  const std::string dotted = repeat("A.", kSize / 2);
  expect_long(normalize_vi("x " + dotted + "x"), "x " + dotted + "x");
  expect_long(normalize_vi("x " + repeat("AB.", kSize / 3)), "x " + repeat("a bê.", kSize / 3));
  // Every mark a delimiter of its own: many one-letter headline pieces.
  const std::string pieces = repeat("A. ", kSize / 3);
  expect_long(normalize_vi(pieces), pieces);
  // One long run of marks that a letter follows, and one at the end.
  const std::string marks = repeat(".!?", kSize / 3);
  expect_long(normalize_vi("x XYZ" + marks + "x"), "x ích y dét" + marks + "x");
  expect_long(normalize_vi("x XYZ" + marks), "x ích y dét" + marks);
  expect_long(normalize_vi("XYZ" + marks + "X Y"), "XYZ" + marks + "X Y");
}

TEST(ViAcronymLinear, ExceptionPatternOnLongRuns) {
  const util::Regex& re = abbreviations::RE_ACRONYMS_EXCEPTIONS();
  EXPECT_EQ(re.find_all(repeat("UBND", kSize / 4)).size(), 0u);
  EXPECT_EQ(re.find_all(repeat("TP.", kSize / 3)).size(), kSize / 3);
  EXPECT_EQ(re.find_all(repeat("TNHH ", kSize / 5)).size(), kSize / 5);
}

TEST(ViPrimeLinear, LongRunsOfMarks) {
  const std::string marks = repeat("'", kSize);
  expect_long(prime("x" + marks), "ích" + repeat(" phẩy", kSize));
  expect_long(prime("15" + marks), "15 phẩy phẩy ");
  expect_long(prime("x" + marks + "a"), "ích" + repeat(" phẩy", kSize - 1) + "'a");
  expect_long(prime(marks), marks);
  expect_long(prime(repeat("x'", kSize / 2)), repeat("x'", kSize / 2 - 1) + "ích phẩy");
  // The last mark, after a short number and before nothing, is a minute.
  expect_long(prime(repeat("1'", kSize / 2)), repeat("1 phẩy ", kSize / 2 - 1) + "1 phút ");
  expect_long(prime(repeat("1\"", kSize / 2)), repeat("1 phẩy phẩy ", kSize / 2));
}

TEST(ViEnglishAmpersandLinear, LongRunsOfAmpersands) {
  const std::string amps = repeat("&", kSize);
  expect_long(ampersand(amps), amps);
  expect_long(ampersand("R" + amps + "D"), "R" + amps + "D");
  expect_long(ampersand(repeat("R&D ", kSize / 4)),
              repeat(" \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__  ", kSize / 4));
  const std::string spaces(kSize, ' ');
  expect_long(ampersand("R" + spaces + "&" + spaces + "D"), " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ ");
  expect_long(ampersand("R" + spaces + "D&"), "R" + spaces + "D&");
  expect_long(ampersand(repeat("a&", kSize / 2)), repeat("a&", kSize / 2));
}

}  // namespace
