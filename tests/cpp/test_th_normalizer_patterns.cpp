// The normalizer's own pattern statics against the reference engine's
// recorded matches: the golden test checks the quoted pattern texts, this
// one the statics, two of which are rewritten to stay linear.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "lang/th/normalizer.hpp"
#include "pattern_checks.hpp"

namespace thn = lang::th::normalizer;

namespace {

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
  size_t patterns = 0;
  for (const tests::GoldenPattern& p : tests::golden_patterns()) {
    if (!p.name.starts_with(kPrefix)) continue;
    const auto it = statics().find(p.name.substr(kPrefix.size()));
    ASSERT_NE(it, statics().end()) << "no static for " << p.name;
    ++patterns;
    for (const tests::GoldenCase& c : p.cases) {
      EXPECT_EQ(tests::spans_of(it->second(), c.subject), c.matches) << p.name << " on " << testing::PrintToString(c.subject);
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
