// The slash read by what stands on each side, through the whole normalizer
// of each language: rates at every step of a chain, alternatives, scores out
// of a scale, tyre sizes and lists of values, and the nearby forms that keep
// their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/symbols/pauses.hpp"
#include "table_cases.hpp"

namespace {

std::string normalize_vi(const std::string& text) { return lang::vi::clean_vietnamese_text_ctx(text, false); }

TEST(ThSlashReadings, ReadByWhatStandsOnEachSide) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      // Alternatives.
      {"ส่งผ่าน Shopee/Lazada", "ส่งผ่าน Shopee หรือ Lazada"},
      {"ส่งผ่าน Shopee / Lazada / TikTok", "ส่งผ่าน Shopee หรือ Lazada หรือ TikTok"},
      {"เพศชาย/หญิง", "เพศชาย หรือ หญิง"},
      // Rates, at every step of a chain, spaced or glued.
      {"500 บาท/ตร.ว./ปี", "ห้าร้อย บาท ต่อ ตารางวา ต่อ ปี"},
      {"500 บาท / ปี", "ห้าร้อย บาท ต่อ ปี"},
      {"1 เม็ด/ครั้ง", "หนึ่ง เม็ด ต่อ ครั้ง"},
      {"2 แคปซูล/วัน", "สอง แคปซูล ต่อ วัน"},
      {"100 บาท/คน/เดือน", "หนึ่งร้อย บาท ต่อ คน ต่อ เดือน"},
      {"1,500 บาท/5 วัน", "หนึ่งพันห้าร้อย บาท ต่อ ห้า วัน"},
      // A score out of a scale keeps its decimal.
      {"ให้คะแนน 4.2/5", "ให้คะแนน สี่จุดสอง เต็ม ห้า"},
      {"รีวิว 8.9/10", "รีวิว แปดจุดเก้า เต็ม สิบ"},
      {"ให้ 10/10 เลย", "ให้ สิบ เต็ม สิบ เลย"},
      // A tyre size is one code.
      {"ยาง 185/65 R15", "ยาง หนึ่งร้อยแปดสิบห้า ทับ หกสิบห้า อาร์ สิบห้า"},
      {"ยาง 205/55R16", "ยาง สองร้อยห้า ทับ ห้าสิบห้า อาร์ สิบหก"},
      {"ยางมอเตอร์ไซค์ 70/90-17", "ยางมอเตอร์ไซค์ เจ็ดสิบ ทับ เก้าสิบ ขอบ สิบเจ็ด"},
      // The values of the levels of a skill.
      {"จาก 60/85/110 เหลือ 55/80/105", "จาก หกสิบ แปดสิบห้า หนึ่งร้อยสิบ เหลือ ห้าสิบห้า แปดสิบ หนึ่งร้อยห้า"},
  });
}

TEST(ThSlashReadings, NearbyFormsKeepTheirReading) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"บ้านเลขที่ 12/3", "บ้าน เลขที่ สิบสอง ทับ สาม"},
      {"ผสมน้ำ 1/3 ถ้วย", "ผสมน้ำ หนึ่ง ส่วน สาม ถ้วย"},
      {"ลดราคา 1/2 ชั่วโมง", "ลดราคา หนึ่ง ส่วน สอง ชั่วโมง"},
      {"และ/หรือ", "และ ทับ หรือ"},
      {"วันที่ 5/4 นี้", "วันที่ ห้า เมษายน นี้"},
      {"ความดัน 130/85", "ความดัน หนึ่งร้อยสามสิบ ทับ แปดสิบห้า"},
      {"แบ่ง 1/5 ส่วน", "แบ่ง หนึ่ง ส่วน ห้า ส่วน"},
  });
}

TEST(IdSlashReadings, ReadByWhatStandsOnEachSide) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Rp 25.000/orang/malam", "dua puluh lima ribu rupiah per orang per malam"},
      {"Rp25.000 / orang / malam", "dua puluh lima ribu rupiah per orang per malam"},
      {"Rp15.000/kamar/malam", "lima belas ribu rupiah per kamar per malam"},
      {"6 kapsul/24 jam", "enam kapsul per dua puluh empat jam"},
      {"2 tablet/hari", "dua tablet per hari"},
      {"Rp30.000/24 jam", "tiga puluh ribu rupiah per dua puluh empat jam"},
      {"Ban 90/80-14", "Ban sembilan puluh per delapan puluh ring empat belas"},
      {"ban 100/80-17", "ban seratus per delapan puluh ring tujuh belas"},
      {"KDA 12/1/8", "KDA dua belas satu delapan"},
  });
}

