// Figures written with colons after a length word, with a unit after them
// or with an hour of "0" are a length; after a clock word, before a part of
// the day or with a two-digit hour and its seconds they are a time of day.
// Each language beside the nearby forms that keep their reading: clock
// times after their clock word, ratios, scores and verses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/durations.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string th(const std::string& text) { return lang::th::normalizer::normalize(text); }
std::string id(const std::string& text) { return lang::id::normalizer::normalize(text); }

TEST(CoreDurations, Vietnamese) {
  expect_cases(vi, {
      {"Video dài 3:45.", "video dài ba phút bốn mươi lăm giây."},
      {"Thời lượng video chỉ 12:08 thôi", "thời lượng video chỉ mười hai phút tám giây thôi"},
      {"Mới đã xem 0:37 thì tắt", "mới đã xem ba mươi bảy giây thì tắt"},
      {"Cô ấy về đích sau 2:05:33.", "cô ấy về đích sau hai giờ năm phút ba mươi ba giây."},
      {"Bài hát dài 4:05 phút", "bài hát dài bốn phút năm giây"},
      {"Tua đến 12:08 để xem bàn thắng", "tua đến mười hai phút tám giây để xem bàn thắng"},
      // Fields of zero are not said; an hour of zero is no time of day.
      {"thời lượng 3:00", "thời lượng ba phút"},
      {"Đoạn phim 0:05", "đoạn phim năm giây"},
      {"Buổi học kéo dài 1:30 tiếng", "buổi học kéo dài một giờ ba mươi phút"},
      // A time of day keeps its clock reading.
      {"Hẹn lúc 7:30 sáng", "hẹn lúc bảy giờ ba mươi phút sáng"},
      {"Lúc 14:30:15 xảy ra vụ nổ", "lúc mười bốn giờ ba mươi phút mười lăm giây xảy ra vụ nổ"},
      {"Động đất xảy ra 21:05:40.", "động đất xảy ra hai mươi mốt giờ năm phút bốn mươi giây."},
      {"Phim dài 120 phút, chiếu 19:30", "phim dài một trăm hai mươi phút, chiếu mười chín giờ ba mươi phút"},
      {"Video dài nhưng đăng lúc 20:15", "video dài nhưng đăng lúc hai mươi giờ mười lăm phút"},
      {"Xem video trận đấu 19:30 hôm nay", "xem video trận đấu mười chín giờ ba mươi phút hôm nay"},
      {"Tỷ số 2:1 nghiêng về chủ nhà", "tỷ số hai một nghiêng về chủ nhà"},
      {"Bài hát dài 7:00 - 7:30 sáng", "bài hát dài bảy giờ đến bảy giờ ba mươi phút sáng"},
      // A decimal part of the seconds is a stopwatch's, whatever word stands
      // before it; in a race the hundredths follow the seconds.
      {"Thời gian hoàn thành 1:02:03.5", "thời gian hoàn thành một giờ hai phút ba phẩy năm giây"},
      {"Anh ấy bơi 200m hết 2:08.45", "anh ấy bơi hai trăm mét hết hai phút tám giây bốn mươi lăm"},
      {"Kỷ lục mới 0:58.21", "kỷ lục mới năm mươi tám giây hai mươi mốt"},
      {"Máy ghi được 3:07,2 giây", "máy ghi được ba phút bảy phẩy hai giây"},
      {"Bản đồ tỷ lệ 1:50.000 treo ở lớp", "bản đồ tỷ lệ một trên năm mươi nghìn treo ở lớp"},
  });
}

