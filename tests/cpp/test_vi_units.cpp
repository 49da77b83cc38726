// Separated numbers, powers of ten with the mantissa and the unit around
// them, e-notation and English-style groups.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/units/units.hpp"
#include "table_cases.hpp"

namespace {

namespace units = lang::vi::units;
using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViNumberWithSep, DecimalMarkOrThousands) {
  expect_cases(units::expand_number_with_sep, {
      {"", ""},
      {"7", "bảy"},
      {"1,5", "một phẩy năm"},
      {"1.5", "một chấm năm"},
      {"3.14", "ba chấm một bốn"},
      {"2,50", "hai phẩy năm"},
      {"2,0", "hai"},
      {"2.00", "hai"},
      {"0,5", "không phẩy năm"},
      {"0,05", "không phẩy không năm"},
      {"1,25", "một phẩy hai lăm"},
      {"1,2345", "một phẩy hai ba bốn lăm"},
      // One mark before exactly three digits groups thousands.
      {"1,234", "một nghìn hai trăm ba mươi bốn"},
      {"1.000", "một nghìn"},
      {"12.345.678", "mười hai triệu ba trăm bốn mươi lăm nghìn sáu trăm bảy mươi tám"},
      // Several marks of one kind always group thousands.
      {"1.2.3", "một trăm hai mươi ba"},
      {"1,5,0", "một trăm năm mươi"},
  });
}

TEST(ViNumberWithSep, LoneZeroBeforeOneMarkIsAFraction) {
  // A first group "0" is never a thousands group: 0,123 is a fraction.
  expect_cases(units::expand_number_with_sep, {
      {"0,123", "không phẩy một hai ba"},
      {"0.123", "không chấm một hai ba"},
      {"0,120", "không phẩy một hai"},
      {"0,000", "không"},
      // With two marks the groups are thousands again.
      {"0,123,456", "một trăm hai mươi ba nghìn bốn trăm năm mươi sáu"},
      // Only a lone 0 counts.
      {"00,123", "một trăm hai mươi ba"},
      {"10,123", "mười nghìn một trăm hai mươi ba"},
  });
}

TEST(ViNumberWithSep, BothMarksTheLastIsDecimalAndReadsPhay) {
  expect_cases(units::expand_number_with_sep, {
      {"1,234.5", "một nghìn hai trăm ba mươi bốn phẩy năm"},
      {"1.234,5", "một nghìn hai trăm ba mươi bốn phẩy năm"},
      // The piece after a second decimal mark is ignored.
      {"1,234.5.6", "một nghìn hai trăm ba mươi bốn phẩy năm"},
      {"1.234.567,50", "một triệu hai trăm ba mươi bốn nghìn năm trăm sáu mươi bảy phẩy năm"},
      {"1,000.00", "một nghìn"},
  });
}

TEST(ViNumberWithSep, Exponent) {
  expect_cases(units::expand_number_with_sep, {
      {"1.5e-3", "một chấm năm nhân mười mũ trừ ba"},
      {"2E10", "hai nhân mười mũ mười"},
      {"6,02e23", "sáu phẩy không hai nhân mười mũ hai mươi ba"},
      // No thousands rule in a mantissa.
      {"1.000e3", "một nhân mười mũ ba"},
      {"1,234e2", "một phẩy hai ba bốn nhân mười mũ hai"},
      // The exponent 05 keeps its two-digit reading.
      {"1e+05", "một nhân mười mũ không năm"},
      {"1e++-2", "một nhân mười mũ trừ hai"},
  });
}

TEST(ViPowerOfTen, Readings) {
  expect_cases(units::expand_power_of_ten, {
      {"2.5 x 10^-3", " hai chấm năm nhân mười mũ trừ ba "},
      {"1,5×10^6", " một phẩy năm nhân mười mũ sáu "},
      {"3*10^+8", " ba nhân mười mũ tám "},
      {"3 X 10^8", " ba nhân mười mũ tám "},
      // The mantissa goes through the thousands rule.
      {"1.000 x 10^3", " một nghìn nhân mười mũ ba "},
      {"c = 3 x 10^8 m/s", "c =  ba nhân mười mũ tám  m/s"},
      {"2 x 10^3m", "2 x 10^3m"},
      {"10^3", "10^3"},
      {"a2 x 10^3", "a2 x 10^3"},
  });
}

TEST(ViPowerOfTen, ADotBeforeTenToAPowerMultiplies) {
  expect_cases(units::expand_power_of_ten, {
      {"2.10^6 tế bào", " hai nhân mười mũ sáu  tế bào"},
      {"6,02.10^23", " sáu phẩy không hai nhân mười mũ hai mươi ba "},
      {"N = 2.10^-3.", "N =  hai nhân mười mũ trừ ba ."},
      {"1.2.10^6", " một chấm hai nhân mười mũ sáu "},
      // An exponent in superscript digits is read by its own passes, before
      // ("1,6.10 mũ trừ mười chín ") or after this one ("2.10⁶").
      {"1,6.10 mũ trừ mười chín C", " một phẩy sáu nhân mười mũ trừ mười chín C"},
      {"2.10⁶", " hai nhân mười⁶"},
  });
  tests::expect_unchanged(units::expand_power_of_ten, {"2.10", "2.105", "2.10^x", "a2.10^6", "1,2.3.10", "2.100^6"});
}

TEST(ViPowerOfTen, LineBreakNeverJoinsTheNumbers) {
  expect_cases(units::expand_power_of_ten, {
      {"2\nx 10^3", "2\nx 10^3"},
      {"2 x\r\n10^3", "2 x\r\n10^3"},
      {"2\u2028x10^3", "2\u2028x10^3"},
      // Horizontal white space of any kind still counts.
      {"2\tx\u00A010^3", " hai nhân mười mũ ba "},
  });
}

