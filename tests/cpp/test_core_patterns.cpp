// The rule patterns of the shared readers against the patterns as quoted in
// the golden file: the same matches and groups on every recorded subject.
// This catches a pattern mistyped in the code, and shows that a pattern
// rewritten to stay linear still matches what the quoted one matches.
#include <gtest/gtest.h>

#include "core/numeric.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "core/units.hpp"
#include "pattern_checks.hpp"

namespace {

TEST(CoreRulePatterns, MatchLikeTheQuotedPatterns) {
  tests::expect_golden_patterns({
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
  });
}

}  // namespace
