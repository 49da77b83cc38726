// Sizes and ratings of product sheets, manuals and prescriptions through the
// whole Vietnamese normalizer: the letters that name the sides of a box,
// the "x" between a count and a number, "~" after a voltage, "A" after a
// current, "#" before a number and the per-mille sign;
// each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViRatings, SideLettersOfABoxReadTheirNames) {
  expect_cases(normalize, {
      {"Kích thước D x R x C 600 x 550 x 850 mm.",
       "kích thước dài nhân rộng nhân cao sáu trăm nhân năm trăm năm mươi nhân tám trăm năm mươi mi li mét."},
      {"Tủ Dài x Rộng x Cao 60 x 50 x 80 cm.",
       "tủ dài nhân rộng nhân cao sáu mươi nhân năm mươi nhân tám mươi xen ti mét."},
      {"Hộp L x W x H 30 x 20 x 10 cm.",
       "hộp dài nhân rộng nhân cao ba mươi nhân hai mươi nhân mười xen ti mét."},
      {"Bể DxRxC 1 x 2 x 3 m.", "bể dài nhân rộng nhân cao một nhân hai nhân ba mét."},
      {"Mặt bàn dài x rộng 120 x 60 cm.", "mặt bàn dài nhân rộng một trăm hai mươi nhân sáu mươi xen ti mét."},
  });
}

TEST(ViRatings, TheSignBetweenACountAndANumberIsNhan) {
  expect_cases(normalize, {
      {"Uống 1 viên x 3 lần/ngày x 5 ngày.", "uống một viên nhân ba lần trên ngày nhân năm ngày."},
      {"Hộp 10 vỉ x 10 viên.", "hộp mười vỉ nhân mười viên."},
      {"Hộp 3 vỉ × 10 viên nén.", "hộp ba vỉ nhân mười viên nén."},
      {"Mức đóng 22% x 1.500.000đ.", "mức đóng hai mươi hai phần trăm nhân một triệu năm trăm nghìn đồng."},
      {"Thùng 24 lon x 330ml.", "thùng hai mươi bốn lon nhân ba trăm ba mươi mi li lít."},
      // No count before the letter, or no number after it.
      {"Anh x 2 lần.", "anh ích hai lần."},
      {"Có 2 bạn x và y.", "có hai bạn ích và y."},
  });
}

TEST(ViRatings, ElectricalRatings) {
  expect_cases(normalize, {
      {"Nguồn 230V~60Hz.", "nguồn hai trăm ba mươi vôn, sáu mươi héc."},
      {"Điện áp định mức 220V ~ 50Hz, công suất 1.800W.",
       "điện áp định mức hai trăm hai mươi vôn, năm mươi héc, công suất một nghìn tám trăm oát."},
      {"Dòng điện 9A.", "dòng điện chín am pe."},
      {"Cầu chì 16 A.", "cầu chì mười sáu am pe."},
      {"Củ sạc 5V 3A.", "củ sạc năm vôn ba am pe."},
      // A house number and an approximate size keep their readings.
      {"Lấy hàng tại 35A Lê Lợi.", "lấy hàng tại ba mươi lăm a lê lợi."},
      {"Đường kính ~1 cm.", "đường kính khoảng một xen ti mét."},
  });
}

TEST(ViRatings, ANumberSignBeforeANumberIsSo) {
  expect_cases(normalize, {
      {"Mã #12.", "mã số mười hai."},
      {"Son màu #05 đỏ gạch.", "son màu số không năm đỏ gạch."},
      {"Kiện #3 đã giao.", "kiện số ba đã giao."},
      {"Trả lời số #15 nhé.", "trả lời số mười lăm nhé."},
      // An order's number of three or more digits is read digit by digit.
      {"Đơn #12345 đã giao.", "đơn một hai ba bốn năm đã giao."},
  });
}

TEST(ViRatings, APointInAVideoIsMinutesAndSeconds) {
  expect_cases(normalize, {
      {"Xem lại đoạn 1:45 nhé.", "xem lại đoạn một phút bốn mươi lăm giây nhé."},
      {"Bàn thắng ở phút thứ 12:05.", "bàn thắng ở phút thứ mười hai phút năm giây."},
      {"Từ đoạn 03:20 trở đi.", "từ đoạn ba phút hai mươi giây trở đi."},
      // "tại", "mốc", "ở" say a point in a video in a sentence about one.
      {"Tại 12:30 của video, anh ấy nói vậy.", "tại mười hai phút ba mươi giây của video, anh ấy nói vậy."},
      {"Mốc 2:15 trong clip này rất hay.", "mốc hai phút mười lăm giây trong clip này rất hay."},
      {"Bài hát hay nhất ở 0:45 nhé.", "bài hát hay nhất ở không phút bốn mươi lăm giây nhé."},
      // A clock time elsewhere keeps its hours and minutes: no video word in
      // the sentence, or a time of day after it.
      {"Hẹn lúc 1:45 chiều.", "hẹn lúc một giờ bốn mươi lăm phút chiều."},
      {"Họp tại 9:15 ở phòng lớn.", "họp tại chín giờ mười lăm phút ở phòng lớn."},
      {"Xem video rồi. Họp tại 9:15 nhé.", "xem video rồi. họp tại chín giờ mười lăm phút nhé."},
      {"Livestream tại 8:30 tối nay.", "livestream tại tám giờ ba mươi phút tối nay."},
  });
}

TEST(ViRatings, AVideoHeightKeepsItsLetter) {
  expect_cases(normalize, {
      {"Độ phân giải 1080p.", "độ phân giải một nghìn không trăm tám mươi <en>p</en>."},
      {"Quay video 720P, xem lại ở 2160p.",
       "quay video bảy trăm hai mươi <en>p</en>, xem lại ở hai nghìn một trăm sáu mươi <en>p</en>."},
      // Other numbers with "p" are minutes.
      {"Chờ 15p nhé.", "chờ mười lăm phút nhé."},
  });
}

TEST(ViRatings, PlusSlashMinusIsOneSign) {
  expect_cases(normalize, {
      {"Dùng phím +/- để chọn thời gian.", "dùng phím cộng trừ để chọn thời gian."},
      {"Sai số +/-5%.", "sai số cộng trừ năm phần trăm."},
      {"Biên độ ±10%.", "biên độ cộng trừ mười phần trăm."},
  });
}

TEST(ViRatings, AnEnglishTextGetsNoVietnameseWords) {
  for (const char* text : {"The charger outputs 5V 2A and the box size is L x W x H",
                           "Please check item #12 in the list"}) {
    const std::string out = normalize(text);
    for (const char* word : {"am pe", "dài", "nhân", "số"}) {
      EXPECT_EQ(out.find(word), std::string::npos) << text << " -> " << out;
    }
  }
}

TEST(ViRatings, PerMille) {
  expect_cases(normalize, {
      {"Độ mặn 10-15‰.", "độ mặn mười đến mười lăm phần nghìn."},
      {"Nồng độ cồn 0,5‰.", "nồng độ cồn không phẩy năm phần nghìn."},
      // "nm" stays the nanometre.
      {"Bước sóng 450 nm.", "bước sóng bốn trăm năm mươi na nô mét."},
  });
}

}  // namespace
