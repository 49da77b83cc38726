// A dash between two ends of one kind is a range: two numbers after one
// prefix, a year with its era and another, an ordinal and a bare number, a
// signed temperature and another, and two Roman numerals after a context
// word. First through a made-up record, then through each language's
// normalizer, beside the dashed forms that are no range.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/reading_ranges.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

constexpr std::string_view kEras[] = {"BC", "AD"};
constexpr std::string_view kOrdinalMarks[] = {"no-"};
constexpr std::string_view kDegreeWords[] = {"deg"};
constexpr std::string_view kTemperatureWords[] = {"temp"};

constexpr core::LikeEndWords kWords = {
    .to = "to",
    .eras = kEras,
    .ordinal_marks = kOrdinalMarks,
    .degree_words = kDegreeWords,
    .temperature_words = kTemperatureWords,
    .script_prefixes = true,
};

constexpr core::LikeEndWords kParted = {.to = "to", .part_prefix = true};

std::string join(const std::string& text) { return core::reading_ranges::join_like_ends(text, kWords); }
std::string join_parted(const std::string& text) { return core::reading_ranges::join_like_ends(text, kParted); }

TEST(LikeRanges, OnePrefixAtBothEnds) {
  tests::expect_cases(join, {
      {"Km12–Km18", "Km12 to Km18"},
      {"KM 12 - KM 18 closed", "KM 12 to KM 18 closed"},
      {"km 5-KM 9", "km 5 to KM 9"},  // the case of a Latin prefix does not matter
      {"rooms A1—A4, P1-P3.", "rooms A1 to A4, P1 to P3."},
      {"block C 101 – C 105", "block C 101 to C 105"},
      {"C.301–C.305", "C.301 to C.305"},
      {"class 10A1-10A5", "class 10A1 to 10A5"},
      // A dotted abbreviation of a script without capitals, glued to the
      // word before it too.
      {"ช่วง กม.12-กม.18 ปิด", "ช่วง กม.12 to กม.18 ปิด"},
      {"รถติดช่วงกม.25 - กม.30", "รถติดช่วงกม.25 to กม.30"},
      {"พ.ศ.2500–พ.ศ.2510", "พ.ศ.2500 to พ.ศ.2510"},
  });
  tests::expect_cases(join_parted, {
      {"C.301–C.305", "C 301 to C 305"},
      {"A12-A15 and KM 1-KM 2", "A 12 to A 15 and KM 1 to KM 2"},
  });
  // Only a language that writes them takes a prefix of another script.
  tests::expect_unchanged(join_parted, {"ม.1-ม.3"});
}

TEST(LikeRanges, ErasOrdinalsAndSignedTemperatures) {
  tests::expect_cases(join, {
      {"200 BC–100 AD", "200 BC to 100 AD"},
      {"from 44 BC - 14 AD", "from 44 BC to 14 AD"},
      {"no-13–14 AD", "no-13 to no-14 AD"},
      {"no-1-3 place", "no-1 to no-3 place"},
      {"-5–3°C", "-5 to 3°C"},
      {"at night \u22122 - \u22121 deg", "at night -2 to -1 deg"},
      {"(\u20135-3\u00B0F)", "(-5 to 3\u00B0F)"},
      {"temp: -10 - 2 tonight", "temp: -10 to 2 tonight"},
      // A degree at each end, the second signed or not.
      {"\u221220\u00B0C\u2013\u221218\u00B0C", "\u221220\u00B0C to -18\u00B0C"},
      {"-5\u00B0C - -3\u00B0C", "-5\u00B0C to -3\u00B0C"},
      {"kept at -20 \u00B0F \u2013 -4 \u00B0F", "kept at -20 \u00B0F to -4 \u00B0F"},
      {"5\u2103-8\u2103", "5\u2103 to 8\u2103"},
  });
  // A degree before a dash and no temperature after it.
  tests::expect_unchanged(join, {"at 5\u00B0C - -3 people", "5\u00B0C - north"});
}

TEST(LikeRanges, OtherDashesStayAsWritten) {
  tests::expect_unchanged(join, {
      "A12-B15",             // two prefixes: two codes
      "Km12-18",             // no prefix on the second end
      "A-057", "RTX-4090",   // a code's dash
      "A1-A2-A3",            // a chain of three is no range
      "x 5 - x 3",           // a small letter spaced from its number
      "Rp75.000-Rp100.000",  // amounts, which the money readers read
      "12-3-2024", "0912-345-678", "3-1", "7-11",
      "x = -5-3",            // a difference, no temperature
      "ABCDE1-ABCDE2",       // a word, not a prefix
      "200 XY–100 AD",       // no era before the dash
      "M1–M2–M3",
  });
}

