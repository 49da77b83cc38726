// Names that carry a number (a promotion, a plan, a fuel's grade) read as
// the name and the number, and telephone numbers in groups read digit by
// digit; codes and other numbers beside them keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/phones.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/named_numbers.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string dotted(const std::string& text) { return lang::vi::read_dotted_phones(text); }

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

TEST(ViGroupedPhones, DottedGroupsAreOneNumberDigitByDigit) {
  expect_cases(dotted, {
      {"Sim 0909.68.68.68 giá tốt", "Sim  không chín không chín sáu tám sáu tám sáu tám  giá tốt"},
      {"ĐT: 028.3822.12.34.", "ĐT:  không hai tám ba tám hai hai một hai ba bốn ."},
  });
  // Through the whole reading the dots are never "chấm", and "LH" before
  // the number is still a contact.
  expect_cases(normalize, {{"Sim số đẹp 0909.68.68.68 giá 15tr",
                            "sim số đẹp không chín không chín sáu tám sáu tám sáu tám giá mười lăm triệu"},
                           {"LH 0909.68.68.68", "liên hệ không chín không chín sáu tám sáu tám sáu tám"},
                           {"LH: 0903.123.456", "liên hệ, không chín không ba một hai ba bốn năm sáu"}});
  expect_unchanged(dotted, {
      "05.03.2024",         // a date
      "0909.68.68",         // too few digits
      "0909.68.68.68.1",    // too many
      "0909.68 68.68",      // two marks
      "0236 3 888 999",     // blanks: a later reader's
      "0903.123.456",       // three groups: a later reader's
      "0,5 và 0.5",
      "v0909.68.68.68",
      "0909.68.68.68,5",
  });
}

TEST(ViGroupedPhones, GroupsOfOtherSizesPauseAfterEach) {
  expect_cases(lang::vi::stage_phones, {
      {"gọi 0236 3 888 999 nhé", "gọi  không hai ba sáu, ba, tám tám tám, chín chín chín  nhé"},
      {"0903 68 68 68", " không chín không ba, sáu tám, sáu tám, sáu tám "},
  });
  expect_cases(normalize, {{"Hotline đặt phòng: 0236 3 888 999.",
                            "hotline đặt phòng, không hai ba sáu, ba, tám tám tám, chín chín chín."}});
  // A landline needs eleven digits, a mobile ten.
  expect_unchanged(lang::vi::stage_phones, {"0236 3 888 99", "0903 68 68 6", "1 000 000"});
}

}  // namespace

namespace {

TEST(ViCodes, ARiceVarietysNumberIsSaidDigitByDigit) {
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

TEST(ViCamelCase, AJsLibraryKeepsItsNameAndSpellsJs) {
  // As the older acceptance table reads "ReactJS": the name, then J and S.
  expect_cases(normalize, {
      {"kinh nghiệm ReactJS, NodeJS", "kinh nghiệm react giây ét, node giây ét"},
  });
  // Other joined words are still taken apart.
  expect_cases(normalize, {{"JavaScript và TypeScript", "java script và type script"}});
}

}  // namespace
