// The acronym, prime and ampersand patterns as compiled by their stages
// against the matches recorded for their quoted forms, and the exception
// pattern against the plain alternation of its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace symbols = lang::vi::symbols;

TEST(ViMiscPatterns, AgreeWithTheRecordedMatches) {
  tests::expect_recorded_matches({
      {"RE_ACRONYM", abbreviations::RE_ACRONYM},
      {"RE_ACRONYMS_SPLIT", abbreviations::RE_ACRONYMS_SPLIT},
      {"RE_PRIME", symbols::RE_PRIME},
      {"RE_PRIME_DIGIT", symbols::RE_PRIME_DIGIT},
      {"RE_AMPERSAND_ACRONYM", abbreviations::RE_AMPERSAND_ACRONYM},
  });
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
  for (const std::string& text : tests::random_texts(pieces, {.count = 20'000, .max_pieces = 8, .seed = 20240612})) {
    ASSERT_EQ(tests::spans_of(abbreviations::RE_ACRONYMS_EXCEPTIONS(), text), tests::spans_of(plain, text))
        << testing::PrintToString(text);
  }
}

}  // namespace
