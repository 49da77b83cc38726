// Real-text forms through the whole Vietnamese normalizer: scores in a
// sentence about a match, dates written with a slash, document numbers,
// units after a range, clock ranges, padded counts, a dot before ten to a
// power and ranges before a counter noun; each beside the nearby forms that
// keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViRealText, EveryScoreOfAMatchSentence) {
  expect_cases(normalize, {
      {"Sinner thắng 6-3, 4-6, 7-6 (7-2)", "sinner thắng sáu ba, bốn sáu, bảy sáu, bảy hai"},
      {"Djokovic thắng Alcaraz 7-6, 6-4 để vô địch.", "djokovic thắng alcaraz bảy sáu, sáu bốn để vô địch."},
      {"Hiệp 1 kết thúc với tỷ số 1-0.", "hiệp một kết thúc với tỷ số một không."},
      {"MU dẫn 2-0 sau 30 phút, Liverpool gỡ 2 – 2.",
       "mờ u dẫn hai không sau ba mươi phút, liverpool gỡ hai hai."},
      {"Loạt sút luân lưu: 5-4.", "loạt sút luân lưu, năm bốn."},
      {"Tỉ số chung cuộc 2 - 2", "tỉ số chung cuộc hai hai"},
      {"TRẬN ĐẤU KẾT THÚC 1—1", "trận đấu kết thúc một một"},
      // A finished score is kept from the later readers: "năm năm năm"
      // is no doubled year label.
      {"Các ván: 5-5 5-3 6-6.", "các ván, năm năm năm ba sáu sáu."},
      // A range in a match sentence keeps its range word before a counter.
      {"Trận đấu dời 1-2 tuần.", "trận đấu dời một đến hai tuần."},
      // Without a match word a range stays a range.
      {"Giá tăng 5-10 nghìn.", "giá tăng năm đến mười nghìn."},
      {"Đọc trang 12-15.", "đọc trang mười hai đến mười lăm."},
      {"Bão vào Khánh Hòa, gió giật cấp 8-9.", "bão vào khánh hòa, gió giật cấp tám đến chín."},
  });
}

TEST(ViRealText, DayAndMonthWithASlash) {
  expect_cases(normalize, {
      {"Cửa hàng ở đường 2/9, quận Hải Châu.", "cửa hàng ở đường hai tháng chín, quận hải châu."},
      {"Sự kiện tại quảng trường 30/4.", "sự kiện tại quảng trường ba mươi tháng tư."},
      {"Khuyến mãi đến 15/5", "khuyến mãi đến ngày mười lăm tháng năm"},
      {"Nghỉ từ 29/4-3/5", "nghỉ từ ngày hai mươi chín tháng tư đến ngày ba tháng năm"},
      {"Vào ngày 30/4 – 1/5 nghỉ lễ.", "vào ngày ba mươi tháng tư đến ngày một tháng năm nghỉ lễ."},
      {"HSD: 20/10, hạn chót 15/8.", "hạn sử dụng, ngày hai mươi tháng mười, hạn chót ngày mười lăm tháng tám."},
      // Fractions elsewhere, and dates with a year, as before.
      {"Uống 1/2 cốc nước.", "uống nửa cốc nước."},
      {"3/4 số phiếu tán thành.", "ba trên bốn số phiếu tán thành."},
      {"Rút gọn 2/4 được 1/2.", "rút gọn hai trên bốn được một trên hai."},
      {"Ngày 30/4/1975 đất nước thống nhất.",
       "ngày ba mươi tháng tư năm một nghìn chín trăm bảy mươi lăm đất nước thống nhất."},
      {"Mở cửa 24/7.", "mở cửa hai mươi bốn trên bảy."},
  });
}

TEST(ViRealText, DocumentNumbers) {
  expect_cases(normalize, {
      {"Thông tư 05/2023/TT-BYT", "thông tư năm trên hai nghìn không trăm hai mươi ba trên tê tê bê y tê"},
      {"Luật số 59/2020/QH14.", "luật số năm mươi chín trên hai nghìn không trăm hai mươi trên quốc hội mười bốn."},
      {"Nghị định 01/2021/NĐ-CP ngày 03/02/2021.",
       "nghị định một trên hai nghìn không trăm hai mươi mốt trên nờ đê xê phê ngày ba tháng hai năm hai nghìn "
       "không trăm hai mươi mốt."},
      // A month and a year alone stay a date.
      {"Kỳ họp tháng 5/2023.", "kỳ họp tháng năm năm hai nghìn không trăm hai mươi ba."},
  });
}

