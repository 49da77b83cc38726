// Weekday abbreviations and size labels.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "golden_patterns.hpp"
#include "lang/vi/misc_labels.hpp"
#include "table_cases.hpp"

namespace {

namespace misc = lang::vi::misc;

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

// A run of white space after the lead word, line breaks included, comes out as one space. "T2" to
// "T7" read as weekdays, and "CN" or "cn" as Sunday.
TEST(ViWeekdays, AfterALeadWord) {
  expect_cases(misc::expand_weekday_abbr, {
      {"hẹn sáng T2 nhé", "hẹn sáng thứ hai nhé"},
      {"tối CN", "tối chủ nhật"},
      {"Từ T2 đến T6", "Từ thứ hai đến thứ sáu"},
      {"Sáng T2", "Sáng thứ hai"},
      {"Tối cn", "Tối chủ nhật"},
      {"mỗi CN", "mỗi chủ nhật"},
      {"nghỉ   T7", "nghỉ thứ bảy"},
      {"ngày\nT5", "ngày thứ năm"},
      // Any capital T lets the passes run; the lead pattern ignores case.
      {"Tối nay, sáng t2", "Tối nay, sáng thứ hai"},
  });
}

// Each pass turns one more abbreviation into "thứ …", and that new text is the written weekday the
// next pass chains from. The separator between them is kept as it was.
TEST(ViWeekdays, ListItemsAfterAWrittenOutWeekday) {
  expect_cases(misc::expand_weekday_abbr, {
      {"sáng T2, T3 và CN", "sáng thứ hai, thứ ba và chủ nhật"},
      {"sáng T2, T3 và T4", "sáng thứ hai, thứ ba và thứ tư"},
      {"thứ hai, T3", "thứ hai, thứ ba"},
      {"thứ hai,T3", "thứ hai,thứ ba"},
      {"thứ năm – T6", "thứ năm – thứ sáu"},
      {"thứ hai - T3 đến T4 tới CN", "thứ hai - thứ ba đến thứ tư tới chủ nhật"},
      {"thứ hai, T3, T4, T5, T6, T7, CN", "thứ hai, thứ ba, thứ tư, thứ năm, thứ sáu, thứ bảy, chủ nhật"},
      // Six passes reach six items; the seventh stays.
      {"thứ hai, T3, T4, T5, T6, T7, T2, T3", "thứ hai, thứ ba, thứ tư, thứ năm, thứ sáu, thứ bảy, thứ hai, T3"},
      // "chủ nhật" does not start a list.
      {"thứ bảy, CN, T2", "thứ bảy, chủ nhật, T2"},
  });
}

// "T8" and "T1" fall outside 2 to 7, "T2B" has no word boundary after it, and "xsáng" none before
// it. "sáng t2" has no capital T anywhere, a capital "Thứ" starts no chain, and a colon is no
// chain separator.
TEST(ViWeekdays, OtherTsStay) {
  expect_unchanged(misc::expand_weekday_abbr, {
      "",
      "T2-T6",
      "sáng T8",
      "sáng T1",
      "sáng T2B",
      "sáng t2",
      "hôm cn",
      "Thứ hai, T3",
      "thứ hai: T3",
      "xsáng T2",
  });
}

// Each quoted text is checked against the pattern that misc exposes under the recorded name.
TEST(ViWeekdayPatterns, MatchAsQuoted) {
  tests::expect_recorded_matches(
      "RE_WEEKDAY_LEAD", R"((?i)\b(sáng|trưa|chiều|tối|đêm|hôm|ngày|từ|đến|tới|vào|mỗi|hằng|nghỉ)\s+(?:T([2-7])|CN)\b)",
      misc::RE_WEEKDAY_LEAD());
  tests::expect_recorded_matches("RE_WEEKDAY_CHAIN",
                                 R"((thứ (?:hai|ba|tư|năm|sáu|bảy))(\s*(?:,|và|-|–|đến|tới)\s*)(?:T([2-7])|CN)\b)",
                                 misc::RE_WEEKDAY_CHAIN());
}

TEST(ViWeekdays, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  const std::string spaces(kSize, ' ');
  // Here the lead word or the chain's weekday is followed only by spaces and then "x T", and every
  // "T" lacks its digit, so nothing may change.
  expect_unchanged(misc::expand_weekday_abbr, {
      "sáng" + spaces + "x T",
      "thứ hai" + spaces + "x T",
      "thứ hai," + spaces + "x T",
      repeat("sáng T", kSize / 7),
      repeat("thứ hai, T", kSize / 12),
  });
  // When every copy is well formed, each one expands in the long input.
  expect_cases(misc::expand_weekday_abbr, {
      {repeat("sáng T2 ", kSize / 9), repeat("sáng thứ hai ", kSize / 9)},
      {repeat("thứ hai, T3 ", kSize / 14), repeat("thứ hai, thứ ba ", kSize / 14)},
  });
}

}  // namespace
