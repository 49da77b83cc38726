// Powers of ten, ranges, lone dashes and arrows, long digit runs, decimals,
// the doubled minus word and dots between digits: each stage alone.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/numbers/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;
using tests::expect_unchanged;

TEST(ViStageRanges, BarePowersOfTen) {
  expect_cases(vi::stage_ranges_signs, {
      {"10^5", "mười mũ năm"},
      {"10^-3", "mười mũ trừ ba"},
      {"10^+6", "mười mũ sáu"},
      {"khoảng 10^12 phân tử", "khoảng mười mũ mười hai phân tử"},
  });
  expect_unchanged(vi::stage_ranges_signs, {"210^5", "x10^5", "10^5a"});
}

TEST(ViStageRanges, RangesReadDenWhenTheNumbersAreAlike) {
  expect_cases(vi::stage_ranges_signs, {
      {"5-10", " 5 đến 10 "},
      {"5 - 10", " 5 đến 10 "},
      {"5- 10", " 5 đến 10 "},
      {"2019-2020", " 2019 đến 2020 "},
      {"3,5-4,5", " 3,5 đến 4,5 "},
      {"1.000-20.000", " 1.000 đến 20.000 "},
      {"999–1000", " 999 đến 1000 "},
  });
  expect_unchanged(vi::stage_ranges_signs, {"5 -10", "a5-10", "5-10a", "1234567890123456-1"});
}

// Numbers of very different lengths stand side by side, unless that would
// change a value: a range from zero, or three digits the first number would
// take as its thousands.
TEST(ViStageRanges, SideBySideOnlyWhereNoValueChanges) {
  expect_cases(vi::stage_ranges_signs, {
      {"1-100", " 1 đến 100 "},
      {"0-100", " 0 đến 100 "},
      {"0-2000", " 0 đến 2000 "},
      {"12-100", " 12 đến 100 "},
      {"5-1000", " 5 1000 "},
      {"1-10.000", " 1 10.000 "},
  });
}

// A unit glued to the second number keeps the range word; the unit stays
// glued for the unit reader.
TEST(ViStageRanges, RangeWithAGluedUnit) {
  expect_cases(vi::stage_ranges_signs, {
      {"200-300mm", " 200 đến 300mm"},
      {"dài 5-10km/h", "dài  5 đến 10km/h"},
      {"nặng 2–3Kg.", "nặng  2 đến 3Kg."},
      {"1-100kg", " 1 đến 100kg"},
      {"0-100km/h", " 0 đến 100km/h"},
      {"5-10USD", " 5 đến 10USD"},
  });
  expect_unchanged(vi::stage_ranges_signs, {"5-10abc", "5 -10kg", "5-10kgx"});
}

TEST(ViStageDashesArrows, LoneDashesBecomeCommasArrowsSang) {
  expect_cases(vi::stage_dashes_arrows, {
      {"a - b", "a , b"},
      {"Hà Nội — Huế", "Hà Nội , Huế"},
      {"A->B", "A sang B"},
      {"A => B", "A sang B"},
      {"a -> -> b", "a sang  sang b"},
  });
  expect_unchanged(vi::stage_dashes_arrows, {"a -b", "a- b", "a-b", "A>B"});
}

TEST(ViStageLongNumbers, SevenOrMoreDigitsReadDigitByDigit) {
  expect_cases(vi::stage_units, {
      {"1234567", " một hai ba bốn năm sáu bảy "},
      {"-1234567", " âm một hai ba bốn năm sáu bảy "},
      {"mã 0123456789.", "mã  không một hai ba bốn năm sáu bảy tám chín ."},
      // A minus sign U+2212 reads like the hyphen-minus.
      {"−1234567", " âm một hai ba bốn năm sáu bảy "},
      // A dash after a digit is no sign.
      {"1-1234567", "1- một hai ba bốn năm sáu bảy "},
  });
  expect_unchanged(vi::stage_units, {"123456", "1.2345678", "12345678,5", "1.000.000", "1,234,567"});
}

TEST(ViStageDecimals, NumberListsReadWithPhay) {
  expect_cases(vi::stage_decimals, {
      {"1,2,3", "một phẩy hai phẩy ba"},
      {"các số 10,25,30.", "các số một không phẩy hai lăm phẩy ba không."},
  });
}

TEST(ViStageDecimals, DecimalCommas) {
  expect_cases(vi::stage_decimals, {
      {"1,2", " một phẩy hai "},
      {"3,14", " ba phẩy một bốn "},
      {"2,25", " hai phẩy hai lăm "},
      {"3,50", " ba phẩy năm "},
      {"3,00", " ba "},
      {"12,5%", " mười hai phẩy năm phần trăm "},
      {"1.234,5", " một nghìn hai trăm ba mươi bốn phẩy năm "},
      {"1,234", " một phẩy hai ba bốn "},
  });
}

TEST(ViStageDecimals, DottedThousandsLoseTheirDots) {
  expect_cases(vi::stage_decimals, {
      {"1.000.000", "1000000"},
      {"giá 25.000 đồng", "giá 25000 đồng"},
      // The full stop of a sentence after the number is no part of it.
      {"Giá 1.500.000.", "Giá 1500000."},
      {"giá 25.000. Liên hệ", "giá 25000. Liên hệ"},
      {"hết 2.000.\n", "hết 2000.\n"},
  });
  expect_unchanged(vi::stage_decimals, {"3.14", "1.2345", "1.000.5", "1..000", "1.000.5.", "192.168.1.1."});
}

// A minus sign before a decimal keeps its sign.
TEST(ViStageDecimals, MinusSignBeforeADecimal) {
  expect_cases(vi::stage_decimals, {
      {"-2,5 độ", " âm hai phẩy năm  độ"},
      {"−2,5 độ", " âm hai phẩy năm  độ"},
      {"từ -0,5 đến 1,5", "từ  âm không phẩy năm  đến  một phẩy năm "},
      {"(-2,5)", "( âm hai phẩy năm )"},
      // A dash between a word and the number is no sign.
      {"A-2,5", "A- hai phẩy năm "},
  });
}

TEST(ViStageDoubleAm, DoubledMinusWordBeforeANumberWord) {
  expect_cases(vi::stage_double_am, {
      {"âm âm năm", "âm năm"},
      {"Âm âm Năm", "âm Năm"},
      {"nhiệt độ âm  âm mười độ", "nhiệt độ âm mười độ"},
  });
  expect_unchanged(vi::stage_double_am, {"âm âm x", "âm âm năm,", "âm năm"});
}

TEST(ViStageDots, DotBetweenDigitRuns) {
  expect_cases(vi::stage_dot_between_digits, {
      {"3.14", "3 chấm 14"},
      {"1.2.3", "1 chấm 2.3"},
      {"phiên bản 2.0.1 và 10.5", "phiên bản 2 chấm 0.1 và 10 chấm 5"},
  });
  expect_unchanged(vi::stage_dot_between_digits, {"123", "a.b", "1. 2", "một.hai"});
}

}  // namespace
