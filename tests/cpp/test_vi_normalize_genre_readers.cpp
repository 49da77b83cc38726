// Forms of real text from new genres, through the whole Vietnamese
// normalizer, each beside its neighbours and the nearby forms that keep
// their reading: a tilde between two values, a slash list after a pause,
// a two-digit decimal 15, padded counts, a multiplier «x2», a «+» after a
// rank or a band score, the purity of gold, dotted landline numbers and
// the marks between the items of a listing line.
//
// Compared as a listener hears them: case, punctuation and spacing aside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

// The words of a reading: lower case, every mark a listener does not hear
// dropped, one space between words.
std::string heard(const std::string& text) {
  std::string out;
  bool space = true;
  for (const char c : text) {
    const bool mark = c == ' ' || c == '\t' || c == '\n' || c == '.' || c == ',' || c == ';' || c == ':' ||
                      c == '(' || c == ')' || c == '!' || c == '?' || c == '-' || c == '"';
    if (mark) {
      if (!space) out += ' ';
      space = true;
      continue;
    }
    out += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    space = false;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string normalize(const std::string& text) { return heard(lang::vi::Normalizer::normalize(text, false)); }

void expect_heard(const std::vector<tests::Case>& cases) {
  tests::expect_cases(normalize, cases, [](const std::string& expected) { return heard(expected); });
}

TEST(ViGenreReaders, ATildeBetweenTwoValuesIsARange) {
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

TEST(ViGenreReaders, AWordListAfterAPauseIsAList) {
  expect_heard({
      {"Độ tuổi: 22–35, nam/nữ, ngoại hình khá.", "độ tuổi hai mươi hai đến ba mươi lăm nam nữ ngoại hình khá"},
      {"Ca làm: 8 tiếng; sáng/chiều", "ca làm tám tiếng sáng chiều"},
      // A number right before the list still counts it.
      {"Tuyển 2 nam/nữ", "tuyển hai nam trên nữ"},
  });
}

TEST(ViGenreReaders, TwoDecimalDigitsFifteenKeepTheirTensWord) {
  expect_heard({
      {"giá 2,15 tỷ", "giá hai phẩy mười lăm tỷ"},
      {"Phí giao dịch 0,15%", "phí giao dịch không phẩy mười lăm phần trăm"},
      {"dài 3,15 m", "dài ba phẩy mười lăm mét"},
      // Other pairs keep the digit reading of the tables' ruling.
      {"giá 2,25 tỷ", "giá hai phẩy hai lăm tỷ"},
      {"giá 2,14 tỷ", "giá hai phẩy một bốn tỷ"},
      {"giá 2,1 tỷ", "giá hai phẩy một tỷ"},
  });
}

TEST(ViGenreReaders, PaddedCountsRestatedOrAfterACountLabel) {
  expect_heard({
      {"Tiền đặt cọc: 02 (hai) tháng tiền thuê", "tiền đặt cọc hai hai tháng tiền thuê"},
      {"thời hạn 03 (ba) năm", "thời hạn ba ba năm"},
      {"Tổng số kiện: 03;", "tổng số kiện ba"},
      {"Số lượng: 05.", "số lượng năm"},
      // A bracket of other words, a code and a lot number keep their zero.
      {"Phòng 02 (tầng 1)", "phòng không hai tầng một"},
      {"Mã số: 05", "mã số không năm"},
      {"Số lô: 05", "số lô không năm"},
  });
}

TEST(ViGenreReaders, AnXBeforeANumberIsAMultiplier) {
  expect_heard({
      {"nhận 1.000 kim cương, x2 cho lần nạp đầu", "nhận một nghìn kim cương nhân hai cho lần nạp đầu"},
      {"Sự kiện x3 kinh nghiệm", "sự kiện nhân ba kinh nghiệm"},
      {"(x2)", "nhân hai"},
      {"×2 kinh nghiệm", "nhân hai kinh nghiệm"},
      // A variable, a code and a product keep their reading.
      {"x2 + 3 = 7", "ích hai cộng ba bằng bảy"},
      {"mã x2", "mã ích hai"},
      {"kích thước 2x2", "kích thước hai nhân hai"},
  });
}

TEST(ViGenreReaders, APlusAfterARankOrABandScore) {
  expect_heard({
      {"tỷ lệ thắng ở rank Kim Cương+.", "tỷ lệ thắng ở rank kim cương trở lên"},
      {"Chỉ dành cho hạng Bạch Kim+", "chỉ dành cho hạng bạch kim trở lên"},
      {"IELTS 7.0+", "ielts bảy chấm không trở lên"},
      {"IELTS 6.5+", "ielts sáu phẩy năm trở lên"},
      // No rank word, a language name, a grade and an age rating stay.
      {"học C++ cơ bản", "học xê cộng cộng cơ bản"},
      {"Phim 18+", "phim mười tám cộng"},
  });
}

TEST(ViGenreReaders, ThePurityOfGold) {
  expect_heard({
      {"Vàng nhẫn 9999 tăng 300.000 đồng", "vàng nhẫn bốn số chín tăng ba trăm nghìn đồng"},
      {"giá vàng 999.9 hôm nay", "giá vàng bốn số chín hôm nay"},
      {"vàng 999", "vàng ba số chín"},
      // Nines that are no purity, or no gold: amounts.
      {"vàng 9.999 lượng", "vàng chín nghìn chín trăm chín mươi chín lượng"},
      {"bạc 9999", "bạc chín nghìn chín trăm chín mươi chín"},
      {"vàng 99999", "vàng chín mươi chín nghìn chín trăm chín mươi chín"},
      {"vàng 99.99%", "vàng chín mươi chín chấm chín chín phần trăm"},
  });
}

TEST(ViGenreReaders, DottedLandlineNumbers) {
  expect_heard({
      {"Điện thoại: 0236.3821.118.", "điện thoại không hai ba sáu ba tám hai một một một tám"},
      {"Gọi 028.3822.5566 ngay", "gọi không hai tám ba tám hai hai năm năm sáu sáu ngay"},
      {"Gọi 0903.123.456", "gọi không chín không ba một hai ba bốn năm sáu"},
      // An amount's groups of thousands stay an amount.
      {"giá 2.350.000 đồng", "giá hai triệu ba trăm năm mươi nghìn đồng"},
  });
}

TEST(ViGenreReaders, MarksBetweenTheItemsOfAListingLine) {
  expect_heard({
      {"Quán cách bạn 1,8 km · 25 phút", "quán cách bạn một phẩy tám ki lô mét hai mươi lăm phút"},
      {"đánh giá 4.6★", "đánh giá bốn chấm sáu sao"},
      {"5 ★ từ 200 khách", "năm sao từ hai trăm khách"},
      // A dot between two values glued to it is a product.
      {"a·b", "a nhân bê"},
  });
}

TEST(ViGenreReaders, TheSharesOfAGrade) {
  expect_heard({
      {"Bón phân NPK 16-16-8 với liều lượng", "bón phân nờ phê ca mười sáu mười sáu tám với liều lượng"},
      {"phân NPK 20-20-15", "phân nờ phê ca hai mươi hai mươi mười lăm"},
      // Without the grade's name, or with longer groups, digits stay digits.
      {"Gọi 0912-345-678", "gọi không chín một hai ba bốn năm sáu bảy tám"},
      {"NPK 0912-345-678", "nờ phê ca không chín một hai ba bốn năm sáu bảy tám"},
  });
}

TEST(ViGenreReaders, ADayAndMonthAfterAnAppointment) {
  expect_heard({
      {"Hẹn trả: 21/7.", "hẹn trả ngày hai mươi mốt tháng bảy"},
      {"hạn nộp 30/9", "hạn nộp ngày ba mươi tháng chín"},
      {"Tái khám: 5/8", "tái khám ngày năm tháng tám"},
      {"Hẹn 2/9 gặp lại", "hẹn ngày hai tháng chín gặp lại"},
      // A share after a verb alone, and a pair that names no date, stay.
      {"trả 1/2 số tiền", "trả nửa số tiền"},
      {"hạn nộp 40/9", "hạn nộp bốn mươi trên chín"},
  });
}

TEST(ViGenreReaders, AHeatHeldForATime) {
  expect_heard({
      {"Nồi chiên không dầu: 160°C/15 phút", "nồi chiên không dầu một trăm sáu mươi độ xê trong mười lăm phút"},
      {"nướng 200 °C / 5 phút", "nướng hai trăm độ xê trong năm phút"},
      {"sấy 60°C/2 giờ", "sấy sáu mươi độ xê trong hai giờ"},
      // A rate per a time word with no number stays a rate.
      {"tăng 2°C/giờ", "tăng hai độ xê trên giờ"},
  });
}

}  // namespace
