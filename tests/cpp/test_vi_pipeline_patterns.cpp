// The patterns of the outer normalization and of the cleaning pipeline's own
// steps against the patterns as quoted in the golden file, the scanners that
// stand in for two lazy span patterns against those patterns, and the worst
// inputs for each, 100 KB long.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/text/tags.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

namespace vi = lang::vi;

using tests::repeat;

// The two lazy span patterns as quoted, which the scanners stand for.
const util::Regex& quoted_en_tag() {
  static const util::Regex re(tests::quoted_pattern("RE_EN_TAG"));
  return re;
}
// The internal pattern with its markers spelled as the pipeline's marks: a
// kra before each, which no caller's text keeps.
std::string with_marks(std::string text) {
  for (const std::string_view marker : {"__start_en__", "__end_en__"}) {
    const util::Regex re("(?i)" + util::Regex::escape(marker));
    text = re.replace_all(text, [](const util::Match& m, std::string& out) {
      out += "\u0138";
      out += m.group();
    });
  }
  return text;
}
const util::Regex& quoted_internal_en_tag() {
  static const util::Regex re(with_marks(tests::quoted_pattern("RE_INTERNAL_EN_TAG")));
  return re;
}

// Spans of a scanner in the form of a regex match: the whole match, and
// `extra_groups` copies of it (the internal-tag pattern wraps its
// alternatives in group 1).
tests::Spans spans_of(const std::vector<vi::TagSpan>& found, size_t extra_groups) {
  tests::Spans out;
  for (const vi::TagSpan& s : found) out.emplace_back(1 + extra_groups, std::pair{s.start, s.end});
  return out;
}

TEST(ViPipelinePatterns, CompiledPatternsMatchTheRecordedCases) {
  tests::expect_golden_patterns({
      {"RE_ELLIPSIS", vi::RE_ELLIPSIS},
      {"RE_LN", vi::RE_LN},
      {"RE_WORDISH", vi::RE_WORDISH},
      {"RE_ENTOKEN", vi::RE_ENTOKEN},
      {"RE_MULTI_DOT", vi::RE_MULTI_DOT},
      {"RE_MULTI_BANG", vi::RE_MULTI_BANG},
      {"RE_EXTRA_SPACES", vi::RE_EXTRA_SPACES},
      {"RE_EXTRA_COMMAS", vi::RE_EXTRA_COMMAS},
      {"RE_COMMA_BEFORE_PUNCT", vi::RE_COMMA_BEFORE_PUNCT},
      {"RE_SPACE_BEFORE_PUNCT", vi::RE_SPACE_BEFORE_PUNCT},
      {"RE_MISSING_SPACE_AFTER_PUNCT", vi::RE_MISSING_SPACE_AFTER_PUNCT},
  });
}

// On every recorded subject the scanners find the recorded spans, which
// are what the quoted patterns find.
TEST(ViPipelinePatterns, SpanScannersMatchTheRecordedCases) {
  tests::expect_recorded_matches({{"RE_EN_TAG", quoted_en_tag}});
  for (const tests::GoldenCase& c : tests::recorded_cases("RE_EN_TAG")) {
    EXPECT_EQ(spans_of(vi::en_tag_spans(c.subject), 0), c.matches) << testing::PrintToString(c.subject);
  }
  // The internal markers are spelled as marks: on each recorded subject
  // with its markers so spelled, the scanner finds what the pattern so
  // spelled finds, as many spans as were recorded; the markers as a caller
  // writes them open no span.
  for (const tests::GoldenCase& c : tests::recorded_cases("RE_INTERNAL_EN_TAG")) {
    const std::string marked = with_marks(c.subject);
    const tests::Spans found = spans_of(vi::internal_en_spans(marked), 1);
    EXPECT_EQ(found, tests::spans_of(quoted_internal_en_tag(), marked)) << testing::PrintToString(marked);
    EXPECT_EQ(found.size(), c.matches.size()) << testing::PrintToString(marked);
    for (const vi::TagSpan& span : vi::internal_en_spans(c.subject)) {
      EXPECT_EQ(c.subject[span.start], '<') << testing::PrintToString(c.subject);
    }
  }
}