TEST(ViRealText, UnitsAfterARangeReadWhole) {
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

TEST(ViRealText, ClockRanges) {
  expect_cases(normalize, {
      {"Mở cửa 7:00-21:00.", "mở cửa bảy giờ đến hai mươi mốt giờ."},
      {"Làm việc 9h-18h", "làm việc chín giờ đến mười tám giờ"},
      {"Ca 7h15 - 10h45", "ca bảy giờ mười lăm phút đến mười giờ bốn mươi lăm phút"},
      {"Họp 13:30 – 15:00.", "họp mười ba giờ ba mươi phút đến mười lăm giờ."},
      {"(8H–17H30)", "tám giờ đến mười bảy giờ ba mươi phút"},
      // Single times as before.
      {"Lúc 7:00 sáng.", "lúc bảy giờ không phút sáng."},
      {"Từ 7:30 đến 8:00.", "từ bảy giờ ba mươi phút đến tám giờ không phút."},
      {"Mai 8h30 gặp nhé!", "mai tám giờ ba mươi phút gặp nhé!"},
  });
}

TEST(ViRealText, PaddedCounts) {
  expect_cases(normalize, {
      {"Kèm 04 bản photo, 02 ảnh thẻ", "kèm bốn bản photo, hai ảnh thẻ"},
      {"Có 05 thí sinh vắng mặt.", "có năm thí sinh vắng mặt."},
      {"Đóng gói 02 kg.", "đóng gói hai ki lô gam."},
      // Phone numbers, codes, dates, times and digit runs as before.
      {"Gọi 0912 345 678 ngay.", "gọi không chín một hai, ba bốn năm, sáu bảy tám ngay."},
      {"Nhập mã 05 để nhận quà.", "nhập mã không năm để nhận quà."},
      {"Hẹn ngày 05/10 lúc 08:05.", "hẹn ngày năm tháng mười lúc tám giờ năm phút."},
      {"Mã 007 là của tôi.", "mã không không bảy là của tôi."},
      {"Phòng 05.", "phòng không năm."},
  });
}

TEST(ViRealText, ADotBeforeTenToAPower) {
  expect_cases(normalize, {
      {"2.10^6 tế bào", "hai nhân mười mũ sáu tế bào"},
      {"6,02.10^23", "sáu phẩy không hai nhân mười mũ hai mươi ba"},
      {"Tốc độ ánh sáng 3.10^8 m/s.", "tốc độ ánh sáng ba nhân mười mũ tám mét trên giây."},
      {"Điện tích 1,6.10⁻¹⁹ culông.", "điện tích một phẩy sáu nhân mười mũ trừ mười chín culông."},
      // As before.
      {"Tốc độ ánh sáng là 3 x 10^8 m/s.", "tốc độ ánh sáng là ba nhân mười mũ tám mét trên giây."},
      {"Điểm trung bình 8.5.", "điểm trung bình tám chấm năm."},
  });
}

TEST(ViRealText, ARangeBeforeACounterIsNoDate) {
  expect_cases(normalize, {
      {"ngủ 7-8 tiếng mỗi ngày", "ngủ bảy đến tám tiếng mỗi ngày"},
      {"Nghỉ 3-4 ngày sau lễ.", "nghỉ ba đến bốn ngày sau lễ."},
      {"Tháng 3-4 năm nay có kết quả.", "tháng ba đến bốn năm nay có kết quả."},
      {"Ngày 5-6 tháng 7 có mưa.", "ngày năm đến sáu tháng bảy có mưa."},
      {"Trẻ từ 3-5 tuổi.", "trẻ từ ba đến năm tuổi."},
      {"Mua 5–6 quả cam", "mua năm đến sáu quả cam"},
      // A date stays a date where no counter follows.
      {"Sáng 15/3, trời mưa.", "sáng ngày mười lăm tháng ba, trời mưa."},
      {"Biển số 30A-123.45.", "biển số ba mươi a một hai ba chấm bốn năm."},
  });
}

// A score joined by a colon after its keyword; a clock time with a colon
// elsewhere in the sentence stays a time.
TEST(ViRealText, AColonScoreAfterItsKeyword) {
  expect_cases(normalize, {
      {"Tỉ số chung cuộc 2:0 nghiêng về đội chủ nhà.", "tỉ số chung cuộc hai không nghiêng về đội chủ nhà."},
      {"Đội khách thắng 3 : 1 trên sân Mỹ Đình.", "đội khách thắng ba một trên sân mỹ đình."},
      {"Hai đội hòa 1:1.", "hai đội hòa một một."},
      {"Tỷ số 2:1, trận kết thúc lúc 21:45.", "tỷ số hai một, trận kết thúc lúc hai mươi mốt giờ bốn mươi lăm phút."},
      {"Trận đấu bắt đầu lúc 2:30.", "trận đấu bắt đầu lúc hai giờ ba mươi phút."},
  });
}

}  // namespace
