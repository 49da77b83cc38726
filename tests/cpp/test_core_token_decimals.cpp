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
      {"Indeks PM2.5 tinggi", "Indeks PM dua titik lima tinggi"},
      {"Gempa M6.1 mengguncang", "Gempa magnitudo enam titik satu mengguncang"},
      {"aplikasi v2.1", "aplikasi v dua titik satu"},
      {"Mutasi H5N1", "Mutasi H lima N satu"},
  });
}

}  // namespace
