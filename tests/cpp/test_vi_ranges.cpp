// Vietnamese ranges: a dash or a tilde between two values keeps its range
// word with units, counters, millions, capitals and letters around it; a
// dashed list of small numbers is a list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_heard;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViRanges, UnitsAfterARangeReadWhole) {
  expect_cases(normalize, {
      {"Sóng cao 1-2 m", "sóng cao một đến hai mét"},
      {"Cây cao 2-3m", "cây cao hai đến ba mét"},
      {"Học 7-9h sáng.", "học bảy đến chín giờ sáng."},
      {"Chiều cao 1m60-1m70.", "chiều cao một mét sáu mươi đến một mét bảy mươi."},
      {"Uống 3/4kg.", "uống ba trên bốn ki lô gam."},
      {"Bình 5L, can 4L.", "bình năm lít, can bốn lít."},
      {"Áo size 4L.", "áo size bốn lờ."},
      {"Áp suất 1013 hPa.", "áp suất một nghìn không trăm mười ba héc tô pát xcan."},
      {"Mật độ 10^6 hạt/cm³.", "mật độ mười mũ sáu hạt trên xen ti mét khối."},
      {"Lương 50k/h.", "lương năm mươi nghìn một giờ."},
      {"Có 500 lượt/h.", "có năm trăm lượt trên giờ."},
      // As before.
      {"Xe chạy với vận tốc 60km/h.", "xe chạy với vận tốc sáu mươi ki lô mét trên giờ."},
      {"Ống nhựa đường kính 200-300mm.", "ống nhựa đường kính hai trăm đến ba trăm mi li mét."},
  });
}

TEST(ViRanges, RangesOfQuantitiesWithUnits) {
  expect_cases(normalize, {
      {"Cao 1m60 - 1m75.", "cao một mét sáu mươi đến một mét bảy mươi lăm."},
      {"Nặng 5kg-10kg.", "nặng năm ki lô gam đến mười ki lô gam."},
      {"Lương 12,5tr - 15tr.", "lương mười hai phẩy năm triệu đến mười lăm triệu."},
      {"Giá 300k–500k/đêm.", "giá ba trăm nghìn đến năm trăm nghìn trên đêm."},
      {"Giá 200.000đ-300.000đ.", "giá hai trăm nghìn đồng đến ba trăm nghìn đồng."},
      {"Giá 200.000đ - 300.000đ.", "giá hai trăm nghìn đồng đến ba trăm nghìn đồng."},
      // A bare number before millions written short shares their unit.
      {"Giá 2-3tr/tháng.", "giá hai đến ba triệu trên tháng."},
      {"Lương 10 - 15tr.", "lương mười đến mười lăm triệu."},
      // Two numbers with one sign after each.
      {"Giảm 10% - 20%.", "giảm mười phần trăm đến hai mươi phần trăm."},
      {"Nhiệt độ 20°C – 25°C.", "nhiệt độ hai mươi độ xê đến hai mươi lăm độ xê."},
      // A formula stays a formula; a clock range is read as one.
      {"Nếu 2m - 3m = 5 thì sao?", "nếu hai mét trừ ba mét bằng năm thì sao?"},
      {"Ca 8h - 10h.", "ca tám giờ đến mười giờ."},
      // Hours with a decimal comma are a length of time: no clock reads them.
      {"Hẹn giờ 0,5h – 7,5h.", "hẹn giờ không phẩy năm giờ đến bảy phẩy năm giờ."},
      {"Sạc 1,5h-2h là đầy.", "sạc một phẩy năm giờ đến hai giờ là đầy."},
      {"Pin dùng 8h - 9,5h.", "pin dùng tám giờ đến chín phẩy năm giờ."},
  });
}

TEST(ViRanges, RangesBeforeCounterNouns) {
  expect_cases(normalize, {
      {"Hằng năm có 10-12 cơn bão.", "hằng năm có mười đến mười hai cơn bão."},
      {"Ghi nhận 10-12 ca mắc mới mỗi ngày.", "ghi nhận mười đến mười hai ca mắc mới mỗi ngày."},
      {"Tiêm 2-3 mũi.", "tiêm hai đến ba mũi."},
      {"Có 5-7 đợt rét trong năm.", "có năm đến bảy đợt rét trong năm."},
      // What a match counts is no score.
      {"Trận đấu có 2-3 cầu thủ bị thẻ vàng.", "trận đấu có hai đến ba cầu thủ bị thẻ vàng."},
      // Without a counter a date stays a date.
      {"Sáng 10-12, trời rét.", "sáng ngày mười tháng mười hai, trời rét."},
  });
}

