// Latin letters beyond ASCII in Thai and Indonesian text: place names,
// brands and loanwords keep every letter, each accented or special letter
// folded to its plain one, since both languages read Latin words in ASCII.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/latin_letters.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

TEST(ThLatinLetters, AccentedLettersFoldToTheirPlainLetters) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"ร้าน café 5 แห่ง", "ร้าน cafe ห้า แห่ง"},
      {"บินไป Zürich 2 คืน", "บินไป Zurich สอง คืน"},
      {"ของหวาน Crème Brûlée", "ของหวาน Creme Brulee"},
      {"เมือง São Paulo", "เมือง Sao Paulo"},
      {"ทีม Atlético Madrid", "ทีม Atletico Madrid"},
      {"แบรนด์ Nestlé", "แบรนด์ Nestle"},
      {"ไป Málaga, Malmö และ Ålesund", "ไป Malaga, Malmo และ Alesund"},
      {"ขนม piñata จาก España", "ขนม pinata จาก Espana"},
      {"เมือง Curaçao", "เมือง Curacao"},
      {"İstanbul กับ Eskişehir และ Ağrı", "Istanbul กับ Eskisehir และ Agri"},
      // Letters that no accent makes.
      {"Straße 3", "Strasse สาม"},
      {"ไป Đà Nẵng", "ไป Da Nang"},
      {"เมือง Kraków และ Łódź", "เมือง Krakow และ Lodz"},
      {"Ørsted ของ København", "Orsted ของ Kobenhavn"},
      {"Guðrún จาก Reykjavík", "Gudrun จาก Reykjavik"},
      {"ร้าน Æsir", "ร้าน Aesir"},
      {"Þór", "Thor"},
      // Capitals stay capitals.
      {"CAFÉ 24 ชม.", "CAFE ยี่สิบสี่ ชั่วโมง"},
      {"STRAẞE", "STRASSE"},
      {"ÆRØ", "AERO"},
      // Glued to Thai or to a number.
      {"ไปZürichวันนี้", "ไปZurichวันนี้"},
      {"Zürich5", "Zurich ห้า"},
      // Written with a separate accent.
      {"ไป Zu\u0308rich", "ไป Zurich"},
      {"ร้าน cafe\u0301 เปิด", "ร้าน cafe เปิด"},
  });
}

TEST(ThLatinLetters, WhatStays) {
  tests::expect_unchanged(lang::th::normalizer::normalize, {
      "ร้าน cafe เปิด",
      "สวัสดีครับ",
      "ไป Zurich",
      "Da Nang",
  });
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"ราคา 100 บาท", "ราคา หนึ่งร้อย บาท"},
      {"ร้าน cafe 5 แห่ง", "ร้าน cafe ห้า แห่ง"},
      // A slashed O before a number is a diameter sign, no letter.
      {"ท่อ Ø32 มม.", "ท่อ สามสิบสอง มิลลิเมตร"},
      {"ท่อ ø 20 มม.", "ท่อ ยี่สิบ มิลลิเมตร"},
  });
}

TEST(IdLatinLetters, AccentedLettersFoldToTheirPlainLetters) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Đà Nẵng", "Da Nang"},
      {"Straße 3", "Strasse tiga"},
      {"liburan ke Zürich", "liburan ke Zurich"},
      {"Bánh mì di Hà Nội", "Banh mi di Ha Noi"},
      {"kota Łódź dan Gdańsk", "kota Lodz dan Gdansk"},
      {"Søren Kierkegaard", "Soren Kierkegaard"},
      {"Ørsted dan Ærø", "Orsted dan Aero"},
      {"Reykjavík dan Þingvellir", "Reykjavik dan Thingvellir"},
      {"Guðrún", "Gudrun"},
      {"Eskişehir, Ağrı", "Eskisehir, Agri"},
      {"œuvre", "oeuvre"},
      {"Əliyev", "Aliyev"},
      {"STRAẞE 12", "STRASSE dua belas"},
      {"ŁÓDŹ", "LODZ"},
      {"Zürich5", "Zurich lima"},
  });
}

TEST(IdLatinLetters, WhatStays) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Jakarta 5 km", "Jakarta lima kilometer"},
      {"kafe di Jakarta", "kafe di Jakarta"},
      {"pipa Ø 50 mm", "pipa lima puluh milimeter"},
      // The aperture's hooked f reads as its f.
      {"\u0192/2.8", "f dua koma delapan"},
  });
}

// A language that reads ASCII only keeps no Latin letter beyond it, and no
// letter of another script changes.
TEST(LatinLetters, AsciiOnlyFoldsEveryLatinLetter) {
  static constexpr core::latin::LetterFolds kAsciiOnly = {.keeps = nullptr, .own_forms = {}, .ascii_only = true};
  tests::expect_cases([](const std::string& t) { return core::latin::fold(t, kAsciiOnly); },
                      {
                          {"Nguyễn ở Đà Nẵng", "Nguyen o Da Nang"},
                          {"\u00F0i \u0180 \u0253 \u025B \u0254", "di b b e o"},
                          {"a\u20D7", "a\u20D7"},  // a vector, no accent
                          {"Ελληνικά Привет สวัสดี µ", "Ελληνικά Привет สวัสดี µ"},
                          {"caf\xFF", "caf\uFFFD"},
                      });
}

}  // namespace