TEST(CoreDurations, Indonesian) {
  expect_cases(id, {
      {"Durasi video 0:37.", "Durasi video tiga puluh tujuh detik."},
      {"Video berdurasi 3:45 ini", "Video berdurasi tiga menit empat puluh lima detik ini"},
      {"Catatan waktu 1:02 di lap terakhir", "Catatan waktu satu menit dua detik di lap terakhir"},
      {"Ia finis dalam 2:05:33.", "Ia finis dalam dua jam lima menit tiga puluh tiga detik."},
      {"Lagu itu panjangnya 4:05 menit", "Lagu itu panjangnya empat menit lima detik"},
      {"Perjalanan 1:30 jam", "Perjalanan satu jam tiga puluh menit"},
      {"Klip 0:45", "Klip empat puluh lima detik"},
      {"Tonton mulai menit 12:08 ya", "Tonton mulai menit dua belas menit delapan detik ya"},
      // A minute word a few words back names no place in a video.
      {"Rapat molor beberapa menit lalu dimulai 14:30",
       "Rapat molor beberapa menit lalu dimulai pukul empat belas lewat tiga puluh menit"},
      // A time of day with its seconds, after its clock word or with a
      // two-digit hour.
      {"pukul 14:30:15 WIB", "pukul empat belas lewat tiga puluh menit lima belas detik WIB"},
      {"Gempa terjadi 21:05:40 WIB", "Gempa terjadi pukul dua puluh satu lewat lima menit empat puluh detik WIB"},
      {"Jam 07:00:30", "Jam tujuh lewat tiga puluh detik"},
      // Nearby forms keep their readings.
      {"Rapat pukul 14:30 WIB", "Rapat pukul empat belas lewat tiga puluh menit WIB"},
      {"Rapat pukul 09.00", "Rapat pukul sembilan"},
      {"Tonton videonya 19:30 nanti malam", "Tonton videonya pukul sembilan belas lewat tiga puluh menit nanti malam"},
      {"Yoh 3:16", "Yohanes tiga ayat enam belas"},
      {"skor 2:1", "skor dua satu"},
      // A decimal part of the seconds is a stopwatch's.
      {"Catatan waktunya 2:08.45 di final", "Catatan waktunya dua menit delapan koma empat lima detik di final"},
      {"Ia finis 1:02:03,5 saja", "Ia finis satu jam dua menit tiga koma lima detik saja"},
      {"Waktu tempuh 0:41.07 detik", "Waktu tempuh empat puluh satu koma nol tujuh detik"},
      {"Peta skala 1:25.000", "Peta skala satu banding dua puluh lima ribu"},
  });
}

TEST(CoreDurations, Thai) {
  expect_cases(th, {
      {"ความยาว 3:45", "ความยาว สาม นาที สี่สิบห้า วินาที"},
      {"คลิปนี้ยาว 12:08", "คลิปนี้ยาว สิบสอง นาที แปด วินาที"},
      {"ดูไป 0:37 แล้ว", "ดูไป สามสิบเจ็ด วินาที แล้ว"},
      {"ใช้เวลา 2:15:08", "ใช้เวลา สอง ชั่วโมง สิบห้า นาที แปด วินาที"},
      {"เวลา 2:15:08 ชั่วโมง", "เวลา สอง ชั่วโมง สิบห้า นาที แปด วินาที"},
      {"เพลงนี้ 3:45 นาที", "เพลงนี้ สาม นาที สี่สิบห้า วินาที"},
      {"1:30 ชม.", "หนึ่ง ชั่วโมง สามสิบ นาที"},
      {"คลิป 4:36\u00a0นาที", "คลิป สี่ นาที สามสิบหก วินาที"},
      {"เริ่มดูที่นาที 12:08", "เริ่มดูที่นาที สิบสอง นาที แปด วินาที"},
      {"คลิปยาวถึง 1:12:30", "คลิปยาวถึง หนึ่ง ชั่วโมง สิบสอง นาที สามสิบ วินาที"},
      // A time of day with its seconds.
      {"เวลา 14:30:15 น.", "เวลา สิบสี่ นาฬิกา สามสิบ นาที สิบห้า วินาที"},
      {"เกิดเหตุเวลา 21:05:40", "เกิดเหตุเวลา ยี่สิบเอ็ด นาฬิกา ห้า นาที สี่สิบ วินาที"},
      // Nearby forms keep their readings.
      {"เวลา 13.30 น.", "เวลา สิบสาม นาฬิกา สามสิบ นาที"},
      {"ประชุมเวลา 13:30", "ประชุมเวลา สิบสาม นาฬิกา สามสิบ นาที"},
      // A decimal part of the seconds is a stopwatch's: no clock shows it,
      // even after "เวลา".
      {"นักว่ายน้ำทำเวลา 1:58.07 ในรอบชิง", "นักว่ายน้ำทำเวลา หนึ่ง นาที ห้าสิบแปดจุดศูนย์เจ็ด วินาที ในรอบชิง"},
      {"สถิติเดิม 2:04,3", "สถิติเดิม สอง นาที สี่จุดสาม วินาที"},
      {"เข้าเส้นชัยเวลา 2:10:35.2", "เข้าเส้นชัยเวลา สอง ชั่วโมง สิบ นาที สามสิบห้าจุดสอง วินาที"},
      {"จับเวลาได้ 0:09.58 วินาที", "จับเวลาได้ เก้าจุดห้าแปด วินาที"},
      {"เวลา 1:00.50 นาที", "เวลา หนึ่ง นาที ศูนย์จุดห้าศูนย์ วินาที"},
      {"แผนที่มาตราส่วน 1:50,000", "แผนที่มาตราส่วน หนึ่ง ต่อ ห้าหมื่น"},
  });
}

