// A ratio of four terms or more is read as the ratios of three are, never
// as an address's groups; a timecode or an address with a leading zero or
// four digits stays with its readers, and the older forms keep theirs.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/math/ratio_lists.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string read(const std::string& text) { return lang::vi::read_ratio_lists(text); }

TEST(ViRatioLists, FourTermsOrMore) {
  expect_cases(normalize, {
      {"Pha nước chấm theo tỉ lệ 1:1:1:4 (mắm : đường : chanh : nước).",
       "pha nước chấm theo tỉ lệ một trên một trên một trên bốn, mắm, đường, chanh, nước."},
      {"Trộn bê tông 1:2:3:5 rồi đổ.", "trộn bê tông một trên hai trên ba trên năm rồi đổ."},
      {"Tỷ lệ 10:20:30:40.", "tỷ lệ mười trên hai mươi trên ba mươi trên bốn mươi."},
      // Named by a ratio's word, groups with a leading zero are terms too.
      {"Tỉ lệ pha 01:02:03:04.", "tỉ lệ pha một trên hai trên ba trên bốn."},
  });
}

TEST(ViRatioLists, OtherColonChainsKeepTheirReadings) {
  expect_cases(normalize, {
      {"Pha sơn theo tỷ lệ 1:2:3 nhé.", "pha sơn theo tỷ lệ một trên hai trên ba nhé."},
      {"Bản đồ có tỉ lệ 1:1000.", "bản đồ có tỉ lệ một trên một nghìn."},
      {"Trộn 3:2:1.", "trộn ba trên hai trên một."},
      {"Lúc 10:30:45 sáng.", "lúc mười giờ ba mươi phút bốn mươi lăm giây sáng."},
  });
  expect_unchanged(read, {
      "Timecode 00:01:23:10 cắt ở đây.",  // leading zeros, no ratio word
      "IP 2001:4860:4860:8888",            // four digits
      "fe80:1:2:3",                        // a letter
      "1:2:3",                             // three terms: the later reader's
      "1:2:3:4:5.5",                       // a decimal at its end
      "tỉ lệ, 00:01:23:10",                // the ratio word in another clause
  });
}

TEST(ViRatioLists, StaysLinear) {
  const std::string chain = tests::repeat("1", 50'000, ":");
  EXPECT_NE(read(chain), chain);
  const std::string zeros = tests::repeat("01:02:03:04 ", 20'000);
  EXPECT_EQ(read(zeros), zeros);
}

}  // namespace
