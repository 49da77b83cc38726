// Vietnamese shares: a half before what it measures is "nửa", a frequency
// or a scale is "phần", and a share of what follows it is no date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/fractions.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_holds;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViShares, AHalfBeforeWhatItMeasuresIsNua) {
  expect_holds({
      {"Trẻ từ 2–6 tuổi: 1/2 viên/lần.", "nửa viên"},
      {"Uống 1/2 viên thuốc vào buổi sáng.", "uống nửa viên thuốc"},
      {"Đổ 1/2 lít nước vào nồi.", "đổ nửa lít nước"},
      {"Hơn 1/2 số học sinh vắng mặt.", "hơn nửa số học sinh"},
      {"Cắt 1/2 quả chanh.", "cắt nửa quả chanh"},
  });
  expect_holds({
      // A date word before it: a day and a month.
      {"Ngày 1/2 người dân đổ về.", "ngày một tháng hai"},
      {"Từ 1/2 khách được giảm giá.", "một tháng hai"},
      // Other shares and a bare fraction keep their reading.
      {"Cho 2/3 chén đường vào nồi.", "hai trên ba chén"},
      {"Kết quả là 1/2.", "một trên hai"},
  });
}

TEST(ViShares, FrequenciesAndScalesArePhan) {
  expect_holds({
      {"Hiếm gặp (1/10.000 – 1/1.000): phát ban, ngứa.", "một phần mười nghìn đến một phần một nghìn"},
      {"Rất hiếm gặp (<1/10.000-1/1.000)", "một phần mười nghìn đến một phần một nghìn"},
      {"Bản đồ tỷ lệ 1/50.000.", "một phần năm mươi nghìn"},
  });
  expect_cases(lang::vi::read_shares, {
      {"1/10.000 — 1/1.000", "một phần mười nghìn đến một phần một nghìn"},
      // A date and a decimal are not grouped thousands.
      {"1/10.2024", "1/10.2024"},
      {"3/1.5", "3/1.5"},
      {"1/1.000,5", "1/1.000,5"},
  });
}

TEST(ViShares, AShareOfWhatFollowsIsNoDate) {
  expect_cases(normalize, {
      // "vào", "học sinh", "hôm qua" further on are no reason for a date.
      {"Cho 2/3 chén đường vào nồi.", "cho hai trên ba chén đường vào nồi."},
      {"Hơn 1/4 số học sinh vắng mặt.", "hơn một trên bốn số học sinh vắng mặt."},
      // A half of what follows is "nửa".
      {"Đổ 1/2 lít nước vào nồi.", "đổ nửa lít nước vào nồi."},
      {"Uống 1/2 viên thuốc vào buổi sáng.", "uống nửa viên thuốc vào buổi sáng."},
      {"Khoảng 3/4 số phiếu bầu vào hôm qua.", "khoảng ba trên bốn số phiếu bầu vào hôm qua."},
      {"Thêm 2/3 chén đường.", "thêm hai trên ba chén đường."},
  });
}

}  // namespace
