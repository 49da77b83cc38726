// A ratio named by its parts joined by colons, and the amounts that follow
// them one for one: every colon is the ratio word. Labels, notes and
// spaced lists after a ratio's amounts keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "core/word_ratios.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string th(const std::string& text) { return lang::th::normalizer::normalize(text); }
std::string id(const std::string& text) { return lang::id::normalizer::normalize(text); }

TEST(CoreWordRatios, Thai) {
  expect_cases(th, {
      {"สูตรน้ำจิ้ม น้ำปลา:มะนาว:น้ำตาล = 2:2:1",
       "สูตรน้ำจิ้ม น้ำปลา ต่อ มะนาว ต่อ น้ำตาล เท่ากับ สอง ต่อ สอง ต่อ หนึ่ง"},
      {"ผสมปูน:ทราย:หิน 1:2:4 แล้วเทลงแบบ", "ผสมปูน ต่อ ทราย ต่อ หิน หนึ่ง ต่อ สอง ต่อ สี่ แล้วเทลงแบบ"},
      {"หุงข้าว ข้าว:น้ำ 1 : 1.5", "หุงข้าว ข้าว ต่อ น้ำ หนึ่ง ต่อ หนึ่งจุดห้า"},
      {"ใช้อัตราส่วน ข้าว:น้ำ 1:2 นะ", "ใช้อัตราส่วน ข้าว ต่อ น้ำ หนึ่ง ต่อ สอง นะ"},
      {"ผลบอล ลิเวอร์พูล:เชลซี 2:1", "ผลบอล ลิเวอร์พูล,เชลซี สอง ต่อ หนึ่ง"},
      {"อัตราส่วนแป้ง:น้ำ = 1:1.5", "อัตราส่วนแป้ง ต่อ น้ำ เท่ากับ หนึ่ง ต่อ หนึ่งจุดห้า"},
      {"ใช้สัดส่วนนม:ชา ตามชอบ", "ใช้สัดส่วนนม ต่อ ชา ตามชอบ"},
      {"นักเรียนชาย:หญิง เท่ากับ 3:2", "นักเรียนชาย ต่อ หญิง เท่ากับ สาม ต่อ สอง"},
      // A label, a note, amounts that do not match the parts.
      {"ราคา: 100 บาท", "ราคา, หนึ่งร้อย บาท"},
      {"หมายเหตุ:งดนำอาหารเข้า", "หมายเหตุ,งดนำอาหารเข้า"},
      {"เปิดบริการ:จันทร์ 8:30 น.", "เปิดบริการ,จันทร์ แปด นาฬิกา สามสิบ นาที"},
  });
}

TEST(CoreWordRatios, Vietnamese) {
  expect_cases(vi, {
      // The parts are said as a list, the amounts with «trên».
      {"Nấu cơm theo tỷ lệ nước:gạo 2:1", "nấu cơm theo tỷ lệ nước, gạo hai trên một"},
      {"Trộn xi măng : cát = 1 : 3", "trộn xi măng, cát bằng một trên ba"},
      {"Pha đường:chanh:nước 1:1:4 là vừa", "pha đường, chanh, nước một trên một trên bốn là vừa"},
      {"Bê tông trộn theo tỷ lệ xi măng : cát : đá là 1 : 2 : 4.",
       "bê tông trộn theo tỷ lệ xi măng, cát, đá là một trên hai trên bốn."},
      {"Lớp có nam:nữ là 3:2", "lớp có nam, nữ là ba trên hai"},
      // A label, a note, the parts listed after a ratio's amounts.
      {"Ghi chú:không mang thức ăn", "ghi chú, không mang thức ăn"},
      {"Mở cửa:Thứ Hai 8:30", "mở cửa, thứ hai tám giờ ba mươi phút"},
      {"Pha nước chấm theo tỉ lệ 1:1:1:4 (mắm : đường : chanh : nước).",
       "pha nước chấm theo tỉ lệ một trên một trên một trên bốn, mắm, đường, chanh, nước."},
  });
}

