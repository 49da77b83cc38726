// Dashed digit groups, telephone numbers and hotlines: each stage alone.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/phones.hpp"
#include "lang/vi/codes/plates.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;
using tests::expect_unchanged;

TEST(ViStageDashGroups, ThreeOrMoreGroupsReadDigitByDigit) {
  expect_cases(vi::stage_dash_groups, {
      {"0912-345-678", "không chín một hai, ba bốn năm, sáu bảy tám"},
      {"123-456-789", "một hai ba, bốn năm sáu, bảy tám chín"},
      {"123–456—789", "một hai ba, bốn năm sáu, bảy tám chín"},
      {"gọi 1-800-12-34.", "gọi một, tám không không, một hai, ba bốn."},
      // A last group glued to a letter is no group; the run ends before it.
      {"1-2-3-4a", "một, hai, ba-4a"},
      // Digits of another script stay; the dashes still become commas.
      {"١٢٣-٤٥٦-٧٨٩", "١٢٣, ٤٥٦, ٧٨٩"},
  });
  expect_unchanged(vi::stage_dash_groups, {"12-3456", "1-2-3a", "a1-2-3", "1--2-3"});
}

TEST(ViStagePhones, LandlinesWithAnAreaCode) {
  expect_cases(vi::stage_phones, {
      {"(028) 3822 1234", " không hai tám, ba tám hai hai, một hai ba bốn "},
      {"+84 28 3822 1234", " cộng tám bốn, hai tám, ba tám hai hai, một hai ba bốn "},
      {"+8428 3822 1234", " cộng tám bốn hai tám, ba tám hai hai, một hai ba bốn "},
      {"0912 345 678", " không chín một hai, ba bốn năm, sáu bảy tám "},
      {"gọi 024 3825 1234 nhé", "gọi  không hai bốn, ba tám hai năm, một hai ba bốn  nhé"},
  });
  // A "." or a digit before the number.
  expect_unchanged(vi::stage_phones, {"1.028 3822 1234", "5028 3822 1234"});
}

TEST(ViStagePhones, SpacedGroupsAfterAMark) {
  expect_cases(vi::stage_phones, {
      {"Tel.028 123 456", "Tel.không hai tám, một hai ba, bốn năm sáu"},
      {"số,0912 345 678", "số,không chín một hai, ba bốn năm, sáu bảy tám"},
  });
}

TEST(ViStagePhones, HotlinesReadBothPartsDigitByDigit) {
  expect_cases(vi::stage_phones, {
      {"1900 6789", " một chín không không sáu bảy tám chín "},
      {"1800.123", " một tám không không một hai ba "},
      {"19001234", " một chín không không một hai ba bốn "},
      {"1800–1234", " một tám không không một hai ba bốn "},
  });
  // More than six digits after the prefix.
  expect_unchanged(vi::stage_phones, {"1900 1234567", "1900"});
}

// A number grouped by spaces is one number: no tail of it is a telephone
// number.
TEST(ViStagePhones, SpaceGroupedNumbersAreNoPhones) {
  expect_unchanged(vi::stage_phones, {
      "1 000 000 000",
      "giá 1 000 000 000 đồng",
      "12 000 000 000",
      "100 000 000 000 000",
  });
  // A number on the line above does not join the telephone number.
  expect_cases(vi::stage_phones, {{"1\n0912 345 678", "1\n không chín một hai, ba bốn năm, sáu bảy tám "}});
}

// The code reader reads a hotline after its keyword first; what it leaves
// is no number for this stage, and a hotline without the keyword reads the
// same digits.
TEST(ViStagePhones, HotlineAfterItsKeyword) {
  expect_cases(vi::stage_phones, {
      {"tổng đài 1900 6789", "tổng đài  một chín không không sáu bảy tám chín "},
  });
  const std::string read = lang::vi::codes::expand_codes_and_plates("tổng đài 1900 6789");
  EXPECT_EQ(vi::stage_phones(read), read);
  EXPECT_NE(read.find("một chín không không sáu bảy tám chín"), std::string::npos) << read;
}

}  // namespace
