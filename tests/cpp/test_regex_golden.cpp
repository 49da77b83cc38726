// Conformance of util::Regex with the dialect the rule patterns were written
// for: every quoted rule pattern, over the cases recorded from the reference
// engines. Each pattern is its own test, named after the pattern.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

using tests::GoldenCase;
using tests::GoldenPattern;

// A gtest parameter: one golden line and its test name. gtest names allow
// only [A-Za-z0-9_]; a pattern name used twice gets a suffix.
struct Param {
  std::string test_name;
  const GoldenPattern* pattern;
};

std::vector<Param> params() {
  std::vector<Param> out;
  std::map<std::string, int> seen;
  for (const GoldenPattern& p : tests::golden_patterns()) {
    std::string name;
    for (const char c : p.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    if (const int n = ++seen[name]; n > 1) name += "_" + std::to_string(n);
    out.push_back({std::move(name), &p});
  }
  return out;
}

TEST(RegexGoldenFile, IsPresentAndHoldsEveryCorrectedCase) {
  ASSERT_FALSE(tests::golden_patterns().empty()) << "no golden patterns read from regex_golden.jsonl";
  // A correction that no longer finds its case would silently test nothing.
  const std::vector<GoldenPattern> raw = tests::read_golden_file();
  for (const tests::GoldenCorrection& fix : tests::golden_corrections()) {
    bool found = false;
    for (const GoldenPattern& p : raw)
      for (const GoldenCase& c : p.cases)
        if (p.name == fix.pattern_name && c.subject == fix.subject) {
          found = true;
          EXPECT_NE(c.matches, fix.matches) << fix.subject;
        }
    EXPECT_TRUE(found) << fix.pattern_name << " " << fix.subject;
  }
}

void PrintTo(const Param& p, std::ostream* os) { *os << p.pattern->name; }

class RegexGolden : public ::testing::TestWithParam<Param> {};

// Every case through the JIT, and through the interpreter that runs where
// the system refuses JIT compilation.
void expect_reference(const GoldenPattern& p, util::RegexLimits limits) {
  SCOPED_TRACE("pattern " + p.name + " (" + p.engine + "): " + p.pattern);
  std::optional<util::Regex> re;
  ASSERT_NO_THROW(re.emplace(p.pattern, limits));
  for (const GoldenCase& c : p.cases) {
    SCOPED_TRACE("subject: \"" + c.subject + "\"");
    EXPECT_EQ(tests::spans_of(*re, c.subject), c.matches);
    if (p.templ) {
      ASSERT_TRUE(c.replaced.has_value());
      EXPECT_EQ(re->replace_all(c.subject, *p.templ), *c.replaced);
    }
  }
}

TEST_P(RegexGolden, MatchesReference) { expect_reference(*GetParam().pattern, {}); }

TEST_P(RegexGolden, MatchesReferenceWithoutJit) { expect_reference(*GetParam().pattern, {.jit = false}); }

INSTANTIATE_TEST_SUITE_P(Patterns, RegexGolden, ::testing::ValuesIn(params()),
                         [](const ::testing::TestParamInfo<Param>& info) { return info.param.test_name; });

}  // namespace
