// Names that carry a number (a promotion, a plan, a fuel's, a rice
// variety's or a fertiliser's grade) read as the name and the number, and
// the purity of gold; codes and other numbers beside them keep their
// readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/phones.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/named_numbers.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;
using tests::expect_heard;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
TEST(ViNamedNumbers, AWordAndItsNumber) {
  expect_cases(normalize, {
      {"Đăng ký gói MAX200 ngay", "đăng ký gói max hai trăm ngay"},
      {"Mã FREESHIP50 giảm tối đa", "mã freeship năm mươi giảm tối đa"},
      {"nhập mã SALE30K", "nhập mã sale ba mươi <en>k</en>"},
      {"chọn gói BIG90", "chọn gói big chín mươi"},
      {"gói COMBO3 rẻ", "gói combo ba rẻ"},
  });
}

TEST(ViNamedNumbers, APlansLettersAreSpelledBeforeItsNumber) {
  expect_cases(normalize, {
      {"Gói ST120K có data", "gói ét tê một trăm hai mươi <en>k</en> có data"},
      {"đăng ký gói cước TK90 nhé", "đăng ký gói cước tê ca chín mươi nhé"},
  });
}

TEST(ViNamedNumbers, AFuelsGradeAndItsEmissionClass) {
  expect_cases(normalize, {
      {"Giá xăng RON 95-III giảm", "giá xăng rờ ô nờ chín mươi lăm ba giảm"},
      {"xăng RON 92-II tăng", "xăng rờ ô nờ chín mươi hai hai tăng"},
      {"đổ RON 95-V", "đổ rờ ô nờ chín mươi lăm năm"},
      {"đổ RON 97 thôi", "đổ rờ ô nờ chín mươi bảy thôi"},
  });
}

TEST(ViNamedNumbers, CodesAndLettersOutsideAPlanStayAsTheyWere) {
  // Letters that are no word, a number too long for a name, a leading
  // zero, a number joined to more: the pattern's match is left as written.
  expect_unchanged([](const std::string& t) { return lang::vi::read_named_numbers(t); },
                   {"chuyến VJ621", "môn MAT1041", "mã MAX0200", "bản MAX200.5", "mã KT-88A21", "MAX2000",
                    "MAX200x", "x-MAX200", "gói-ST120K", "RONX 95"});
}

}  // namespace

namespace {

TEST(ViNamedNumbers, ARiceVarietysNumberIsSaidDigitByDigit) {
  expect_cases(normalize, {
      {"Giá lúa IR 50404 tăng", "giá lúa i rờ năm không bốn không bốn tăng"},
      {"giống lúa OM 5451 cho năng suất cao", "giống lúa ô mờ năm bốn năm một cho năng suất cao"},
      {"gạo IR 50404 xuất khẩu", "gạo i rờ năm không bốn không bốn xuất khẩu"},
  });
  // A price after the cue is an amount; a number with no letters before it
  // is no variety.
  expect_cases(normalize, {
      {"giá lúa 7200 đồng", "giá lúa bảy nghìn hai trăm đồng"},
      {"lúa năm 2024 được mùa", "lúa năm hai nghìn không trăm hai mươi bốn được mùa"},
  });
}

TEST(ViNamedNumbers, ThePurityOfGold) {
  expect_heard({
      {"Vàng nhẫn 9999 tăng 300.000 đồng", "vàng nhẫn bốn số chín tăng ba trăm nghìn đồng"},
      {"giá vàng 999.9 hôm nay", "giá vàng bốn số chín hôm nay"},
      {"vàng 999", "vàng ba số chín"},
      // Nines that are no purity, or no gold: amounts.
      {"vàng 9.999 lượng", "vàng chín nghìn chín trăm chín mươi chín lượng"},
      {"bạc 9999", "bạc chín nghìn chín trăm chín mươi chín"},
      {"vàng 99999", "vàng chín mươi chín nghìn chín trăm chín mươi chín"},
      {"vàng 99.99%", "vàng chín mươi chín chấm chín chín phần trăm"},
  });
}

TEST(ViNamedNumbers, TheSharesOfAGrade) {
  expect_heard({
      {"Bón phân NPK 16-16-8 với liều lượng", "bón phân nờ phê ca mười sáu mười sáu tám với liều lượng"},
      {"phân NPK 20-20-15", "phân nờ phê ca hai mươi hai mươi mười lăm"},
      // Without the grade's name, or with longer groups, digits stay digits.
      {"Gọi 0912-345-678", "gọi không chín một hai ba bốn năm sáu bảy tám"},
      {"NPK 0912-345-678", "nờ phê ca không chín một hai ba bốn năm sáu bảy tám"},
  });
}

}  // namespace
