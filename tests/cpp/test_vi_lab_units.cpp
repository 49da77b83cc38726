// The units of Vietnamese lab results: read by their letter case, said
// in Vietnamese beside a Latin test name, and the markers of mixed case
// spelled whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_holds;
using tests::expect_lacks;

TEST(ViLabUnits, ACountPerLitreIsReadByItsCase) {
  expect_holds({
      {"Công thức máu: WBC 11,2 G/L; RBC 4,5 T/L.", "mười một phẩy hai gi ga trên lít"},
      {"Công thức máu: WBC 11,2 G/L; RBC 4,5 T/L.", "bốn phẩy năm tê ra trên lít"},
      {"PLT 265 G/L", "hai trăm sáu mươi lăm gi ga trên lít"},
      {"Bạch cầu 7,5 G/l", "bảy phẩy năm gi ga trên lít"},
      // Lower case is grams.
      {"HGB 128 g/L", "một trăm hai mươi tám gam trên lít"},
      {"Albumin 38 g/l", "ba mươi tám gam trên lít"},
  });
  // A capital over anything but a litre is no cell count.
  expect_lacks({{"Tốc độ 5 G/s", "gi ga"}});
}

TEST(ViLabUnits, TheUnitsOfALabResultAreSaid) {
  expect_holds({
      {"Ferritin: 12 ng/mL (nữ: 13 – 150).", "mười hai na nô gam trên mi li lít"},
      {"PSA toàn phần: 3,1 ng/mL.", "ba phẩy một na nô gam trên mi li lít"},
      {"Troponin I: 14 ng/L", "mười bốn na nô gam trên lít"},
      {"Vitamin B12 đo được 350 pg/mL", "ba trăm năm mươi pi cô gam trên mi li lít"},
      {"TSH: 2,5 mIU/L", "hai phẩy năm mi li <en>i u</en> trên lít"},
      {"Insulin 10 IU/mL", "mười <en>i u</en> trên mi li lít"},
      {"Creatinin: 88 µmol/L", "tám mươi tám mic rô mol trên lít"},
      {"Creatinin: 88 μmol/L", "tám mươi tám mic rô mol trên lít"},
      {"Glucose (đói): 6,8 mmol/L", "sáu phẩy tám mi li mol trên lít"},
      {"AST (GOT): 45 U/L", "bốn mươi lăm u trên lít"},
  });
  // Alone, a lower-case "ng" is a texter's "người".
  expect_lacks({{"Nhà có 2 ng đi làm", "na nô"}});
}

TEST(ViLabUnits, LatinTestNamesLeaveTheNumbersVietnamese) {
  expect_holds({
      // No Vietnamese letter: the test name and the units were once three
      // English words.
      {"Procalcitonin < 0,05 ng/mL.", "nhỏ hơn không phẩy không năm na nô gam trên mi li lít"},
      {"Beta hCG: 1.250 mIU/mL.", "một nghìn hai trăm năm mươi mi li <en>i u</en> trên mi li lít"},
      {"Ferritin: 12 ng/mL", "mười hai na nô gam trên mi li lít"},
      {"Vitamin B12: 350 pg/mL", "ba trăm năm mươi pi cô gam"},
  });
  // English prose stays English: a unit after a number is no Vietnamese
  // word either.
  expect_holds({{"The dose is 5 mg daily for most adults", "five"}});
}

TEST(ViLabUnits, MixedCaseMarkersAreSpelledWhole) {
  expect_holds({
      {"Kết quả xét nghiệm HBsAg: Âm tính.", "xét nghiệm <en>h b s a g</en>"},
      {"Nhóm máu: AB, Rh dương tính.", "<en>r h</en> dương tính"},
      {"Beta hCG: 1.250 mIU/mL.", "beta <en>h c g</en>"},
      {"HBeAg dương tính, HBsAb âm tính", "<en>h b e a g</en> dương tính, <en>h b s a b</en> âm tính"},
      {"HbA1c: 6,5%", "<en>h b a</en> một <en>c</en>"},
      {"eGFR: 58 mL/phút/1,73m².", "<en>e g f r</en>"},
      {"LDL-C: 3,2 mmol/L; HDL-C: 1,1 mmol/L", "<en>l d l c</en>"},
      {"LDL-C: 3,2 mmol/L; HDL-C: 1,1 mmol/L", "<en>h d l c</en>"},
  });
  // The letters inside other words are no marker.
  expect_lacks({{"Rhodes là một hòn đảo", "<en>r h</en>"}, {"rh", "<en>"}});
}

}  // namespace
