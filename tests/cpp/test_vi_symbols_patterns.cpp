// The patterns of the symbol clean-up against the patterns as quoted: the
// recorded matches of the golden file through the compiled patterns (and
// through the bracket scanner), the recorded replacements through the
// passes that apply a template, and the linear forms against the quoted
// forms on random texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace roman = lang::vi::roman;
namespace symbols = lang::vi::symbols;
using tests::quoted_pattern;
using tests::spans_of;

tests::Spans scanned_brackets(std::string_view text) {
  tests::Spans out;
  std::size_t from = 0;
  while (const auto m = symbols::detail::find_bracketed(text, from)) {
    out.push_back({std::pair{m->start, m->end}, std::pair{m->content_start, m->content_end}});
    from = m->end;
  }
  return out;
}

// The statics that are the quoted patterns as they stand.
const std::map<std::string, tests::RegexGetter> kQuoted = {
    {"DOMAIN_SUFFIXES_RE", symbols::DOMAIN_SUFFIXES_RE},
    {"RE_ROMAN_NUMBER", roman::RE_ROMAN_NUMBER},
    {"RE_ROMAN_SINGLE", roman::RE_ROMAN_SINGLE},
    {"RE_CLEAN_QUOTES", symbols::RE_CLEAN_QUOTES},
    {"RE_BRACKETS", symbols::RE_BRACKETS},
    {"RE_STRIP_BRACKETS", symbols::RE_STRIP_BRACKETS},
    {"misc::RE_DEGREE", symbols::RE_DEGREE},
    {"RE_COLON_SEMICOLON", symbols::RE_COLON_SEMICOLON},
    {"RE_CLEAN_OTHERS", symbols::RE_CLEAN_OTHERS},
};

// The statics written in a linear form of their quoted pattern.
const std::map<std::string, tests::RegexGetter> kLinear = {
    {"RE_TITLE_DOT", abbreviations::RE_TITLE_DOT},
    {"RE_DISTRICT_DOT", abbreviations::RE_DISTRICT_DOT},
    {"RE_WARD_DOT", abbreviations::RE_WARD_DOT},
    {"RE_ABS", symbols::RE_ABS},
    {"RE_ROMAN_LIST_MARKER", roman::RE_ROMAN_LIST_MARKER},
    {"RE_LETTER", symbols::RE_LETTER},
    {"RE_ALPHANUMERIC", symbols::RE_ALPHANUMERIC},
    {"RE_LETTER_DIGIT", symbols::RE_LETTER_DIGIT},
    {"RE_UNIT_POWERS", symbols::RE_UNIT_POWERS},
    {"RE_CLEAN_QUOTES_EDGES", symbols::RE_CLEAN_QUOTES_EDGES},
    {"RE_TEMP_C_NEG", symbols::RE_TEMP_C_NEG},
    {"RE_TEMP_F_NEG", symbols::RE_TEMP_F_NEG},
    {"RE_TEMP_C", symbols::RE_TEMP_C},
    {"RE_TEMP_F", symbols::RE_TEMP_F},
    {"RE_VERSION", symbols::RE_VERSION},
    {"RE_RATIO_MULTI", symbols::RE_RATIO_MULTI},
    {"RE_STANDARD_COLON", symbols::RE_STANDARD_COLON},
};

TEST(ViSymbolsPatterns, AgreeWithTheRecordedMatches) {
  tests::expect_golden_patterns(kQuoted);
  tests::expect_golden_patterns(kLinear);
  for (const auto& c : tests::recorded_cases("RE_BRACKETS")) {
    EXPECT_EQ(scanned_brackets(c.subject), c.matches) << testing::PrintToString(c.subject);
  }
}

// A dotted chain of millions of groups (16 MiB of text) is one match, and a
// letter right after its last group makes the chain end one group earlier,
// where a boundary is: the engine's stack never grows with the chain.
TEST(ViSymbolsPatterns, VersionChainsOfMillionsOfGroups) {
  std::string text = "1";
  for (int i = 0; i < 4'194'303; ++i) text += ".000";
  auto m = symbols::RE_VERSION().find(text);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->group().size(), text.size());
  text += "a";
  m = symbols::RE_VERSION().find(text);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->group().size(), text.size() - 5);
}

// The passes that replace every match of one pattern by a template give the
// recorded replacements.
TEST(ViSymbolsPatterns, TemplatePassesGiveTheRecordedReplacements) {
  const std::vector<std::pair<std::string, std::function<std::string(std::string_view)>>> passes = {
      {"RE_TITLE_DOT", abbreviations::drop_title_dots},
      {"RE_ABS", symbols::expand_absolute_values},
      {"RE_CLEAN_QUOTES", symbols::remove_double_quotes},
      {"RE_CLEAN_QUOTES_EDGES", symbols::clean_quote_edges},
      {"RE_BRACKETS", symbols::expand_brackets},
      {"RE_STRIP_BRACKETS", symbols::strip_brackets},
      {"RE_COLON_SEMICOLON", symbols::replace_colons_semicolons},
      {"RE_CLEAN_OTHERS", symbols::clean_others},
  };
  for (const auto& [name, pass] : passes) {
    std::size_t checked = 0;
    for (const auto& c : tests::recorded_cases(name)) {
      if (!c.replaced) continue;
      ++checked;
      EXPECT_EQ(pass(c.subject), *c.replaced) << name << " on " << testing::PrintToString(c.subject);
    }
    EXPECT_GT(checked, 0u) << name;
  }
}

