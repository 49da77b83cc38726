// Coordinates: a degree value with its minutes, seconds and hemisphere,
// and ranges of two; through a made-up record, then through the Indonesian
// and Vietnamese normalizers with their own words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/coordinates.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

std::string fake_number(std::string_view digits) { return "N" + std::string(digits); }

constexpr core::HemisphereWord kHemispheres[] = {
    {"LS", "south"},
    {"LU", "north"},
    {"L", "ell"},
    {"E", "east", true},
};

constexpr core::CoordinateWords kWords = {
    .hemispheres = kHemispheres,
    .degree = "deg",
    .minute = "min",
    .second = "sec",
    .to = "to",
    .number = &fake_number,
};

std::string read(const std::string& text) { return core::coordinates::read(text, kWords); }

TEST(Coordinates, ADegreeWithAHemisphereOrMinutes) {
  tests::expect_cases(read, {
      {"at 6° LS.", "at  N6 deg south ."},
      {"at 6°LS", "at  N6 deg south "},
      {"at 10,5°LS and 121.3° LU", "at  N10,5 deg south  and  N121,3 deg north "},
      // The longest hemisphere that ends its word.
      {"(6°LU)", "( N6 deg north )"},
      {"8°34'", " N8 deg N34 min "},
      {"8° 34′ LS", " N8 deg N34 min south "},
      {"8°34’E", " N8 deg N34 min east "},
      {"6°12'30\" LS", " N6 deg N12 min N30 sec south "},
      {"6°12'30'' LS", " N6 deg N12 min N30 sec south "},
      {"6°12′30,5″LS", " N6 deg N12 min N30,5 sec south "},
      {"102°09'E", " N102 deg N9 min east "},  // the padding zero of minutes
      {"6°12'30”", " N6 deg N12 min N30 sec "},
  });
}

TEST(Coordinates, ADashBetweenTwoIsARange) {
  tests::expect_cases(read, {
      {"6° LU – 11° LS", " N6 deg north to N11 deg south "},
      {"6°LU-11°LS.", " N6 deg north to N11 deg south ."},
      {"95° LS — 141° LS dan", " N95 deg south to N141 deg south  dan"},
      // A bare value joined to a coordinate is one of the range.
      {"95°–141° LS", " N95 deg to N141 deg south "},
      {"8°34' - 9°", " N8 deg N34 min to N9 deg "},
      // Two ranges, one after the other.
      {"6° LU – 11° LS dan 95° LS – 141° LS",
       " N6 deg north to N11 deg south  dan  N95 deg south to N141 deg south "},
  });
}

TEST(Coordinates, AnglesTemperaturesAndCodesStayAsWritten) {
  tests::expect_unchanged(read, {
      "suhu 30°C",
      "sudut 45°",
      "30°C-35°C",
      "20° - 30°",
      "6° LSX",       // no hemisphere: a longer word
      "6°E",          // a single letter only after minutes
      "12345° LS",    // too many digits for a degree value
      "A6° LS",       // glued to a word
      "1.2.6° LS",    // ... or to a longer number
      "8°34",         // minutes without their mark
      "no degree sign: 6 LS",
      "",
  });
}

TEST(Coordinates, FinishWrapsEachReading) {
  const auto wrapped = core::coordinates::read("6° LU – 11° LS, 8°34'", kWords,
                                               [](std::string reading) { return "[" + reading + "]"; });
  EXPECT_EQ(wrapped, " [N6 deg north to N11 deg south] ,  [N8 deg N34 min] ");
}

TEST(Coordinates, ManyDegreeSignsStayLinear) {
  // 100 KB of signs and digits with no coordinate among them, and as many
  // coordinates: each sign looks back over its own number only.
  const std::string signs = tests::repeat("1°", 50000);
  EXPECT_EQ(read(signs), signs);
  const std::string many = tests::repeat("1°2'", 25000, " ");
  const std::string out = read(many);
  EXPECT_EQ(out.substr(0, 16), " N1 deg N2 min  ");
}

std::string indonesian(const std::string& text) { return lang::id::normalizer::normalize(text); }

TEST(Coordinates, IndonesianWords) {
  tests::expect_cases(indonesian, {
      {"Indonesia terletak di antara 6° LU – 11° LS dan 95° BT – 141° BT.",
       "Indonesia terletak di antara enam derajat Lintang Utara sampai sebelas derajat Lintang Selatan dan "
       "sembilan puluh lima derajat Bujur Timur sampai seratus empat puluh satu derajat Bujur Timur ."},
      {"posisi bibit siklon berada di 10,5°LS dan 121,3°BT.",
       "posisi bibit siklon berada di sepuluh koma lima derajat Lintang Selatan dan seratus dua puluh satu "
       "koma tiga derajat Bujur Timur ."},
      {"Jakarta 6°12'30\" LS, 106°49' BT",
       "Jakarta enam derajat dua belas menit tiga puluh detik Lintang Selatan , seratus enam derajat empat puluh "
       "sembilan menit Bujur Timur"},
      {"Lokasi 7.25°LS, 112.75°BT", "Lokasi tujuh koma dua lima derajat Lintang Selatan , seratus dua belas koma "
                                    "tujuh lima derajat Bujur Timur"},
      {"antara 95°–141° BB",
       "antara sembilan puluh lima derajat sampai seratus empat puluh satu derajat Bujur Barat"},
      {"titik 6°10'S 106°49'E", "titik enam derajat sepuluh menit Lintang Selatan seratus enam derajat empat puluh "
                                "sembilan menit Bujur Timur"},
      // Temperatures and angles keep their readings.
      {"Suhu 24–33°C", "Suhu dua puluh empat sampai tiga puluh tiga derajat Celsius"},
      {"sudut 45°", "sudut empat puluh lima derajat"},
  });
}

std::string vietnamese(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(Coordinates, VietnameseWords) {
  tests::expect_cases(vietnamese, {
      {"Lãnh thổ trải dài từ vĩ độ 8°34'B đến 23°23'B.",
       "lãnh thổ trải dài từ vĩ độ tám độ ba mươi bốn phút bắc đến hai mươi ba độ hai mươi ba phút bắc."},
      {"kinh độ 102°09' Đ – 109°20' Đ",
       "kinh độ một trăm lẻ hai độ chín phút đông đến một trăm lẻ chín độ hai mươi phút đông"},
      {"tâm bão ở 15°30'N", "tâm bão ở mười lăm độ ba mươi phút nam"},
      {"điểm 21°01'40\"B", "điểm hai mươi mốt độ một phút bốn mươi giây bắc"},
      // Whole minutes are said without their zero seconds.
      {"kinh độ 105°51'00\" Đ", "kinh độ một trăm lẻ năm độ năm mươi mốt phút đông"},
      // Temperatures keep their readings.
      {"nhiệt độ 30°C", "nhiệt độ ba mươi độ xê"},
  });
}

}  // namespace
