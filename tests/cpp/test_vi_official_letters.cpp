// The numbers and marks of official letters: a document's number, year and
// code, a court case's kind in its number, and the mark that closes a
// letter; each pass alone, then through the whole normalizer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lang/vi/abbreviations/court_codes.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/symbols/pauses.hpp"
#include "table_cases.hpp"

namespace {

namespace dt = lang::vi::datestime;
namespace symbols = lang::vi::symbols;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

const std::string kY2023 = "hai nghìn không trăm hai mươi ba";

TEST(ViDocumentNumbers, NumbersBeforeACodeAreNoDate) {
  expect_cases(dt::read_document_numbers, {
      {"Thông tư 05/2023/TT-BYT", "Thông tư  năm trên " + kY2023 + " trên TT-BYT"},
      {"08/2021/TT-BGDĐT.", " tám trên hai nghìn không trăm hai mươi mốt trên TT-BGDĐT."},
      {"Luật 12/2022/QH15", "Luật  mười hai trên hai nghìn không trăm hai mươi hai trên QH15"},
      {"(số 1234/2019/QĐ-TTg)", "(số  một nghìn hai trăm ba mươi bốn trên hai nghìn không trăm mười chín trên QĐ-TTg)"},
      {"12/05/2023/QĐ", " mười hai trên năm trên " + kY2023 + " trên QĐ"},
      {"00/2023/TT", " không trên " + kY2023 + " trên TT"},
  });
  expect_unchanged(dt::read_document_numbers, {
      "số 45/QĐ-UBND",     // one number: the slash reader reads it
      "12/2022/Q",          // a one-letter code
      "1/2023/Tt",          // a code starts with two capitals or a capital and a digit
      "a05/2023/TT-BYT",    // glued to a word
      "1.05/2023/TT",       // inside a number
      "1234567/2023/TT",    // seven digits
      "15/4/2024", "3/4kg", "24/7", "km/h",
  });
  // The date stage after it finds no month and year in it.
  EXPECT_EQ(dt::normalize_date(dt::read_document_numbers("05/2023/TT-BYT")), " năm trên " + kY2023 + " trên TT-BYT");
}

TEST(ViDocumentNumbers, NumberYearAndCodeInASentence) {
  expect_cases(normalize, {
      {"Thông tư 05/2023/TT-BYT", "thông tư năm trên hai nghìn không trăm hai mươi ba trên tê tê bê y tê"},
      {"Luật số 59/2020/QH14.", "luật số năm mươi chín trên hai nghìn không trăm hai mươi trên quốc hội mười bốn."},
      {"Nghị định 01/2021/NĐ-CP ngày 03/02/2021.",
       "nghị định một trên hai nghìn không trăm hai mươi mốt trên nờ đê xê phê ngày ba tháng hai năm hai nghìn "
       "không trăm hai mươi mốt."},
      // A month and a year alone stay a date.
      {"Kỳ họp tháng 5/2023.", "kỳ họp tháng năm năm hai nghìn không trăm hai mươi ba."},
  });
}

TEST(ViDocumentNumbers, MixedCaseCodes) {
  expect_cases(normalize, {
      {"Quyết định 1234/QĐ-TTg.", "quyết định một nghìn hai trăm ba mươi bốn trên qui đê tê tê giê."},
      {"Chỉ thị 16/CT-TTg", "chỉ thị mười sáu trên xê tê tê tê giê"},
      // Camel case is still parted where it is no code.
      {"Mua iPhone mới.", "mua i phone mới."},
  });
}

TEST(ViDocumentNumbers, ACourtCasesKindInItsNumber) {
  expect_cases(normalize, {
      {"vụ án số 125/2026/TLST-DS ngày 14/5/2026",
       "vụ án số một trăm hai mươi lăm trên hai nghìn không trăm hai mươi sáu trên thụ lý sơ thẩm dân sự ngày mười bốn "
       "tháng năm năm hai nghìn không trăm hai mươi sáu"},
      {"Bản án số 88/2026/HS-ST", "bản án số tám mươi tám trên hai nghìn không trăm hai mươi sáu trên hình sự sơ thẩm"},
      {"Bản án 12/2025/KDTM-PT", "bản án mười hai trên hai nghìn không trăm hai mươi lăm trên kinh doanh thương mại phúc thẩm"},
  });
  // A code with a part no court writes is no case kind.
  expect_unchanged(lang::vi::read_court_case_codes, {"HS-SV", "TT-BTC", "QĐ-UBND", "HS", "XHS-ST", "HS-ST2", "HS-STX"});
  EXPECT_EQ(lang::vi::read_court_case_codes("số 5/HS-PT."), "số 5/hình sự phúc thẩm.");
}

TEST(ViClosingMarks, TheMarkThatClosesALetter) {
  expect_cases(normalize, {
      {"Trân trọng./.", "trân trọng."},
      {"Kính thư ./.", "kính thư."},
      {"Trân trọng cảm ơn!./.", "trân trọng cảm ơn!"},
      {"Trân trọng./.\nNơi nhận: như trên.", "trân trọng.\nnơi nhận, như trên."},
  });
  expect_cases(symbols::read_closing_marks, {
      {"Lưu: VT./.", "Lưu: VT."},
      {"(Đã ký)./.  ", "(Đã ký).  "},
  });
  expect_unchanged(symbols::read_closing_marks, {
      "a./.b",    // inside a line
      "1./.2",    // between numbers
      "./.",      // nothing before it
      "x, ./.",   // after a comma
  });
}

TEST(ViClosingMarks, StaysLinearOnLongInputs) {
  constexpr std::size_t kTimes = 30'000;
  // Marks and spaces that never close a letter.
  const std::string marks = repeat("a ./. ", kTimes) + "x";
  EXPECT_EQ(symbols::read_closing_marks(marks), marks);
  const std::string spaces = "a" + repeat(" ", kTimes * 10) + "./.x";
  EXPECT_EQ(symbols::read_closing_marks(spaces), spaces);
}

}  // namespace
