// A slash between two quantities, through each language's normalizer: two
// counts of different things side by side are a list, a chain of one
// measure is a choice, and rates, fractions, dates, numbers with a slash
// and choices between words keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/technical/slashes.hpp"
#include "table_cases.hpp"

namespace {

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(SlashQuantities, Vietnamese) {
  tests::expect_cases(vi, {
      // A chain of one measure: the distances, terms or sizes to choose.
      {"Chạy 3km/5km/10km", "chạy ba ki lô mét, năm ki lô mét, mười ki lô mét"},
      {"Cự ly 5 km/10 km/21 km.", "cự ly năm ki lô mét, mười ki lô mét, hai mươi mốt ki lô mét."},
      {"Gói 6 tháng/12 tháng/24 tháng", "gói sáu tháng, mười hai tháng, hai mươi bốn tháng"},
      {"Các cự ly 5 Km / 10 Km / 21 Km", "các cự ly năm ki lô mét, mười ki lô mét, hai mươi mốt ki lô mét"},
      // Counts of different things side by side.
      {"Xã có 250 hộ/980 nhân khẩu", "xã có hai trăm năm mươi hộ, chín trăm tám mươi nhân khẩu"},
      {"Căn hộ 2 phòng ngủ/2 phòng tắm", "căn hộ hai phòng ngủ, hai phòng tắm"},
      {"Lớp có 18 nam / 20 nữ", "lớp có mười tám nam, hai mươi nữ"},
      {"Đoàn gồm 1 vợ/2 con", "đoàn gồm một vợ, hai con"},
      {"Trường có 35 lớp/1.200 học sinh", "trường có ba mươi lăm lớp, một nghìn hai trăm học sinh"},
      {"Đội hình 4 hậu vệ/3 tiền vệ/3 tiền đạo", "đội hình bốn hậu vệ, ba tiền vệ, ba tiền đạo"},
      // Rates: an amount of money, time or a unit per a quantity.
      {"Giá 20.000 đồng/kg", "giá hai mươi nghìn đồng trên ki lô gam"},
      {"Tốc độ 60 km/h", "tốc độ sáu mươi ki lô mét trên giờ"},
      {"Tiêu hao 6 lít/100 km", "tiêu hao sáu lít trên một trăm ki lô mét"},
      {"Phí 50.000 đồng/2 người", "phí năm mươi nghìn đồng trên hai người"},
      {"Làm 40 giờ/2 tuần", "làm bốn mươi giờ trên hai tuần"},
      // Two of one measure are a part of a whole, not a choice.
      {"Đã uống 1250ml/2000ml", "đã uống một nghìn hai trăm năm mươi mi li lít trên hai nghìn mi li lít"},
      // No quantity on a side: fractions, dates, document numbers, words.
      {"Đạt 2/3 chỉ tiêu", "đạt hai trên ba chỉ tiêu"},
      {"Ngày 12/3/2024", "ngày mười hai tháng ba năm hai nghìn không trăm hai mươi bốn"},
      {"Bảo hành 3 năm/30.000 km", "bảo hành ba năm hoặc ba mươi nghìn ki lô mét"},
      {"Giới tính: Nam/Nữ", "giới tính, nam, nữ"},
      {"Lớp 10A/10B", "lớp mười a trên mười bê"},
  });
}

TEST(SlashQuantities, Thai) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"วิ่ง 3km/5km/10km", "วิ่ง สาม กิโลเมตร หรือ ห้า กิโลเมตร หรือ สิบ กิโลเมตร"},
      {"ระยะ 5 กม./10 กม./21 กม.", "ระยะ ห้า กิโลเมตร หรือ สิบ กิโลเมตร หรือ ยี่สิบเอ็ด กิโลเมตร"},
      {"มี 250 ครัวเรือน/980 คน", "มี สองร้อยห้าสิบ ครัวเรือน เก้าร้อยแปดสิบ คน"},
      {"บ้าน 3 ห้องนอน/2 ห้องน้ำ", "บ้าน สาม ห้องนอน สอง ห้องน้ำ"},
      {"แพ็กเกจ 30 วัน/60 วัน/90 วัน", "แพ็กเกจ สามสิบ วัน หรือ หกสิบ วัน หรือ เก้าสิบ วัน"},
      // Rates, words and numbers with a slash keep their readings.
      {"ราคา 500 บาท/คน", "ราคา ห้าร้อย บาท ต่อ คน"},
      {"ค่าเช่า 1,500 บาท/5 วัน", "ค่าเช่า หนึ่งพันห้าร้อย บาท ต่อ ห้า วัน"},
      {"ความเร็ว 60 km/h", "ความเร็ว หกสิบ กิโลเมตร ต่อ ชั่วโมง"},
      {"เพศ ชาย/หญิง", "เพศ ชาย หรือ หญิง"},
      {"บ้านเลขที่ 12/3", "บ้าน เลขที่ สิบสอง ทับ สาม"},
      {"RAM 8GB/256GB", "RAM แปด กิกะไบต์ ทับ สองร้อยห้าสิบหก กิกะไบต์"},
  });
}