// Short random texts over the pieces the scanned patterns care about: tags
// and markers in both cases, their halves, the long s that folds to "s",
// white space of several kinds, punctuation.
TEST(ViPipelinePatterns, ScannersAgreeWithTheQuotedPatternsOnRandomText) {
  const std::vector<std::string> pieces = {
      "<en>", "</en>", "<EN>", "</En>", "<e", "n>", "</", "\u0138__start_en__", "\u0138__end_en__", "\u0138__START_EN__",
      "\u0138__End_En__", "__start_en__", "__end_en__", "\u0138",
      "__\u017Ftart_en__", "__start", "_en__", "__end", "_", "x", "é", " ", "\n", "<", ">", "/",
  };
  for (const std::string& text : tests::random_texts(pieces, {.count = 20'000, .max_pieces = 14, .seed = 20240612})) {
    ASSERT_EQ(spans_of(vi::en_tag_spans(text), 0), tests::spans_of(quoted_en_tag(), text))
        << testing::PrintToString(text);
    ASSERT_EQ(spans_of(vi::internal_en_spans(text), 1), tests::spans_of(quoted_internal_en_tag(), text))
        << testing::PrintToString(text);
  }
}

TEST(ViPipelinePatterns, GuardedSpaceBeforePunctAgreesWithTheQuotedPattern) {
  tests::expect_same_matches_on_random(vi::RE_SPACE_BEFORE_PUNCT(), util::Regex(R"(\s+([,.!?;:]))"),
                                       {" ", "\n", "\t", "\u00A0", "\u3000", ",", ".", "!", "?", ";", ":", "a", "ệ",
                                        "1", "\r"});
}

constexpr size_t kSize = 100'000;

TEST(ViPipelinePatterns, UnclosedTagsScanInOnePass) {
  const std::string opens = repeat("<en>x ", kSize / 6);
  EXPECT_TRUE(vi::en_tag_spans(opens).empty());
  EXPECT_TRUE(vi::internal_en_spans(opens + repeat("\u0138__start_en__", kSize / 12)).empty());
  // Closed at the very end: one span from the first opener.
  const auto spans = vi::en_tag_spans(opens + "</en>");
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].start, 0u);
  const std::string pairs = repeat("\u0138__start_en__a\u0138__end_en__<en>b</en>", kSize / 33);
  EXPECT_EQ(vi::internal_en_spans(pairs).size(), 2 * (kSize / 33));
}

TEST(ViPipelinePatterns, LongRunsOfWhiteSpaceAndMarks) {
  const std::string newlines = repeat("\n", kSize) + "x";
  EXPECT_TRUE(vi::RE_SPACE_BEFORE_PUNCT().replace_all(newlines, "$1") == newlines);
  EXPECT_TRUE(vi::RE_SPACE_BEFORE_PUNCT().replace_all(repeat("\n", kSize) + ",", "$1") == ",");
  EXPECT_TRUE(vi::RE_MULTI_DOT().replace_all("." + repeat(" ", kSize) + "x", ".") == "." + repeat(" ", kSize) + "x");
  EXPECT_TRUE(vi::RE_MULTI_DOT().replace_all(repeat(". ", kSize / 2), ".") == ". ");
  EXPECT_TRUE(vi::RE_MULTI_BANG().replace_all("!" + repeat("\n", kSize) + "x", "$1") == "!" + repeat("\n", kSize) + "x");
  EXPECT_TRUE(vi::RE_EXTRA_COMMAS().replace_all(repeat(", ", kSize / 2) + "x", ",") == repeat(", ", kSize / 4) + "x");
  EXPECT_TRUE(vi::RE_COMMA_BEFORE_PUNCT().replace_all("," + repeat("\n", kSize) + "x", "$1") ==
              "," + repeat("\n", kSize) + "x");
  EXPECT_EQ(vi::RE_WORDISH().find_all(repeat("a", kSize) + "\u00E9").size(), 0u);
  EXPECT_EQ(vi::RE_ENTOKEN().find_all(repeat("ENTOKEN", kSize / 7)).size(), 0u);
}

}  // namespace
