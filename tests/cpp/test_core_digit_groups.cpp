// Digit groups that are identifiers, through each language's normalizer:
// groups joined by dots or spaces that make no amount, and digits after a
// cue of a secret, an account or a meeting, are read digit by digit with
// pauses between the groups, never as an amount or with the dot's word;
// amounts, dates, versions, decimals and telephone numbers keep their
// readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(DigitGroups, Vietnamese) {
  tests::expect_cases(vi, {
      {"Số tài khoản 1903.2456.7788", "số tài khoản một chín không ba, hai bốn năm sáu, bảy bảy tám tám"},
      {"Mã số thuế 0312.456.7890", "mã số thuế không ba một hai, bốn năm sáu, bảy tám chín không"},
      // No cue: the shape alone.
      {"Chuyển vào 1903.2456.7788 trước 5 giờ", "chuyển vào một chín không ba, hai bốn năm sáu, bảy bảy tám tám trước năm giờ"},
      {"Gọi 915 2746 3380 để vào họp", "gọi chín một năm, hai bảy bốn sáu, ba ba tám không để vào họp"},
      // Secrets typed in are never amounts.
      {"Mật khẩu 4821", "mật khẩu bốn tám hai một"},
      {"mật khẩu wifi là 58293746", "mật khẩu wifi là năm tám hai chín ba bảy bốn sáu"},
      {"Mật khẩu mặc định là 123456", "mật khẩu mặc định là một hai ba bốn năm sáu"},
      {"Chuyển khoản tới 1903.2456.7788.01 nhé", "chuyển khoản tới một chín không ba, hai bốn năm sáu, bảy bảy tám tám, không một nhé"},
      {"Các năm 2019 2020 2021 đều tăng", "các năm hai nghìn không trăm mười chín hai nghìn không trăm hai mươi hai nghìn không trăm hai mươi mốt đều tăng"},
      // Amounts, dates, versions, decimals and telephones keep theirs.
      {"Giá 1.200.000 đồng", "giá một triệu hai trăm nghìn đồng"},
      {"Dân số 1 200 000 người", "dân số một triệu hai trăm nghìn người"},
      {"Ngày 12.03.2024", "ngày mười hai tháng ba năm hai nghìn không trăm hai mươi bốn"},
      {"Phiên bản 1.2.3", "phiên bản một chấm hai chấm ba"},
      {"Nặng 3.5 kg", "nặng ba chấm năm ki lô gam"},
      {"SĐT 0912 345 678", "số điện thoại không chín một hai, ba bốn năm, sáu bảy tám"},
      {"Mã giảm giá 50.000 đồng", "mã giảm giá năm mươi nghìn đồng"},
      {"Pin 5000mAh.", "pin năm nghìn mi li am pe giờ."},
  });
}

TEST(DigitGroups, Thai) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"รหัสผ่าน 4821", "รหัสผ่าน สี่ แปด สอง หนึ่ง"},
      {"บัญชี 1903.2456.7788", "บัญชี หนึ่ง เก้า ศูนย์ สาม สอง สี่ ห้า หก เจ็ด เจ็ด แปด แปด"},
      {"Meeting ID 915 2746 3380", "Meeting ID เก้า หนึ่ง ห้า สอง เจ็ด สี่ หก สาม สาม แปด ศูนย์"},
      {"โอนเข้า 1903.2456.7788 ได้เลย", "โอนเข้า หนึ่ง เก้า ศูนย์ สาม สอง สี่ ห้า หก เจ็ด เจ็ด แปด แปด ได้เลย"},
      {"รหัส OTP 482 193 ใช้ได้ 5 นาที", "รหัส OTP สี่ แปด สอง หนึ่ง เก้า สาม ใช้ได้ ห้า นาที"},
      {"ราคา 1,500,000 บาท", "ราคา หนึ่งล้านห้าแสน บาท"},
      {"เวอร์ชัน 2.1.3", "เวอร์ชัน สองจุดหนึ่งจุดสาม"},
      {"น้ำหนัก 3.5 kg", "น้ำหนัก สามจุดห้า กิโลกรัม"},
      {"โทร 081-234-5678", "โทร ศูนย์ แปด หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด"},
  });
}