// The reader alone, with words of its own: what it refuses.
constexpr std::string_view kLength[] = {"len"};
constexpr std::string_view kClock[] = {"at"};
std::string fake_n2w(std::string_view digits) { return "N" + std::string(digits); }
constexpr core::DurationWords kWords = {.hours = "H", .minutes = "M", .seconds = "S", .length_words = kLength,
                                        .clock_words = kClock};
std::string read(const std::string& text) { return core::durations::read(text, kWords, fake_n2w); }

TEST(CoreDurations, WhatTheShapeRefuses) {
  expect_cases(read, {
      {"len 3:45", "len N3 M N45 S"},
      {"len 0:00", "len N0 S"},
      {"len 1:00:05", "len N1 H N5 S"},
      // A number, a clause mark or a clock word between the cue and the
      // figures.
      {"len 90 x 3:45", "len 90 x 3:45"},
      {"len, 3:45", "len, 3:45"},
      {"len at 3:45", "len at 3:45"},
      // Part of a longer form: a decimal part, a letter, a further colon,
      // seconds of 60 or more.
      {"len 1:00.78", "len 1:00.78"},
      {"len 3:45pm", "len 3:45pm"},
      {"len 1:02:03:04", "len 1:02:03:04"},
      {"len 3:75", "len 3:75"},
      {"A1:30", "A1:30"},
      // A range of two times is the clock readers'.
      {"len 8:00 - 10:00", "len 8:00 - 10:00"},
      // Without a word, only the shape decides.
      {"0:37", "N37 S"},
      {"25:10:00", "N25 H N10 M"},
      {"00:01:23", "N1 M N23 S"},
      {"12:30", "12:30"},
  });
}

std::string fake_decimal(std::string_view whole, std::string_view fraction) {
  return "N" + std::string(whole) + "p" + std::string(fraction);
}
constexpr core::DurationWords kStopwatchWords = {.hours = "H", .minutes = "M", .seconds = "S", .length_words = kLength,
                                                 .clock_words = kClock, .day_words = kClock,
                                                 .decimal = fake_decimal};
std::string stopwatch(const std::string& text) { return core::durations::read(text, kStopwatchWords, fake_n2w); }

TEST(CoreDurations, ADecimalPartOfTheSeconds) {
  expect_cases(stopwatch, {
      {"2:08.45", "N2 M N8p45 S"},
      {"at 2:08.45", "at N2 M N8p45 S"},
      {"len 1:02:03,5", "len N1 H N2 M N3p5 S"},
      {"0:00.9", "N0p9 S"},
      {"1:00.07", "N1 M N0p07 S"},
      // A part of the day after them, a second decimal part, a letter, a
      // range, a longer number: left as written.
      {"2:08.45 at", "2:08.45 at"},
      {"2:08.45.3", "2:08.45.3"},
      {"2:08.45a", "2:08.45a"},
      {"2:08.45 - 2:09.10", "2:08.45 - 2:09.10"},
      {"1.2:08.45", "1.2:08.45"},
      // Three digits may be a group of thousands: milliseconds only after a
      // length word.
      {"1:25.000", "1:25.000"},
      {"len 1:32.105", "len N1 M N32p105 S"},
      {"2:08.", "2:08."},
  });
  // Without a decimal reader the record leaves them all.
  expect_cases(read, {{"len 2:08.45", "len 2:08.45"}});
}

}  // namespace
