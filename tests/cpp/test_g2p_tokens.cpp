// The phonemizer's tokenizer gives exactly the matches of its patterns, in
// linear time.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "g2p/tokens.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

using g2p::tokens::Kind;
using g2p::tokens::Raw;
using g2p::tokens::Scanner;

using Spans = std::vector<std::tuple<Kind, size_t, size_t>>;

// Runs the scanner over the whole text and records each token as (kind, start, end), in the same
// shape regex_spans produces. With spans true it is compared with RE_TOKEN, and with spans false
// with RE_TAG_CONTENT.
Spans scan(std::string_view text, bool spans) {
  Spans out;
  Scanner scanner(text, spans);
  for (Raw raw; scanner.next(raw);) out.emplace_back(raw.kind, raw.start, raw.end);
  return out;
}

// The kinds in group order: RE_TOKEN has the span group first.
Spans regex_spans(const util::Regex& re, std::string_view text, bool spans) {
  // Capture group g maps to kinds[g - 1]. Without spans there is no span group, so group 1 is a
  // word.
  const std::vector<Kind> kinds = spans ? std::vector{Kind::span, Kind::word, Kind::mark}
                                        : std::vector{Kind::word, Kind::mark};
  Spans out;
  re.for_each(text, [&](const util::Match& m) {
    for (size_t g = 1; g <= kinds.size(); ++g) {
      // Each group that took part is recorded with the whole match's start and end, not the
      // group's own offsets.
      if (m.matched(g)) out.emplace_back(kinds[g - 1], m.start(), m.end());
    }
  });
  return out;
}

const util::Regex& re_token() {
  // Compiled once on first use and reused by every test. The pattern source is looked up by name
  // through tests::quoted_pattern.
  static const util::Regex re(tests::quoted_pattern("RE_TOKEN"));
  return re;
}

const util::Regex& re_tag_content() {
  static const util::Regex re(tests::quoted_pattern("RE_TAG_CONTENT"));
  return re;
}

struct Golden {
  std::string subject;
  Spans spans;               // for RE_TOKEN and RE_TAG_CONTENT
  std::string stripped;      // for RE_TAG_STRIP: the subject without its matches
};

// Turns one pattern's recorded matches into two expectations: the scanner spans, and the subject
// with every match cut out for RE_TAG_STRIP.
std::vector<Golden> golden(const std::string& name) {
  const std::vector<Kind> kinds = name == "RE_TOKEN" ? std::vector{Kind::span, Kind::word, Kind::mark}
                                                     : std::vector{Kind::word, Kind::mark};
  std::vector<Golden> out;
  for (const tests::GoldenCase& c : tests::recorded_cases(name)) {
    Golden g;
    g.subject = c.subject;
    // kept is the offset just past the previous match, and the text from kept up to the next
    // match's start survives. For example, "a<en>b</en>c" with one match at 1..11 keeps "a" here
    // and "c" after the loop, giving "ac".
    size_t kept = 0;
    for (const auto& m : c.matches) {
      // Group 0 is the whole match, and its start and end become the span of every kind this match
      // records.
      const auto [start, end] = *m.at(0);
      g.stripped += g.subject.substr(kept, start - kept);
      kept = end;
      for (size_t k = 1; k < m.size(); ++k) {
        // For RE_TAG_STRIP the spans are also built from the two-kind list, but the test compares
        // only stripped.
        if (m[k]) g.spans.emplace_back(kinds[k - 1], start, end);
      }
    }
    g.stripped += g.subject.substr(kept);
    out.push_back(std::move(g));
  }
  return out;
}

TEST(G2PTokens, GoldenCasesOfTheThreePatterns) {
  for (const char* name : {"RE_TOKEN", "RE_TAG_CONTENT", "RE_TAG_STRIP"}) {
    const std::vector<Golden> cases = golden(name);
    // An empty recording would let the loop below pass without checking anything.
    ASSERT_FALSE(cases.empty()) << name;
    for (const Golden& g : cases) {
      if (std::string_view(name) == "RE_TAG_STRIP") {
        EXPECT_EQ(g2p::tokens::strip_en_tags(g.subject), g.stripped) << g.subject;
      } else {
        EXPECT_EQ(scan(g.subject, std::string_view(name) == "RE_TOKEN"), g.spans) << name << ": " << g.subject;
      }
    }
  }
}

