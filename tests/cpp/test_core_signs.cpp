// Signs of a number: an en dash typed for its minus, an arrow of a rise or
// a fall, the stars of a rating. First through a made-up record, then
// through each language's normalizer, beside the dashes, arrows and stars
// that are no such sign.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/signs.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

constexpr std::string_view kDegreeWords[] = {"deg"};

constexpr std::string_view kNumberWords[] = {"one", "two", "ten"};

constexpr core::SignWords kWords = {.rise = "up",
                                    .fall = "down",
                                    .star = "stars",
                                    .rating_point = ',',
                                    .degree_words = kDegreeWords,
                                    .prose_pause = ";",
                                    .number_words = kNumberWords};

std::string minus(const std::string& text) { return core::signs::minus_dashes(text, kWords); }
std::string arrows(const std::string& text) { return core::signs::change_arrows(text, kWords); }
std::string stars(const std::string& text) { return core::signs::stars(text, kWords); }
std::string prose(const std::string& text) { return core::signs::prose_dashes(text, kWords); }

TEST(Signs, AnEnDashGluedBeforeANumberIsItsMinus) {
  tests::expect_cases(minus, {
      {"at dawn \u20135\u00B0C", "at dawn -5\u00B0C"},
      {"\u20135\u00B0C at dawn", "-5\u00B0C at dawn"},
      {"low: \u201312, high (\u20133)", "low: -12, high (-3)"},
      {"x =\u20134", "x =-4"},
      {"\u20135\u20133\u00B0C", "-5\u20133\u00B0C"},  // the second dash is the range's
      {"list\n\u20135 deg at night", "list\n-5 deg at night"},
      {"\u20132.5%", "-2.5%"},
      {"\u20133", "-3"},  // a line of its own
  });
  tests::expect_unchanged(minus, {
      "\u2013 5 people",     // a spaced dash: a bullet or a pause
      "\u20135 people came",  // a dash at a line's start before a count: a bullet
      "line\n\u20135 people",
      "2020 \u20132025",     // a number before it: a range
      "10% \u20135%", "5\u00B0 \u20133\u00B0",
      "A\u20135", "5\u20133",  // glued to what stands before it
      "word \u2013word",
      "call\n\u201309844327272.",  // digits after a leading zero: a telephone number
  });
}

TEST(Signs, ASpacedDashAfterAWordIsAPause) {
  tests::expect_cases(prose, {
      {"Springfield \u2013 5 people were hurt", "Springfield; 5 people were hurt"},
      {"SPRINGFIELD - 12 homes", "SPRINGFIELD; 12 homes"},
      {"Shelbyville  \u2014  3 cars", "Shelbyville; 3 cars"},
      {"a - 1 and bee - 2", "a - 1 and bee; 2"},  // one letter: a variable
      {"\u0E01\u0E23\u0E38\u0E07\u0E40\u0E17\u0E1E\u0E2F - 5", "\u0E01\u0E23\u0E38\u0E07\u0E40\u0E17\u0E1E\u0E2F; 5"},
  });
  tests::expect_unchanged(prose, {
      "x - 5 = 3 and y - 2",      // a formula
      "two - 1", "TEN \u2013 3",  // a number said in words: an operand
      "10 - 5", "a) - 5",         // a number or a mark before it
      "word -5", "word- 5",       // not spaced on both sides
      "word - five", "word -",
      "15 days - 70 years",         // a quantity before it: a range
      "RATE - 1.5%",                // a margin off a rate
  });
}

TEST(Signs, ArrowsBeforeANumberAreARiseOrAFall) {
  tests::expect_cases(arrows, {
      {"index \u2191 12 points, \u25BC 3%", "index  up 12 points,  down 3%"},
      {"(\u25B2 +1,2%)", "( up 1,2%)"},
      {"\u25BC -3%", " down 3%"},
      {"\u2193\u22120,5", " down 0,5"},
      {"\u2B06\uFE0F 7%", " up 7%"},
      {"\U0001F53A5 \U0001F53B2", " up 5  down 2"},
      {"\u25B2 Rp15.000", " up Rp15.000"},
      {"\u25BC $5", " down $5"},
      {"\u25B2 -3", " up -3"},  // a sign that says the other thing stays
  });
  tests::expect_unchanged(arrows, {
      "see \u2193 below", "press \u25BC to open", "\u2191\u2191",
      "\u2B07 0910311318",  // an arrow that points at a telephone number
      "\u25BC A1",
      "5% \u2191",  // after the number
      "\u2192 5",  // no rise nor fall
  });
}

TEST(Signs, StarsAfterANumberAreARating) {
  tests::expect_cases(stars, {
      {"rated 4.5\u2605", "rated  4,5 stars "},
      {"rated 4,5 \u2B50\uFE0F", "rated  4,5 stars "},
      {"5 \u2605 from 200", " 5 stars  from 200"},
      {"\u2605\u2605\u2605\u2605\u2606 hotel", " 4 stars  hotel"},
      {"\u2B50\u2B50\u2B50", " 3 stars "},
      {"rated 4/5\u2605", "rated 4/5 stars "},
      {"12:81 \u2606", "12:81  stars "},
      {"12345\u2605", "12345 stars "},  // a number too long for a rating is read as it stands
  });
  tests::expect_unchanged(stars, {
      "\u2605 new", "\u2606\u2606",  // an ornament, an empty rating
  });
}

