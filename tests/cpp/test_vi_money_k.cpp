// A number glued to a capital "K" counts thousands wherever it stands:
// after any word, before a slash, in a range, with a decimal. The letter
// stays a letter only where a screen, a temperature, a light or a race
// makes it one.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViMoneyK, AnAmountReadsTheSameAfterAnyWord) {
  expect_cases(normalize, {
      {"Giảm 50K", "giảm năm mươi nghìn"},
      {"Trong ví còn 50K thôi.", "trong ví còn năm mươi nghìn thôi."},
      {"Phòng trọ 800K/tháng", "phòng trọ tám trăm nghìn trên tháng"},
      {"Buffet 299K/người", "buffet hai trăm chín mươi chín nghìn trên người"},
      {"Ship 15K nha", "ship mười lăm nghìn nha"},
      {"Bạn nợ mình 20K đó", "bạn nợ mình hai mươi nghìn đó"},
      {"Cốc trà đá 5K", "cốc trà đá năm nghìn"},
      {"Kênh vừa đạt 100K lượt theo dõi", "kênh vừa đạt một trăm nghìn lượt theo dõi"},
      {"Chạy quảng cáo hết 500K", "chạy quảng cáo hết năm trăm nghìn"},
      {"Vé xem phim 90K", "vé xem phim chín mươi nghìn"},
      {"50K", "năm mươi nghìn"},
      {"300K", "ba trăm nghìn"},
      // A lower-case letter reads the same.
      {"còn 50k", "còn năm mươi nghìn"},
  });
}

TEST(ViMoneyK, DecimalsAndRangesOfAmounts) {
  expect_cases(normalize, {
      {"Chỉ 1.5K", "chỉ một nghìn năm trăm"},
      {"Phí 2,5K", "phí hai phẩy năm nghìn"},
      {"Tầm 200K-300K", "tầm hai trăm nghìn đến ba trăm nghìn"},
      {"Lương 8K–10K/tháng", "lương tám nghìn đến mười nghìn trên tháng"},
      {"200k-300k", "hai trăm nghìn đến ba trăm nghìn"},
  });
}

TEST(ViMoneyK, TheLetterStaysBesideItsOwnWords) {
  expect_cases(normalize, {
      // A resolution.
      {"Màn hình 4K", "màn hình bốn ca"},
      {"Bản 4K đã có.", "bản bốn ca đã có."},
      {"Màn hình 2.8K OLED", "màn hình hai chấm tám ca oled"},
      {"Tivi 8K giá 50 triệu", "tivi tám ca giá năm mươi triệu"},
      {"Quay video 4K-8K", "quay video bốn ca đến tám ca"},
      // A race's distance.
      {"Tôi chạy 5K mỗi sáng", "tôi chạy năm ca mỗi sáng"},
      {"Giải chạy 10K, phí 300K", "giải chạy mười ca, phí ba trăm nghìn"},
      // A temperature and a light.
      {"Nhiệt độ 300K", "nhiệt độ ba trăm ca"},
      {"Đèn LED 6500K giá 200K", "đèn led sáu nghìn năm trăm ca giá hai trăm nghìn"},
      {"Bóng đèn 2700K", "bóng đèn hai nghìn bảy trăm ca"},
      // A count of an English noun is said as the English phrase is.
      {"Kênh đạt 10K followers", "kênh đạt mười ca followers"},
      {"Video được 2K likes", "video được hai ca likes"},
      // A letter before the number: a school year.
      {"Sinh viên K62", "sinh viên ca sáu mươi hai"},
  });
}

}  // namespace
