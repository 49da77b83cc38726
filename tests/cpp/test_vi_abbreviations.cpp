// Written abbreviations of the word table, and the shorthand of listings,
// read as the words they stand for; each pass alone, then through the whole
// normalizer beside the letters that stay letters out of their context.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/vi/abbreviations/listings.hpp"
#include "lang/vi/abbreviations/shorthand.hpp"
#include "lang/vi/mod.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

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

TEST(ViAbbreviations, KeysApplyInOneFixedOrder) {
  // "v.v" goes first, so the overlap reads as it.
  expect_cases(abbreviations::expand_abbreviations, {
      {"v/v.v", "v/ vân vân"},
      {"v.v/v", " vân vân/v"},
  });
}

TEST(ViAbbreviations, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  expect_cases(abbreviations::expand_abbreviations, {
      {repeat("đ/c", kSize / 4), repeat("đ/c", kSize / 4)},
      {repeat("v.v", kSize / 3), repeat("v.v", kSize / 3)},
      {repeat("v.v ", kSize / 4), repeat(" vân vân ", kSize / 4)},
      {repeat("đ/c Lan ", kSize / 9), repeat("đồng chí Lan ", kSize / 9)},
  });
}

TEST(ViListingShorthand, AbbreviationsAListenerHearsAsWords) {
  expect_cases(normalize, {
      {"NHNN giữ nguyên lãi suất điều hành 4,5%.", "ngân hàng nhà nước giữ nguyên lãi suất điều hành bốn phẩy năm phần trăm."},
      {"Bán lô đất 100m2 tại KDC Phú Mỹ.", "bán lô đất một trăm mét vuông tại khu dân cư phú mỹ."},
      {"Cần bán xe, LH 0935xxx789.", "cần bán xe, liên hệ không chín ba năm ích ích ích bảy tám chín."},
      {"LH: 0912 345 678.", "liên hệ, không chín một hai, ba bốn năm, sáu bảy tám."},
      {"Bán nhà 4 tầng, DT 52m², sổ hồng.", "bán nhà bốn tầng, diện tích năm mươi hai mét vuông, sổ hồng."},
      {"DT: 80 m2, giá 3 tỷ.", "diện tích, tám mươi mét vuông, giá ba tỷ."},
      {"Đất DT 5x20m thổ cư.", "đất diện tích năm nhân hai mươi mét thổ cư."},
      {"Căn hộ 2PN 2WC, 68 m2.", "căn hộ hai phòng ngủ hai wc, sáu mươi tám mét vuông."},
      {"Căn 3 PN, 2 WC.", "căn ba phòng ngủ, hai vê kép xê."},
      {"Xuống 68.500 đồng/cp.", "xuống sáu mươi tám nghìn năm trăm đồng trên cổ phiếu."},
      {"Mua 10.000 cp VNM.", "mua mười nghìn cổ phiếu vê nờ mờ."},
      {"Giá 35 tr/m².", "giá ba mươi lăm triệu trên mét vuông."},
      {"Lương 20 tr/tháng.", "lương hai mươi triệu trên tháng."},
      {"Tour Đà Lạt 3N2Đ chỉ 2tr5/người.", "tour đà lạt ba ngày hai đêm chỉ hai triệu năm trăm nghìn trên người."},
      {"Tour 4n3đ giá rẻ.", "tour bốn ngày ba đêm giá rẻ."},
      // The date words stay date words.
      {"HSD: 12/2025. NSX: 06/2024.",
       "hạn sử dụng, tháng mười hai năm hai nghìn không trăm hai mươi lăm. ngày sản xuất, tháng sáu năm hai nghìn không "
       "trăm hai mươi bốn."},
      {"HSD 15/5.", "hạn sử dụng ngày mười lăm tháng năm."},
      // Out of their context: spelled as before.
      {"LH chị Lan.", "lờ hát chị lan."},
      {"Anh DT về quê.", "anh đê tê về quê."},
      {"PN là ai?", "phê nờ là ai?"},
      {"Vitamin N2Đ.", "vitamin nờ hai đê."},
      {"Lương 15tr/tháng.", "lương mười lăm triệu trên tháng."},
  });
}

TEST(ViListingShorthand, StaysLinearOnLongInputs) {
  const auto shorthand = [](const std::string& t) { return lang::vi::abbreviations::expand_listing_shorthand(t); };
  expect_cases(shorthand, {
      {repeat("1.", 50'000) + " cp", repeat("1.", 50'000) + " cp"},
      {repeat("1 ", 50'000) + "trx", repeat("1 ", 50'000) + "trx"},
      {"DT " + repeat("1", 100'000) + "x", "DT " + repeat("1", 100'000) + "x"},
      {repeat("1N", 50'000), repeat("1N", 50'000)},
  });
}

}  // namespace
