// The patterns of the symbol clean-up against the patterns as quoted: the
// recorded matches of the golden file through the compiled patterns (and
// through the bracket scanner), the recorded replacements through the
// passes that apply a template, and the linear forms against the quoted
// forms on random texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "lang/vi/misc_symbols.hpp"
#include "util/regex.hpp"

namespace {

namespace misc = lang::vi::misc;

using Group = std::optional<std::pair<std::size_t, std::size_t>>;
using Matches = std::vector<std::vector<Group>>;

// For each match in order, collects one entry per group index, 0 to m.size()−1. An entry holds the
// group's start and end offsets, or nullopt when the group took no part. This is the shape the
// golden file records, so the two compare with ==.
Matches matches_of(const util::Regex& re, std::string_view text) {
  Matches out;
  re.for_each(text, [&](const util::Match& m) {
    auto& groups = out.emplace_back();
    for (std::size_t g = 0; g < m.size(); ++g) {
      groups.push_back(m.matched(g) ? Group(std::pair{m.start(g), m.end(g)}) : std::nullopt);
    }
  });
  return out;
}

// Builds that same shape from find_bracketed: two groups per match, the whole span and the content
// span. Each search restarts at the previous match's end, so matches never overlap. The loop stops
// when find_bracketed returns nothing.
Matches scanned_brackets(std::string_view text) {
  Matches out;
  std::size_t from = 0;
  while (const auto m = misc::detail::find_bracketed(text, from)) {
    out.push_back({std::pair{m->start, m->end}, std::pair{m->content_start, m->content_end}});
    from = m->end;
  }
  return out;
}

// One line of the golden file: the pattern as quoted, an optional replacement template, and cases
// with a subject, its recorded matches and an optional replaced text.
struct Golden {
  std::string pattern;
  std::optional<std::string> templ;
  struct Case {
    std::string subject;
    Matches matches;
    std::optional<std::string> replaced;
  };
  std::vector<Case> cases;
};

const std::map<std::string, Golden>& golden() {
  // Parsed only on the first call, then shared through the function-local static. If the file
  // cannot be opened, getline fails at once and the map is empty. emplace keeps the first line for
  // a name that appears twice.
  static const std::map<std::string, Golden> all = [] {
    std::map<std::string, Golden> out;
    // The directory macro must expand to a string literal, since it is joined to the file name by
    // literal concatenation.
    std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      const auto j = nlohmann::json::parse(line);
      Golden g;
      g.pattern = j.at("pattern").get<std::string>();
      if (!j.at("template").is_null()) g.templ = j.at("template").get<std::string>();
      for (const auto& jc : j.at("cases")) {
        Golden::Case c;
        c.subject = jc.at("subject").get<std::string>();
        for (const auto& jm : jc.at("matches")) {
          auto& groups = c.matches.emplace_back();
          for (const auto& jg : jm) {
            // A group is recorded as null when it did not take part, otherwise as a two-element
            // array of start and end.
            groups.push_back(jg.is_null() ? Group() : Group(std::pair{jg.at(0).get<std::size_t>(), jg.at(1).get<std::size_t>()}));
          }
        }
        if (!jc.at("replaced").is_null()) c.replaced = jc.at("replaced").get<std::string>();
        g.cases.push_back(std::move(c));
      }
      out.emplace(j.at("name").get<std::string>(), std::move(g));
    }
    return out;
  }();
  return all;
}

// Golden name, the compiled pattern.
const std::vector<std::pair<std::string, const util::Regex& (*)()>> kPatterns = {
    {"RE_TITLE_DOT", misc::RE_TITLE_DOT},
    {"RE_DISTRICT_DOT", misc::RE_DISTRICT_DOT},
    {"RE_WARD_DOT", misc::RE_WARD_DOT},
    {"RE_ABS", misc::RE_ABS},
    {"DOMAIN_SUFFIXES_RE", misc::DOMAIN_SUFFIXES_RE},
    {"RE_ROMAN_LIST_MARKER", misc::RE_ROMAN_LIST_MARKER},
    {"RE_ROMAN_NUMBER", misc::RE_ROMAN_NUMBER},
    {"RE_ROMAN_SINGLE", misc::RE_ROMAN_SINGLE},
    {"RE_LETTER", misc::RE_LETTER},
    {"RE_ALPHANUMERIC", misc::RE_ALPHANUMERIC},
    {"RE_LETTER_DIGIT", misc::RE_LETTER_DIGIT},
    {"RE_UNIT_POWERS", misc::RE_UNIT_POWERS},
    {"RE_CLEAN_QUOTES", misc::RE_CLEAN_QUOTES},
    {"RE_CLEAN_QUOTES_EDGES", misc::RE_CLEAN_QUOTES_EDGES},
    {"RE_BRACKETS", misc::RE_BRACKETS},
    {"RE_STRIP_BRACKETS", misc::RE_STRIP_BRACKETS},
    {"RE_TEMP_C_NEG", misc::RE_TEMP_C_NEG},
    {"RE_TEMP_F_NEG", misc::RE_TEMP_F_NEG},
    {"RE_TEMP_C", misc::RE_TEMP_C},
    {"RE_TEMP_F", misc::RE_TEMP_F},
    {"misc::RE_DEGREE", misc::RE_DEGREE},
    {"RE_VERSION", misc::RE_VERSION},
    {"RE_RATIO_MULTI", misc::RE_RATIO_MULTI},
    {"RE_STANDARD_COLON", misc::RE_STANDARD_COLON},
    {"RE_COLON_SEMICOLON", misc::RE_COLON_SEMICOLON},
    {"RE_CLEAN_OTHERS", misc::RE_CLEAN_OTHERS},
};

