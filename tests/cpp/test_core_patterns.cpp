// The rule patterns of the shared readers against the patterns as quoted in
// the golden file: the same matches and groups on every recorded subject.
// This catches a pattern mistyped in the code, and shows that a pattern
// rewritten to stay linear still matches what the quoted one matches.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/numeric.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "core/units.hpp"

namespace {

struct Rule {
  const char* golden_name;
  const util::Regex& (*regex)();
};

const Rule kRules[] = {
    {"RE_SCI", core::numeric::RE_SCI},
    {"RE_POWER", core::numeric::RE_POWER},
    {"RE_TIMES", core::numeric::RE_TIMES},
    {"RE_FRACTION", core::numeric::RE_FRACTION},
    {"RE_HAS_EQUALS", core::numeric::RE_HAS_EQUALS},
    {"numeric::RE_RANGE", core::numeric::RE_RANGE},
    {"RE_MINUS", core::numeric::RE_MINUS},
    {"RE_SUBTRACT", core::numeric::RE_SUBTRACT},
    {"RE_DEG_MIN_SEC", core::units::RE_DEG_MIN_SEC},
    {"RE_FEET_INCH", core::units::RE_FEET_INCH},
    {"RE_RATIO", core::units::RE_RATIO},
    {"RE_UNIT", core::units::RE_UNIT},
    {"spans::RE_TAG", core::spans::RE_TAG},
    {"spans::RE_EMAIL", core::spans::RE_EMAIL},
    {"spans::RE_URL", core::spans::RE_URL},
    {"spans::RE_PLATE", core::spans::RE_PLATE},
    {"RE_ROMAN", core::roman::RE_ROMAN},
};

struct Golden {
  std::string pattern;
  std::vector<std::string> subjects;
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
    for (const auto& c : j.at("cases")) g.subjects.push_back(c.at("subject").get<std::string>());
    all.emplace(j.at("name").get<std::string>(), std::move(g));
  }
  return all;
}

TEST(CoreRulePatterns, MatchLikeTheQuotedPatterns) {
  const std::map<std::string, Golden> golden = load_golden();
  for (const Rule& rule : kRules) {
    SCOPED_TRACE(rule.golden_name);
    const auto it = golden.find(rule.golden_name);
    ASSERT_NE(it, golden.end());
    ASSERT_FALSE(it->second.subjects.empty());
    const util::Regex quoted(it->second.pattern);
    for (const std::string& s : it->second.subjects) {
      const std::vector<util::Match> want = quoted.find_all(s);
      const std::vector<util::Match> got = rule.regex().find_all(s);
      ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(s);
      for (size_t m = 0; m < want.size(); ++m) {
        ASSERT_EQ(got[m].size(), want[m].size());
        for (size_t g = 0; g < want[m].size(); ++g) {
          EXPECT_EQ(got[m].start(g), want[m].start(g)) << testing::PrintToString(s) << " match " << m << " group " << g;
          EXPECT_EQ(got[m].end(g), want[m].end(g)) << testing::PrintToString(s) << " match " << m << " group " << g;
        }
      }
    }
  }
}

}  // namespace