std::string vietnamese(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(Signs, Vietnamese) {
  tests::expect_cases(vietnamese, {
      {"Đà Lạt sáng nay –2°C, chiều lên 15°C", "đà lạt sáng nay âm hai độ xê, chiều lên mười lăm độ xê"},
      {"Nhiệt độ –5°C và −3 độ", "nhiệt độ âm năm độ xê và âm ba độ"},
      {"–5°C vào sáng sớm", "âm năm độ xê vào sáng sớm"},
      {"Nhiệt độ (–3 độ) rất lạnh", "nhiệt độ, âm ba độ, rất lạnh"},
      {"Lãi suất −0,5%", "lãi suất âm không phẩy năm phần trăm"},
      {"VN-Index ▲ 15,2 điểm (▲ 1,2%)",
       "<en>v n</en> index tăng mười lăm phẩy hai điểm, tăng một phẩy hai phần trăm"},
      {"Giá vàng ▼ 200.000 đồng/lượng", "giá vàng giảm hai trăm nghìn đồng trên lượng"},
      {"Cổ phiếu ⬆️ 7% trong phiên", "cổ phiếu tăng bảy phần trăm trong phiên"},
      {"Đánh giá 4.8 ⭐ từ 2.000 khách", "đánh giá bốn phẩy tám sao từ hai nghìn khách"},
      {"Khách sạn ★★★★☆", "khách sạn bốn sao"},
      // Nearby forms keep their readings.
      {"– 5 người tham gia", "năm người tham gia"},
      {"Kết quả: 7 – 5 = 2", "kết quả, bảy trừ năm bằng hai"},
      {"Xem ↓ bên dưới", "xem bên dưới"},
      {"Mình chấm 4/5 sao", "mình chấm bốn trên năm sao"},
      {"Mình chấm 4/5★", "mình chấm bốn trên năm sao"},
  });
}

TEST(Signs, Thai) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"เช้านี้ยอดดอย –2°C", "เช้านี้ยอดดอย ลบ สอง องศาเซลเซียส"},
      {"อุณหภูมิ −3 องศา", "อุณหภูมิ ลบ สาม องศา"},
      {"ดัชนี ▲ 12.5 จุด", "ดัชนี เพิ่มขึ้น สิบสองจุดห้า จุด"},
      {"ราคาทอง ▼ 200 บาท", "ราคาทอง ลดลง สองร้อย บาท"},
      {"หุ้น ↑ 5% ▼ 2%", "หุ้น เพิ่มขึ้น ห้า เปอร์เซ็นต์ ลดลง สอง เปอร์เซ็นต์"},
      {"ราคา ▲ ฿200", "ราคา เพิ่มขึ้น สองร้อย บาท"},
      {"รีวิว 4.8★ จาก 2,000 คน", "รีวิว สี่จุดแปด ดาว จาก สองพัน คน"},
      {"โรงแรม ⭐⭐⭐⭐⭐", "โรงแรม ห้า ดาว"},
      {"ให้คะแนน 4.2/5★", "ให้คะแนน สี่จุดสอง เต็ม ห้า ดาว"},
      // Nearby forms keep their readings.
      {"กด ▼ เพื่อดูเพิ่ม", "กด เพื่อดูเพิ่ม"},
      {"HP 560 → 590", "HP ห้าร้อยหกสิบ เป็น ห้าร้อยเก้าสิบ"},
      // A dateline's dash before a number is a pause, not a minus.
      {"กรุงเทพฯ – 5 คนบาดเจ็บ", "กรุงเทพฯ ห้า คนบาดเจ็บ"},
      {"เชียงใหม่ - 12 หมู่บ้านน้ำท่วม", "เชียงใหม่ สิบสอง หมู่บ้านน้ำท่วม"},
      {"x - 5 = 3", "เอ็กซ์ ลบ ห้า เท่ากับ สาม"},
  });
}

TEST(Signs, Indonesian) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Suhu pagi ini –3°C", "Suhu pagi ini minus tiga derajat Celsius"},
      {"Suhu –10 hingga –2 derajat Celsius", "Suhu minus sepuluh hingga minus dua derajat Celsius"},
      {"Inflasi −0,5% bulan lalu", "Inflasi minus nol koma lima persen bulan lalu"},
      {"IHSG ▼ 1,5% ke level 7.100", "IHSG turun satu koma lima persen ke level tujuh ribu seratus"},
      {"Saham BBCA ↑ 2,3%", "Saham BBCA naik dua koma tiga persen"},
      {"Harga emas ▲ Rp15.000", "Harga emas naik lima belas ribu rupiah"},
      {"Rating 4.7★ dari 1.200 ulasan", "Rating empat koma tujuh bintang dari seribu dua ratus ulasan"},
      {"Rating 4,5★", "Rating empat koma lima bintang"},
      {"Hotel ⭐⭐⭐⭐", "Hotel empat bintang"},
      // Nearby forms keep their readings.
      {"– 5 orang hadir", "lima orang hadir"},
      // A dateline's dash before a number is a pause, not a minus.
      {"Bandung – 5 orang luka ringan", "Bandung, lima orang luka ringan"},
      {"JAKARTA - 12 rumah terendam", "JAKARTA, dua belas rumah terendam"},
      {"Hitung 3/4 – 1", "Hitung tiga per empat minus satu"},
      {"nilai x - 5", "nilai x minus lima"},
      {"Lihat ↓ di bawah", "Lihat di bawah"},
      {"Tahun 2020 –2025", "Tahun dua ribu dua puluh sampai dua ribu dua puluh lima"},
  });
}

}  // namespace