TEST(ViMiscSymbolsPatterns, AgreeWithTheRecordedMatches) {
  for (const auto& [name, regex] : kPatterns) {
    SCOPED_TRACE(name);
    const auto it = golden().find(name);
    ASSERT_NE(it, golden().end());
    // Without this check, a name with no recorded cases would pass without testing anything.
    ASSERT_FALSE(it->second.cases.empty());
    for (const auto& c : it->second.cases) {
      EXPECT_EQ(matches_of(regex(), c.subject), c.matches) << testing::PrintToString(c.subject);
      // The bracket scanner must give exactly the spans that RE_BRACKETS records, group for group.
      if (name == "RE_BRACKETS") {
        EXPECT_EQ(scanned_brackets(c.subject), c.matches) << testing::PrintToString(c.subject);
      }
    }
  }
}

// The passes that replace every match of one pattern by a template give the
// recorded replacements.
TEST(ViMiscSymbolsPatterns, TemplatePassesGiveTheRecordedReplacements) {
  // Each pass is wrapped in a std::function over string_view, so every pass is called the same way
  // in the loop below.
  const std::vector<std::pair<std::string, std::function<std::string(std::string_view)>>> passes = {
      {"RE_TITLE_DOT", misc::drop_title_dots},
      {"RE_ABS", misc::expand_absolute_values},
      {"RE_CLEAN_QUOTES", misc::remove_double_quotes},
      {"RE_CLEAN_QUOTES_EDGES", misc::clean_quote_edges},
      {"RE_BRACKETS", misc::expand_brackets},
      {"RE_STRIP_BRACKETS", misc::strip_brackets},
      {"RE_COLON_SEMICOLON", misc::replace_colons_semicolons},
      {"RE_CLEAN_OTHERS", misc::clean_others},
  };
  for (const auto& [name, pass] : passes) {
    SCOPED_TRACE(name);
    std::size_t checked = 0;
    for (const auto& c : golden().at(name).cases) {
      // Cases without a recorded replacement only check matches, so they are skipped here.
      if (!c.replaced) continue;
      ++checked;
      EXPECT_EQ(pass(c.subject), *c.replaced) << testing::PrintToString(c.subject);
    }
    // Each pass must meet at least one recorded replacement, or the loop would have checked
    // nothing.
    EXPECT_GT(checked, 0u);
  }
  // Each temperature pattern and the degree sign through its template alone.
  for (const auto& [name, regex, templ] : std::vector<std::tuple<std::string, const util::Regex& (*)(), std::string>>{
           {"RE_TEMP_C_NEG", misc::RE_TEMP_C_NEG, "âm $1 độ xê"},
           {"RE_TEMP_F_NEG", misc::RE_TEMP_F_NEG, "âm $1 độ ép"},
           {"RE_TEMP_C", misc::RE_TEMP_C, "$1 độ xê"},
           {"RE_TEMP_F", misc::RE_TEMP_F, "$1 độ ép"},
           {"misc::RE_DEGREE", misc::RE_DEGREE, " độ "},
           {"RE_DISTRICT_DOT", misc::RE_DISTRICT_DOT, "quận "},
           {"RE_WARD_DOT", misc::RE_WARD_DOT, "phường "},
       }) {
    SCOPED_TRACE(name);
    // The template written here must equal the recorded one. A mismatch is an ASSERT, so it ends
    // the whole test, and later patterns go unchecked.
    ASSERT_EQ(golden().at(name).templ, templ);
    for (const auto& c : golden().at(name).cases) {
      if (c.replaced) {
        EXPECT_EQ(regex().replace_all(c.subject, templ), *c.replaced) << testing::PrintToString(c.subject);
      }
    }
  }
}