TEST(CoreWordRatios, Indonesian) {
  expect_cases(id, {
      {"Campuran semen:pasir = 1:3", "Campuran semen banding pasir sama dengan satu banding tiga"},
      {"perbandingan gula : tepung : mentega 1 : 2 : 1",
       "perbandingan gula banding tepung banding mentega satu banding dua banding satu"},
      {"rasio air:beras 2:1 ya", "rasio air banding beras dua banding satu ya"},
      {"Jumlah siswa putra:putri adalah 3:2", "Jumlah siswa putra banding putri adalah tiga banding dua"},
      // A label, a note.
      {"Catatan:bawa KTP", "Catatan,bawa KTP"},
      {"Skor akhir Persib:Persija 2:1", "Skor akhir Persib,Persija dua satu"},
      {"Harga: 5 ribu", "Harga, lima ribu"},
      // A ratio word further back names no parts.
      {"perbandingan durasi kontrak sudah minimum:berupa 2 hal",
       "perbandingan durasi kontrak sudah minimum,berupa dua hal"},
  });
}

// The reader alone.
constexpr std::string_view kRatioWords[] = {"ratio"};
constexpr std::string_view kEqualsWords[] = {"is"};
constexpr core::WordRatioWords kWords = {.ratio = "TO", .ratio_words = kRatioWords, .equals_words = kEqualsWords};
constexpr core::WordRatioWords kListedWords = {.ratio = "TO", .between_parts = "; ", .ratio_words = kRatioWords};
std::string read(const std::string& text) {
  std::string out = text;
  core::word_ratios::read_in_place(out, kWords);
  return out;
}

TEST(CoreWordRatios, WhatTheShapeTakes) {
  expect_cases(read, {
      {"ratio oil:water 1:3", "ratio oil TO water 1 TO 3"},
      {"oil : water = 1 : 3", "oil TO water = 1 TO 3"},
      {"a:b:c = 1:2,5:3", "a TO b TO c = 1 TO 2,5 TO 3"},
      {"ratio oil:water", "ratio oil TO water"},
      // As many amounts as parts, each a number; a label's colon; spaced
      // parts without amounts; amounts that run on.
      {"oil:water:salt 1:3", "oil:water:salt 1:3"},
      {"oil:water 1:3:5", "oil:water 1:3:5"},
      // Two parts need an equals sign, a ratio word or a decimal amount:
      // two names and two numbers may be a match and its score.
      {"open:monday 8:30", "open:monday 8:30"},
      {"home:away 2:1", "home:away 2:1"},
      {"oil:water 1,5:3", "oil TO water 1,5 TO 3"},
      {"oil:water = 1:30", "oil TO water = 1 TO 30"},
      {"oil:water is 1:30", "oil TO water is 1 TO 30"},
      {"oil:water island 1:3", "oil:water island 1:3"},
      {"ratio oil:water 1:30", "ratio oil TO water 1 TO 30"},
      {"oil:water 1:30.5", "oil TO water 1 TO 30.5"},
      {"ratio oil:water 1:3:", "ratio oil TO water 1:3:"},
      {"oil:water:salt x1:3:2", "oil:water:salt x1:3:2"},
      {"note: water 1:3", "note: water 1:3"},
      {"oil :water 1:3", "oil :water 1:3"},
      {"ratio oil : water", "ratio oil : water"},
      {"ratio x oil:water", "ratio x oil:water"},
      {"oil : water 1:3", "oil : water 1:3"},
      {"oil : water : salt 1:3:2", "oil TO water TO salt 1 TO 3 TO 2"},
      {"oil:water", "oil:water"},
      {"http://x 1:3", "http://x 1:3"},
      {"", ""},
  });
}

TEST(CoreWordRatios, PartsSaidAsAList) {
  const auto listed = [](const std::string& text) {
    std::string out = text;
    core::word_ratios::read_in_place(out, kListedWords);
    return out;
  };
  expect_cases(listed, {
      {"oil:water:salt 1:3:2", "oil; water; salt 1 TO 3 TO 2"},
      {"ratio oil : water = 1 : 3", "ratio oil; water = 1 TO 3"},
  });
}

TEST(CoreWordRatios, ManyColonsStayLinear) {
  const std::string parts = tests::repeat("a:", 50000);
  EXPECT_EQ(read(parts), parts);
  const std::string pairs = tests::repeat("a:b = 1:2 ", 20000);
  EXPECT_EQ(read(pairs).substr(0, 28), "a TO b = 1 TO 2 a TO b = 1 T");
}

}  // namespace
