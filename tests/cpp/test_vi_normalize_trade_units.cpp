// Units and signs of trades that write them their own way, through the
// whole Vietnamese normalizer: a heart rate's "bpm", an engine's "CV", a
// cube over a rate ("m³/h"), a range's unit after a set-apart slash, the
// "M" of millions beside a salary or a price, the diameter sign before a
// size, a word that names a code before its digits, a court case's kind in
// its number, and acronyms said as words; each beside the nearby forms that
// keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/court_codes.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/money/thousands.hpp"
#include "lang/vi/text/sanitize.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViTradeUnits, RatesPowersAndEngines) {
  // A colon is read as a pause.
  expect_cases(normalize, {
      {"Nhịp tim lúc nghỉ: 62 bpm.", "nhịp tim lúc nghỉ, sáu mươi hai nhịp mỗi phút."},
      {"nhịp 120bpm", "nhịp một trăm hai mươi nhịp mỗi phút"},
      {"Tàu công suất 820CV, mỗi chuyến", "tàu công suất tám trăm hai mươi mã lực, mỗi chuyến"},
      {"động cơ 90CV", "động cơ chín mươi mã lực"},
      {"lưu lượng 30m³/h", "lưu lượng ba mươi mét khối trên giờ"},
      {"lưu lượng 12 m³/ngày", "lưu lượng mười hai mét khối trên ngày"},
      {"bạch cầu: 4.000 – 10.000/mm³.", "bạch cầu, bốn nghìn đến mười nghìn trên mi li mét khối."},
      {"Hồng cầu 4,5 triệu/mm³", "hồng cầu bốn phẩy năm triệu trên mi li mét khối"},
  });
  // Apart from its number "CV" is a résumé, spelled.
  EXPECT_EQ(normalize("nộp 3 CV"), "nộp ba <en>c v</en>");
}

TEST(ViTradeUnits, MillionsWrittenMBesideMoney) {
  expect_cases(normalize, {
      {"lương gross 40–60M.", "lương gross bốn mươi đến sáu mươi triệu."},
      {"Lương 15M/tháng", "lương mười lăm triệu trên tháng"},
      {"giá chỉ 2,5M", "giá chỉ hai phẩy năm triệu"},
  });
  // Without a word of money, or beside a screen's words, the letter stays.
  expect_unchanged(lang::vi::read_capital_millions, {"camera 12M", "TV 4K giá 10M", "mã 40M", "lương A40M"});
}

TEST(ViTradeUnits, TheDiameterSignBeforeASize) {
  expect_cases(lang::vi::translit::read_diameter_signs, {
      {"ống xả Ø32 mm", "ống xả phi 32 mm"},
      {"thép đai Φ8 a150", "thép đai phi 8 a150"},
      {"ống ⌀ 114", "ống phi 114"},
      {"thép φ10", "thép phi 10"},
  });
  // A letter of a word, or a sign before no number.
  expect_unchanged(lang::vi::translit::read_diameter_signs, {"Øresund", "KØ32", "Φ là pha", "Ø.5", ""});
  expect_cases(normalize, {
      {"đường kính ống xả: Ø32 mm.", "đường kính ống xả, phi ba mươi hai mi li mét."},
      {"Ống thoát nước Φ114.", "ống thoát nước phi một trăm mười bốn."},
  });
}

TEST(ViTradeUnits, ACourtCasesKindInItsNumber) {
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

TEST(ViTradeUnits, AcronymsSaidAsWordsAndCodesNamedByAWord) {
  expect_cases(normalize, {
      {"Số IMEI: 356789104523671.", "số imei, ba năm sáu bảy tám chín một không bốn năm hai ba sáu bảy một."},
      {"kích thước 8x6 mm, TIRADS 3.", "kích thước tám nhân sáu mi li mét, tirads ba."},
      {"có chứng chỉ TESOL", "có chứng chỉ tesol"},
      {"chứng chỉ CELTA quốc tế", "chứng chỉ celta quốc tế"},
      {"Nhập mã HELLO2026 để", "nhập mã hello hai không hai sáu để"},
      // A price or a size after a word is a number, as before.
      {"mã SALE50 giảm", "mã sale năm mươi giảm"},
  });
  // "phát hiện" finds; it shows no label, so the letters are spelled.
  EXPECT_EQ(normalize("không phát hiện DNA").find("dna"), std::string::npos);
  EXPECT_EQ(normalize("nút START"), "nút start");
}

}  // namespace
