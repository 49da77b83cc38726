// A known abbreviation typed without its capitals reads as its key does:
// with only its first letter capital, with its last letter small, or all
// in small letters where those make no word.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/mixed_case.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViMixedCaseAbbreviations, ReadAsTheirKeys) {
  expect_cases(normalize, {
      {"Vui lòng ghi Sđt và địa chỉ", "vui lòng ghi số điện thoại và địa chỉ"},
      {"SĐt: 0912345678", "số điện thoại, không chín một hai ba bốn năm sáu bảy tám"},
      {"Cho mình xin sđt nhé", "cho mình xin số điện thoại nhé"},
      {"Đt 0912345678", "điện thoại không chín một hai ba bốn năm sáu bảy tám"},
      // A key read only beside its cues keeps the letters as typed without them.
      {"Đt mình mới mua hôm qua", "đt mình mới mua hôm qua"},
      {"Trụ sở Ubnd phường", "trụ sở uỷ ban nhân dân phường"},
      {"Ubnd tỉnh, Hđnd tỉnh", "uỷ ban nhân dân tỉnh, hội đồng nhân dân tỉnh"},
      {"Tôi ở tphcm", "tôi ở thành phố hồ chí minh"},
      {"Sống ở Tphcm.", "sống ở thành phố hồ chí minh."},
      {"Giấy Cmnd bị mất", "giấy chứng minh nhân dân bị mất"},
      {"Đóng bhxh đủ năm", "đóng bảo hiểm xã hội đủ năm"},
      {"Học sinh trường Thpt", "học sinh trường trung học phổ thông"},
      {"Ths Nguyễn Văn An", "thạc sĩ nguyễn văn an"},
      {"Nhà máy trong Kcn Tân Bình", "nhà máy trong khu công nghiệp tân bình"},
  });
}

TEST(ViMixedCaseAbbreviations, WordsAndGluedTokensKeepTheirLetters) {
  expect_unchanged(lang::vi::abbreviations::restore_key_capitals, {
      // Small letters of chat, and keys of two letters.
      "tt ơi cho em hỏi",
      "ct mấy giờ",
      "bs ơi",
      "đt",
      // Vietnamese syllables and English words at the start of a sentence.
      "Ca sĩ Mỹ Tâm",
      "Tin nhắn",
      "Ok",
      // A capital inside the word.
      "iPhone",
      "sĐT",
      // Part of a file name, an address or a longer token.
      "Ubnd.docx",
      "www.ubnd.gov.vn",
      "hr/ubnd",
      "Ubnd2024",
      "Ubndx",
      // The key itself.
      "UBND",
      "",
  });
}

}  // namespace