TEST(IdSlashReadings, NearbyFormsKeepTheirReading) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Ukuran L/XL/XXL", "Ukuran L atau XL atau XXL"},
      {"1 3/4 jam", "satu tiga perempat jam"},
      {"450 nm", "empat ratus lima puluh nanometer"},
      {"tanggal 17/08/1945", "tanggal tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"Rating 4,5/5", "Rating empat koma lima dari lima"},
  });
}

TEST(ViSlashReadings, ReadByWhatStandsOnEachSide) {
  tests::expect_cases(normalize_vi, {
      {"Lốp 70/90-17", "lốp bảy mươi trên chín mươi vành mười bảy"},
      {"vỏ xe 80/90-14 chính hãng", "vỏ xe tám mươi trên chín mươi vành mười bốn chính hãng"},
      {"lốp 185/65 R15", "lốp một trăm tám mươi lăm trên sáu mươi lăm rờ mười lăm"},
      // Two alternatives, acronyms the table reads as words too.
      {"học viên ĐH/SĐH", "học viên đại học, sau đại học"},
      {"mang theo CCCD/hộ chiếu", "mang theo căn cước công dân, hộ chiếu"},
      {"tăng từ 60/90/120 lên 70/100/130",
       "tăng từ sáu mươi, chín mươi, một trăm hai mươi lên bảy mươi, một trăm, một trăm ba mươi"},
      // A span of time and a distance are two limits, whichever comes first.
      {"pin bảo hành 3 năm/30.000 km.", "pin bảo hành ba năm hoặc ba mươi nghìn ki lô mét."},
      {"thay dầu mỗi 5.000 km/6 tháng", "thay dầu mỗi năm nghìn ki lô mét hoặc sáu tháng"},
      // Two single capitals are one abbreviation, said letter by letter.
      {"chỉ số P/E hiện tại", "chỉ số phê e hiện tại"},
      {"cổng I/O", "cổng i ô"},
      {"tỷ lệ P/B là 2", "tỷ lệ phê bê là hai"},
  });
  // A capital that belongs to a longer code or chain keeps the slash's reading.
  for (const std::string code : {"mã AB/C", "A/BC", "P/E/B"})
    EXPECT_NE(normalize_vi(code).find(" trên "), std::string::npos) << code;
}

TEST(ViSlashReadings, NearbyFormsKeepTheirReading) {
  tests::expect_cases(normalize_vi, {
      // "trên" stays after a number before a unit, a counter or a time word.
      {"60 km/h", "sáu mươi ki lô mét trên giờ"},
      {"uống 1 viên/lần", "uống một viên trên lần"},
      {"số nhà 12/3", "số nhà mười hai trên ba"},
      {"ngày 12/3/2024", "ngày mười hai tháng ba năm hai nghìn không trăm hai mươi bốn"},
      {"Zalo/Viber", "zalo, viber"},
      {"chạy 300 km/ngày", "chạy ba trăm ki lô mét trên ngày"},
      {"100 km/2 giờ", "một trăm ki lô mét trên hai giờ"},
  });
  // A code that is spelled, and one read by its cue, keep their slash.
  for (const std::string code : {"giao thức TCP/IP", "theo HĐ/CP"})
    EXPECT_NE(normalize_vi(code).find(" trên "), std::string::npos) << code;
}

TEST(ViSlashReadings, AlternativeNamesAndCodesArePauses) {
  tests::expect_cases(normalize_vi, {
      // Names, one of them in camel case or in mixed case.
      {"hỗ trợ iOS/Android", "hỗ trợ i <en>o s</en>, android"},
      {"chạy trên Windows/macOS", "chạy trên windows, mac <en>o s</en>"},
      {"tải về iPhone/iPad", "tải về i phone, i pad"},
      {"mua trên Shopee/Lazada nhé", "mua trên shopee, lazada nhé"},
      {"nhắn qua Zalo/Messenger.", "nhắn qua zalo, messenger."},
      // An acronym that is spelled beside a word; acronyms said as words.
      {"gửi file PDF/Word", "gửi file phê đê ép, word"},
      {"có chứng chỉ TESOL/CELTA", "có chứng chỉ tesol, celta"},
      {"điểm IELTS/TOEIC", "điểm ielts, toeic"},
  });
  // Codes alone, currencies, units after a number keep the slash's reading.
  for (const std::string kept : {"giao thức TCP/IP", "tỷ giá USD/VND", "tốc độ 60 km/h", "giá 5 triệu đồng/tháng"})
    EXPECT_NE(normalize_vi(kept).find(" trên "), std::string::npos) << kept;
}