TEST(G2PTokens, AgreesWithThePatternsOnTrickyInput) {
  const std::vector<std::string> inputs = {
      // spans
      "<en>hello</en> x <en>world\n</en> y",
      "<en>a\nb</en> <en>c</en>",
      "</en> <en>x</en>",
      "<en><en>x</en></en>",
      "<EN>a</En> <eN>b</EN>",
      "<en>x</en",
      "<en",
      "<en>",
      "<en></en>",
      "<en>  </en>",
      "x<en>y</en>z",
      "<en><en><en>x",
      "<en><en>\n<en>x</en>",
      "<en>a\rb</en>",
      "<en>a\xff</en> <en>b</en>",
      "<<en>x</en>>",
      "<en>😀 ’a’</en>",
      // words and apostrophes
      "a''b a' 'a a'b'c a’b a'’b don't it's' ''",
      "rock'n'roll x'y'",
      "_a a_b __",
      // marks, digits, joiners, connectors
      "e\u0301 \u0301a a\u0301\u0301b",
      "a\u200db a\u200c \u200d",
      "a\u203fb \u2040",
      "\u0661\u0662\u0663 \u00b2 \u00bd x\u00b2",
      "ที่5/3/2567",
      // emoji and other symbols
      "😀a a😀b 🇻🇳 ©",
      // white space and near misses
      "a\u00a0b\u3000c\u180ed\u2028e\u0085f",
      "\t\n\v\f\r ",
      // invalid UTF-8
      "a\xff" "b",
      "\xe2\x82" "a",
      "a'\xff" "b",
      "\xed\xa0\x80x",
      "\xc0\xaf<en>a</en>",
      "a\xf0\x9f\x98",
  };
  for (const std::string& text : inputs) {
    // The same text must give RE_TOKEN's tokens in span mode and RE_TAG_CONTENT's tokens without
    // spans.
    EXPECT_EQ(scan(text, true), regex_spans(re_token(), text, true)) << text;
    EXPECT_EQ(scan(text, false), regex_spans(re_tag_content(), text, false)) << text;
  }
}

TEST(G2PTokens, AdversarialInputStaysLinearAndExact) {
  // 100 KB of unclosed span openings: every "<en>" gives "<", "en", ">".
  std::string opens;
  for (int i = 0; i < 25'000; ++i) opens += "<en>";
  const Spans tokens = scan(opens, true);
  // There are 25,000 openings and three tokens for each.
  ASSERT_EQ(tokens.size(), 75'000u);
  for (size_t i = 0; i < tokens.size(); i += 3) {
    // Triple i / 3 starts at opening number i / 3, four bytes apiece. For example, i = 6 gives at
    // = 8, with tokens at 8..9, 9..11 and 11..12.
    const size_t at = i / 3 * 4;
    ASSERT_EQ(tokens[i], std::make_tuple(Kind::mark, at, at + 1));
    ASSERT_EQ(tokens[i + 1], std::make_tuple(Kind::word, at + 1, at + 3));
    ASSERT_EQ(tokens[i + 2], std::make_tuple(Kind::mark, at + 3, at + 4));
  }

  // The same openings, then a close on the same line: the first one spans it all.
  const std::string closed = opens + "x</en>";
  // The close on the same line makes the very first opening a single span that covers the whole
  // text, up to and including "</en>".
  EXPECT_EQ(scan(closed, true), (Spans{{Kind::span, 0, closed.size()}}));

  // One 200 KB word of letters joined by apostrophes.
  std::string chain = "a";
  for (int i = 0; i < 100'000; ++i) chain += "'a";
  // The trailing apostrophe has no letter after it, so it is a mark that follows the word. chain
  // is 1 + 2 × 100,000 = 200,001 bytes long.
  EXPECT_EQ(scan(chain + "'", true), (Spans{{Kind::word, 0, chain.size()}, {Kind::mark, chain.size(), chain.size() + 1}}));
}

}  // namespace
