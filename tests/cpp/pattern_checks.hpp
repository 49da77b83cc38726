// Checks of rule patterns: against the golden file, a rewritten linear form
// against its quoted form, and stages on long worst-case inputs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "table_cases.hpp"
#include "util/regex.hpp"

namespace tests {

using RegexGetter = const util::Regex& (*)();
using GoldenSpans = std::vector<std::vector<std::optional<std::pair<size_t, size_t>>>>;

inline GoldenSpans golden_spans_of(const util::Regex& re, const std::string& subject) {
  GoldenSpans out;
  for (const util::Match& m : re.find_all(subject)) {
    auto& groups = out.emplace_back();
    for (size_t g = 0; g < m.size(); ++g) {
      if (m.matched(g)) {
        groups.emplace_back(std::pair{m.start(g), m.end(g)});
      } else {
        groups.emplace_back(std::nullopt);
      }
    }
  }
  return out;
}

// On every recorded subject of the golden file a static must give the
// recorded matches and groups, the same matches as the quoted pattern text
// compiled as it stands, and, where the golden line has a replacement
// template, the recorded replacement. This ties each static to its quoted
// text, also where the static is a rewritten linear form.
// `statics` maps golden names to the statics that stand for them; every
// name must be found in the golden file with at least one case.
inline void expect_golden_patterns(const std::map<std::string, RegexGetter>& statics) {
  std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
  ASSERT_TRUE(in) << "regex_golden.jsonl not found";
  std::map<std::string, size_t> checked;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    const std::string name = j.at("name").get<std::string>();
    const auto it = statics.find(name);
    if (it == statics.end()) continue;
    const util::Regex& re = it->second();
    const util::Regex quoted(j.at("pattern").get<std::string>());
    const bool has_template = !j.at("template").is_null();
    for (const auto& c : j.at("cases")) {
      const std::string subject = c.at("subject").get<std::string>();
      GoldenSpans want;
      for (const auto& jm : c.at("matches")) {
        auto& groups = want.emplace_back();
        for (const auto& jg : jm) {
          if (jg.is_null()) {
            groups.emplace_back(std::nullopt);
          } else {
            groups.emplace_back(std::pair{jg.at(0).get<size_t>(), jg.at(1).get<size_t>()});
          }
        }
      }
      const GoldenSpans got = golden_spans_of(re, subject);
      EXPECT_EQ(got, want) << name << " on " << testing::PrintToString(subject);
      EXPECT_EQ(got, golden_spans_of(quoted, subject)) << name << " (quoted) on " << testing::PrintToString(subject);
      if (has_template && c.contains("replaced") && !c.at("replaced").is_null()) {
        EXPECT_EQ(re.replace_all(subject, j.at("template").get<std::string>()), c.at("replaced").get<std::string>())
            << name << " on " << testing::PrintToString(subject);
      }
      ++checked[name];
    }
  }
  for (const auto& [name, getter] : statics) EXPECT_GT(checked[name], 0U) << "no golden cases for " << name;
}

// A pattern rewritten to stay linear against its quoted form, on 30,000
// short random texts built from `pieces`: the same matches and groups.
inline void expect_same_matches_on_random(const util::Regex& linear, const util::Regex& quoted,
                                          const std::vector<std::string>& pieces) {
  std::mt19937 rng(20240612);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1), length(0, 14);
  for (int i = 0; i < 30'000; ++i) {
    std::string text;
    for (size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    ASSERT_EQ(golden_spans_of(linear, text), golden_spans_of(quoted, text)) << testing::PrintToString(text);
  }
}

// A stage on inputs of 100 KB or more: a failure reports only where the
// first difference is.
template <class Fn>
void expect_long_cases(const Fn& read, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string got = read(c.input);
    size_t at = 0;
    while (at < got.size() && at < c.expected.size() && got[at] == c.expected[at]) ++at;
    EXPECT_TRUE(got == c.expected) << "first difference at byte " << at << " of an input of " << c.input.size()
                                   << " bytes, starting " << testing::PrintToString(c.input.substr(0, 12));
  }
}

}  // namespace tests
