// The patterns of the outer normalization and of the cleaning pipeline's own
// steps against the patterns as quoted in the golden file, the scanners that
// stand in for two lazy span patterns against those patterns, and the worst
// inputs for each, 100 KB long.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/pipeline.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace vi = lang::vi;

using tests::repeat;
using Spans = std::vector<std::vector<std::optional<std::pair<size_t, size_t>>>>;

struct Golden {
  std::string pattern;
  std::optional<std::string> templ;
  std::vector<std::string> subjects;
  std::vector<Spans> matches;
  std::vector<std::optional<std::string>> replaced;
};

std::map<std::string, Golden> load_golden() {
  std::map<std::string, Golden> all;
  std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    Golden g;
    g.pattern = j.at("pattern").get<std::string>();
    if (!j.at("template").is_null()) g.templ = j.at("template").get<std::string>();
    for (const auto& c : j.at("cases")) {
      g.subjects.push_back(c.at("subject").get<std::string>());
      Spans spans;
      for (const auto& jm : c.at("matches")) {
        auto& groups = spans.emplace_back();
        for (const auto& jg : jm) {
          if (jg.is_null()) {
            groups.emplace_back(std::nullopt);
          } else {
            groups.emplace_back(std::pair{jg.at(0).get<size_t>(), jg.at(1).get<size_t>()});
          }
        }
      }
      g.matches.push_back(std::move(spans));
      g.replaced.push_back(c.at("replaced").is_null() ? std::nullopt
                                                       : std::optional(c.at("replaced").get<std::string>()));
    }
    all.emplace(j.at("name").get<std::string>(), std::move(g));
  }
  return all;
}

const std::map<std::string, Golden>& golden() {
  static const std::map<std::string, Golden> all = load_golden();
  return all;
}

Spans spans_of(const util::Regex& re, std::string_view subject) {
  Spans out;
  re.for_each(subject, [&](const util::Match& m) {
    auto& groups = out.emplace_back();
    for (size_t g = 0; g < m.size(); ++g) {
      groups.emplace_back(m.matched(g) ? std::optional(std::pair{m.start(g), m.end(g)}) : std::nullopt);
    }
  });
  return out;
}

// Spans of a scanner, as one whole-match group, plus `extra_groups` copies
// of it (the internal-tag pattern wraps its alternatives in group 1).
Spans spans_of(const std::vector<vi::TagSpan>& found, size_t extra_groups) {
  Spans out;
  for (const vi::TagSpan& s : found) {
    out.emplace_back(1 + extra_groups, std::pair{s.start, s.end});
  }
  return out;
}

TEST(ViPipelinePatterns, CompiledPatternsMatchTheRecordedCases) {
  const std::map<std::string, const util::Regex& (*)()> patterns = {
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
  };
  for (const auto& [name, regex] : patterns) {
    SCOPED_TRACE(name);
    const auto it = golden().find(name);
    ASSERT_NE(it, golden().end());
    const Golden& g = it->second;
    ASSERT_FALSE(g.subjects.empty());
    for (size_t i = 0; i < g.subjects.size(); ++i) {
      EXPECT_EQ(spans_of(regex(), g.subjects[i]), g.matches[i]) << testing::PrintToString(g.subjects[i]);
      if (g.templ && g.replaced[i]) {
        EXPECT_EQ(regex().replace_all(g.subjects[i], *g.templ), *g.replaced[i]) << testing::PrintToString(g.subjects[i]);
      }
    }
  }
}

TEST(ViPipelinePatterns, SpanScannersMatchTheRecordedCases) {
  const struct {
    const char* name;
    std::vector<vi::TagSpan> (*scan)(std::string_view);
    size_t extra_groups;
  } scanners[] = {
      {"RE_EN_TAG", vi::en_tag_spans, 0},
      {"RE_INTERNAL_EN_TAG", vi::internal_en_spans, 1},
  };
  for (const auto& s : scanners) {
    SCOPED_TRACE(s.name);
    const Golden& g = golden().at(s.name);
    for (size_t i = 0; i < g.subjects.size(); ++i) {
      EXPECT_EQ(spans_of(s.scan(g.subjects[i]), s.extra_groups), g.matches[i]) << testing::PrintToString(g.subjects[i]);
    }
  }
}

// Short random texts over the pieces the scanned patterns care about: tags
// and markers in both cases, their halves, the long s that folds to "s",
// white space of several kinds, punctuation.
std::vector<std::string> random_texts(const std::vector<std::string>& pieces, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1), length(0, 14);
  std::vector<std::string> out;
  for (int i = 0; i < 20'000; ++i) {
    std::string text;
    for (size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    out.push_back(text);
  }
  return out;
}

TEST(ViPipelinePatterns, ScannersAgreeWithTheQuotedPatternsOnRandomText) {
  const std::vector<std::string> pieces = {
      "<en>", "</en>", "<EN>", "</En>", "<e", "n>", "</", "__start_en__", "__end_en__", "__START_EN__", "__End_En__",
      "__\u017Ftart_en__", "__start", "_en__", "__end", "_", "x", "é", " ", "\n", "<", ">", "/",
  };
  const util::Regex en_tag(golden().at("RE_EN_TAG").pattern);
  const util::Regex internal(golden().at("RE_INTERNAL_EN_TAG").pattern);
  for (const std::string& text : random_texts(pieces, 20240612)) {
    ASSERT_EQ(spans_of(vi::en_tag_spans(text), 0), spans_of(en_tag, text)) << testing::PrintToString(text);
    ASSERT_EQ(spans_of(vi::internal_en_spans(text), 1), spans_of(internal, text)) << testing::PrintToString(text);
  }
}

TEST(ViPipelinePatterns, GuardedSpaceBeforePunctAgreesWithTheQuotedPattern) {
  const std::vector<std::string> pieces = {" ", "\n", "\t", "\u00A0", "\u3000", ",", ".", "!", "?", ";", ":",
                                           "a", "ệ", "1", "\r"};
  const util::Regex quoted(golden().at("RE_SPACE_BEFORE_PUNCT").pattern);
  for (const std::string& text : random_texts(pieces, 7)) {
    ASSERT_EQ(spans_of(vi::RE_SPACE_BEFORE_PUNCT(), text), spans_of(quoted, text)) << testing::PrintToString(text);
    ASSERT_EQ(vi::RE_SPACE_BEFORE_PUNCT().replace_all(text, "$1"), quoted.replace_all(text, "$1"));
  }
}

constexpr size_t kSize = 100'000;

TEST(ViPipelinePatterns, UnclosedTagsScanInOnePass) {
  const std::string opens = repeat("<en>x ", kSize / 6);
  EXPECT_TRUE(vi::en_tag_spans(opens).empty());
  EXPECT_TRUE(vi::internal_en_spans(opens + repeat("__start_en__", kSize / 12)).empty());
  // Closed at the very end: one span from the first opener.
  const auto spans = vi::en_tag_spans(opens + "</en>");
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].start, 0u);
  const std::string pairs = repeat("__start_en__a__end_en__<en>b</en>", kSize / 33);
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
