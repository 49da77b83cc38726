// The number of an exercise, a question, a chapter or an episode with a
// colon after it is a label: a pause, never a division, a ratio or a clock
// time, whatever follows it and however the colon is spaced. A colon with
// a digit right after it, and numbers after no item word, keep their
// readings.
#include <gtest/gtest.h>

#include <string>

#include "core/item_labels.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string th(const std::string& text) { return lang::th::normalizer::normalize(text); }
std::string id(const std::string& text) { return lang::id::normalizer::normalize(text); }

TEST(CoreItemLabels, Thai) {
  expect_cases(th, {
      {"การบ้านข้อ 3: 144 ÷ 12 ได้เท่าไร", "การบ้านข้อ สาม , หนึ่งร้อยสี่สิบสี่ หาร สิบสอง ได้เท่าไร"},
      {"ข้อที่ 4 : 15 + 7 = ?", "ข้อที่ สี่ , สิบห้า บวก เจ็ด เท่ากับ เท่าไร ?"},
      {"โจทย์ข้อ 12: จงหาค่า 45 : 9", "โจทย์ข้อ สิบสอง , จงหาค่า สี่สิบห้า หาร เก้า"},
      {"บทที่ 2: 3 วิธีคิดเลขเร็ว", "บทที่ สอง , สาม วิธีคิดเลขเร็ว"},
      {"ตอนที่ 15: 2 พี่น้องผจญภัย", "ตอนที่ สิบห้า , สอง พี่น้องผจญภัย"},
      {"แบบฝึกหัด 6:\n20 - 8 = ?", "แบบฝึกหัด หก , ยี่สิบ ลบ แปด เท่ากับ เท่าไร ?"},
      {"วันที่ 1: 08:00 ออกเดินทาง", "วันที่ หนึ่ง , แปด นาฬิกา ออกเดินทาง"},
      {"คำถามที่ 2: 1 ปีมีกี่วัน", "คำถามที่ สอง , หนึ่ง ปีมีกี่วัน"},
      // A digit right after the colon, or no item word: other readings.
      {"ตอน 3:30 น.", "ตอน สาม นาฬิกา สามสิบ นาที"},
      {"จงหาค่า 45 : 9", "จงหาค่า สี่สิบห้า หาร เก้า"},
      {"อัตราส่วน 1:3", "อัตราส่วน หนึ่ง ต่อ สาม"},
  });
}

TEST(CoreItemLabels, Vietnamese) {
  expect_cases(vi, {
      {"Bài 3 : 15 : 3 = ?", "bài ba, mười lăm chia ba bằng bao nhiêu?"},
      {"Câu 2: 2:1", "câu hai, hai trên một"},
      {"Bài tập 4 : 56 : 7 bằng mấy?", "bài tập bốn, năm mươi sáu chia bảy bằng mấy?"},
      {"Ví dụ 1 : 12 : 4 = 3", "ví dụ một, mười hai chia bốn bằng ba"},
      // No item word, or a digit right after the colon.
      {"Tính 45 : 9 = ?", "tính bốn mươi lăm chia chín bằng bao nhiêu?"},
      {"Hẹn lúc 7:30 nhé", "hẹn lúc bảy giờ ba mươi phút nhé"},
  });
}

TEST(CoreItemLabels, Indonesian) {
  expect_cases(id, {
      {"Soal 3 : 144 : 12 = ?", "Soal tiga, seratus empat puluh empat dibagi dua belas sama dengan berapa?"},
      {"Latihan 2: 15 : 3 = ?", "Latihan dua, lima belas dibagi tiga sama dengan berapa?"},
      {"Contoh 5 : 36 : 6 = 6", "Contoh lima, tiga puluh enam dibagi enam sama dengan enam"},
      // No item word, or a digit right after the colon.
      {"Hitung 45 : 9", "Hitung empat puluh lima dibagi sembilan"},
      {"Yoh 3:16", "Yohanes tiga ayat enam belas"},
  });
}

// The reader alone.
constexpr std::string_view kItems[] = {"item", "no."};
std::string read(const std::string& text) {
  std::string out = text;
  core::item_labels::read_in_place(out, {.item_words = kItems});
  return out;
}

TEST(CoreItemLabels, WhatTheShapeTakes) {
  expect_cases(read, {
      {"item 3: 4 : 2", "item 3, 4 : 2"},
      {"Item 3 :x", "Item 3 ,x"},
      {"No.12:", "No.12,"},
      {"item\u00a03\u00a0: x", "item\u00a03\u00a0, x"},
      // An item numbered by dots.
      {"item 1.2: x", "item 1.2, x"},
      {"item 1.2.3 : x", "item 1.2.3 , x"},
      // A digit right after it, a longer number, no item word, a word that
      // only ends with one, too many digits.
      {"item 3:16", "item 3:16"},
      {"item 1,2: x", "item 1,2: x"},
      {"item 1:2: x", "item 1:2: x"},
      {"ratio 3: 4", "ratio 3: 4"},
      {"subitem 3: 4", "subitem 3: 4"},
      {"item 12345: x", "item 12345: x"},
      {"item: 3", "item: 3"},
      {":", ":"},
      {"", ""},
  });
}

TEST(CoreItemLabels, ManyColonsStayLinear) {
  const std::string colons = tests::repeat("item 1:", 20000, " ");
  const std::string out = read(colons);
  EXPECT_EQ(out.substr(0, 16), "item 1, item 1, ");
  EXPECT_EQ(read(tests::repeat("1:", 50000)), tests::repeat("1:", 50000));
}

}  // namespace
