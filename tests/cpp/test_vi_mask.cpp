// The mask store alone: key spelling, and restoration that leaves no key
// behind, whatever the saved texts hold.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mask.hpp"
#include "table_cases.hpp"

namespace {

using lang::vi::mask_key;
using lang::vi::Masks;

TEST(ViMask, KeysSpellTheIndexWithLettersOnly) {
  const struct {
    std::size_t index;
    const char* key;
  } cases[] = {
      {0, "maskaaaamask"},   {1, "maskaaabmask"},    {12, "maskaabcmask"},
      {305, "maskadafmask"}, {9999, "maskjjjjmask"}, {10000, "maskbaaaamask"},
      {123456, "maskbcdefgmask"},
  };
  for (const auto& c : cases) EXPECT_EQ(mask_key(c.index), c.key) << c.index;
}

TEST(ViMask, NoKeyHoldsADigitOrLiesInsideAnother) {
  for (std::size_t i = 0; i < 12'000; ++i) {
    const std::string key = mask_key(i);
    for (char c : key) ASSERT_TRUE(c >= 'a' && c <= 'z') << key;
  }
  for (std::size_t i : {0u, 1u, 10u, 999u, 10000u}) {
    for (std::size_t j : {0u, 1u, 10u, 999u, 10000u, 100000u}) {
      if (i == j) continue;
      EXPECT_EQ(mask_key(j).find(mask_key(i)), std::string::npos) << i << " in " << j;
      // Two keys side by side do not form a third.
      const std::string pair = mask_key(i) + mask_key(j);
      for (std::size_t k : {0u, 1u, 10u, 999u, 10000u, 100000u}) {
        EXPECT_EQ(pair.find(mask_key(k), 1), k == j ? mask_key(i).size() : std::string::npos) << i << j << k;
      }
    }
  }
}

TEST(ViMask, MaskAppendsAndReturnsTheKeyOfTheNewIndex) {
  Masks masks;
  EXPECT_EQ(masks.mask("một"), "maskaaaamask");
  EXPECT_EQ(masks.mask("hai"), "maskaaabmask");
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_EQ(masks[1].first, "maskaaabmask");
  EXPECT_EQ(masks[1].second, "hai");
}

TEST(ViMask, RestoreReplacesEveryOccurrence) {
  Masks masks;
  const std::string a = masks.mask("a còng");
  const std::string b = masks.mask("chấm");
  tests::expect_cases([&](const std::string& t) { return masks.restore(t); },
                      {
                          {"", ""},
                          {"no keys here", "no keys here"},
                          {a, "a còng"},
                          {"x " + a + " y " + b + " " + a, "x a còng y chấm a còng"},
                          {a + b, "a còngchấm"},
                          {"glued" + b + "glued", "gluedchấmglued"},
                      });
}

TEST(ViMask, KeyInsideALaterSavedTextIsRestoredToo) {
  // An English span masked late can enclose an address masked early.
  Masks masks;
  const std::string address = masks.mask("a còng b chấm com");
  const std::string span = masks.mask("__start_en__mail " + address + "__end_en__");
  EXPECT_EQ(masks.restore("gửi " + span), "gửi __start_en__mail a còng b chấm com__end_en__");
}

TEST(ViMask, AKeyOfAnEarlierPairNeverExpandsALaterOne) {
  // A saved text that itself reads like a later key stays as it is:
  // restoring the later pair first cannot reach text restored before it.
  Masks masks;
  const std::string first = masks.mask("maskaaabmask");
  masks.mask("second");
  EXPECT_EQ(masks.restore(first), "maskaaabmask");
}

TEST(ViMask, LookAlikesThatAreNoKeysStay) {
  Masks masks;
  for (int i = 0; i < 3; ++i) masks.mask("x");
  tests::expect_unchanged([&](const std::string& t) { return masks.restore(t); },
                          {"mask", "maskmask", "maskaaamask", "maskaaaaamask", "maskaaadmask", "maskAAAAmask",
                           "maskaakamask", "mask aaaa mask", "maskaaaa"});
}

TEST(ViMask, ManyPairsRestoreInOnePass) {
  Masks masks;
  std::string text;
  constexpr std::size_t kPairs = 20'000;
  for (std::size_t i = 0; i < kPairs; ++i) text += masks.mask("w") + " ";
  std::string want;
  for (std::size_t i = 0; i < kPairs; ++i) want += "w ";
  EXPECT_EQ(masks.restore(text), want);
}

TEST(ViMask, DeepNestingDoesNotRunTheStackOut) {
  Masks masks;
  std::string inner = "core";
  for (int i = 0; i < 200'000; ++i) inner = masks.mask(inner);
  EXPECT_EQ(masks.restore("[" + inner + "]"), "[core]");
}

}  // namespace
