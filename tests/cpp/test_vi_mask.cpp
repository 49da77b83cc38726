// The mask store alone: key spelling, and restoration that leaves no key
// behind, whatever the saved texts hold.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/text/mask.hpp"
#include "table_cases.hpp"

namespace {

using lang::vi::mask_key;
using lang::vi::Masks;

TEST(ViMask, KeysSpellTheIndexWithLettersOnly) {
  const struct {
    std::size_t index;
    const char* key;
  } cases[] = {
      {0, "\u0138maskaaaamask"},   {1, "\u0138maskaaabmask"},    {12, "\u0138maskaabcmask"},
      {305, "\u0138maskadafmask"}, {9999, "\u0138maskjjjjmask"}, {10000, "\u0138maskbaaaamask"},
      {123456, "\u0138maskbcdefgmask"},
  };
  for (const auto& c : cases) EXPECT_EQ(mask_key(c.index), c.key) << c.index;
}

TEST(ViMask, NoKeyHoldsADigitOrLiesInsideAnother) {
  // Past the kra that no caller's text keeps, lower-case ASCII letters only.
  const std::string joiner = "\u0138";
  for (std::size_t i = 0; i < 12'000; ++i) {
    const std::string key = mask_key(i);
    ASSERT_EQ(key.compare(0, joiner.size(), joiner), 0) << key;
    for (char c : key.substr(joiner.size())) ASSERT_TRUE(c >= 'a' && c <= 'z') << key;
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
  EXPECT_EQ(masks.mask("một"), "\u0138maskaaaamask");
  EXPECT_EQ(masks.mask("hai"), "\u0138maskaaabmask");
  ASSERT_EQ(masks.size(), 2u);
  EXPECT_EQ(masks[1].first, "\u0138maskaaabmask");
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
  const std::string span = masks.mask("\u0138__start_en__mail " + address + "\u0138__end_en__");
  EXPECT_EQ(masks.restore("gửi " + span), "gửi \u0138__start_en__mail a còng b chấm com\u0138__end_en__");
}

TEST(ViMask, AKeyOfAnEarlierPairNeverExpandsALaterOne) {
  // A saved text that itself reads like a later key stays as it is:
  // restoring the later pair first cannot reach text restored before it.
  Masks masks;
  const std::string first = masks.mask("\u0138maskaaabmask");
  masks.mask("second");
  EXPECT_EQ(masks.restore(first), "\u0138maskaaabmask");
}

TEST(ViMask, LookAlikesThatAreNoKeysStay) {
  Masks masks;
  for (int i = 0; i < 3; ++i) masks.mask("x");
  tests::expect_unchanged([&](const std::string& t) { return masks.restore(t); },
                          {"mask", "maskmask", "maskaaamask", "\u0138maskaaaaamask", "\u0138maskaaadmask", "maskAAAAmask",
                           "maskaakamask", "mask aaaa mask", "maskaaaa",
                           // a key's spelling without its kra: what a caller can write
                           "maskaaaamask", "maskaaabmask", "x maskaaacmask y"});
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

// Saved texts of every size, short ones sharing storage and long ones apart,
// in any order: each comes back whole, in its place.
TEST(ViMask, SavedTextsOfEverySizeComeBackWhole) {
  Masks masks;
  std::string text;
  std::string want;
  for (std::size_t i = 0; i < 3'000; ++i) {
    const std::size_t size = i % 500 == 7 ? 200'000 + i : i % 97;
    const std::string saved(size, static_cast<char>('a' + i % 26));
    text += masks.mask(saved) + "|";
    want += saved + "|";
  }
  EXPECT_TRUE(masks.restore(text) == want);
  EXPECT_EQ(masks[7].second.size(), 200'007u);
  EXPECT_EQ(masks[8].second, std::string(8, 'i'));
  masks.clear();
  EXPECT_EQ(masks.size(), 0u);
}

TEST(ViMask, DeepNestingDoesNotRunTheStackOut) {
  Masks masks;
  std::string inner = "core";
  for (int i = 0; i < 200'000; ++i) inner = masks.mask(inner);
  EXPECT_EQ(masks.restore("[" + inner + "]"), "[core]");
}

}  // namespace