TEST(ViScientificNotation, Readings) {
  expect_cases(units::expand_scientific_notation, {
      {"1.5e-3", " một chấm năm nhân mười mũ trừ ba "},
      {"-2e5", " âm hai nhân mười mũ năm "},
      {"\u20132e5", " âm hai nhân mười mũ năm "},
      {"\u20142e5", " âm hai nhân mười mũ năm "},
      // A dash right after a digit is still a minus.
      {"5-1e3", "5 âm một nhân mười mũ ba "},
      // No word boundary is needed on either side.
      {"abc1e5xyz", "abc một nhân mười mũ năm xyz"},
      {"6,02E23", " sáu phẩy không hai nhân mười mũ hai mươi ba "},
      // A match starts at the first digit of a run, never inside it.
      {"12e3", " mười hai nhân mười mũ ba "},
      {"1.2.3e4", "1. hai chấm ba nhân mười mũ bốn "},
  });
}

TEST(ViEnglishStyleNumbers, Regrouping) {
  expect_cases(units::fix_english_style_numbers, {
      {"1,234,567", "1234567"},
      {"1,234.56", "1234,56"},
      {"1,234,567.89", "1234567,89"},
      {"12,345.6", "12345,6"},
      {"1,234", "1,234"},
      {"1,234.567", "1234,567"},
      {"0,123", "0,123"},
      {"giá 1,000,000 đồng", "giá 1000000 đồng"},
      // Groups must be of three digits and end at a word boundary.
      {"1,2345", "1,2345"},
      // A match may start after a comma.
      {"1234,567,890,123", "1234,567890123"},
  });
}

TEST(ViPowerOfTen, ADotBeforeTenToAPowerInASentence) {
  expect_cases(normalize, {
      {"2.10^6 tế bào", "hai nhân mười mũ sáu tế bào"},
      {"6,02.10^23", "sáu phẩy không hai nhân mười mũ hai mươi ba"},
      {"Tốc độ ánh sáng 3.10^8 m/s.", "tốc độ ánh sáng ba nhân mười mũ tám mét trên giây."},
      {"Điện tích 1,6.10⁻¹⁹ culông.", "điện tích một phẩy sáu nhân mười mũ trừ mười chín culông."},
      // As before.
      {"Tốc độ ánh sáng là 3 x 10^8 m/s.", "tốc độ ánh sáng là ba nhân mười mũ tám mét trên giây."},
      {"Điểm trung bình 8.5.", "điểm trung bình tám chấm năm."},
  });
}

TEST(ViPowerOfTen, AUnitAfterAPowerOfTen) {
  expect_cases(normalize, {
      {"Khoảng cách là 1,5.10^11 m.", "khoảng cách là một phẩy năm nhân mười mũ mười một mét."},
      {"Bước sóng 5.10^-7 m, rất ngắn.", "bước sóng năm nhân mười mũ trừ bảy mét, rất ngắn."},
      {"Cần 10^3 g muối.", "cần mười mũ ba gam muối."},
      {"Tốc độ 3.10^8 m/s.", "tốc độ ba nhân mười mũ tám mét trên giây."},
      // A capital alone, or a word that is no unit, stays for its readers.
      {"Điện tích 1,6.10^-19 C.", "điện tích một phẩy sáu nhân mười mũ trừ mười chín xê."},
      {"Có 10^9 vi khuẩn.", "có mười mũ chín vi khuẩn."},
  });
}

TEST(ViPowerOfTen, TheMantissaAndTheUnitAroundIt) {
  expect_cases(normalize, {
      // A comma before ten to a power is a decimal mark, three digits or not.
      {"Số Avogadro xấp xỉ 6,022.10^23.", "số avogadro xấp xỉ sáu phẩy không hai hai nhân mười mũ hai mươi ba."},
      {"Điện tích 1,602.10^-19 C.", "điện tích một phẩy sáu không hai nhân mười mũ trừ mười chín xê."},
      {"Hằng số 6,022x10^23.", "hằng số sáu phẩy không hai hai nhân mười mũ hai mươi ba."},
      {"Hằng số 6,022 × 10^23.", "hằng số sáu phẩy không hai hai nhân mười mũ hai mươi ba."},
      {"Có 6,02.10^23 phân tử.", "có sáu phẩy không hai nhân mười mũ hai mươi ba phân tử."},
      // A unit glued after a slash is a unit, a lone capital too.
      {"Bạch cầu 7,5.10^9/L.", "bạch cầu bảy phẩy năm nhân mười mũ chín trên lít."},
      {"Hồng cầu 4,5 x 10^12/L.", "hồng cầu bốn phẩy năm nhân mười mũ mười hai trên lít."},
      {"Tiểu cầu 250.10^9/L.", "tiểu cầu hai trăm năm mươi nhân mười mũ chín trên lít."},
      {"Tinh trùng 15.10^6/mL.", "tinh trùng mười lăm nhân mười mũ sáu trên mi li lít."},
      {"Tiểu cầu 10^12/L", "tiểu cầu mười mũ mười hai trên lít"},
      // Away from a power of ten a comma and three digits group thousands,
      // as the number reader has it; units after a slash as before.
      {"Khối lượng 1,234 kg.", "khối lượng một nghìn hai trăm ba mươi bốn ki lô gam."},
      {"Đường huyết 6,5 mmol/L.", "đường huyết sáu phẩy năm mi li mol trên lít."},
  });
}

}  // namespace
