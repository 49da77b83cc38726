// Rule pattern statics against the golden file: on every recorded subject a
// static must give the recorded matches and groups, the same matches as the
// quoted pattern text compiled as it stands, and, where the golden line has
// a replacement template, the recorded replacement. This ties each static
// to its quoted text, also where the static is a rewritten linear form.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

}  // namespace tests