TEST(LikeRanges, ManyDashesStayLinear) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "A1-A2-";
  EXPECT_EQ(join(text), text);
  std::string ranges;
  for (int i = 0; i < 20000; ++i) ranges += "A1-A2 ";
  EXPECT_EQ(join(ranges).size(), ranges.size() + 20000 * 3);
}

std::string vietnamese(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(LikeRanges, Vietnamese) {
  tests::expect_cases(vietnamese, {
      {"Phòng A1–A4 đã kín chỗ.", "phòng a một đến a bốn đã kín chỗ."},
      {"Bãi đỗ xe tầng P1 - P3 mở cả ngày", "bãi đỗ xe tầng phê một đến phê ba mở cả ngày"},
      {"Khán đài B12-B15 còn vé", "khán đài bê mười hai đến bê mười lăm còn vé"},
      {"Sửa đường từ km 5-km 9", "sửa đường từ ki lô mét năm đến ki lô mét chín"},
      {"Khu C 101 – C 105", "khu xê một trăm lẻ một đến xê một trăm lẻ năm"},
      {"Lớp 10A1-10A5 thi buổi sáng", "lớp mười a một đến mười a năm thi buổi sáng"},
      {"Đội tuyển U19-U23", "đội tuyển u mười chín đến u hai mươi ba"},
      {"Năm 200 TCN–100 SCN là thời kỳ biến động",
       "năm hai trăm trước công nguyên đến một trăm sau công nguyên là thời kỳ biến động"},
      {"Chương IV–V", "chương bốn đến năm"},
      {"Nhiệt độ –5–3°C", "nhiệt độ âm năm đến ba độ xê"},
      {"Sa Pa đêm nay −2 - 4 độ", "sa pa đêm nay âm hai đến bốn độ"},
      {"Nhiệt độ thấp nhất -3 – -1°C", "nhiệt độ thấp nhất âm ba đến âm một độ xê"},
      // Nearby forms keep their readings.
      {"Tỷ số 3-1 nghiêng về đội khách", "tỷ số ba một nghiêng về đội khách"},
      {"Mã A-057 đã được xác nhận", "mã a không năm bảy đã được xác nhận"},
      {"Gọi 0912-345-678", "gọi không chín một hai, ba bốn năm, sáu bảy tám"},
      {"Ngày 12-3-2024", "ngày mười hai tháng ba năm hai nghìn không trăm hai mươi bốn"},
      {"x = -5-3", "ích bằng âm năm trừ ba"},
      {"Mở cửa T3–T7", "mở cửa thứ ba đến thứ bảy"},
  });
}

TEST(LikeRanges, Thai) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"ปิดการจราจรช่วง กม.12-กม.18 ตั้งแต่คืนนี้",
       "ปิดการจราจรช่วง กิโลเมตร สิบสอง ถึง กิโลเมตร สิบแปด ตั้งแต่คืนนี้"},
      {"รถติดช่วงกม.25 - กม.30", "รถติดช่วง กิโลเมตร ยี่สิบห้า ถึง กิโลเมตร สามสิบ"},
      {"ห้อง A1–A4 ชั้น 3", "ห้อง เอ หนึ่ง ถึง เอ สี่ ชั้น สาม"},
      {"ปิดถนน ซ.12-ซ.18", "ปิดถนน ซอย สิบสอง ถึง ซอย สิบแปด"},
      {"สมัย ร.5-ร.9", "สมัย รัชกาลที่ ห้า ถึง รัชกาลที่ เก้า"},
      {"ช่วง กม. 12 - กม. 18", "ช่วง กิโลเมตร สิบสอง ถึง กิโลเมตร สิบแปด"},
      {"สมัยอยุธยา พ.ศ.1893–พ.ศ.2310",
       "สมัยอยุธยา พุทธศักราช หนึ่งพันแปดร้อยเก้าสิบสาม ถึง พุทธศักราช สองพันสามร้อยสิบ"},
      {"ยุค ค.ศ.1990-ค.ศ.2000", "ยุค คริสต์ศักราช หนึ่งพันเก้าร้อยเก้าสิบ ถึง คริสต์ศักราช สองพัน"},
      {"บทที่ IV–V", "บทที่ สี่ ถึง ห้า"},
      {"อุณหภูมิ -5–3°C บนยอดดอย", "อุณหภูมิ ลบ ห้า ถึง สาม องศาเซลเซียส บนยอดดอย"},
      // Nearby forms keep their readings.
      {"ชนะ 3-1", "ชนะ สาม ต่อ หนึ่ง"},
      {"โทร 081-234-5678", "โทร ศูนย์ แปด หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด"},
      {"ร้าน 7-11", "ร้าน เซเว่นอีเลฟเว่น"},
      {"ห้อง A12-B15", "ห้อง เอ หนึ่ง สอง บี หนึ่ง ห้า"},
      {"เปิด จ.-ศ.", "เปิด จันทร์ ถึง ศุกร์"},
  });
}

