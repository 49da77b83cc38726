// The colon between two numbers of a calculation is the division word, and
// after a ratio word the ratio word, spaced or glued and whatever the
// grouping of its numbers; clock times, scores, labels and the ratios of a
// recipe keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/divisions.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string th(const std::string& text) { return lang::th::normalizer::normalize(text); }
std::string id(const std::string& text) { return lang::id::normalizer::normalize(text); }

TEST(CoreDivisions, Vietnamese) {
  expect_cases(vi, {
      {"Tính 45 : 9 = ?", "tính bốn mươi lăm chia chín bằng bao nhiêu?"},
      // An unknown on either side.
      {"Tìm x, biết: x : 5 = 14", "tìm ích, biết, ích chia năm bằng mười bốn"},
      {"36 : y = 4", "ba mươi sáu chia y bằng bốn"},
      {"Hãy tính nhẩm 72 : 8", "hãy tính nhẩm bảy mươi hai chia tám"},
      {"120 : 4 bằng bao nhiêu?", "một trăm hai mươi chia bốn bằng bao nhiêu?"},
      {"Bài 3: 81 : 9 + 2 = 11", "bài ba, tám mươi mốt chia chín cộng hai bằng mười một"},
      {"Tính 56:7 = 8", "tính năm mươi sáu chia bảy bằng tám"},
      {"36 ÷ 6 = 6", "ba mươi sáu chia sáu bằng sáu"},
      // A ratio keeps its word, spaced or glued, whatever its grouping.
      {"Tỷ lệ 1 : 3", "tỷ lệ một trên ba"},
      {"Bản đồ tỉ lệ 1 : 25.000", "bản đồ tỉ lệ một trên hai mươi lăm nghìn"},
      {"Tỉ lệ 1:100.000", "tỉ lệ một trên một trăm nghìn"},
      {"Trộn vữa 1 : 4 rồi trát", "trộn vữa một trên bốn rồi trát"},
      {"Pha loãng nước tẩy 1:10 trước khi lau", "pha loãng nước tẩy một trên mười trước khi lau"},
      {"Trộn bột xong nướng lúc 10:30", "trộn bột xong nướng lúc mười giờ ba mươi phút"},
      {"Đổ bê tông mác xi măng cát đá 1:2:4", "đổ bê tông mác xi măng cát đá một trên hai trên bốn"},
      // Nearby forms keep their readings.
      {"Hẹn lúc 7:30 nhé?", "hẹn lúc bảy giờ ba mươi phút nhé?"},
      {"Tỷ số 2:1", "tỷ số hai một"},
  });
}

TEST(CoreDivisions, Indonesian) {
  expect_cases(id, {
      {"Hitung 45 : 9 = ?", "Hitung empat puluh lima dibagi sembilan sama dengan berapa?"},
      {"Cari x jika x : 5 = 14", "Cari x jika x dibagi lima sama dengan empat belas"},
      {"Hitung 36 ÷ 6 = ?", "Hitung tiga puluh enam dibagi enam sama dengan berapa?"},
      {"Berapakah 81 : 9?", "Berapakah delapan puluh satu dibagi sembilan?"},
      {"Hasil dari 100 : 4 adalah 25 butir", "Hasil dari seratus dibagi empat adalah dua puluh lima butir"},
      {"72 ÷ 8 = 9", "tujuh puluh dua dibagi delapan sama dengan sembilan"},
      // A ratio keeps its word; a grouped number after it is an amount.
      {"skala 1 : 50.000", "skala satu banding lima puluh ribu"},
      {"Peta berskala 1:25.000", "Peta berskala satu banding dua puluh lima ribu"},
      {"perbandingan 2 : 3", "perbandingan dua banding tiga"},
      {"Campuran semen dan pasir 1 : 4", "Campuran semen dan pasir satu banding empat"},
      {"BBM 1:12", "BBM satu banding dua belas"},
      // A dilution is a ratio, never a time of day.
      {"Encerkan cairan pembersih 1:10 sebelum dipakai", "Encerkan cairan pembersih satu banding sepuluh sebelum dipakai"},
      {"Pupuk diencerkan 1 : 20", "Pupuk diencerkan satu banding dua puluh"},
      {"Semen, pasir, kerikil 1:2:3", "Semen, pasir, kerikil satu banding dua banding tiga"},
      {"Hitung 24 : 2 : 3", "Hitung dua puluh empat dibagi dua dibagi tiga"},
      // Nearby forms keep their readings.
      {"Rapat pukul 14:30, berapa orang hadir?", "Rapat pukul empat belas lewat tiga puluh menit, berapa orang hadir?"},
      {"skor 2:1", "skor dua satu"},
      {"Skor akhir 3 : 1?", "Skor akhir tiga satu?"},
  });
}

