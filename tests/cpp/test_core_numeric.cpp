#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/numeric.hpp"
#include "table_cases.hpp"

namespace {

using core::NumericWords;

// Indonesian-like words; `extra` is never written.
constexpr NumericWords kWords = {"minus", "sampai", "pangkat", "kuadrat", "pangkat tiga", "kali", "per", "lawan"};

// Recording fakes for the number readers.
std::vector<std::string> g_n2w_calls;
std::vector<char32_t> g_digit_calls;

const std::map<std::string, std::string, std::less<>>& kNumbers() {
  static const std::map<std::string, std::string, std::less<>> m = {
      {"0", "nol"},   {"1", "satu"},  {"2", "dua"},      {"3", "tiga"},     {"4", "empat"},   {"5", "lima"},
      {"6", "enam"},  {"7", "tujuh"}, {"8", "delapan"},  {"9", "sembilan"}, {"10", "sepuluh"}, {"12", "dua belas"},
  };
  return m;
}

std::string fake_n2w(std::string_view digits) {
  g_n2w_calls.emplace_back(digits);
  const auto it = kNumbers().find(digits);
  return it != kNumbers().end() ? it->second : "N(" + std::string(digits) + ")";
}

std::string_view fake_digit_word(char32_t c) {
  g_digit_calls.push_back(c);
  if (c < '0' || c > '9') return "";
  return kNumbers().find(std::string(1, char(c)))->second;
}

std::string expand(std::string_view text) {
  return core::numeric::expand(text, kWords, fake_digit_word, fake_n2w);
}

struct Case {
  std::string in;
  std::string out;
};

void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(expand(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(NumericExpand, PlainTextIsUnchanged) {
  expect_all({
      {"", ""},
      {"halo dunia, apa kabar?", "halo dunia, apa kabar?"},
      {"a-5", "a-5"},
      {"x -y", "x -y"},
      {"x- y", "x- y"},
      {"tahun 2024", "tahun 2024"},
  });
}

TEST(NumericExpand, SuperscriptRunsAndSubscripts) {
  expect_all({
      {"x\u00B2", "x kuadrat "},
      {"cm\u00B3", "cm pangkat tiga "},
      {"x\u00B2\u00B3", "x pangkat dua tiga "},  // several digits read one by one
      {"x\u00B9", "x pangkat satu "},
      {"x\u2070\u2074\u2079", "x pangkat nol empat sembilan "},
      {"10\u207B\u00B3", "10 pangkat minus tiga "},
      {"10\u207B\u00B2", "10 pangkat minus dua "},  // no squared word after the minus
      {"a\u207Bb", "a b"},
      {"a\u207B", "a "},
      {"\u00B2\u00B3", " pangkat dua tiga "},
      {"x\u00B2\u207B\u00B3", "x kuadrat  pangkat minus tiga "},
      {"H\u2082O", "H dua O"},
      {"C\u2081\u2082", "C satu  dua "},
      // Everything before the first of them is kept as written.
      {"luas tanah đất 5 m\u00B2", "luas tanah đất 5 m kuadrat "},
      {"ร้อน \u2212" "5", "ร้อน  minus 5"},
      {"\xFF\u00E9 H\u2082", "\xFF\u00E9 H dua "},
      // Other superscript characters are copied.
      {"x\u207A\u00B9", "x\u207A pangkat satu "},
      {"x\u207F \u2071 \u207C \u207D\u207E", "x\u207F \u2071 \u207C \u207D\u207E"},
  });
}

// The in-place form rewrites the caller's text; one without a formula is
// left as it stands.
TEST(NumericExpand, InPlace) {
  std::string text = "x\u00B2 = 3x4";
  core::numeric::expand_in_place(text, kWords, fake_digit_word, fake_n2w);
  EXPECT_EQ(text, "x kuadrat  =  tiga kali empat ");
  for (const std::string plain : {"", "halo dunia", "tahun 2024", "đường số 5"}) {
    text = plain;
    core::numeric::expand_in_place(text, kWords, fake_digit_word, fake_n2w);
    EXPECT_EQ(text, plain);
  }
}

TEST(NumericExpand, ScientificNotationKeepsTheMantissa) {
  expect_all({
      {"3e8", " 3 kali sepuluh pangkat delapan "},
      {"1,5e-3", " 1,5 kali sepuluh pangkat minus tiga "},
      {"2E+6", " 2 kali sepuluh pangkat enam "},
      {"1e5x", "1e5x"},  // no word boundary after the exponent
  });
}

TEST(NumericExpand, PowersProductsAndFractions) {
  expect_all({
      {"2^-3", " dua pangkat minus tiga "},
      {"2 ^ 10", " dua pangkat sepuluh "},
      {"2^+3", "2^+3"},
      {"3x4", " tiga kali empat "},
      {"3 \u00D7 4", " tiga kali empat "},
      {"3*4", " tiga kali empat "},
      {"3X4", "3X4"},
      {"2\u00D73\u00D74", " dua kali tiga kali empat "},
      {"2x3x4", " dua kali tiga kali empat "},
      {"0x1F", "0x1F"},
      {"0x12", " nol kali dua belas "},
      {"1/2/3", " satu per dua /3"},
  });
}

TEST(NumericExpand, RangesReadWithTheMinusWordWhenTheTextHasAnEqualsSign) {
  expect_all({
      {"5-7", " lima sampai tujuh "},
      {"5 \u2013 7", " lima sampai tujuh "},
      {"5 -7", " lima sampai tujuh "},
      {"5\u20147", " lima sampai tujuh "},
      {"5-7 =", " lima minus tujuh  ="},
      {"= 1-2, 5-7", "=  satu minus dua ,  lima minus tujuh "},
      {"5 - 3 = 2", " lima minus tiga  = 2"},
      {"5\u22127", "5 minus 7"},  // the minus sign is no dash: never a range
  });
}

TEST(NumericExpand, MinusSignsAndSubtractions) {
  expect_all({
      {"-5", " minus 5"},
      {"(-5)", " minus 5)"},
      {"[-5]", " minus 5]"},
      {"a\n-5", "a minus 5"},
      {"suhu -123", "suhu minus 123"},
      {"x - 5", "x minus 5"},
      {"5 - x", "5 minus x"},
  });
}

// The minus sign U+2212 is read wherever it stands: as the sign of a number,
// between two operands, spaced or not, and as the sign of an exponent.
TEST(NumericExpand, MinusSignReadsAsTheMinusWord) {
  expect_all({
      {"\u22125", " minus 5"},
      {"suhu \u22123", "suhu  minus 3"},
      {"(\u22125)", "( minus 5)"},
      {"x \u2212 7", "x  minus  7"},
      {"x \u2212 y", "x  minus  y"},  // no pause: the sign means minus
      {"a\u2212b", "a minus b"},
      {"5 \u22127", "5  minus 7"},   // no range either
      {"5 \u2212 3 = 2", "5  minus  3 = 2"},
      {"\u2212", " minus "},
      // The sign of an exponent goes to the power and scientific readers.
      {"2^\u22123", " dua pangkat minus tiga "},
      {"2 ^ \u22123", " dua pangkat minus tiga "},
      {"1,5e\u22123", " 1,5 kali sepuluh pangkat minus tiga "},
      {"2E\u22126", " 2 kali sepuluh pangkat minus enam "},
      // Without a number before "^" or "e" no rule reads a sign.
      {"x^\u22123", "x^ minus 3"},
      {"e\u22123", "e minus 3"},
      {"2^\u2212x", "2^ minus x"},
      // The hyphen-minus keeps its readings.
      {"-5", " minus 5"},
      {"a-5", "a-5"},
      {"5-7", " lima sampai tujuh "},
      {"10\u207B\u00B3", "10 pangkat minus tiga "},
  });
}

// A dash with white space on both sides is a subtraction when a digit
// stands beside it, and a pause between two other characters.
TEST(NumericExpand, SpacedDashBetweenWordsIsAPause) {
  expect_all({
      {"terbuka \u2014 bukan", "terbuka, bukan"},
      {"x - y", "x, y"},
      {"x\t\u2014  y", "x, y"},
      {"A \u2013 B", "A, B"},
      {"\u0E21\u0E35\u0E1B\u0E31\u0E0D\u0E2B\u0E32 - \u0E08\u0E30\u0E17\u0E34\u0E49\u0E07",
       "\u0E21\u0E35\u0E1B\u0E31\u0E0D\u0E2B\u0E32, \u0E08\u0E30\u0E17\u0E34\u0E49\u0E07"},  // มีปัญหา - จะทิ้ง
      // Every dash of a chain is read, whatever stands beside it.
      {"a - b - c", "a, b, c"},
      {"a - b - c - d - e", "a, b, c, d, e"},
      {"x - 5 - y", "x minus 5 minus y"},
      {"a - b - 5", "a, b minus 5"},
      // A digit of any script counts.
      {"a - \u0E55", "a minus \u0E55"},
      // Unspaced or half-spaced dashes are no subtraction and no pause.
      {"kupu-kupu", "kupu-kupu"},
      {"x -y", "x -y"},
      {"x- y", "x- y"},
  });
}

TEST(NumericExpand, LaterStagesReadWhatEarlierOnesWrote) {
  expect_all({
      // Two fractions; the hyphen between them now stands between two
      // words, so it is a pause.
      {"1/2-3/4", " satu per dua, tiga per empat "},
      // The second hyphen is no range (its "2" was taken); the minus-sign
      // stage takes the space that the range reading wrote.
      {"1-2-3", " satu sampai dua minus 3"},
  });
}

TEST(NumericExpand, NumberReadersReceiveTheTextAsWritten) {
  struct CallCase {
    std::string in;
    std::vector<std::string> n2w;
    std::vector<char32_t> digits;
  };
  const std::vector<CallCase> cases = {
      {"007^2", {"007", "2"}, {}},
      {"3e8", {"10", "8"}, {}},
      {"1e-05", {"10", "05"}, {}},
      // Digits of other scripts are digits to the rules.
      {"\u0E52^\u0E53", {"\u0E52", "\u0E53"}, {}},
      {"x\u00B2\u00B3 C\u2081\u2082 y\u00B2", {}, {'2', '3', '1', '2'}},
      {"12 - 3", {"12", "3"}, {}},
  };
  for (const CallCase& c : cases) {
    g_n2w_calls.clear();
    g_digit_calls.clear();
    expand(c.in);
    EXPECT_EQ(g_n2w_calls, c.n2w) << testing::PrintToString(c.in);
    EXPECT_EQ(g_digit_calls, c.digits) << testing::PrintToString(c.in);
  }
  EXPECT_EQ(expand("\u0E52^\u0E53"), " N(\u0E52) pangkat N(\u0E53) ");
}

TEST(NumericExpand, EmptyWordsStillLeaveTheirSpaces) {
  constexpr NumericWords blank = {};
  EXPECT_EQ(core::numeric::expand("3x4", blank, fake_digit_word, fake_n2w), " tiga  empat ");
  EXPECT_EQ(core::numeric::expand("x\u00B2", blank, fake_digit_word, fake_n2w), "x  ");
}

TEST(NumericExpand, InvalidUtf8IsCopiedAndNeverCrashes) {
  expect_all({
      {"\xFF\xC3x\u00B2", "\xFF\xC3x kuadrat "},
      {"\xE2\x81", "\xE2\x81"},  // a truncated superscript stays as its bytes
      {"3x4\xFE", " tiga kali empat \xFE"},
  });
}

// Long runs of the characters the rules scan stay linear and give whole results.
TEST(NumericExpand, AdversarialInputs) {
  std::string in;
  std::string want;
  for (int i = 0; i < 25'000; ++i) in += "1-1-";  // 100 KB
  // Ranges take "1-1" pairs; the hyphens between their readings become
  // pauses, all but the last, which ends the text.
  for (int i = 0; i < 25'000; ++i) want += i + 1 < 25'000 ? " satu sampai satu," : " satu sampai satu -";
  EXPECT_EQ(expand(in), want);

  const std::string digits(100'000, '7');
  EXPECT_EQ(expand(digits + "e"), digits + "e");
  EXPECT_EQ(expand(digits + "e+"), digits + "e+");
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(expand("2" + spaces + "^" + spaces + "x"), "2" + spaces + "^" + spaces + "x");
  EXPECT_EQ(expand("a" + spaces + "-" + spaces), "a" + spaces + "-" + spaces);

  // A chain of spaced dashes: two passes, each linear.
  EXPECT_EQ(expand("a" + tests::repeat(" - a", 25'000)), "a" + tests::repeat(", a", 25'000));
  // Minus signs, alone and after long runs of white space before "^".
  EXPECT_EQ(expand(tests::repeat("\u2212", 33'000)), tests::repeat(" minus ", 33'000));
  EXPECT_EQ(expand("2" + spaces + "^" + spaces + "\u22123"), " dua pangkat minus tiga ");
  EXPECT_EQ(expand(tests::repeat("x ^ \u22121 ", 16'000)), tests::repeat("x ^  minus 1 ", 16'000));
}

}  // namespace
