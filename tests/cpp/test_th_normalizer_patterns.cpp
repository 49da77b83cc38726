// The normalizer's own pattern statics against the reference engine's
// recorded matches: the golden test checks the quoted pattern texts, this
// one the statics, two of which are rewritten to stay linear.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lang/th/normalizer.hpp"

namespace thn = lang::th::normalizer;

namespace {

using Span = std::optional<std::pair<size_t, size_t>>;

const std::map<std::string, std::function<const util::Regex&()>>& statics() {
  static const std::map<std::string, std::function<const util::Regex&()>> all = {
      {"RE_WEEKDAY", thn::RE_WEEKDAY},
      {"RE_DATE_SLASH", thn::RE_DATE_SLASH},
      {"RE_TIME_COLON", thn::RE_TIME_COLON},
      {"RE_TIME_DOT", thn::RE_TIME_DOT},
      {"RE_PHONE", thn::RE_PHONE},
      {"RE_CURRENCY_PREFIX", thn::RE_CURRENCY_PREFIX},
      {"RE_PERCENT", thn::RE_PERCENT},
      {"RE_DEGREE", thn::RE_DEGREE},
      {"RE_NUMBER", thn::RE_NUMBER},
      {"RE_MARKUP_RUN", thn::RE_MARKUP_RUN},
      {"RE_PAUSE", thn::RE_PAUSE},
      {"RE_ELLIPSIS", thn::RE_ELLIPSIS},
      {"RE_DROP", thn::RE_DROP},
      {"RE_SPACES", thn::RE_SPACES},
  };
  return all;
}

TEST(ThNormalizerPatterns, StaticsMatchTheReference) {
  constexpr std::string_view kPrefix = "th::normalizer::";
  std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
  ASSERT_TRUE(in) << "golden file missing";
  size_t patterns = 0;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    const std::string name = j.at("name").get<std::string>();
    if (!name.starts_with(kPrefix)) continue;
    const auto it = statics().find(name.substr(kPrefix.size()));
    ASSERT_NE(it, statics().end()) << "no static for " << name;
    ++patterns;
    const util::Regex& re = it->second();
    for (const auto& jc : j.at("cases")) {
      const std::string subject = jc.at("subject").get<std::string>();
      SCOPED_TRACE(name + " on \"" + subject + "\"");
      const std::vector<util::Match> got = re.find_all(subject);
      const auto& want = jc.at("matches");
      ASSERT_EQ(got.size(), want.size());
      for (size_t k = 0; k < got.size(); ++k) {
        ASSERT_EQ(got[k].size(), want[k].size());
        for (size_t g = 0; g < got[k].size(); ++g) {
          const Span span = got[k].matched(g) ? Span{std::pair{got[k].start(g), got[k].end(g)}} : std::nullopt;
          const auto& jg = want[k][g];
          const Span expected =
              jg.is_null() ? std::nullopt : Span{std::pair{jg.at(0).get<size_t>(), jg.at(1).get<size_t>()}};
          EXPECT_EQ(span, expected) << "match " << k << ", group " << g;
        }
      }
    }
  }
  EXPECT_EQ(patterns, statics().size());
}

// Several keys start at one place: the longest wins, and every key matches
// as written, dots taken literally.
TEST(ThNormalizerPatterns, AbbreviationPatternPrefersLongestKey) {
  const struct {
    const char* subject;
    const char* match;
  } cases[] = {
      {"ต.ค.", "ต.ค."},
      {"พ.ต.ท.", "พ.ต.ท."},
      {"ตร.กม.", "ตร.กม."},
      {"ฯพณฯ", "ฯพณฯ"},
      {"ต.x", "ต."},
      {"กกx", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<util::Match> m = thn::RE_ABBREV().find(c.subject);
    if (c.match == nullptr) {
      EXPECT_FALSE(m) << c.subject;
    } else {
      ASSERT_TRUE(m) << c.subject;
      EXPECT_EQ(m->group(), c.match);
    }
  }
}

}  // namespace
