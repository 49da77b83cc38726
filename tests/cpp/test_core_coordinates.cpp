// Coordinates: a degree value with its minutes, seconds and hemisphere,
// and ranges of two; through a made-up record, then through the Indonesian,
// Vietnamese and Thai normalizers with their own words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/coordinates.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

std::string fake_number(std::string_view digits) { return "N" + std::string(digits); }

constexpr core::HemisphereWord kHemispheres[] = {
    {"LS", "south"},
    {"LU", "north"},
    {"L", "ell"},
    {"E", "east", true, 'e', true},
    // One letter in two notations: its own first, the compass one beside a
    // compass partner.
    {"N", "nam", true, 'v'},
    {"D", "dong", true, 'v', true},
    {"N", "north", true, 'e'},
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
      "6° E",         // a spaced letter after a bare value, alone
      "A = 60° E = 40°",  // ... beside a value without one: angles
      "12345° LS",    // too many digits for a degree value
      "A6° LS",       // glued to a word
      "1.2.6° LS",    // ... or to a longer number
      "8°34",         // minutes without their mark
      "no degree sign: 6 LS",  // a whole number
      "2,5 S",                 // a single letter
      "nilai 2,5 LSX",
      "pukul 07.15 LS",        // a clock time's padding zero
      "nilai 95,5 LS",         // beyond a latitude
      "",
  });
}

TEST(Coordinates, ASingleLetterAfterABareValue) {
  tests::expect_cases(read, {
      // Glued to the sign, or after a decimal value.
      {"6°E", " N6 deg east "},
      {"at 10.76° E.", "at  N10,76 deg east ."},
      // Spaced, beside a partner with a hemisphere.
      {"21° N, 105° E", " N21 deg north ,  N105 deg east "},
      {"12° N – 15° N", " N12 deg nam to N15 deg nam "},
  });
}

TEST(Coordinates, BlanksBeforeTheSign) {
  tests::expect_cases(read, {
      {"at 17.5 °N 108.3 °E", "at  N17,5 deg north   N108,3 deg east "},
      {"at 17.5 ° N, 108.3 ° E.", "at  N17,5 deg north ,  N108,3 deg east ."},
      {"at 17.5°  N 108.3\t°\tE", "at  N17,5 deg north   N108,3 deg east "},
      {"at 17.5\u00a0°N 108.3°\u00a0E", "at  N17,5 deg north   N108,3 deg east "},
      {"6 ° LS", " N6 deg south "},
      {"8 °34' LS", " N8 deg N34 min south "},
      {"21 ° N, 105 ° E", " N21 deg north ,  N105 deg east "},
      {"12 ° LU – 15 ° LS", " N12 deg north to N15 deg south "},
  });
  tests::expect_unchanged(read, {
      "suhu 30 °C",
      "sudut 45 °",
      "6 ° E",            // a spaced letter after a bare value, alone
      "A6 ° LS",          // glued to a word
      "1.2.6 ° LS",       // ... or to a longer number
      "line 6\n° LS",     // a line break is no blank
  });
}

TEST(Coordinates, LookAlikesOfTheSign) {
  tests::expect_cases(read, {
      {"at 17.5ºN 108.3ºE", "at  N17,5 deg north   N108,3 deg east "},
      {"at 17.5˚ N, 108.3˚ E", "at  N17,5 deg north ,  N108,3 deg east "},
      {"8º34' LS", " N8 deg N34 min south "},
  });
  // Alone, or before a scale, a look-alike may be anything: an ordinal.
  tests::expect_unchanged(read, {"1º", "30ºC", "sudut 45˚", "6º E"});
}