// A quantity over a thing it is packed, sold or served in, with no
// number of its own, is per that thing, whatever the unit or counter and
// however the unit is written; over another quantity, or across a spaced
// slash, it is not.
TEST(SlashQuantities, ThaiQuantityPerCountedThing) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"ข้าวหอมมะลิ 5 กก./ถุง", "ข้าวหอมมะลิ ห้า กิโลกรัม ต่อ ถุง"},
      {"ปุ๋ยสูตรเสมอ 50 kg/กระสอบ ส่งฟรี", "ปุ๋ยสูตรเสมอ ห้าสิบ กิโลกรัม ต่อ กระสอบ ส่งฟรี"},
      {"น้ำมันพืช 1 ลิตร/ขวด", "น้ำมันพืช หนึ่ง ลิตร ต่อ ขวด"},
      {"ไข่ไก่เบอร์ 2 จำนวน 30 ฟอง/แผง", "ไข่ไก่เบอร์ สอง จำนวน สามสิบ ฟอง ต่อ แผง"},
      {"ผ้าถุงยาว 2 ม./ผืน", "ผ้าถุงยาว สอง เมตร ต่อ ผืน"},
      {"ขนมเปี๊ยะ 12 ชิ้น/กล่อง", "ขนมเปี๊ยะ สิบสอง ชิ้น ต่อ กล่อง"},
      {"ค่าส่ง 45 บาท/พัสดุ", "ค่าส่ง สี่สิบห้า บาท ต่อ พัสดุ"},
      // A spaced slash and a house number keep theirs.
      {"ขนาด 5 กก. / สีแดง", "ขนาด ห้า กิโลกรัม , สีแดง"},
      {"บ้านเลขที่ 5/ถนนเพชรบุรี", "บ้าน เลขที่ ห้า ทับ ถนนเพชรบุรี"},
  });
}

TEST(SlashQuantities, Indonesian) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Lari 3km/5km/10km", "Lari tiga kilometer atau lima kilometer atau sepuluh kilometer"},
      {"Ada 250 KK/980 jiwa", "Ada dua ratus lima puluh KK, sembilan ratus delapan puluh jiwa"},
      {"Terdiri atas 12 laki-laki/15 perempuan", "Terdiri atas dua belas laki-laki, lima belas perempuan"},
      {"Rumah 3 kamar tidur/2 kamar mandi", "Rumah tiga kamar tidur, dua kamar mandi"},
      {"Paket 30 hari/60 hari/90 hari", "Paket tiga puluh hari atau enam puluh hari atau sembilan puluh hari"},
      {"Desa dengan 300 rumah/1.200 penduduk", "Desa dengan tiga ratus rumah, seribu dua ratus penduduk"},
      {"Kuota 10GB/30 hari", "Kuota sepuluh gigabita per tiga puluh hari"},
      // Rates, a reference quantity and choices between words.
      {"Harga Rp20.000/kg", "Harga dua puluh ribu rupiah per kilogram"},
      {"Dosis 120 mg/5 ml", "Dosis seratus dua puluh miligram per lima mililiter"},
      {"Tarif Rp30.000/24 jam", "Tarif tiga puluh ribu rupiah per dua puluh empat jam"},
      {"Protein 12 g/100 g", "Protein dua belas gram per seratus gram"},
      {"Jawab ya/tidak", "Jawab ya atau tidak"},
      {"UU Nomor 12/2024", "undang-undang Nomor dua belas tahun dua ribu dua puluh empat"},
  });
}

// A text that opens with blanks and then the noun has no number before it;
// the reader must not look before the text's first byte.
TEST(SlashQuantities, NounAfterOnlyBlanksAtTheStart) {
  for (const std::string text : {" km/h", " km/5 km", "  tháng/12 tháng", "\thộ/980 nhân khẩu", " 5 km"}) {
    EXPECT_EQ(lang::vi::technical::read_quantity_lists(text), text) << text;
  }
}

}  // namespace