// A dash between an era that ends a count of years and another era or
// year: the range word, whichever side the era stands and however the
// count is spaced.
TEST(LikeRanges, ThaiEras) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"เมืองนี้เจริญสุดในช่วง 300 ปีก่อน ค.ศ.–ค.ศ. 200",
       "เมืองนี้เจริญสุดในช่วง สามร้อย ปีก่อน คริสต์ศักราช ถึง คริสต์ศักราช สองร้อย"},
      {"ยุคสำริดราว 1500 ปีก่อน ค.ศ. - ค.ศ. 100",
       "ยุคสำริดราว หนึ่งพันห้าร้อย ปีก่อน คริสต์ศักราช ถึง คริสต์ศักราช หนึ่งร้อย"},
      {"ราว 500 ปีก่อนคริสตกาล–ค.ศ. 50", "ราว ห้าร้อย ปีก่อนคริสตกาล ถึง คริสต์ศักราช ห้าสิบ"},
      {"ช่วง 200 ปีก่อน ค.ศ.–150 ปีหลัง ค.ศ.",
       "ช่วง สองร้อย ปีก่อน คริสต์ศักราช ถึง หนึ่งร้อยห้าสิบ ปีหลัง คริสต์ศักราช"},
      {"ช่วง 800 ปี ก่อน ค.ศ.-ค.ศ. 300", "ช่วง แปดร้อย ปี ก่อน คริสต์ศักราช ถึง คริสต์ศักราช สามร้อย"},
      // A dash spaced from the era and glued to the number after it is
      // that number's sign.
      {"ปี 2510 พ.ศ. -5°C ที่ยอดดอย", "ปี สองพันห้าร้อยสิบ พุทธศักราช ลบ ห้า องศาเซลเซียส ที่ยอดดอย"},
      // The era before a year that starts its range keeps its range.
      {"สมัย ค.ศ. 1200–1350", "สมัย คริสต์ศักราช หนึ่งพันสองร้อย ถึง หนึ่งพันสามร้อยห้าสิบ"},
  });
}

TEST(LikeRanges, Indonesian) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Ruas tol KM 12–KM 18 ditutup sementara",
       "Ruas tol kilometer dua belas sampai kilometer delapan belas ditutup sementara"},
      {"Pintu B2-B5 dibuka pukul 07.00", "Pintu B dua sampai B lima dibuka pukul tujuh"},
      {"Ruang C 101 – C 105", "Ruang C seratus satu sampai C seratus lima"},
      {"ruang C.301–C.305", "ruang C tiga ratus satu sampai C tiga ratus lima"},
      {"Candi itu dibangun abad ke-8–9 M", "Candi itu dibangun abad kedelapan sampai kesembilan Masehi"},
      {"abad ke-13 sampai ke-14 M", "abad ketiga belas sampai keempat belas Masehi"},
      {"Peserta peringkat ke-1–3 mendapat hadiah", "Peserta peringkat kesatu sampai ketiga mendapat hadiah"},
      {"Kerajaan itu berdiri 200 SM–100 M", "Kerajaan itu berdiri dua ratus Sebelum Masehi sampai seratus Masehi"},
      {"Bab IV–V membahas sejarah", "Bab empat sampai lima membahas sejarah"},
      {"pada abad XIX–XX", "pada abad sembilan belas sampai dua puluh"},
      {"Suhu di puncak -5–3°C", "Suhu di puncak minus lima sampai tiga derajat Celsius"},
      {"Simpan pada −20°C–−18°C.",
       "Simpan pada minus dua puluh derajat Celsius sampai minus delapan belas derajat Celsius."},
      {"Freezer -25 °C - -15 °C", "Freezer minus dua puluh lima derajat Celsius sampai minus lima belas derajat Celsius"},
      {"Suhu 2°C–8°C", "Suhu dua derajat Celsius sampai delapan derajat Celsius"},
      // Nearby forms keep their readings.
      {"Skor akhir 3-1", "Skor akhir tiga satu"},
      {"Hubungi 0812-345-678", "Hubungi nol delapan satu dua, tiga empat lima, enam tujuh delapan"},
      {"Tanggal 12-3-2024", "Tanggal dua belas Maret dua ribu dua puluh empat"},
      {"Kursi A12-B15", "Kursi A dua belas B lima belas"},
      {"Harga tiket Rp75.000-Rp100.000.", "Harga tiket tujuh puluh lima ribu sampai seratus ribu rupiah."},
      {"Lulusan SMA tahun 2010", "Lulusan es em a tahun dua ribu sepuluh"},
      {"Ukuran baju 7 SM", "Ukuran baju tujuh SM"},  // no year, no era
  });
}

}  // namespace
