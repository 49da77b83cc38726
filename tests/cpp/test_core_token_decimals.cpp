// A decimal glued to the letters of a name, through each language's
// normalizer: its point is a decimal point, never a full stop, and the
// letters read as they do before any other number.
#include <gtest/gtest.h>

#include <string>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(TokenDecimals, Vietnamese) {
  tests::expect_cases(vi, {
      {"Chỉ số PM2.5 cao", "chỉ số phê mờ hai chấm năm cao"},
      {"Hôm nay bụi PM2.5.", "hôm nay bụi phê mờ hai chấm năm."},
      {"Động đất M6.1 xảy ra lúc sáng", "động đất mờ sáu chấm một xảy ra lúc sáng"},
      {"Bản v2.1 mới", "bản vê hai chấm một mới"},
      {"Cổng USB3.0", "cổng u ét bê ba chấm không"},
      {"Mẫu X6.08 mới", "mẫu ích sáu chấm không tám mới"},
      // No point, a point after digits alone, a longer run: as before.
      {"Virus H5N1", "virus hát năm nờ một"},
      {"Chỉ số PM10", "chỉ số phê mờ một không"},
      {"Nặng 3.5 kg", "nặng ba chấm năm ki lô gam"},
      {"Mạng 2.5G", "mạng hai chấm năm gờ"},
  });
}

TEST(TokenDecimals, Thai) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"ค่า PM2.5 สูง", "ค่า PM สองจุดห้า สูง"},
      {"แผ่นดินไหว M6.1", "แผ่นดินไหว เอ็ม หกจุดหนึ่ง"},
      {"แอป v2.1", "แอป วี สองจุดหนึ่ง"},
  });
}

TEST(TokenDecimals, Indonesian) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      // Indonesian writes its decimal point as a comma: a point that
      // groups no thousands is a decimal written the English way, "koma".
      {"Indeks PM2.5 tinggi", "Indeks PM dua koma lima tinggi"},
      {"Gempa M6.1 mengguncang", "Gempa magnitudo enam koma satu mengguncang"},
      {"lensa F1.8 terang", "lensa F satu koma delapan terang"},
      {"Dokumen Rev2.1 baru", "Dokumen Rev dua koma satu baru"},
      {"Rev2.1 berlaku", "Rev dua koma satu berlaku"},
      {"akurat hingga 0.1g", "akurat hingga nol koma satu gram"},
      {"botol 1.5L", "botol satu koma lima liter"},
      {"IPK 3.75", "IPK tiga koma tujuh lima"},
      {"suhu 36.5-37.5 derajat", "suhu tiga puluh enam koma lima sampai tiga puluh tujuh koma lima derajat"},
      // After a version word, a version; more than one point, a version or
      // a date; three digits after the point, thousands.
      {"aplikasi v2.1", "aplikasi v dua titik satu"},
      {"Versi 3.2 rilis", "Versi tiga titik dua rilis"},
      {"Android 13.0", "Android tiga belas titik nol"},
      // A unit after it makes it a quantity even after a version word.
      {"dibanding versi 2.0L", "dibanding versi dua koma nol liter"},
      {"versi 1.5 liter", "versi satu koma lima liter"},
      {"v2.1.3", "v dua titik satu titik tiga"},
      {"tanggal 12.5.2024", "tanggal dua belas Mei dua ribu dua puluh empat"},
      {"harga 1.500 rupiah", "harga seribu lima ratus rupiah"},
      {"Mutasi H5N1", "Mutasi H lima N satu"},
      // A doubled word's "2" is no number's first digit.
      {"hati2. Lalu", "hati-hati. Lalu"},
  });
}

}  // namespace