// Capitals that no unit table knows, glued to the second number of a range:
// the range keeps its word and never merges with them.
TEST(ViRanges, CapitalsGluedToARange) {
  expect_cases(normalize, {
      {"Điều hòa 1-1,5HP.", "điều hòa một đến một phẩy năm mã lực."},
      {"Máy 1,5-2HP.", "máy một phẩy năm đến hai mã lực."},
      {"Áo size 1-2XL.", "áo size một đến hai ích lờ."},
      // The same without a range, as before.
      {"Điều hòa 1,5HP.", "điều hòa một phẩy năm mã lực."},
  });
}

TEST(ViRanges, ARangeOfDottedMillionsReadsDen) {
  expect_cases(normalize, {
      {"Phạt từ 4.000.000 – 6.000.000 đồng với lỗi vượt đèn đỏ.",
       "phạt từ bốn triệu đến sáu triệu đồng với lỗi vượt đèn đỏ."},
      {"Phạt từ 4.000.000-6.000.000 đồng.", "phạt từ bốn triệu đến sáu triệu đồng."},
      {"Giá 1.500.000 - 2.000.000 đồng.", "giá một triệu năm trăm nghìn đến hai triệu đồng."},
      {"Lương 10.000.000—15.000.000 đồng.", "lương mười triệu đến mười lăm triệu đồng."},
      {"Giá 500.000 - 1.200.000 đồng.", "giá năm trăm nghìn đến một triệu hai trăm nghìn đồng."},
      {"Thuê 1.000.000-1.500.000đ/tháng", "thuê một triệu đến một triệu năm trăm nghìn đồng trên tháng"},
      {"Phạt 4.000.000 – 6.000.000 VND.", "phạt bốn triệu đến sáu triệu việt nam đồng."},
      {"Giá 1.200.000 – 1.500.000.", "giá một triệu hai trăm nghìn đến một triệu năm trăm nghìn."},
      // Smaller amounts, as before.
      {"Giá 12.000 - 15.000 đồng.", "giá mười hai nghìn đến mười lăm nghìn đồng."},
      {"Lương 25 – 30 tỷ.", "lương hai mươi lăm đến ba mươi tỷ."},
      // Two phone numbers joined by a dash are no range.
      {"SĐT 0912.345.678 - 0987.654.321",
       "số điện thoại không chín một hai ba bốn năm sáu bảy tám, không chín tám bảy sáu năm bốn ba hai một"},
  });
}

TEST(ViRanges, ATildeBetweenTwoValuesIsARange) {
  expect_heard({
      {"Ngăn mát: 0°C ~ 5°C", "ngăn mát không độ xê đến năm độ xê"},
      {"nhiệt độ 20°C~25°C", "nhiệt độ hai mươi độ xê đến hai mươi lăm độ xê"},
      {"Tải trọng 5kg ~ 10kg", "tải trọng năm ki lô gam đến mười ki lô gam"},
      {"Giao hàng 5~7 ngày", "giao hàng năm đến bảy ngày"},
      {"độ ẩm 40% ~ 60%", "độ ẩm bốn mươi phần trăm đến sáu mươi phần trăm"},
      // Before a lone number the tilde is «about»; after a voltage it is
      // the mark of alternating current.
      {"Chờ ~5 phút", "chờ khoảng năm phút"},
      {"Điện áp 230V~60Hz", "điện áp hai trăm ba mươi vôn sáu mươi héc"},
  });
}

// A span of the alphabet after "từ" keeps its "đến", however the dash is
// written.
TEST(ViRanges, ASpanOfLettersAfterFrom) {
  expect_cases(normalize, {
      {"Được đào tạo từ A–Z.", "được đào tạo từ a đến dét."},
      {"Học từ A-Z trong một khóa.", "học từ a đến dét trong một khóa."},
      {"Từ A — F là dãy nhà cũ.", "từ a đến ép là dãy nhà cũ."},
  });
}

// Three or more small numbers parted by spaced dashes are a list; two are
// still a range, and a date or a phone number written with dashes keeps
// its reader.
TEST(ViRanges, ADashedListOfSmallNumbers) {
  expect_cases(normalize, {
      {"Điểm kiểm tra: 9 – 10 – 8; giữa kỳ: 8,5.", "điểm kiểm tra, chín, mười, tám, giữa kỳ, tám phẩy năm."},
      {"Điểm: 7,5 - 8 - 6,5 - 9.", "điểm, bảy phẩy năm, tám, sáu phẩy năm, chín."},
      {"Nghỉ 5 – 7 ngày.", "nghỉ năm đến bảy ngày."},
      {"Ngày 12-10-2024 khai giảng.", "ngày mười hai tháng mười năm hai nghìn không trăm hai mươi bốn khai giảng."},
  });
}

}  // namespace
