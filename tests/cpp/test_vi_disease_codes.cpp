// A disease's code in a record is its letter and its digits one by one,
// its dot said; the same shape elsewhere (a model, a vitamin, a decimal)
// keeps its reading.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/disease_codes.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string read(const std::string& text) { return lang::vi::read_disease_codes(text); }

TEST(ViDiseaseCodes, ACodeAfterItsCueOrInBracketsAfterAnIllness) {
  expect_cases(read, {
      {"Chẩn đoán: Viêm họng cấp (J02.9).", "Chẩn đoán: Viêm họng cấp ( J không hai chấm chín )."},
      {"Chẩn đoán: E11.9 - Đái tháo đường", "Chẩn đoán:  E một một chấm chín  - Đái tháo đường"},
      // The codes of a list after the cue.
      {"Mã bệnh E11.9, I10 và K29.7", "Mã bệnh  E một một chấm chín ,  I một không  và  K hai chín chấm bảy "},
      {"ICD-10: C34.10", "ICD-10:  C ba bốn chấm một không "},
      {"mã ICD K21.0", "mã ICD  K hai một chấm không "},
      {"Tăng huyết áp (I10), viêm dạ dày (K29.7)", "Tăng huyết áp ( I một không ), viêm dạ dày ( K hai chín chấm bảy )"},
  });
  expect_unchanged(read, {
      "Máy model E11.9 mới.",            // no record names it
      "Uống vitamin B12 mỗi ngày.",
      "Chẩn đoán lỗi E11 của máy giặt.",  // a word between the cue and the code
      "Chẩn đoán: E11.9A",                // glued to a letter
      "mã bệnh E119",                     // three digits before the dot
      "mã bệnh E11.123",                  // three after it
      "Chẩn đoán: 3.5",                   // a decimal
      "Xe (K29) mới về.",                 // brackets in no sentence about an illness
      "mã bệnh E11-9",
  });
}

TEST(ViDiseaseCodes, InASentence) {
  expect_cases(normalize, {
      {"Chẩn đoán: Viêm dạ dày (K29.7).", "chẩn đoán, viêm dạ dày, ca hai chín chấm bảy."},
      {"Mã bệnh E11.9, I10.", "mã bệnh e một một chấm chín, i một không."},
      // A decimal of the same sentence stays a number.
      {"Chẩn đoán: Tăng huyết áp (I10), HA 150/90.", "chẩn đoán, tăng huyết áp, i một không, huyết áp một trăm năm mươi trên chín mươi."},
  });
}

TEST(ViDiseaseCodes, StaysLinearOnALongList) {
  const std::string list = "Mã bệnh " + tests::repeat("E11.9", 20'000, ", ");
  const std::string out = read(list);
  EXPECT_EQ(out.find("E11"), std::string::npos);
  const std::string bare = tests::repeat("(E11.9) ", 20'000);
  EXPECT_EQ(read(bare), bare);
}

}  // namespace
