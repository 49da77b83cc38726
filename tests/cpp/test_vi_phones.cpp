// Vietnamese telephone numbers in groups and hotlines, read digit by
// digit with a pause after each group where the groups say so; an
// amount's groups of thousands stay an amount.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/codes/phones.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;
using tests::expect_heard;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

std::string dotted(const std::string& text) { return lang::vi::read_dotted_phones(text); }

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

TEST(ViGroupedPhones, DottedLandlineNumbers) {
  expect_heard({
      {"Điện thoại: 0236.3821.118.", "điện thoại không hai ba sáu ba tám hai một một một tám"},
      {"Gọi 028.3822.5566 ngay", "gọi không hai tám ba tám hai hai năm năm sáu sáu ngay"},
      {"Gọi 0903.123.456", "gọi không chín không ba một hai ba bốn năm sáu"},
      // An amount's groups of thousands stay an amount.
      {"giá 2.350.000 đồng", "giá hai triệu ba trăm năm mươi nghìn đồng"},
  });
}

TEST(ViGroupedPhones, HotlineInThreeGroups) {
  expect_cases(normalize, {
      {"Hotline: 1900 545 413.", "hotline, một chín không không, năm bốn năm, bốn một ba."},
      {"Gọi 1800 599 920 nhé.", "gọi một tám không không, năm chín chín, chín hai không nhé."},
      {"Gọi 1900.545.413 nhé.", "gọi một chín không không, năm bốn năm, bốn một ba nhé."},
      {"Gọi 1900-545-413 nhé.", "gọi một chín không không, năm bốn năm, bốn một ba nhé."},
      // Two groups read as before.
      {"Gọi 1900 1234 nhé.", "gọi một chín không không một hai ba bốn nhé."},
      {"Tổng đài 18001234.", "tổng đài một tám không không một hai ba bốn."},
  });
}

}  // namespace
