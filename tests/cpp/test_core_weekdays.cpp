// Weekday abbreviations without a lead word, through each language's whole
// normalizer: lists, ranges, a lone day beside a schedule word, a clock
// time or a date, and the same letters where they are another word.
#include <gtest/gtest.h>

#include <string>

#include "whole_readings.hpp"

namespace {

using tests::Case;

using tests::id_heard;
using tests::th_heard;
using tests::without_spaces;

TEST(ViWeekdayAbbrevs, ListsRangesAndLoneDaysBesideATime) {
  tests::expect_heard({
      // A lone day before or after a clock time.
      {"Giờ mở cửa: T2-T6 8h-17h, T7 8h-12h", "giờ mở cửa thứ hai đến thứ sáu tám giờ đến mười bảy giờ thứ bảy tám giờ đến mười hai giờ"},
      {"Trận đấu diễn ra lúc 19h T7 này", "trận đấu diễn ra lúc mười chín giờ thứ bảy này"},
      {"Khung giờ 18h30 T6 hàng tuần", "khung giờ mười tám giờ ba mươi phút thứ sáu hàng tuần"},
      {"Họp T5 lúc 9h", "họp thứ năm lúc chín giờ"},
      // Lists and ranges, glued or spaced, with any separator.
      {"Lịch tập: T2/T4/T6 lúc 18h", "lịch tập thứ hai thứ tư thứ sáu lúc mười tám giờ"},
      {"Nghỉ T7,CN", "nghỉ thứ bảy chủ nhật"},
      {"Cửa hàng mở cửa T2–T7, nghỉ CN", "cửa hàng mở cửa thứ hai đến thứ bảy nghỉ chủ nhật"},
      {"Làm việc T3 hoặc T5", "làm việc thứ ba hoặc thứ năm"},
      // A list that goes on past a Sunday.
      {"Trực thứ bảy, CN, T2", "trực thứ bảy chủ nhật thứ hai"},
      // Items each headed by a day, with a dash or a colon, in one sentence.
      {"Lịch trực: T3 – anh Nam, T5 – chị Lan.", "lịch trực thứ ba anh nam thứ năm chị lan"},
      {"Phân công: T2 - cô Hoa; T4 - thầy Minh; CN - bác Tư", "phân công thứ hai cô hoa thứ tư thầy minh chủ nhật bác tư"},
      {"T4: học bơi, T6: học đàn", "thứ tư học bơi thứ sáu học đàn"},
      {"Lịch trực:\nT3 – anh Nam\nT5 – chị Lan\nCN – bác Tư", "lịch trực thứ ba anh nam thứ năm chị lan chủ nhật bác tư"},
      // A day counted from this week.
      {"CN này cả nhà về quê", "chủ nhật này cả nhà về quê"},
      {"T5 tới mình bận rồi", "thứ năm tới mình bận rồi"},
      {"Hẹn CN tuần sau nhé", "hẹn chủ nhật tuần sau nhé"},
      {"Chợ phiên họp CN hằng tuần", "chợ phiên họp chủ nhật hằng tuần"},
  });
  // The same letters as a code, a floor, a terminal or a hormone.
  tests::expect_lacks({
      {"Sản phẩm T2 của hãng", "thứ"},
      {"Ga T2 sân bay Nội Bài", "thứ"},
      {"Tòa T2-T5 đã bàn giao", "thứ"},
      {"Xét nghiệm T3, T4, TSH bình thường", "thứ"},
      {"Mã T7-T2 hết hàng", "thứ"},
      {"Phòng T3-A lúc 8h", "thứ"},
      // One item alone, or items whose dash leads to a number.
      {"Ga T2 – cửa số 5", "thứ"},
      {"Phòng T2: 5 người, T3: 4 người", "thứ"},
      {"Anh ấy ở T2 – tôi ở T3", "thứ"},
      {"Khu T2 – mới xây. Khu T3 – cũ", "thứ"},
  });
  // A branch after a bank's office, and a year's era, are no Sunday.
  tests::expect_holds({
      {"Phòng giao dịch CN Thanh Xuân chuyển địa điểm", "chi nhánh thanh xuân"},
      {"Giám đốc CN Đà Nẵng vừa nhậm chức", "chi nhánh đà nẵng"},
  });
}

TEST(IdWeekdayAbbrevs, ListsRangesAndLoneDaysOfOpeningHours) {
  tests::expect_cases(id_heard, {
      {"Buka Sen, Rab, Jum. Libur Min.", "buka senin rabu jumat libur minggu"},
      {"Buka Sel–Sab", "buka selasa sampai sabtu"},
      {"Kantor tutup Sab-Min", "kantor tutup sabtu sampai minggu"},
      {"Layanan SEN-JUM pukul 08.00-15.00", "layanan senin sampai jumat pukul delapan sampai pukul lima belas"},
      {"Jam buka: Sen - Kam 09.00-17.00, Jum 09.00-11.00, Sab tutup",
       "jam buka senin sampai kamis pukul sembilan sampai pukul tujuh belas jumat pukul sembilan sampai pukul sebelas sabtu tutup"},
      {"Praktik dokter Sen, Kam pukul 16.00", "praktik dokter senin kamis pukul enam belas"},
      {"Senam setiap Sel dan Kam pagi", "senam setiap selasa dan kamis pagi"},
      {"Setiap Sen & Kam", "setiap senin dan kamis"},
      {"Libur setiap Min dan hari besar", "libur setiap minggu dan hari besar"},
      {"Jadwal: Sel, Kam, Sab", "jadwal selasa kamis sabtu"},
      // Items each headed by a day, in one sentence.
      {"Piket: Sen – Budi, Rab – Ani", "piket senin budi rabu ani"},
      {"Kam: rapat guru; Sab: kerja bakti", "kamis rapat guru sabtu kerja bakti"},
      {"Petugas: Sel (Rina), Kam (Dodi)", "petugas selasa rina kamis dodi"},
      // Days joined by slashes are each a day of the schedule.
      {"Kelas senam: Sel/Kam/Sab", "kelas senam selasa kamis sabtu"},
      {"Latihan Sen/Rab pukul 16.00", "latihan senin rabu pukul enam belas"},
      // A lone day before the word that says which week's.
      {"Rapat diundur ke Kam minggu depan", "rapat diundur ke kamis minggu depan"},
      {"Sab ini toko tutup", "sabtu ini toko tutup"},
      {"Rapat dipindah ke Kam sore", "rapat dipindah ke kamis sore"},
      // Before a date.
      {"Jum. 10 Mei", "jumat sepuluh mei"},
      {"Rab, 12 Juni 2024", "rabu dua belas juni dua ribu dua puluh empat"},
      // The same letters as other words.
      {"Min. 2 tahun pengalaman", "minimal dua tahun pengalaman"},
      {"Beli 3, Min. belanja 50rb", "beli tiga minimal belanja lima puluh ribu"},
      {"Harga 50 sen per lembar", "harga lima puluh sen per lembar"},
      {"Shalat Jum'at di masjid", "shalat jumat di masjid"},
      {"Sel darah merah rendah", "sel darah merah rendah"},
      {"Ukuran S/M/L", "ukuran s atau m atau l"},
      {"Kode Sen/Rab/2", "kode sen atau rab garis miring dua"},
  }, [](const std::string& expected) { return tests::heard(expected); });
}

TEST(ThWeekdayAbbrevs, ListsRangesAndLoneDaysOfOpeningHours) {
  tests::expect_cases(th_heard, {
      {"เปิด จ. อ. พ. พฤ. ศ. ส. อา.", "เปิดจันทร์อังคารพุธพฤหัสบดีศุกร์เสาร์อาทิตย์"},
      {"คลินิกเปิด จ. พ. ศ. เวลา 17.00 น.", "คลินิกเปิดจันทร์พุธศุกร์เวลาสิบเจ็ดนาฬิกา"},
      {"คลินิกเปิด จ.,พ.,ศ.", "คลินิกเปิดจันทร์พุธศุกร์"},
      {"ตลาดนัดทุก ส. อา.", "ตลาดนัดทุกเสาร์อาทิตย์"},
      {"ปิด อา.", "ปิดอาทิตย์"},
      {"ร้านเปิดทุกวัน ยกเว้น พ.", "ร้านเปิดทุกวันยกเว้นพุธ"},
      {"เรียนวัน อ. และ พฤ.", "เรียนวันอังคารและพฤหัสบดี"},
      {"เปิด จ.-ศ.", "เปิดจันทร์ถึงศุกร์"},
      // Items each headed by a day, in one sentence.
      {"จ.: สมชาย, พ.: สมหญิง", "จันทร์สมชายพุธสมหญิง"},
      {"เปิดจ.-ศ. 9.00-18.00 น.", "เปิดจันทร์ถึงศุกร์เก้านาฬิกาถึงสิบแปดนาฬิกา"},
      // The same letters as a province, a district, a title or an era.
      {"ที่ อ.แม่ริม จ.เชียงใหม่", "ที่อำเภอแม่ริมจังหวัดเชียงใหม่"},
      {"ผศ. ดร. สมชาย และ ศ. ดร. สมศรี", "ผู้ช่วยศาสตราจารย์ดอกเตอร์สมชายและศาสตราจารย์ดอกเตอร์สมศรี"},
      {"อ. สมชาย สอนวิชาคณิต", "อาจารย์สมชายสอนวิชาคณิต"},
      {"พ.ศ. 2567", "พุทธศักราชสองพันห้าร้อยหกสิบเจ็ด"},
      {"ส.ส. และ ส.ว. ประชุม", "สมาชิกสภาผู้แทนราษฎรและสมาชิกวุฒิสภาประชุม"},
  }, [](const std::string& expected) { return without_spaces(expected); });
}

// A lone day before the word that says which week's: this, next, last.
TEST(ThWeekdayAbbrevs, LoneDayBeforeWhichWeek) {
  tests::expect_cases(th_heard, {
      {"นัดตรวจฟัน อา. นี้ บ่ายสองโมง", "นัดตรวจฟันอาทิตย์นี้บ่ายสองโมง"},
      {"ประชุมทีม จ. หน้า ที่ห้อง 3", "ประชุมทีมจันทร์หน้าที่ห้องสาม"},
      {"ส่งงานไปเมื่อ ศ. ที่แล้ว", "ส่งงานไปเมื่อศุกร์ที่แล้ว"},
      {"พฤ. ที่ผ่านมา ฝนตกหนัก", "พฤหัสบดีที่ผ่านมาฝนตกหนัก"},
      {"ว่างไหม ส. นี้", "ว่างไหมเสาร์นี้"},
      // Or the time of that day.
      {"เลื่อนประชุมเป็น พฤ. บ่ายสองโมง", "เลื่อนประชุมเป็นพฤหัสบดีบ่ายสองโมง"},
      {"เจอกัน ศ. เย็นนี้", "เจอกันศุกร์เย็นนี้"},
      {"พ. หน้าเจอกันนะ", "พุธหน้าเจอกันนะ"},
      {"ไปดูหนัง อ. นี้ไหม", "ไปดูหนังอังคารนี้ไหม"},
      // Glued to a name, the letters are the place or the title.
      {"บ้านอยู่ อ.เมือง จ.น่าน", "บ้านอยู่อำเภอเมืองจังหวัดน่าน"},
      {"อ. สมชาย สอนวิชาคณิต", "อาจารย์สมชายสอนวิชาคณิต"},
  }, [](const std::string& expected) { return without_spaces(expected); });
}

// Thai glues the joiner of a list and a schedule word to the days.
TEST(ThWeekdayAbbrevs, GluedJoinersAndScheduleWords) {
  tests::expect_cases(th_heard, {
      {"ตลาดนัดมาทุกอ.และศ.", "ตลาดนัดมาทุกอังคารและศุกร์"},
      {"เรียนพิเศษทุกพ.หรือส.เวลา 18.00 น.", "เรียนพิเศษทุกพุธหรือเสาร์เวลาสิบแปดนาฬิกา"},
      {"ร้านหยุดอา.ทุกสัปดาห์", "ร้านหยุดอาทิตย์ทุกสัปดาห์"},
      // A name glued to the letters is the place.
      {"ย้ายไปทำงานที่จ.ลำปาง", "ย้ายไปทำงานที่จังหวัดลำปาง"},
  }, [](const std::string& expected) { return without_spaces(expected); });
}

}  // namespace
