// Superscripts, factorials, minus signs in formulas, camel case, digits
// before formulas and the dash between two numbers: each stage alone.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/math/chemistry.hpp"
#include "lang/vi/math/signs.hpp"
#include "lang/vi/math/superscripts.hpp"
#include "lang/vi/text/camel_case.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;
using tests::expect_unchanged;

TEST(ViStageSuperscripts, SquaredAndCubedUnitsBecomePlainUnitKeys) {
  expect_cases(vi::stage_sup_units, {
      {"diện tích 5 m²", "diện tích 5 m2"},
      {"thể tích 3 cm³", "thể tích 3 cm3"},
      {"10 km² và 2 mm³", "10 km2 và 2 mm3"},
  });
  // A unit glued to its number is squared as one written apart is.
  expect_cases(vi::stage_sup_units, {
      {"5m²", "5m2"},
      {"5km³", "5km3"},
      {"phòng 30-40m².", "phòng 30-40m2."},
      {"giá 45 triệu/m², 68m²", "giá 45 triệu/m2, 68m2"},
  });
  // A letter before the unit, a letter after the mark or a formula sign
  // after it (a squared variable) blocks.
  expect_unchanged(vi::stage_sup_units, {"x²", "dm²", "5xm²", "5m²x", "2m² - 5m + 3 = 0", "3m²+1"});
}

TEST(ViStageSuperscripts, SignedExponentsReadMuWithTheSign) {
  expect_cases(vi::stage_superscript_signed, {
      {"x⁻¹²", "x mũ trừ mười hai "},
      {"m⁻²", "m mũ trừ hai "},
      // The plus sign is not read.
      {"10⁺³", "10 mũ ba "},
      {"e⁻⁰", "e mũ trừ không "},
  });
  expect_unchanged(vi::stage_superscript_signed, {"x²", "⁻", "a⁻b"});
}

TEST(ViStageSuperscripts, RunsOfTwoOrMoreDigitsReadAsOneNumber) {
  expect_cases(vi::stage_superscript_runs, {
      {"2¹⁰", "2 mũ mười "},
      {"10⁴⁵⁶", "10 mũ bốn trăm năm mươi sáu "},
  });
  // A lone superscript digit is left for later steps.
  expect_unchanged(vi::stage_superscript_runs, {"x²", "x² + y³"});
  EXPECT_EQ(vi::sup_digits("⁰¹²³⁴⁵⁶⁷⁸⁹"), "0123456789");
}

TEST(ViStageFormulaSigns, FactorialAfterAOneCharacterWordBeforeAnOperator) {
  expect_cases(vi::stage_factorials, {
      {"5! = 120", "5 giai thừa  = 120"},
      {"n!/k!", "n giai thừa /k!"},
      {"(3!)", "(3 giai thừa )"},
  });
  // Two-character operand; nothing after the mark; a word before it.
  expect_unchanged(vi::stage_factorials, {"10! = 3628800", "n!", "Chào! Bạn", "a ! = b"});
}

TEST(ViStageFormulaSigns, MinusBeforeAFunctionNameAfterWhiteSpace) {
  expect_cases(vi::stage_neg_functions, {
      {"y = -sin x", "y =  âm sin x"},
      {"y = –log x", "y =  âm log x"},
  });
  expect_unchanged(vi::stage_neg_functions, {"y = -sinh x", "y = - sin x", "y=-sin x"});
}

TEST(ViStageFormulaSigns, SpacedDashBetweenSingleLowerCaseLetters) {
  expect_cases(vi::stage_minus_single_vars, {
      {"a - b", "a trừ b"},
      {"x — y", "x trừ y"},
  });
  expect_unchanged(vi::stage_minus_single_vars, {"a-b", "A - B", "ab - c"});
}

TEST(ViStageCamelCase, WordsWrittenTogetherAreSplit) {
  expect_cases(vi::stage_camel_case, {
      {"iPhone", "i Phone"},
      {"YouTube", "You Tube"},
      {"HTMLParser", "HTML Parser"},
      {"eBay", "e Bay"},
      {"mua iPhone ở đây", "mua i Phone ở đây"},
  });
}

