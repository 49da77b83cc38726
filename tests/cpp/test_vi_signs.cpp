// Signs that Vietnamese text reads as words of their own: "+" after a rank
// or a band score, "+/-", "#" before a number, the marks between the items
// of a listing, the diameter sign and the per-mille sign; an English text
// gets no Vietnamese words for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/text/sanitize.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;
using tests::expect_heard;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViSigns, APlusAfterARankOrABandScore) {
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

TEST(ViSigns, PlusSlashMinusIsOneSign) {
  expect_cases(normalize, {
      {"Dùng phím +/- để chọn thời gian.", "dùng phím cộng trừ để chọn thời gian."},
      {"Sai số +/-5%.", "sai số cộng trừ năm phần trăm."},
      {"Biên độ ±10%.", "biên độ cộng trừ mười phần trăm."},
  });
}

TEST(ViSigns, ANumberSignBeforeANumberIsSo) {
  expect_cases(normalize, {
      {"Mã #12.", "mã số mười hai."},
      {"Son màu #05 đỏ gạch.", "son màu số không năm đỏ gạch."},
      {"Kiện #3 đã giao.", "kiện số ba đã giao."},
      {"Trả lời số #15 nhé.", "trả lời số mười lăm nhé."},
      // An order's number of three or more digits is read digit by digit.
      {"Đơn #12345 đã giao.", "đơn một hai ba bốn năm đã giao."},
  });
}

TEST(ViSigns, MarksBetweenTheItemsOfAListingLine) {
  expect_heard({
      {"Quán cách bạn 1,8 km · 25 phút", "quán cách bạn một phẩy tám ki lô mét hai mươi lăm phút"},
      // A rating's point is said as every decimal's.
      {"đánh giá 4.6★", "đánh giá bốn phẩy sáu sao"},
      {"5 ★ từ 200 khách", "năm sao từ hai trăm khách"},
      // A dot between two values glued to it is a product.
      {"a·b", "a nhân bê"},
  });
}

TEST(ViSigns, TheDiameterSignBeforeASize) {
  expect_cases(lang::vi::translit::read_diameter_signs, {
      {"ống xả Ø32 mm", "ống xả phi 32 mm"},
      {"thép đai Φ8 a150", "thép đai phi 8 a150"},
      {"ống ⌀ 114", "ống phi 114"},
      {"thép φ10", "thép phi 10"},
  });
  // A letter of a word, or a sign before no number.
  expect_unchanged(lang::vi::translit::read_diameter_signs, {"Øresund", "KØ32", "Φ là pha", "Ø.5", ""});
  expect_cases(normalize, {
      {"đường kính ống xả: Ø32 mm.", "đường kính ống xả, phi ba mươi hai mi li mét."},
      {"Ống thoát nước Φ114.", "ống thoát nước phi một trăm mười bốn."},
  });
}

TEST(ViSigns, PerMille) {
  expect_cases(normalize, {
      {"Độ mặn 10-15‰.", "độ mặn mười đến mười lăm phần nghìn."},
      {"Nồng độ cồn 0,5‰.", "nồng độ cồn không phẩy năm phần nghìn."},
      // "nm" stays the nanometre.
      {"Bước sóng 450 nm.", "bước sóng bốn trăm năm mươi na nô mét."},
  });
}

TEST(ViSigns, AnEnglishTextGetsNoVietnameseWords) {
  for (const char* text : {"The charger outputs 5V 2A and the box size is L x W x H",
                           "Please check item #12 in the list"}) {
    const std::string out = normalize(text);
    for (const char* word : {"am pe", "dài", "nhân", "số"}) {
      EXPECT_EQ(out.find(word), std::string::npos) << text << " -> " << out;
    }
  }
}

}  // namespace
