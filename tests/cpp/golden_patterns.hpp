// Ties a compiled rule pattern to the pattern as quoted: the golden file
// records, for each quoted pattern, the matches the reference engines
// found on a set of subjects, and the compiled pattern must find the same
// matches and groups on each. A pattern rewritten to stay linear is also
// compared with its quoted form on random texts.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/regex.hpp"

namespace tests {

// Every group span of every match, -1 for a group that took no part.
inline std::vector<std::vector<long>> match_spans(const util::Regex& re, std::string_view text) {
  std::vector<std::vector<long>> out;
  re.for_each(text, [&](const util::Match& m) {
    std::vector<long>& row = out.emplace_back();
    for (std::size_t g = 0; g < m.size(); ++g) {
      row.push_back(m.matched(g) ? static_cast<long>(m.start(g)) : -1);
      row.push_back(m.matched(g) ? static_cast<long>(m.end(g)) : -1);
    }
  });
  return out;
}

// The recorded cases of the golden entry named `name` whose pattern is
// exactly `quoted`, run through `re`. Fails when there is no such entry, so
// a quoted text copied wrongly into a test is caught as well.
inline void expect_recorded_matches(std::string_view name, std::string_view quoted, const util::Regex& re) {
  SCOPED_TRACE(std::string(name));
  std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
  ASSERT_TRUE(in) << "regex_golden.jsonl not found";
  std::size_t cases = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    if (j.at("name").get<std::string>() != name || j.at("pattern").get<std::string>() != quoted) continue;
    for (const auto& c : j.at("cases")) {
      const std::string subject = c.at("subject").get<std::string>();
      std::vector<std::vector<long>> want;
      for (const auto& jm : c.at("matches")) {
        std::vector<long>& row = want.emplace_back();
        for (const auto& jg : jm) {
          row.push_back(jg.is_null() ? -1 : jg.at(0).get<long>());
          row.push_back(jg.is_null() ? -1 : jg.at(1).get<long>());
        }
      }
      EXPECT_EQ(match_spans(re, subject), want) << "on " << testing::PrintToString(subject);
      ++cases;
    }
  }
  EXPECT_GT(cases, 0u) << "no recorded cases for this pattern as quoted";
}

// `rewritten` finds exactly the matches and groups of `quoted` on each text.
inline void expect_same_matches(const util::Regex& rewritten, const util::Regex& quoted,
                                const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    ASSERT_EQ(match_spans(rewritten, text), match_spans(quoted, text)) << "on " << testing::PrintToString(text);
  }
}

// Random texts of zero to ten pieces each, every other one after `prefix`
// (a keyword that lets the pattern start), the same texts for one seed.
inline std::vector<std::string> random_texts(const std::vector<std::string>& pieces, std::string_view prefix,
                                             unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, 10);
  std::vector<std::string> texts;
  for (int i = 0; i < 30'000; ++i) {
    std::string text = i % 2 == 0 ? std::string(prefix) : std::string();
    for (std::size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    texts.push_back(std::move(text));
  }
  return texts;
}

}  // namespace tests
