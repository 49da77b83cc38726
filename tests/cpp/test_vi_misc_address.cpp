// Address abbreviations whose dot is no full stop.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/address_dots.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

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

}  // namespace