TEST(Coordinates, ALetterOfTwoNotationsTakesItsPartners) {
  tests::expect_cases(read, {
      {"10°45'N 106°40'E", " N10 deg N45 min north   N106 deg N40 min east "},
      {"106°40'E, lat 10°45'N", " N106 deg N40 min east , lat  N10 deg N45 min north "},
      {"10°45'N 106°40'D", " N10 deg N45 min nam   N106 deg N40 min dong "},
      // Alone: the first row, or the compass after a decimal point.
      {"10°45'N", " N10 deg N45 min nam "},
      {"10,5°N", " N10,5 deg nam "},
      {"10.5°N", " N10,5 deg north "},
      // A sentence end parts two coordinates.
      {"10°45'N. 106°40'E", " N10 deg N45 min nam .  N106 deg N40 min east "},
      // A dash between a latitude and a longitude parts one place.
      {"15.2°N - 112.5°E", " N15,2 deg north ,  N112,5 deg east "},
      {"(10°N–106°D)", "( N10 deg nam ,  N106 deg dong )"},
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
       "sembilan puluh lima derajat Bujur Timur sampai seratus empat puluh satu derajat Bujur Timur."},
      {"posisi bibit siklon berada di 10,5°LS dan 121,3°BT.",
       "posisi bibit siklon berada di sepuluh koma lima derajat Lintang Selatan dan seratus dua puluh satu "
       "koma tiga derajat Bujur Timur."},
      {"Jakarta 6°12'30\" LS, 106°49' BT",
       "Jakarta enam derajat dua belas menit tiga puluh detik Lintang Selatan, seratus enam derajat empat puluh "
       "sembilan menit Bujur Timur"},
      {"Lokasi 7.25°LS, 112.75°BT", "Lokasi tujuh koma dua lima derajat Lintang Selatan, seratus dua belas koma "
                                    "tujuh lima derajat Bujur Timur"},
      {"antara 95°–141° BB",
       "antara sembilan puluh lima derajat sampai seratus empat puluh satu derajat Bujur Barat"},
      {"titik 6°10'S 106°49'E", "titik enam derajat sepuluh menit Lintang Selatan seratus enam derajat empat puluh "
                                "sembilan menit Bujur Timur"},
      // The compass letters of maps and news, with minutes, decimals or a
      // partner.
      {"Posisi kapal 5°33'N 95°19'E", "Posisi kapal lima derajat tiga puluh tiga menit Lintang Utara sembilan puluh "
                                      "lima derajat sembilan belas menit Bujur Timur"},
      {"Tokyo 35°41′N 139°41′W", "Tokyo tiga puluh lima derajat empat puluh satu menit Lintang Utara seratus tiga "
                                 "puluh sembilan derajat empat puluh satu menit Bujur Barat"},
      {"Gempa di 2.45° LS 128.6° BT", "Gempa di dua koma empat lima derajat Lintang Selatan seratus dua puluh "
                                      "delapan koma enam derajat Bujur Timur"},
      {"pusat gempa 0.92°S", "pusat gempa nol koma sembilan dua derajat Lintang Selatan"},
      {"antara 6° S dan 107° E", "antara enam derajat Lintang Selatan dan seratus tujuh derajat Bujur Timur"},
      {"titik 7°U 110°T", "titik tujuh derajat Lintang Utara seratus sepuluh derajat Bujur Timur"},
      // Quake reports write the hemisphere after a decimal value alone.
      {"Gempa M5,6 berpusat di 3,45 LS dan 128,6 BT", "Gempa magnitudo lima koma enam berpusat di tiga koma empat lima "
                                                    "derajat Lintang Selatan dan seratus dua puluh delapan koma enam "
                                                    "derajat Bujur Timur"},
      {"Lokasi: 2.71 LU,126.25 BT", "Lokasi, dua koma tujuh satu derajat Lintang Utara, seratus dua puluh enam koma "
                                    "dua lima derajat Bujur Timur"},
      {"posisi 2°LS - 128°BT",
       "posisi dua derajat Lintang Selatan, seratus dua puluh delapan derajat Bujur Timur"},
      // Temperatures and angles keep their readings; a spaced letter after
      // an angle is no hemisphere.
      {"sudut 60° B", "sudut enam puluh derajat B"},
      {"Suhu 24–33°C", "Suhu dua puluh empat sampai tiga puluh tiga derajat Celsius"},
      {"sudut 45°", "sudut empat puluh lima derajat"},
      // A blank before the sign, as typed text writes it.
      {"pusat badai di 17.5 °N 108.3 °E", "pusat badai di tujuh belas koma lima derajat Lintang Utara seratus "
                                          "delapan koma tiga derajat Bujur Timur"},
      {"gempa di 3,45 ° LS dan 128,6 ° BT", "gempa di tiga koma empat lima derajat Lintang Selatan dan seratus dua "
                                            "puluh delapan koma enam derajat Bujur Timur"},
      {"suhu 30 °C", "suhu tiga puluh derajat Celsius"},
      {"pusat 6.2º LS 106.8º BT", "pusat enam koma dua derajat Lintang Selatan seratus enam koma delapan derajat Bujur "
                                  "Timur"},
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
      // The compass letters of maps and devices: "N" beside an "E" or a
      // "W", or after a decimal point, is north; beside "Đ" or "T" it is
      // the Vietnamese "nam".
      {"Tọa độ 10°45'N 106°40'E", "tọa độ mười độ bốn mươi lăm phút bắc một trăm lẻ sáu độ bốn mươi phút đông"},
      {"Hà Nội 21°01′40″N 105°51′E",
       "hà nội hai mươi mốt độ một phút bốn mươi giây bắc một trăm lẻ năm độ năm mươi mốt phút đông"},
      {"New York ở 40°42'N 73°56'W", "new york ở bốn mươi độ bốn mươi hai phút bắc bảy mươi ba độ năm mươi sáu phút tây"},
      {"Bão ở khoảng 17.5°N 112.3°E, di chuyển chậm.",
       "bão ở khoảng mười bảy phẩy năm độ bắc một trăm mười hai phẩy ba độ đông, di chuyển chậm."},
      {"vĩ độ 20° N, kinh độ 106° E", "vĩ độ hai mươi độ bắc, kinh độ một trăm lẻ sáu độ đông"},
      {"Tâm bão ở 15.2°N - 112.5°E", "tâm bão ở mười lăm phẩy hai độ bắc, một trăm mười hai phẩy năm độ đông"},
      {"Sydney nằm ở 33°52′S 151°12′E",
       "sydney nằm ở ba mươi ba độ năm mươi hai phút nam một trăm năm mươi mốt độ mười hai phút đông"},
      {"Điểm cực Nam ở 8°34'N 104°40'Đ.",
       "điểm cực nam ở tám độ ba mươi bốn phút nam một trăm lẻ bốn độ bốn mươi phút đông."},
      // Temperatures and the angles of a triangle keep their readings.
      {"nhiệt độ 30°C, sau đó 25°C", "nhiệt độ ba mươi độ xê, sau đó hai mươi lăm độ xê"},
      {"góc A = 60° B = 40°", "góc a bằng sáu mươi độ bê bằng bốn mươi độ"},
      // A blank before the sign, as typed text writes it.
      {"tâm bão ở 17.5 °N 108.3 °E", "tâm bão ở mười bảy phẩy năm độ bắc một trăm lẻ tám phẩy ba độ đông"},
      {"vĩ độ 21 ° B, kinh độ 105 ° Đ", "vĩ độ hai mươi mốt độ bắc, kinh độ một trăm lẻ năm độ đông"},
  });
}

