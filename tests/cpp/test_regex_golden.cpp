// Conformance of util::Regex with the dialect the rule patterns were written
// for: every quoted rule pattern, over the cases recorded from the reference
// engines. Each pattern is its own test, named after the pattern.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "util/regex.hpp"

namespace {

using Span = std::optional<std::pair<size_t, size_t>>;

struct GoldenCase {
  std::string subject;
  std::vector<std::vector<Span>> matches;  // per match, per group
  std::optional<std::string> replaced;
};

struct GoldenPattern {
  std::string test_name;
  std::string name;
  std::string engine;
  std::string pattern;
  std::optional<std::string> templ;
  std::vector<GoldenCase> cases;
};

const char* const kGoldenPath = TARVEK_TEST_DATA_DIR "/regex_golden.jsonl";

// gtest names allow only [A-Za-z0-9_]; a pattern name used twice gets a suffix.
std::string test_name(const std::string& name, std::map<std::string, int>& seen) {
  std::string out;
  for (const char c : name) out += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  if (const int n = ++seen[out]; n > 1) out += "_" + std::to_string(n);
  return out;
}

std::vector<GoldenPattern> load_golden() {
  std::vector<GoldenPattern> all;
  std::ifstream in(kGoldenPath);
  std::map<std::string, int> seen;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    GoldenPattern p;
    p.name = j.at("name").get<std::string>();
    p.test_name = test_name(p.name, seen);
    p.engine = j.at("engine").get<std::string>();
    p.pattern = j.at("pattern").get<std::string>();
    if (!j.at("template").is_null()) p.templ = j.at("template").get<std::string>();
    for (const auto& jc : j.at("cases")) {
      GoldenCase c;
      c.subject = jc.at("subject").get<std::string>();
      for (const auto& jm : jc.at("matches")) {
        std::vector<Span> groups;
        for (const auto& jg : jm) {
          if (jg.is_null())
            groups.emplace_back(std::nullopt);
          else
            groups.emplace_back(std::pair{jg.at(0).get<size_t>(), jg.at(1).get<size_t>()});
        }
        c.matches.push_back(std::move(groups));
      }
      if (jc.contains("replaced") && !jc.at("replaced").is_null()) c.replaced = jc.at("replaced").get<std::string>();
      p.cases.push_back(std::move(c));
    }
    all.push_back(std::move(p));
  }
  return all;
}

// Recorded results that are a defect of the reference linear-time engine,
// not the dialect: a search that starts right after a non-ASCII character,
// when the engine's fast path decides it without reading another non-ASCII
// byte, takes that character for a non-word character: it finds no match,
// or a candidate its confirming pass then rejects, and the iteration ends
// early, dropping the boundary at the end of the subject. Each of these characters is a word
// character (Alphabetic), so the pattern matches the empty string at both
// ends of the subject; only empty matches differ.
struct Correction {
  const char* pattern_name;
  const char* subject;
  std::vector<std::vector<Span>> matches;
};

std::vector<Span> empty_at(size_t pos) { return {std::pair{pos, pos}, std::pair{pos, pos}}; }

const std::vector<Correction>& corrections() {
  static const std::vector<Correction> all = {
      {"RE_ROMAN", "\u212A", {empty_at(0), empty_at(3)}},  // KELVIN SIGN
      {"RE_ROMAN", "\u017F", {empty_at(0), empty_at(2)}},  // LONG S
      {"RE_ROMAN", "\u216B", {empty_at(0), empty_at(3)}},  // ROMAN NUMERAL TWELVE
      {"RE_ROMAN", "\u0110H", {empty_at(0), empty_at(3)}},
  };
  return all;
}

std::vector<GoldenPattern> load_corrected() {
  std::vector<GoldenPattern> all = load_golden();
  for (GoldenPattern& p : all)
    for (GoldenCase& c : p.cases)
      for (const Correction& fix : corrections())
        if (p.name == fix.pattern_name && c.subject == fix.subject) c.matches = fix.matches;
  return all;
}

const std::vector<GoldenPattern>& golden() {
  static const std::vector<GoldenPattern> all = load_corrected();
  return all;
}

TEST(RegexGoldenFile, IsPresentAndHoldsEveryCorrectedCase) {
  ASSERT_FALSE(golden().empty()) << "no golden patterns read from " << kGoldenPath;
  // A correction that no longer finds its case would silently test nothing.
  const std::vector<GoldenPattern> raw = load_golden();
  for (const Correction& fix : corrections()) {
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

void PrintTo(const GoldenPattern& p, std::ostream* os) { *os << p.name; }

class RegexGolden : public ::testing::TestWithParam<GoldenPattern> {};

// Every case through the JIT, and through the interpreter that runs where
// the system refuses JIT compilation.
void expect_reference(const GoldenPattern& p, util::RegexLimits limits) {
  SCOPED_TRACE("pattern " + p.name + " (" + p.engine + "): " + p.pattern);
  std::optional<util::Regex> re;
  ASSERT_NO_THROW(re.emplace(p.pattern, limits));
  for (const GoldenCase& c : p.cases) {
    SCOPED_TRACE("subject: \"" + c.subject + "\"");
    const std::vector<util::Match> got = re->find_all(c.subject);
    ASSERT_EQ(got.size(), c.matches.size());
    for (size_t k = 0; k < got.size(); ++k) {
      const util::Match& m = got[k];
      const std::vector<Span>& want = c.matches[k];
      ASSERT_EQ(m.size(), want.size()) << "match " << k;
      for (size_t g = 0; g < want.size(); ++g) {
        const Span span = m.matched(g) ? Span{std::pair{m.start(g), m.end(g)}} : std::nullopt;
        EXPECT_EQ(span, want[g]) << "match " << k << ", group " << g << " (\"" << m.group(g) << "\")";
      }
    }
    if (p.templ) {
      ASSERT_TRUE(c.replaced.has_value());
      EXPECT_EQ(re->replace_all(c.subject, *p.templ), *c.replaced);
    }
  }
}

TEST_P(RegexGolden, MatchesReference) { expect_reference(GetParam(), {}); }

TEST_P(RegexGolden, MatchesReferenceWithoutJit) { expect_reference(GetParam(), {.jit = false}); }

INSTANTIATE_TEST_SUITE_P(Patterns, RegexGolden, ::testing::ValuesIn(golden()),
                         [](const ::testing::TestParamInfo<GoldenPattern>& info) { return info.param.test_name; });

}  // namespace
