// The acronym, prime and ampersand patterns as compiled by their stages
// against the matches recorded for their quoted forms, and the exception
// pattern against the plain alternation of its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lang/vi/misc_acronyms.hpp"
#include "lang/vi/misc_prime.hpp"
#include "lang/vi/resources.hpp"
#include "util/regex.hpp"

namespace {

namespace misc = lang::vi::misc;

using Spans = std::vector<std::vector<std::optional<std::pair<size_t, size_t>>>>;

Spans spans_of(const util::Regex& re, std::string_view subject) {
  Spans out;
  re.for_each(subject, [&](const util::Match& m) {
    auto& groups = out.emplace_back();
    for (size_t g = 0; g < m.size(); ++g) {
      if (m.matched(g)) {
        groups.emplace_back(std::pair{m.start(g), m.end(g)});
      } else {
        groups.emplace_back(std::nullopt);
      }
    }
  });
  return out;
}

TEST(ViMiscPatterns, AgreeWithTheRecordedMatches) {
  const std::map<std::string, const util::Regex& (*)()> patterns = {
      {"RE_ACRONYM", misc::RE_ACRONYM},
      {"RE_ACRONYMS_SPLIT", misc::RE_ACRONYMS_SPLIT},
      {"RE_PRIME", misc::RE_PRIME},
      {"RE_PRIME_DIGIT", misc::RE_PRIME_DIGIT},
      {"RE_AMPERSAND_ACRONYM", misc::RE_AMPERSAND_ACRONYM},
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

// The exception pattern as the table's keys give it: longest first, each
// key escaped and between word boundaries, joined by "|".
util::Regex plain_exceptions() {
  std::vector<std::string_view> keys;
  for (const auto& entry : lang::vi::resources::COMBINED_EXCEPTIONS()) keys.emplace_back(entry.first);
  std::stable_sort(keys.begin(), keys.end(), [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  std::string pattern;
  for (const std::string_view key : keys) {
    if (!pattern.empty()) pattern += '|';
    pattern += R"(\b)" + util::Regex::escape(key) + R"(\b)";
  }
  return util::Regex(pattern);
}

TEST(ViMiscPatterns, ExceptionPatternMatchesThePlainAlternation) {
  const util::Regex plain = plain_exceptions();
  // Whole keys, their pieces and look-alikes: prefixes of longer keys, the
  // same letters in other cases, word characters that break a boundary.
  std::vector<std::string> pieces = {"TP", ".", "HCM", " ", "&", "-", "Đ", "ĐT", "MTV", "a", "é", "_", "1",
                                     "\n", "\xff", "TS", "GS", "DC", "D.C", "Games", "Index", "0", "2", "v6",
                                     "XH", "TB", "cty", "Cty", "TNHH", "S", "Th"};
  for (const auto& entry : lang::vi::resources::COMBINED_EXCEPTIONS()) pieces.push_back(entry.first);
  std::mt19937 rng(20240612);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1), length(0, 8);
  for (int i = 0; i < 20'000; ++i) {
    std::string text;
    for (size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    ASSERT_EQ(spans_of(misc::RE_ACRONYMS_EXCEPTIONS(), text), spans_of(plain, text)) << testing::PrintToString(text);
  }
}

}  // namespace