// An identity card prints its thirteen digits in groups of 1, 4, 5, 2 and
// 1, and a bank book its account in groups of any length: after their cue,
// or in the card's shape alone, every group is said digit by digit, none
// as an amount.
TEST(DigitGroups, ThaiCardAndAccountGroups) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"เลขประจำตัวประชาชน 1 1020 30405 06 7",
       "เลขประจำตัวประชาชน หนึ่ง หนึ่ง ศูนย์ สอง ศูนย์ สาม ศูนย์ สี่ ศูนย์ ห้า ศูนย์ หก เจ็ด"},
      {"กรอกเลขบัตรประชาชน: 5 4102 99871 23 0 ให้ถูกต้อง",
       "กรอกเลขบัตรประชาชน, ห้า สี่ หนึ่ง ศูนย์ สอง เก้า เก้า แปด เจ็ด หนึ่ง สอง สาม ศูนย์ ให้ถูกต้อง"},
      {"ผู้เอาประกันแจ้ง 3 7099 00012 45 6 ไว้แล้ว",
       "ผู้เอาประกันแจ้ง สาม เจ็ด ศูนย์ เก้า เก้า ศูนย์ ศูนย์ ศูนย์ หนึ่ง สอง สี่ ห้า หก ไว้แล้ว"},
      {"เลขที่บัญชี 402 7 81234 5", "เลขที่ บัญชี สี่ ศูนย์ สอง เจ็ด แปด หนึ่ง สอง สาม สี่ ห้า"},
      {"โอนเข้าบัญชี 068 2 45770 1 ได้เลย", "โอนเข้าบัญชี ศูนย์ หก แปด สอง สี่ ห้า เจ็ด เจ็ด ศูนย์ หนึ่ง ได้เลย"},
      {"เลขผู้เสียภาษี 0 1055 61234 56 7",
       "เลขผู้เสียภาษี ศูนย์ หนึ่ง ศูนย์ ห้า ห้า หก หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"หมายเลขพัสดุ TH 2104 8812 5", "หมายเลขพัสดุ TH สอง หนึ่ง ศูนย์ สี่ แปด แปด หนึ่ง สอง ห้า"},
      // The dashed card and the unbroken one were already digits.
      {"เลขบัตร 3-1005-02147-68-1", "เลขบัตร สาม หนึ่ง ศูนย์ ศูนย์ ห้า ศูนย์ สอง หนึ่ง สี่ เจ็ด หก แปด หนึ่ง"},
      // Counts and years after no cue, and short numbers after one, stay
      // numbers.
      {"ห้อง 12 มี 30 คน", "ห้อง สิบสอง มี สามสิบ คน"},
      {"ปี 2019 2020 2021 ยอดขายโต", "ปี สองพันสิบเก้า สองพันยี่สิบ สองพันยี่สิบเอ็ด ยอดขายโต"},
      {"เลขที่ 99 หมู่ 4", "เลขที่ เก้าสิบเก้า หมู่ สี่"},
      {"แจกของ 3 1005 ชิ้น", "แจกของ สาม หนึ่งพันห้า ชิ้น"},
      // A long code after its cue is one group; the count after it is not
      // part of it.
      {"ออเดอร์ 240516883120 จำนวน 2 ชิ้น",
       "ออเดอร์ สอง สี่ ศูนย์ ห้า หนึ่ง หก แปด แปด สาม หนึ่ง สอง ศูนย์ จำนวน สอง ชิ้น"},
  });
}

TEST(DigitGroups, Indonesian) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Nomor rekening 0071.00.456", "Nomor rekening nol nol tujuh satu, nol nol, empat lima enam"},
      {"Meeting ID 915 2746 3380 kode sandi 123456",
       "Meeting ID sembilan satu lima, dua tujuh empat enam, tiga tiga delapan nol kode sandi satu dua tiga empat lima enam"},
      {"Password 4821", "Password empat delapan dua satu"},
      {"Transfer ke rekening 1234 5678 90", "Transfer ke rekening satu dua tiga empat, lima enam tujuh delapan, sembilan nol"},
      {"NIK 3171.0123.4567.0001", "NIK tiga satu tujuh satu, nol satu dua tiga, empat lima enam tujuh, nol nol nol satu"},
      {"Kata sandi Wi-Fi: 88776655", "Kata sandi Wi-Fi, delapan delapan tujuh tujuh enam enam lima lima"},
      {"Transfer ke 1234.5678.90 ya", "Transfer ke satu dua tiga empat, lima enam tujuh delapan, sembilan nol ya"},
      {"Harga Rp 1.500.000", "Harga satu juta lima ratus ribu rupiah"},
      {"Penduduk 1.500.000 jiwa", "Penduduk satu juta lima ratus ribu jiwa"},
      {"Versi 2.1.3", "Versi dua titik satu titik tiga"},
      {"Tanggal 12.03.2024", "Tanggal dua belas Maret dua ribu dua puluh empat"},
      {"Hubungi 0812-3456-7890", "Hubungi nol delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol"},
      {"Tahun 2019 2020 2021", "Tahun dua ribu sembilan belas dua ribu dua puluh dua ribu dua puluh satu"},
  });
}

}  // namespace