// The output depends only on the pieces, max_length and seed. It holds 20,000 texts, each joining
// 0 to max_length pieces drawn uniformly; a length of 0 gives an empty text. pieces must not be
// empty, since pieces.size() − 1 would wrap.
std::vector<std::string> random_texts(const std::vector<std::string>& pieces, std::size_t max_length,
                                      unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, max_length);
  std::vector<std::string> out;
  for (int i = 0; i < 20'000; ++i) {
    std::string text;
    for (std::size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    out.push_back(std::move(text));
  }
  return out;
}

// Short random texts over the characters the patterns look at, with
// look-alikes: digits of another script, the Kelvin sign and long s that
// fold to ASCII letters, a capital with a diacritic, line breaks, carriage
// returns, other white space and an invalid byte; then texts over a few
// characters only, so that the same marks meet often.
std::vector<std::string> random_texts() {
  // 20,000 texts of up to 14 pieces, drawn from the wide set of pieces.
  std::vector<std::string> out = random_texts(
      {
          "1",  "2",  "0",   "12", ".",  ",",  ":",  ";",  " ",  "  ", "\n", "\t", "\r", "\u00A0", "|",
          "'",  "’",  "‘",   "\"", "“",  "”",  "„",  "^",  "-",  "+",  "°",  "&",  "(",  ")",      "[",
          "]",  "{",  "}",   "a",  "b",  "c",  "C",  "f",  "F",  "x",  "I",  "V",  "X",  "L",      "M",
          "D",  "Q",  "P",   "T",  "S",  "Đ",  "Ư",  "ư",  "à",  "_",  "!",  "?",  "\u0663", "\u212A", "\u017F",
          "\xff", "TS", "ThS", "chữ", "chữ cái", "ký tự", "com", "VN", "R&D", "m^", "\u2013", "II. ", "ABC", "rd",
      },
      14, 20240617);
  // A further 20,000 texts of up to 10 pieces over 21 short pieces, 40,000 texts in all.
  const std::vector<std::string> narrow = random_texts(
      {"|", "a", "I", "X", " ", "\n", "(", ")", "]", "1", ".", ",", ":", "'", "’", "°", "c", "-", "\xff", "^", "&"},
      10, 20240618);
  out.insert(out.end(), narrow.begin(), narrow.end());
  return out;
}

TEST(ViMiscSymbolsPatterns, CompiledFormsMatchTheQuotedFormsOnRandomTexts) {
  std::vector<std::pair<std::string, util::Regex>> quoted;
  // Built in kPatterns order, so index i below pairs each compiled pattern with its quoted form.
  // at() throws if a name is missing from the golden file.
  for (const auto& [name, regex] : kPatterns) quoted.emplace_back(name, util::Regex(golden().at(name).pattern));
  const util::Regex brackets(golden().at("RE_BRACKETS").pattern);
  const std::vector<std::string> texts = random_texts();
  for (const std::string& text : texts) {
    for (std::size_t i = 0; i < kPatterns.size(); ++i) {
      // ASSERT stops at the first text on which any pattern differs, and the message names that
      // pattern and text.
      ASSERT_EQ(matches_of(kPatterns[i].second(), text), matches_of(quoted[i].second, text))
          << kPatterns[i].first << " on " << testing::PrintToString(text);
    }
    // The scanner is held to the quoted bracket pattern on every random text as well, not just the
    // recorded subjects.
    ASSERT_EQ(scanned_brackets(text), matches_of(brackets, text)) << testing::PrintToString(text);
  }
}

// The bracket scanner on the cases that decide which opening bracket wins:
// a line feed in the content blocks it, one in the white space around it
// does not; an invalid byte blocks both.
TEST(ViMiscSymbolsPatterns, BracketScannerMatchesTheQuotedFormAroundLineBreaks) {
  // Compiled from the recorded text each time, so this test follows whatever the golden file
  // quotes.
  const util::Regex quoted(golden().at("RE_BRACKETS").pattern);
  for (const char* text : {"(a\nb)", "(a \n b)", "( \n a)", "(a (\n b)", "((\n\n(x \n)", "(a\n(b\n(c)", "[\n]",
                           "(a\xff)", "( \xff )", "(a)\n(b)", "{ }", "(( )", "(\n)", "x(\r\n y\r\n)", "(a\n (\n b )",
                           "(\xff(\n)", "(a\n)", "((a\n))", "(a\n((b)"}) {
    EXPECT_EQ(scanned_brackets(text), matches_of(quoted, text)) << testing::PrintToString(text);
  }
}

}  // namespace