TEST(CoreDivisions, Thai) {
  expect_cases(th, {
      {"จงหาค่า 45 : 9", "จงหาค่า สี่สิบห้า หาร เก้า"},
      {"จงหาค่า x : 5 = 14", "จงหาค่า เอ็กซ์ หาร ห้า เท่ากับ สิบสี่"},
      {"72 : 8 = 9", "เจ็ดสิบสอง หาร แปด เท่ากับ เก้า"},
      {"100 : 4 เท่ากับเท่าไร", "หนึ่งร้อย หาร สี่ เท่ากับเท่าไร"},
      {"36 ÷ 6 = 6", "สามสิบหก หาร หก เท่ากับ หก"},
      // A ratio keeps its word; a grouped number after it is an amount.
      {"มาตราส่วน 1:50,000", "มาตราส่วน หนึ่ง ต่อ ห้าหมื่น"},
      {"อัตราส่วน 1 : 3", "อัตราส่วน หนึ่ง ต่อ สาม"},
      // A dilution is a ratio, never a time of day, its word however far
      // back in its clause.
      {"เจือจางน้ำยาฆ่าเชื้อ 1:10 ก่อนเช็ดพื้น", "เจือจางน้ำยาฆ่าเชื้อ หนึ่ง ต่อ สิบ ก่อนเช็ดพื้น"},
      {"เจือจางน้ำยาล้างจานสูตรเข้มข้นพิเศษ 1:20", "เจือจางน้ำยาล้างจานสูตรเข้มข้นพิเศษ หนึ่ง ต่อ ยี่สิบ"},
      {"ละลายผงเกลือแร่กับน้ำ 1 : 8", "ละลายผงเกลือแร่กับน้ำ หนึ่ง ต่อ แปด"},
      // A clock word right before the numbers says more than a ratio word
      // a few words back.
      {"ผสมแล้วนำเข้าอบเวลา 10:30", "ผสมแล้วนำเข้าอบเวลา สิบ นาฬิกา สามสิบ นาที"},
      // ... and one in an earlier phrase says nothing of the numbers.
      {"ลูกค้าสั่งผสมสีเสร็จแล้ว นัดรับของ 16:30", "ลูกค้าสั่งผสมสีเสร็จแล้ว นัดรับของ สิบหก นาฬิกา สามสิบ นาที"},
      // Three terms or more outside a calculation are the shares of a
      // mixture; with their seconds' shape, a length.
      {"สูตรนี้ใช้ 2:1:1 กำลังดี", "สูตรนี้ใช้ สอง ต่อ หนึ่ง ต่อ หนึ่ง กำลังดี"},
      {"ปูน ทราย หิน 1:2:3", "ปูน ทราย หิน หนึ่ง ต่อ สอง ต่อ สาม"},
      {"คลิปยาวถึง 1:12:30", "คลิปยาวถึง หนึ่ง ชั่วโมง สิบสอง นาที สามสิบ วินาที"},
      // Nearby forms keep their readings.
      {"ข้าว 2 ถ้วย : น้ำ 3 ถ้วย", "ข้าว สอง ถ้วย ต่อ น้ำ สาม ถ้วย"},
      {"ไทยชนะ 3 : 1 ใช่ไหม?", "ไทยชนะ สาม ต่อ หนึ่ง ใช่ไหม?"},
      {"ประชุมเวลา 13:30 ใครมาบ้าง?", "ประชุมเวลา สิบสาม นาฬิกา สามสิบ นาที ใครมาบ้าง?"},
  });
}

// A result left blank after an equals sign is asked for with the
// language's question word, however the blank is written; a question with
// no equals sign before its mark keeps its words.
TEST(CoreDivisions, UnknownResultVietnamese) {
  expect_cases(vi, {
      {"Con hãy làm: 48 ÷ 6 = ?", "con hãy làm, bốn mươi tám chia sáu bằng bao nhiêu?"},
      {"x + 5 = ?", "ích cộng năm bằng bao nhiêu?"},
      {"7 × 8 =?", "bảy nhân tám bằng bao nhiêu?"},
      {"120 : 4 = ...?", "một trăm hai mươi chia bốn bằng bao nhiêu?"},
      {"25 - 9 = …?", "hai mươi lăm trừ chín bằng bao nhiêu?"},
      // Nearby forms keep their readings.
      {"Bạn đã ăn cơm chưa?", "bạn đã ăn cơm chưa?"},
      {"12 + 3 = 15 đúng không?", "mười hai cộng ba bằng mười lăm đúng không?"},
  });
}