TEST(ViStageCamelCase, FormulasAcronymsUnitsAndShortWordsStayWhole) {
  expect_unchanged(vi::stage_camel_case, {
      "NaCl", "NaOH", "HCl",                 // chemical formulas
      "MHz", "mAh", "kWh", "mmHg",           // unit keys
      "NASA", "HTML",                        // no lower-case letter
      "iPhone15",                            // no word boundary before the digits
      "pH",                                  // two letters
      "maskaabcmask",                        // a mask key of the pipeline
      "Việt Nam",                            // letters outside ASCII
  });
}

TEST(ViStageChemistry, DigitBeforeAFormulaIsSetApart) {
  expect_cases(vi::stage_chem_digit_prefix, {
      {"2H2O", "2 H2O"},
      {"3Fe", "3 Fe"},
      {"6CO2", "6 CO2"},
      {"2NaCl + F2", "2 NaCl + F2"},
  });
  expect_unchanged(vi::stage_chem_digit_prefix, {"12H2O", "2H20", "5CO"});
}

TEST(ViStageNumberDash, DashReadByTheWordBeforeOrAfter) {
  expect_cases(vi::stage_context_dash, {
      {"bằng 7 - 2", " bằng 7 trừ 2 "},
      {"Kết quả 10–4", " Kết quả 10 trừ 4 "},
      {"7 - 2 bằng", " 7 trừ 2 bằng "},
      {"từ 5-10", " từ 5 đến 10 "},
      {"khoảng 3,5-4", " khoảng 3,5 đến 4 "},
      {"trong 2—3 ngày", " trong 2 đến 3  ngày"},
  });
  expect_unchanged(vi::stage_context_dash, {"5-10", "sau 5-10", "từ 5-10a"});
}

TEST(ViStageNumberDash, SubtractionBeforeEquals) {
  expect_cases(vi::stage_eq_minus, {
      {"5 - 3 = 2", "5 trừ 3 = 2"},
      {"1/2-1/4=", "1/2 trừ 1/4 ="},
      {"2.5–1.5 =1", "2.5 trừ 1.5 =1"},
  });
  expect_unchanged(vi::stage_eq_minus, {"5 - 3", "x - 3 = 2"});
}

TEST(ViStageNumberDash, NegativeNumberAfterEquals) {
  expect_cases(vi::stage_eq_neg, {
      {"x = -5", "x = âm 5"},
      {"y=-2.5", "y= âm 2.5"},
      {"z = —1/2", "z = âm 1/2"},
  });
  // White space between the dash and the digits.
  expect_unchanged(vi::stage_eq_neg, {"= - 5", "= -x"});
}

TEST(ViStageFormulaSigns, NegativeSignAfterAnOperatorOrBracket) {
  expect_cases(vi::stage_neg_vars, {
      {"(-x + 1)", "( âm x  + 1)"},
      {"= -x", "=  âm x "},
      {"y=-sin x", "y= âm sin  x"},
      {"[-a]", "[ âm a ]"},
  });
  expect_unchanged(vi::stage_neg_vars, {"(-xy)", "a -x", "(-5)"});
}

TEST(ViStageFormulaSigns, MinusAfterExponentsAndAroundCoefficients) {
  expect_cases(vi::stage_math_minus, {
      {"x² - 1", "x² trừ 1"},
      {"x²-y", "x² trừ y"},
      {"x - 2y", "x trừ 2y"},
      {"2x - 3", "2x trừ 3"},
  });
  // ¹ and ⁰ are no exponents here; an unspaced dash before a coefficient.
  expect_unchanged(vi::stage_math_minus, {"x¹ - 1", "x -2y", "a - b"});
}

// A minus sign written as U+2212 is read where a dash before a number is.
TEST(ViStageFormulaSigns, MinusSignBeforeANumberReadsLikeAHyphen) {
  expect_cases(vi::stage_eq_minus, {{"5 − 3 = 2", "5 trừ 3 = 2"}});
  expect_cases(vi::stage_eq_neg, {{"x = −5", "x = âm 5"}});
  expect_cases(vi::stage_context_dash, {
      {"bằng 7 − 2", " bằng 7 trừ 2 "},
      {"7−2 bằng", " 7 trừ 2 bằng "},
  });
  expect_cases(vi::stage_math_minus, {
      {"x² − 1", "x² trừ 1"},
      {"x − 2y", "x trừ 2y"},
      {"2x − 3", "2x trừ 3"},
  });
  // Before a letter it stays as written.
  expect_unchanged(vi::stage_math_minus, {"x²−y", "x² − y"});
}

}  // namespace
