// "T" after a number is the tonne of a vehicle or a load, glued or spaced,
// whole or with a decimal; elsewhere it stays a letter (a model, a count of
// something else, an initial).
#include <gtest/gtest.h>

#include "vi_readings.hpp"

namespace {

TEST(ViLetterUnits, TonnesOfAVehicleOrALoad) {
  tests::expect_heard({
      {"Xe tải dưới 3.5T được phép lưu thông vào nội đô.", "xe tải dưới ba chấm năm tấn được phép lưu thông vào nội đô"},
      {"Cầu yếu, cấm xe trên 10T.", "cầu yếu cấm xe trên mười tấn"},
      {"Xe cẩu 2,5 T đang làm việc", "xe cẩu hai phẩy năm tấn đang làm việc"},
      {"Trọng tải 15T, thùng dài 6 m", "trọng tải mười lăm tấn thùng dài sáu mét"},
  });
  tests::expect_lacks({
      {"Điện thoại Redmi 10T giá rẻ", "tấn"},
      {"Mua 10T giấy về dùng", "tấn"},
      {"Xe 16 T Nam lái", "tấn"},
  });
}

}  // namespace
