// The matches recorded in regex_golden.jsonl for each quoted rule pattern,
// and the same shape of spans for any compiled pattern, so that a test can
// tie the pattern a stage compiles to the quoted one.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/regex.hpp"

namespace tests {

// Per match, per group (group 0 first): the byte span, or nothing for a
// group that took no part.
using Spans = std::vector<std::vector<std::optional<std::pair<std::size_t, std::size_t>>>>;

inline Spans spans_of(const util::Regex& re, std::string_view subject) {
  Spans out;
  re.for_each(subject, [&](const util::Match& m) {
    auto& groups = out.emplace_back();
    for (std::size_t g = 0; g < m.size(); ++g) {
      if (m.matched(g)) {
        groups.emplace_back(std::pair{m.start(g), m.end(g)});
      } else {
        groups.emplace_back(std::nullopt);
      }
    }
  });
  return out;
}

struct RecordedCase {
  std::string subject;
  Spans matches;
  std::optional<std::string> replaced;  // the recorded replace-all, if any
};

// Pattern name to its recorded cases, read once.
inline const std::map<std::string, std::vector<RecordedCase>>& recorded_cases() {
  static const auto all = [] {
    std::map<std::string, std::vector<RecordedCase>> out;
    std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      const auto j = nlohmann::json::parse(line);
      auto& cases = out[j.at("name").get<std::string>()];
      for (const auto& jc : j.at("cases")) {
        RecordedCase c;
        c.subject = jc.at("subject").get<std::string>();
        for (const auto& jm : jc.at("matches")) {
          auto& groups = c.matches.emplace_back();
          for (const auto& jg : jm) {
            if (jg.is_null()) {
              groups.emplace_back(std::nullopt);
            } else {
              groups.emplace_back(std::pair{jg.at(0).get<std::size_t>(), jg.at(1).get<std::size_t>()});
            }
          }
        }
        if (jc.contains("replaced") && !jc.at("replaced").is_null()) c.replaced = jc.at("replaced").get<std::string>();
        cases.push_back(std::move(c));
      }
    }
    return out;
  }();
  return all;
}

// Every recorded case of each named pattern, through the compiled pattern.
inline void expect_recorded_matches(const std::map<std::string, const util::Regex& (*)()>& patterns) {
  for (const auto& [name, compiled] : patterns) {
    const auto it = recorded_cases().find(name);
    ASSERT_NE(it, recorded_cases().end()) << name << " has no recorded cases";
    ASSERT_FALSE(it->second.empty()) << name;
    for (const RecordedCase& c : it->second) {
      EXPECT_EQ(spans_of(compiled(), c.subject), c.matches) << name << " on " << testing::PrintToString(c.subject);
    }
  }
}

}  // namespace tests
