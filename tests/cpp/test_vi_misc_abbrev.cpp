// Written abbreviations and money shorthand.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/vi/abbreviations/shorthand.hpp"
#include "lang/vi/money/slang.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

// The readings of "v.v" and "v/v" begin with a space of their own, so the expected texts carry an
// extra space; the reading of "đ/c" has none.
TEST(ViAbbreviations, ReplacedByTheirReadings) {
  expect_cases(abbreviations::expand_abbreviations, {
      // The reading's own leading space follows the one already there.
      {"sách, vở, v.v.", "sách, vở,  vân vân."},
      {"v.v", " vân vân"},
      {"v/v cấp phép", " về việc cấp phép"},
      {"V/v cấp phép", " về việc cấp phép"},
      {"(v/v)", "( về việc)"},
      {"đ/c: 12 Lê Lợi", "địa chỉ: 12 Lê Lợi"},
      {"đ/c 12 Lê Lợi", "địa chỉ 12 Lê Lợi"},
      {"đ/c nhà tôi", "địa chỉ nhà tôi"},
      {"đ/c", "địa chỉ"},
  });
}

// Each "đ/c" is decided on its own: the mixed case reads the first as a title and the second,
// before a number, as an address. When the 100,000 spaces stand before the name, the plain address
// reading is kept.
TEST(ViAbbreviations, DongChiBeforeACapitalisedName) {
  expect_cases(abbreviations::expand_abbreviations, {
      {"Kính gửi đ/c Lan", "Kính gửi đồng chí Lan"},
      {"Kính gửi: đ/c Nguyễn Văn Hùng", "Kính gửi: đồng chí Nguyễn Văn Hùng"},
      {"đ/c Ánh", "đồng chí Ánh"},
      {"đ/c\tLan", "đồng chí\tLan"},
      {"đ/c Lan và đ/c 5 Lê Lợi", "đồng chí Lan và địa chỉ 5 Lê Lợi"},
      // An acronym or a lone capital is no name.
      {"đ/c UBND", "địa chỉ UBND"},
      {"đ/c A", "địa chỉ A"},
      // Only white space may stand between, and not without end.
      {"đ/c: Lan", "địa chỉ: Lan"},
      {"đ/c" + std::string(100'000, ' ') + "Lan", "địa chỉ" + std::string(100'000, ' ') + "Lan"},
  });
}

// The unchanged inputs show that a letter or digit on either side, or a price glued before it,
// keeps "Đ/c" from matching.
TEST(ViAbbreviations, CapitalisedDcReadsAsTheLowerCaseOne) {
  expect_cases(abbreviations::expand_abbreviations, {
      // At a line start, before a colon, a number or a street: the address.
      {"Đ/c: 45 Lý Thường Kiệt", "địa chỉ: 45 Lý Thường Kiệt"},
      {"Đ/C: 45 Lý Thường Kiệt", "địa chỉ: 45 Lý Thường Kiệt"},
      {"Đ/c 12 Lê Lợi", "địa chỉ 12 Lê Lợi"},
      {"Đ/c nhà riêng", "địa chỉ nhà riêng"},
      {"SĐT và Đ/C", "SĐT và địa chỉ"},
      // Before a capitalised name: the title.
      {"Gửi Đ/c Minh", "Gửi đồng chí Minh"},
      {"Kính gửi: Đ/C Nguyễn Văn Hùng", "Kính gửi: đồng chí Nguyễn Văn Hùng"},
      {"gửi đ/C Lan", "gửi đồng chí Lan"},
  });
  // Still whole tokens only.
  expect_unchanged(abbreviations::expand_abbreviations, {"XĐ/c", "Đ/cx", "Đ/c2", "50.000Đ/C"});
}

// The case must match exactly: "V/v" expands but "V/V" and "V.V" stay, and a letter or digit glued
// to either end blocks the match.
TEST(ViAbbreviations, OnlyWholeTokensWithTheirExactCase) {
  expect_unchanged(abbreviations::expand_abbreviations, {
      "",
      "50.000đ/cái",
      "cv/v",
      "v/vx",
      "av.v",
      "V.V",
      "V/V",
      "đ/c2",
  });
}

// In "v/v.v" the "v.v" at its end is read first, which leaves "v/" and no longer a whole "v/v".
TEST(ViAbbreviations, KeysApplyInOneFixedOrder) {
  // "v.v" goes first, so the overlap reads as it.
  expect_cases(abbreviations::expand_abbreviations, {
      {"v/v.v", "v/ vân vân"},
      {"v.v/v", " vân vân/v"},
  });
}

// Glued runs such as "đ/cđ/c" hold no whole token, so they stay unchanged. With a space after each
// one, every copy expands.
TEST(ViAbbreviations, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  expect_cases(abbreviations::expand_abbreviations, {
      {repeat("đ/c", kSize / 4), repeat("đ/c", kSize / 4)},
      {repeat("v.v", kSize / 3), repeat("v.v", kSize / 3)},
      {repeat("v.v ", kSize / 4), repeat(" vân vân ", kSize / 4)},
      {repeat("đ/c Lan ", kSize / 9), repeat("đồng chí Lan ", kSize / 9)},
  });
}

// The pipeline's money pattern, as quoted; the reading is its callback.
constexpr std::string_view kQuotedMoneyTr = R"(\b(\d{1,4})tr(\d)?(?![\w]))";

// The regex is compiled once and shared by every call; replace_all hands each match to
// read_money_slang and splices in its reading.
std::string money_slang(std::string_view text) {
  static const util::Regex re(kQuotedMoneyTr);
  return re.replace_all(text, lang::vi::read_money_slang);
}

// For "5tr2" group 1 is "5" and group 2 is "2", read as five million and two hundred thousand. The
// single digit after "tr" always counts hundreds of thousands, even "0".
TEST(ViMoneySlang, MillionsAndHundredsOfThousands) {
  expect_cases(money_slang, {
      {"lương 5tr", "lương  năm triệu "},
      {"5tr", " năm triệu "},
      {"5tr2", " năm triệu hai trăm nghìn "},
      {"15tr", " mười lăm triệu "},
      {"150tr", " một trăm năm mươi triệu "},
      {"(2tr)", "( hai triệu )"},
      {"5tr0", " năm triệu không trăm nghìn "},
      {"1234tr5", " một nghìn hai trăm ba mươi bốn triệu năm trăm nghìn "},
  });
  // "5tr25" fails with or without the optional digit, since a word character always follows.
  // "12345tr" fails because at most four digits fit and no word boundary lies inside the run.
  // "x5tr" has no boundary before the 5, and "TR" is not matched in capitals.
  expect_unchanged(money_slang, {"5tr25", "5triệu", "5trieu", "12345tr", "5TR", "x5tr", ""});
}

// The helper from pattern_checks.hpp is given the same constant that money_slang compiles, under
// the name RE_MONEY_TR.
TEST(ViMoneySlang, QuotedPatternAsRecorded) {
  static const util::Regex re(kQuotedMoneyTr);
  tests::expect_recorded_matches("RE_MONEY_TR", kQuotedMoneyTr, re);
}

TEST(ViMoneySlang, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  // In "1tr1tr…" every "tr" is followed by a word character, so nothing matches. With spaces, each
  // match gets a leading and a trailing space, which leaves two spaces between readings.
  expect_cases(money_slang, {
      {std::string(kSize, '1') + "tr", std::string(kSize, '1') + "tr"},
      {repeat("1tr", kSize / 3), repeat("1tr", kSize / 3)},
      {repeat("1tr ", kSize / 4), repeat(" một triệu  ", kSize / 4)},
  });
}

}  // namespace
