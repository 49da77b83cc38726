// Addresses: the abbreviations of places whose dot is no full stop, "Đ/c"
// and "ĐC" before an address, and the numbers of roads; each pass alone,
// then through the whole normalizer.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/address.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/products.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace vi = lang::vi;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViAddressDots, PlaceWordsBeforeANameOrNumber) {
  expect_cases(abbreviations::expand_address_dots, {
      {"TP. Đà Nẵng", "thành phố Đà Nẵng"},
      {"TP.Đà Nẵng", "thành phố Đà Nẵng"},
      {"Tp. Hồ Chí Minh", "thành phố Hồ Chí Minh"},
      {"tp. Huế", "thành phố Huế"},
      {"TP. HCM", "thành phố HCM"},
      {"TX. Sơn Tây", "thị xã Sơn Tây"},
      {"Tx.\tBuôn Hồ", "thị xã Buôn Hồ"},
      {"KP. 3", "khu phố 3"},
      {"ở TP. Vinh, tỉnh Nghệ An", "ở thành phố Vinh, tỉnh Nghệ An"},
  });
}

// One letter, or "TT", also ends a name or a title: read only as a part of
// an address.
TEST(ViAddressDots, AmbiguousOnesOnlyInAnAddress) {
  expect_cases(abbreviations::expand_address_dots, {
      {"ấp 2, X. Tân Phú, H. Đồng Phú", "ấp 2, xã Tân Phú, huyện Đồng Phú"},
      {"Ấp 3, X. Phước Kiển, H. Nhà Bè", "Ấp 3, xã Phước Kiển, huyện Nhà Bè"},
      {"Địa chỉ: TT. Củ Chi", "Địa chỉ: thị trấn Củ Chi"},
      {"(H. Củ Chi)", "(huyện Củ Chi)"},
      {"Lê Lợi – Đ. Trần Phú", "Lê Lợi – đường Trần Phú"},
  });
  expect_unchanged(abbreviations::expand_address_dots, {
      "Bà Nguyễn Thị H. Bà H. cho biết",
      "TT. Trump phát biểu",
      "anh X. Nam",
      // A line start is no address break.
      "X. Tân Phú",
      "dòng 1\nH. Củ Chi",
  });
}

TEST(ViAddressDots, OtherDotsStay) {
  expect_unchanged(abbreviations::expand_address_dots, {
      "",
      "Tôi làm ở UBND. Sáng nay",
      // Not a whole word, no capital or digit after it, or a line break.
      "ATP. Đà Nẵng",
      "HTX. Tân Phú",
      "TP. và",
      "TP.",
      "TP.\nĐà Nẵng",
      "TP..Huế",
      "v.v. Hôm nay",
  });
}

TEST(ViAddressDots, LinearOnLongInputs) {
  expect_cases(abbreviations::expand_address_dots, {
      {repeat("TP. ", 25'000) + "Huế", repeat("thành phố ", 25'000) + "Huế"},
      {repeat(".", 100'000), repeat(".", 100'000)},
      {repeat(", H.", 25'000), repeat(", H.", 25'000)},
      {"," + std::string(100'000, ' ') + "H. Huế", "," + std::string(100'000, ' ') + "huyện Huế"},
      {"anh" + std::string(100'000, ' ') + "H. Huế", "anh" + std::string(100'000, ' ') + "H. Huế"},
  });
}

TEST(ViAddressDots, AbbreviationDotIsNoFullStopInAnAddress) {
  expect_cases(normalize, {
      {"TP. Đà Nẵng", "thành phố đà nẵng"},
      {"Tp. Hồ Chí Minh", "thành phố hồ chí minh"},
      {"TX. Sơn Tây", "thị xã sơn tây"},
      {"Ấp 3, X. Tân Phú, H. Đồng Phú", "ấp ba, xã tân phú, huyện đồng phú"},
      {"Tỉnh Bình Dương, TX. Bến Cát", "tỉnh bình dương, thị xã bến cát"},
      {"P. Bến Nghé, Q. 1, TP. HCM", "phường bến nghé, quận một, thành phố hồ chí minh"},
      {"Q. 3", "quận ba"},
      // A sentence that ends on an acronym keeps its full stop.
      {"Tôi làm ở UBND. Sáng nay trời mưa.", "tôi làm ở uỷ ban nhân dân. sáng nay trời mưa."},
  });
}

TEST(ViStageAbbreviations, WardDistrictAndStreetBeforeANumber) {
  expect_cases(vi::stage_abbreviations, {
      {"P.5", " phường 5"},
      {"Q. 10", " quận 10"},
      {"Đ.3", " đường 3"},
      {"số 12, P.5, Q.3", "số 12,  phường 5,  quận 3"},
  });
  expect_unchanged(vi::stage_abbreviations, {"P.A", "p.5", "TP.5", "đ.3"});
}

TEST(ViAddresses, DcReadsAsAddressOrTitleInEitherCase) {
  expect_cases(normalize, {
      {"Đ/c: 45 Lý Thường Kiệt", "địa chỉ, bốn mươi lăm lý thường kiệt"},
      {"Đ/C: 12 Lê Lợi, Q.1", "địa chỉ, mười hai lê lợi, quận một"},
      {"Gửi Đ/c Minh", "gửi đồng chí minh"},
      {"Kính gửi Đ/C Nguyễn Văn Hùng", "kính gửi đồng chí nguyễn văn hùng"},
      {"Giao hàng tận nơi theo đ/c đã đăng ký.", "giao hàng tận nơi theo địa chỉ đã đăng ký."},
      // Other slashes keep their readings.
      {"Uống 1/2 cốc nước.", "uống nửa cốc nước."},
      {"V/v cấp lại giấy phép", "về việc cấp lại giấy phép"},
  });
}

TEST(ViAddresses, AddressInCapitalsBeforeAColonAndANumber) {
  expect_cases(normalize, {
      {"ĐC: 12 Lê Lợi", "địa chỉ, mười hai lê lợi"},
      {"ĐC : 5 Hàng Bài.", "địa chỉ, năm hàng bài."},
      {"ĐC: Số 2 Hoàng Văn Thụ", "địa chỉ, số hai hoàng văn thụ"},
      // Elsewhere the capitals are spelled, as before.
      {"ĐC: Hà Nội", "đê xê, hà nội"},
  });
}

TEST(ViAddresses, RoadNumbers) {
  expect_cases(normalize, {
      {"Tai nạn trên QL1A.", "tai nạn trên quốc lộ một a."},
      {"Đi QL.14 rồi QL 279.", "đi quốc lộ mười bốn rồi quốc lộ hai trăm bảy mươi chín."},
      {"Sửa tuyến ĐT.741 và TL.10.", "sửa tuyến đường tỉnh bảy trăm bốn mươi mốt và tỉnh lộ mười."},
      {"Quốc lộ 1A thông xe.", "quốc lộ một a thông xe."},
      // "ĐT" without its dot is as often a telephone: before a number to
      // call, it is one.
      {"ĐT: 0912345678", "điện thoại, không chín một hai ba bốn năm sáu bảy tám"},
  });
}

}  // namespace
