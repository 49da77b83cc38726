// The patterns of the technical-token reader: each against its recorded
// golden matches and its quoted text, the token scanner against the quoted
// token finder on random texts, and the reader on 100 KB worst cases.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/technical/technical.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace lang::vi::technical {
void PrintTo(const TokenSpan& span, std::ostream* os) { *os << "[" << span.start << ", " << span.end << ")"; }
}  // namespace lang::vi::technical

namespace {

namespace technical = lang::vi::technical;
using technical::TokenSpan;
using tests::repeat;

using tests::quoted_pattern;

std::vector<TokenSpan> spans_of(const util::Regex& re, std::string_view text) {
  std::vector<TokenSpan> out;
  re.for_each(text, [&](const util::Match& m) { out.push_back({m.start(), m.end()}); });
  return out;
}

TEST(ViTechnicalPatterns, AgreeWithTheRecordedMatches) {
  tests::expect_golden_patterns({
      {"RE_SUB_TOKENS", technical::RE_SUB_TOKENS},
      {"RE_TECH_SPLIT", technical::RE_TECH_SPLIT},
      {"RE_TECHNICAL", technical::RE_TECHNICAL},
  });
}

// The stored alternatives, joined, are the quoted token finder to the byte,
// but for the repeated groups, written so that a long run costs the engine
// no stack per repetition (the scanner test below shows they find the same).
TEST(ViTechnicalPatterns, AlternativesAreTheQuotedOnes) {
  struct Rewrite {
    std::string_view quoted, stored;
  };
  constexpr Rewrite kRewrites[] = {
      {R"((?:\\[\p{L}0-9._\-]+)*\\?)", R"((?:\\[\p{L}0-9._\-]+)*+\\?)"},
      {R"((?:\\[\p{L}0-9._\-]+)+\\?)", R"((?:\\[\p{L}0-9._\-]+)++\\?)"},
      {R"([a-zA-Z0-9]*(?:[._\-][a-zA-Z0-9]+){2,}\b)",
       R"([a-zA-Z0-9]*[._\-][a-zA-Z0-9]+(?:[._\-][a-zA-Z0-9]+(?:_[a-zA-Z0-9]+)*+(?=[.\-][a-zA-Z0-9]|\b))++\b)"},
  };
  std::string joined = "(?ix)";
  for (std::string_view alternative : technical::detail::technical_alternatives()) {
    if (joined.size() > 5) joined += '|';
    joined += alternative;
  }
  for (const Rewrite& r : kRewrites) {
    const size_t at = joined.find(r.stored);
    ASSERT_NE(at, std::string::npos) << r.stored;
    joined.replace(at, r.stored.size(), r.quoted);
  }
  EXPECT_EQ(joined, quoted_pattern("RE_TECHNICAL"));
}

// Texts near what each alternative takes: schemes, www, top-level domains
// and extensions, backslashes, slashes, drive letters, separators, colons
// and hexadecimal digits, letters outside ASCII, the two non-ASCII
// characters that fold to ASCII letters, and an invalid byte.
const std::vector<std::string> kPieces = {
    "http", "https", "ftp",  "://", "www.", ".com", ".vn",   ".co",  ".ai", ".info", ".txt", ".py", ".h",
    "a",    "x",     "Z",    "1",   "12",   "dead", "f",     "c",    ".",   "-",     "_",    "/",   "\\",
    ":",    "C:",    "?",    "#",   "=",    "@",    "~",     " ",    "\n",  "é",     "Nội",  "\u212A", "\u017F",
    "\xff", "..",    "//",   "\\\\", "a.b", "1:2",  "www",
};

TEST(ViTechnicalPatterns, ScannerFindsWhatTheQuotedPatternFinds) {
  const util::Regex quoted(quoted_pattern("RE_TECHNICAL"));
  for (const std::string& text : tests::random_texts(kPieces, {.count = 40'000, .max_pieces = 16, .seed = 6104})) {
    ASSERT_EQ(technical::find_technical_tokens(text), spans_of(quoted, text)) << testing::PrintToString(text);
  }
}

TEST(ViTechnicalPatterns, ScannerOnTheRecordedSubjects) {
  for (const tests::GoldenCase& c : tests::recorded_cases("RE_TECHNICAL")) {
    std::vector<TokenSpan> want;
    for (const auto& m : c.matches) want.push_back({m.at(0)->first, m.at(0)->second});
    EXPECT_EQ(technical::find_technical_tokens(c.subject), want) << testing::PrintToString(c.subject);
  }
}

// --- 100 KB worst cases: runs of token characters where the quoted finder
// would retry from every word boundary ---

constexpr size_t kSize = 100'000;

std::string vi_text(std::string_view text) { return technical::normalize_technical(text, true, false); }
std::string en_text(std::string_view text) { return technical::normalize_technical(text, false, true); }

// `unit` read n times, `between` apart.
std::string repeated_reading(std::string_view unit, std::string_view between, size_t n) {
  std::string out(unit);
  for (size_t k = 1; k < n; ++k) out.append(between).append(unit);
  return out;
}

TEST(ViTechnicalLinear, RunsWithoutATokenStayAsTheyAre) {
  for (const std::string& text : {
           repeat("1.", kSize / 2) + "1",  // no letter, no domain, no extension
           repeat("1-", kSize / 2) + "1",
           repeat("a..", kSize / 3),  // no identifier: two separators in a row
           repeat("a/", kSize / 2),   // every slash after a word character
           std::string(kSize, '/'),   // a slash path needs a word boundary
           repeat("/.", kSize / 2),
           repeat("-.", kSize / 2) + "1",
           std::string(kSize, 'a'),
           "www." + std::string(kSize, '-'),
           "http://" + std::string(kSize, '/'),
           "C:\\" + std::string(kSize, '\\'),
       }) {
    tests::expect_long_cases(vi_text, {{text, text}});
  }
}

TEST(ViTechnicalLinear, LongTokens) {
  const size_t n = kSize / 2;
  tests::expect_long_cases(vi_text, {
      // One identifier.
      {repeat("a.", n) + "a", repeated_reading("a", " chấm ", n + 1)},
      {repeat("a_", n) + "a", repeated_reading("a", " gạch dưới ", n + 1)},
      // An identifier up to its last boundary: the final "a_" is no part.
      {repeat("a.", n) + "a_", repeated_reading("a", " chấm ", n) + ".a_"},
      // One domain.
      {repeat("1.", n) + "com", repeated_reading("một", " chấm ", n) + " chấm com"},
      // One slash path, one backslash path.
      {repeat("/a", n), "gạch chéo " + repeated_reading("a", " gạch chéo ", n)},
      {repeat("\\a", n), "gạch chéo " + repeated_reading("a", " gạch chéo ", n)},
      // A network share of one component and a closing backslash, then
      // backslashes that follow a backslash or a word character.
      {repeat("\\\\a", n), "gạch chéo gạch chéo a gạch chéo" + repeat("\\\\a", n).substr(4)},
      // Groups of eight hexadecimal groups, a colon left between them.
      {repeat("a:a:a:a:a:a:a:a:", kSize / 16), repeat(repeated_reading("a", " hai chấm ", 8) + ":", kSize / 16)},
  });
  tests::expect_long_cases(en_text, {
      {repeat("a.", n) + "a", repeated_reading("\u0138__start_en__a\u0138__end_en__", " dot ", n + 1)},
  });
}

// Tokens of a million groups: no group may cost a record of its own.
TEST(ViTechnicalLinear, MegabyteTokens) {
  const size_t n = 1'000'000;
  EXPECT_EQ(technical::find_technical_tokens(repeat("a.", n) + "a"), (std::vector<technical::TokenSpan>{{0, 2 * n + 1}}));
  EXPECT_EQ(technical::find_technical_tokens(repeat("a.", n) + "a_"), (std::vector<technical::TokenSpan>{{0, 2 * n - 1}}));
  EXPECT_EQ(technical::find_technical_tokens(repeat("\\a", n)), (std::vector<technical::TokenSpan>{{0, 2 * n}}));
  EXPECT_EQ(technical::find_technical_tokens("\\\\a" + repeat("\\a", n)),
            (std::vector<technical::TokenSpan>{{0, 2 * n + 3}}));
}

}  // namespace