std::string thai(const std::string& text) { return lang::th::normalizer::normalize(text); }

TEST(Coordinates, ThaiWords) {
  tests::expect_cases(thai, {
      {"พิกัด 13°45'N 100°30'E", "พิกัด สิบสาม องศา สี่สิบห้า ลิปดา เหนือ หนึ่งร้อย องศา สามสิบ ลิปดา ตะวันออก"},
      {"เชียงใหม่อยู่ที่ 18.79°N 98.98°E",
       "เชียงใหม่อยู่ที่ สิบแปดจุดเจ็ดเก้า องศา เหนือ เก้าสิบแปดจุดเก้าแปด องศา ตะวันออก"},
      {"ซิดนีย์ 33°52′S 151°12′E",
       "ซิดนีย์ สามสิบสาม องศา ห้าสิบสอง ลิปดา ใต้ หนึ่งร้อยห้าสิบเอ็ด องศา สิบสอง ลิปดา ตะวันออก"},
      {"ลอสแอนเจลิส 34°03'N 118°15'W",
       "ลอสแอนเจลิส สามสิบสี่ องศา สาม ลิปดา เหนือ หนึ่งร้อยสิบแปด องศา สิบห้า ลิปดา ตะวันตก"},
      {"ละติจูด 15° N ลองจิจูด 101° E", "ละติจูด สิบห้า องศา เหนือ ลองจิจูด หนึ่งร้อยเอ็ด องศา ตะวันออก"},
      {"จุด 13°45'30\"N 100°30'15\"E ครับ", "จุด สิบสาม องศา สี่สิบห้า ลิปดา สามสิบ ฟิลิปดา เหนือ หนึ่งร้อย องศา "
                                             "สามสิบ ลิปดา สิบห้า ฟิลิปดา ตะวันออก ครับ"},
      {"เกาะ 7°53'N", "เกาะ เจ็ด องศา ห้าสิบสาม ลิปดา เหนือ"},
      {"กรุงเทพ 13°45′N–100°30′E",
       "กรุงเทพ สิบสาม องศา สี่สิบห้า ลิปดา เหนือ , หนึ่งร้อย องศา สามสิบ ลิปดา ตะวันออก"},
      // Temperatures and angles keep their readings.
      {"อุณหภูมิ 30°C", "อุณหภูมิ สามสิบ องศาเซลเซียส"},
      {"มุม 45° เท่ากับ", "มุม สี่สิบห้า องศา เท่ากับ"},
      // A blank before the sign, or two before the letter, as typed text
      // writes them.
      {"ศูนย์กลางพายุอยู่ที่ 17.5 °N 108.3 °E",
       "ศูนย์กลางพายุอยู่ที่ สิบเจ็ดจุดห้า องศา เหนือ หนึ่งร้อยแปดจุดสาม องศา ตะวันออก"},
      {"พายุอยู่ที่ 12.4 ° N, 110.8 ° E แล้ว",
       "พายุอยู่ที่ สิบสองจุดสี่ องศา เหนือ , หนึ่งร้อยสิบจุดแปด องศา ตะวันออก แล้ว"},
      {"ละติจูด 23.5°  S", "ละติจูด ยี่สิบสามจุดห้า องศา ใต้"},
      {"เรือ 9 °30'N 99 °45'E", "เรือ เก้า องศา สามสิบ ลิปดา เหนือ เก้าสิบเก้า องศา สี่สิบห้า ลิปดา ตะวันออก"},
      {"อุณหภูมิ 30 °C", "อุณหภูมิ สามสิบ องศาเซลเซียส"},
  });
}

}  // namespace