TEST(ViSlashReadings, CamelNamesAreReadAsAlternativesWhileWhole) {
  tests::expect_cases(lang::vi::symbols::read_camel_name_slashes, {
      {"trên iOS/Android.", "trên iOS, Android."},
      {"(iPhone/iPad/Mac)", "(iPhone, iPad, Mac)"},
      {"PlayStation/Xbox, PC", "PlayStation, Xbox, PC"},
  });
  tests::expect_unchanged(lang::vi::symbols::read_camel_name_slashes, {
      "Shopee/Lazada",                  // no camel name: the later reader's
      "xem www.apple.com/iPhone",       // an address
      "thư mục /Users/iPhone/Docs",     // a path
      "mua 2 iPhone/iPad",              // a count before it
      "iPhone/iPad2",                   // a digit glued to a name
      "iPhone/Tuổi",                    // a word that goes on past ASCII
      "iPhone/x",                       // one letter
      "iPhone/",
  });
}

TEST(ViSlashReadings, AChainOfPeriodsIsAList) {
  tests::expect_cases(normalize_vi, {
      {"Phí đóng theo kỳ: năm/nửa năm/quý/tháng.", "phí đóng theo kỳ, năm, nửa năm, quý, tháng."},
      {"ghi rõ ngày/tháng/năm sinh", "ghi rõ ngày, tháng, năm sinh"},
      {"báo cáo Ngày/Tuần/Tháng", "báo cáo ngày, tuần, tháng"},
      {"đóng theo tháng/quý/nửa năm/năm", "đóng theo tháng, quý, nửa năm, năm"},
  });
  // Two periods, or a number before them, are a rate.
  for (const std::string rate : {"đóng theo tháng/năm", "giá 200 nghìn/tháng/năm", "5 lần/ngày/tuần"})
    EXPECT_NE(normalize_vi(rate).find(" trên "), std::string::npos) << rate;
}

TEST(ViSlashReadings, NumbersAfterAKindOrAChainAreValues) {
  tests::expect_cases(normalize_vi, {
      {"không phát hiện HPV type 16/18.", "không phát hiện <en>h p v</en> type mười sáu, mười tám."},
      {"tiêm ngừa HPV týp 6/11", "tiêm ngừa <en>h p v</en> týp sáu, mười một"},
      {"virus herpes chủng 1/2", "virus herpes chủng một, hai"},
      {"nhóm 2/3 nguy cơ cao", "nhóm hai, ba nguy cơ cao"},
      {"KDA trận này: 12/2/9.", "ca đê a trận này, mười hai, hai, chín."},
      {"chỉ số KDA 10/0/15", "chỉ số ca đê a mười, không, mười lăm"},
  });
  tests::expect_cases(normalize_vi, {
      // No word for a kind before them: a fraction, a date, a share.
      {"thêm 1/2 cốc đường", "thêm nửa cốc đường"},
      {"đi ngày 16/8", "đi ngày mười sáu tháng tám"},
      {"đúng 2/3 câu", "đúng hai trên ba câu"},
      {"gói loại 1/2 kg", "gói loại nửa ki lô gam"},
  });
}

// Memory sizes before their unit are the RAM and the storage of one model,
// or the sizes it comes in: never a fraction or a rate. Each language says
// the slash its own way; its unit reader reads the unit after the last.
TEST(MemorySizeSlashes, ReadInEachLanguage) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"รุ่น 8/256GB", "รุ่น แปด ทับ สองร้อยห้าสิบหก กิกะไบต์"},
      {"มีให้เลือก 128/256/512GB", "มีให้เลือก หนึ่งร้อยยี่สิบแปด หรือ สองร้อยห้าสิบหก หรือ ห้าร้อยสิบสอง กิกะไบต์"},
  });
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"varian 8/256GB", "varian delapan dua ratus lima puluh enam gigabita"},
      {"RAM 12/512 GB", "RAM dua belas lima ratus dua belas gigabita"},
  });
  tests::expect_cases(normalize_vi, {
      {"bản 8/256GB", "bản tám, hai trăm năm mươi sáu gigabyte"},
      {"có 128/256/512GB", "có một trăm hai mươi tám, hai trăm năm mươi sáu, năm trăm mười hai gigabyte"},
  });
  // Without a memory unit the slash keeps its reading.
  tests::expect_cases(lang::id::normalizer::normalize, {{"dosis 1/2 tablet", "dosis satu per dua tablet"}});
}

}  // namespace
