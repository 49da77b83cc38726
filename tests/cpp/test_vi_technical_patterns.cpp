// The patterns of the technical-token reader against the recorded matches
// of the patterns as quoted: every golden case through our compiled pattern.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lang/vi/technical.hpp"
#include "util/regex.hpp"

namespace {

namespace technical = lang::vi::technical;

using Spans = std::vector<std::vector<std::optional<std::pair<size_t, size_t>>>>;

Spans spans_of(const util::Regex& re, const std::string& subject) {
  Spans out;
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

TEST(ViTechnicalPatterns, AgreeWithTheRecordedMatches) {
  const std::map<std::string, const util::Regex& (*)()> patterns = {
      {"RE_SUB_TOKENS", technical::RE_SUB_TOKENS},
  };
  std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
  ASSERT_TRUE(in) << "regex_golden.jsonl not found";
  std::set<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    const std::string name = j.at("name").get<std::string>();
    const auto it = patterns.find(name);
    if (it == patterns.end()) continue;
    seen.insert(name);
    const util::Regex& re = it->second();
    for (const auto& c : j.at("cases")) {
      const std::string subject = c.at("subject").get<std::string>();
      Spans want;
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
      EXPECT_EQ(spans_of(re, subject), want) << name << " on " << testing::PrintToString(subject);
    }
  }
  EXPECT_EQ(seen.size(), patterns.size());
}

}  // namespace