// Short random texts over the characters the patterns look at, with
// look-alikes: digits of another script, the Kelvin sign and long s that
// fold to ASCII letters, a capital with a diacritic, line breaks, carriage
// returns, other white space and an invalid byte; then texts over a few
// characters only, so that the same marks meet often.
std::vector<std::string> random_texts() {
  std::vector<std::string> out = tests::random_texts(
      {
          "1",  "2",  "0",   "12", ".",  ",",  ":",  ";",  " ",  "  ", "\n", "\t", "\r", "\u00A0", "|",
          "'",  "’",  "‘",   "\"", "“",  "”",  "„",  "^",  "-",  "+",  "°",  "&",  "(",  ")",      "[",
          "]",  "{",  "}",   "a",  "b",  "c",  "C",  "f",  "F",  "x",  "I",  "V",  "X",  "L",      "M",
          "D",  "Q",  "P",   "T",  "S",  "Đ",  "Ư",  "ư",  "à",  "_",  "!",  "?",  "\u0663", "\u212A", "\u017F",
          "\xff", "TS", "ThS", "chữ", "chữ cái", "ký tự", "com", "VN", "R&D", "m^", "\u2013", "II. ", "ABC", "rd",
      },
      {.count = 20'000, .max_pieces = 14, .seed = 20240617});
  const std::vector<std::string> narrow = tests::random_texts(
      {"|", "a", "I", "X", " ", "\n", "(", ")", "]", "1", ".", ",", ":", "'", "’", "°", "c", "-", "\xff", "^", "&"},
      {.count = 20'000, .max_pieces = 10, .seed = 20240618});
  out.insert(out.end(), narrow.begin(), narrow.end());
  return out;
}

TEST(ViSymbolsPatterns, LinearFormsMatchTheQuotedFormsOnRandomTexts) {
  std::vector<std::pair<std::string, util::Regex>> quoted;
  for (const auto& [name, linear] : kLinear) quoted.emplace_back(name, util::Regex(quoted_pattern(name)));
  const util::Regex brackets(quoted_pattern("RE_BRACKETS"));
  for (const std::string& text : random_texts()) {
    for (const auto& [name, regex] : quoted) {
      ASSERT_EQ(spans_of(kLinear.at(name)(), text), spans_of(regex, text)) << name << " on " << testing::PrintToString(text);
    }
    ASSERT_EQ(scanned_brackets(text), spans_of(brackets, text)) << testing::PrintToString(text);
  }
}

// The clean-up scans for the characters of RE_CLEAN_OTHERS: on random texts
// with every kind of character it blanks what the pattern finds.
TEST(ViSymbolsPatterns, CleanUpScanBlanksWhatItsPatternFinds) {
  const std::vector<std::string> texts = tests::random_texts(
      {"a", "Z", "9", " ", "\n", "\u00A0", "\u3000", ".", ",", "!", "?", "_", "'", "-", "đ", "Đ", "ỹ", "Ỵ", "ñ",
       "ß", "é", "ē", "°", "%", "\u2212", "\u2013", "’", "ก", "\u0301", "\xff", "\xe1\xbb", "€", "\U0001F600"},
      {.count = 20'000, .max_pieces = 12, .seed = 20261213});
  for (const std::string& text : texts) {
    const std::string by_pattern = symbols::RE_CLEAN_OTHERS().replace_all(text, [](const util::Match& m, std::string& out) {
      out += m.group() == "\u2212" ? "-" : " ";
    });
    ASSERT_EQ(symbols::clean_others(text), by_pattern) << testing::PrintToString(text);
  }
}

// The bracket scanner on the cases that decide which opening bracket wins:
// a line feed in the content blocks it, one in the white space around it
// does not; an invalid byte blocks both.
TEST(ViSymbolsPatterns, BracketScannerMatchesTheQuotedFormAroundLineBreaks) {
  const util::Regex quoted(quoted_pattern("RE_BRACKETS"));
  for (const char* text : {"(a\nb)", "(a \n b)", "( \n a)", "(a (\n b)", "((\n\n(x \n)", "(a\n(b\n(c)", "[\n]",
                           "(a\xff)", "( \xff )", "(a)\n(b)", "{ }", "(( )", "(\n)", "x(\r\n y\r\n)", "(a\n (\n b )",
                           "(\xff(\n)", "(a\n)", "((a\n))", "(a\n((b)"}) {
    EXPECT_EQ(scanned_brackets(text), spans_of(quoted, text)) << testing::PrintToString(text);
  }
}

}  // namespace
