// "T" after a number is the tonne of a vehicle or a load, glued or spaced,
// whole or with a decimal; elsewhere it stays a letter (a model, a count of
// something else, an initial). "HL" is a nautical mile at sea and a
// hectolitre elsewhere.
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

TEST(ViLetterUnits, NauticalMilesAtSea) {
  tests::expect_heard({
      {"Tầm hiệu lực của đèn là 12 HL.", "tầm hiệu lực của đèn là mười hai hải lý"},
      {"Tàu cá gặp nạn cách bờ 35HL về phía đông.", "tàu cá gặp nạn cách bờ ba mươi lăm hải lý về phía đông"},
      {"Hải đăng Kê Gà có tầm nhìn xa 22 HL", "hải đăng kê gà có tầm nhìn xa hai mươi hai hải lý"},
      {"Vùng cấm neo đậu rộng 1,5 HL quanh phao số 0", "vùng cấm neo đậu rộng một phẩy năm hải lý quanh phao số không"},
  });
  tests::expect_lacks({
      // A brewery's barrels, with no word of the sea.
      {"Nhà máy bia xuất 40 HL mỗi ngày", "hải lý"},
      {"Thùng ủ chứa 2 HL nước", "hải lý"},
      // A sea sentence whose "HL" is no unit after a number.
      {"Tàu HL 05 cập cảng", "hải lý"},
  });
  // "min" in small letters is a minute anywhere; in capitals it is no unit.
  tests::expect_heard({
      {"Chạy bộ 45 min mỗi sáng", "chạy bộ bốn mươi lăm phút mỗi sáng"},
      {"Ủ 20min rồi hấp", "ủ hai mươi phút rồi hấp"},
  });
  tests::expect_lacks({{"Giá trị 15 MIN và 90 MAX", "phút"}});
  // The tonne keeps its load words: a boat's weight is a tonne, not a mile.
  tests::expect_heard({
      {"Tàu chở 50T hàng vào cảng", "tàu chở năm mươi tấn hàng vào cảng"},
  });
}

}  // namespace
