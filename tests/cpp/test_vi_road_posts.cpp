// A post on a road written "Km" glued to its number, alone, with its metres
// past the post or in a stretch between two posts, in any case; "KM" in
// capitals only in a sentence about a road, and the unit after a number
// keeps its reading.
#include <gtest/gtest.h>

#include "vi_readings.hpp"

namespace {

TEST(ViRoadPosts, KilometrePostsAndStretches) {
  tests::expect_heard({
      {"Sạt lở tại Km47 đèo Hải Vân", "sạt lở tại ki lô mét bốn mươi bảy đèo hải vân"},
      {"Đoạn Km47–Km52 đang thi công, xe đi chậm", "đoạn ki lô mét bốn mươi bảy đến ki lô mét năm mươi hai đang thi công xe đi chậm"},
      {"Ùn tắc từ KM15 đến KM20 cao tốc", "ùn tắc từ ki lô mét mười lăm đến ki lô mét hai mươi cao tốc"},
      {"Tai nạn ở km112 sáng nay", "tai nạn ở ki lô mét một trăm mười hai sáng nay"},
      {"Xe hỏng ở Km12+500 hướng đi Lạng Sơn", "xe hỏng ở ki lô mét mười hai cộng năm trăm hướng đi lạng sơn"},
      {"Cắm biển tại KM 105", "cắm biển tại ki lô mét một trăm lẻ năm"},
      {"Chạy 5 km mỗi ngày", "chạy năm ki lô mét mỗi ngày"},
  });
  tests::expect_lacks({
      {"Nhập mã KM50 để được giảm giá", "ki lô mét"},
      {"Khuyến mãi KM30 cho khách mới", "ki lô mét"},
  });
}

}  // namespace