TEST(CoreDivisions, UnknownResultIndonesian) {
  expect_cases(id, {
      {"Hitung 7 × 8 =?", "Hitung tujuh kali delapan sama dengan berapa?"},
      {"48 : 6 = ...?", "empat puluh delapan dibagi enam sama dengan berapa?"},
      {"Jawablah: 36 ÷ 6 = ?", "Jawablah, tiga puluh enam dibagi enam sama dengan berapa?"},
      // Nearby forms keep their readings.
      {"Apa kabar?", "Apa kabar?"},
      {"72 ÷ 8 = 9?", "tujuh puluh dua dibagi delapan sama dengan sembilan?"},
  });
}

TEST(CoreDivisions, UnknownResultThai) {
  expect_cases(th, {
      {"48 ÷ 6 = ?", "สี่สิบแปด หาร หก เท่ากับ เท่าไร ?"},
      {"7 × 8 =?", "เจ็ด คูณ แปด เท่ากับ เท่าไร ?"},
      // Nearby forms keep their readings.
      {"100 : 4 เท่ากับเท่าไร", "หนึ่งร้อย หาร สี่ เท่ากับเท่าไร"},
      {"72 : 8 = 9", "เจ็ดสิบสอง หาร แปด เท่ากับ เก้า"},
  });
}

// The reader alone, with words of its own: what it leaves.
constexpr std::string_view kCalculation[] = {"calc"};
constexpr std::string_view kRatio[] = {"ratio"};
constexpr std::string_view kClock[] = {"at"};
constexpr core::DivisionWords kWords = {.divided_by = "DIV",
                                        .ratio = "TO",
                                        .calculation_words = kCalculation,
                                        .ratio_words = kRatio,
                                        .clock_words = kClock};
std::string read(const std::string& text) { return core::divisions::read(text, kWords); }

TEST(CoreDivisions, WhatItLeaves) {
  expect_cases(read, {
      {"calc 45 : 9", "calc 45 DIV 9"},
      {"calc (12 + 6) : 3", "calc (12 + 6) DIV 3"},
      {"calc 2,5 : 0,5", "calc 2,5 DIV 0,5"},
      {"45 : 9 ?", "45 DIV 9 ?"},
      {"8 : 2 : 2 = 2", "8 DIV 2 DIV 2 = 2"},
      {"ratio 1 : 3 = 2 : 6", "ratio 1 TO 3 = 2 TO 6"},
      // Three terms or more outside a calculation: a ratio; of a length's
      // shape, left.
      {"mix 2:1:1", "mix 2 TO 1 TO 1"},
      {"mix 1 : 10 : 100 ok", "mix 1 TO 10 TO 100 ok"},
      {"mix 1:12:30", "mix 1:12:30"},
      {"mix 1:02:03,5", "mix 1:02:03,5"},
      {"mix 2:12:4554", "mix 2:12:4554"},
      {"mix 6.802:08:45", "mix 6.802:08:45"},
      {"mix 1:2:3x", "mix 1:2:3x"},
      {"at 21:03: 2 ok", "at 21:03: 2 ok"},
      {"mix 4 : 2:3 ok", "mix 4 : 2:3 ok"},
      // No calculation: a question alone does not make a glued colon one.
      {"45 : 9", "45 : 9"},
      {"7:30 ?", "7:30 ?"},
      {"= x 7:30", "= x 7:30"},
      {"7:30 = 450 min", "7:30 = 450 min"},
      {"ratio 12 kg, 7 : 4 ?", "ratio 12 kg, 7 DIV 4 ?"},
      {"ratio 12 x 7 : 4", "ratio 12 x 7 : 4"},
      // A clock time, a label, a letter touching a number.
      {"calc 7:30", "calc 7:30"},
      {"calc at 7 : 30", "calc at 7 : 30"},
      {"calc 2: 45", "calc 2: 45"},
      {"calc A1:B2", "calc A1:B2"},
      {"calc 3:45pm", "calc 3:45pm"},
      {"calc 18 :( ok", "calc 18 :( ok"},
      {"calc (x) : 2", "calc (x) : 2"},
  });
}

}  // namespace
