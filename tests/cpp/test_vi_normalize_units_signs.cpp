// Units, thousands, halves and scores through the whole Vietnamese
// normalizer, in the lines of lab results, prescriptions, listings, shops
// and esports: the unit a lab writes by its letter case, a Vietnamese number
// that a Latin test name beside it does not turn English, thousands written
// "k" or "K", the second quantity of a slash, a half before what it
// measures, a range of frequencies, and a score after a team's tag; each
// beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/money/thousands.hpp"
#include "lang/vi/numbers/fractions.hpp"
#include "lang/vi/units/units.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

// A line and a reading that its whole reading must hold (the rest of the
// line is read by readers tested elsewhere), or must not hold.
struct Piece {
  std::string input;
  std::string piece;
};

// Each reading holds its piece (`held`) or lacks it.
void expect_pieces(const std::vector<Piece>& cases, bool held) {
  for (const Piece& c : cases) {
    const std::string out = normalize(c.input);
    EXPECT_EQ(out.find(c.piece) != std::string::npos, held) << "input: " << c.input << "\nout: " << out;
  }
}

void expect_holds(const std::vector<Piece>& cases) { expect_pieces(cases, true); }
void expect_lacks(const std::vector<Piece>& cases) { expect_pieces(cases, false); }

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

TEST(ViThousands, MarkedNumbersBeforeKAreTheAmountTheyMake) {
  expect_cases(lang::vi::thousands_digits, {
      {"3.8", "3.800"},
      {"3,8", "3.800"},
      {"2,5", "2.500"},
      {"1,25", "1.250"},
      {"0,5", "500"},
      // A dot before three digits groups thousands.
      {"1.290", "1.290.000"},
      {"35", "35.000"},
      // No whole count of units.
      {"1,2345", ""},
  });
  expect_holds({
      {"Điện 3.8k/số, nước 100k/người.", "ba nghìn tám trăm"},
      // Thousands grouped by a dot keep their value, said as written.
      {"Nồi chiên giá 1.290k ở siêu thị.", "một nghìn hai trăm chín mươi nghìn"},
      // A decimal comma is said as written, the magnitude after it.
      {"Giá 2,5k một cái.", "hai phẩy năm nghìn một cái"},
      // Whole numbers keep their word and their rate.
      {"Phụ cấp xăng xe 500k.", "năm trăm nghìn"},
      {"Lương 50k/h.", "năm mươi nghìn một giờ"},
  });
}

TEST(ViThousands, ACapitalKAboutMoneyOrACountIsThousands) {
  expect_cases(normalize, {
      {"Mã giảm tối đa 30K cho đơn từ 99K.", "mã giảm tối đa ba mươi nghìn cho đơn từ chín mươi chín nghìn."},
      {"Voucher 50K cho 100 bạn đầu tiên.", "voucher năm mươi nghìn cho một trăm bạn đầu tiên."},
      {"Nạp thẻ 100K nhận thêm quà.", "nạp thẻ một trăm nghìn nhận thêm quà."},
      {"Streamer đạt 50K người xem cùng lúc.", "streamer đạt năm mươi nghìn người xem cùng lúc."},
      {"Hôm nay chỉ 990K, mua ngay.", "hôm nay chỉ chín trăm chín mươi nghìn, mua ngay."},
      {"Combo 2,5K.", "combo hai phẩy năm nghìn."},
      {"Combo 1.5K.", "combo một nghìn năm trăm."},
  });
  // A screen, a light, a temperature: "K" stays for its own readers.
  expect_holds({
      {"Tivi 4K giá 10 triệu.", "bốn ca"},
      {"Đèn LED 6500K giá 200k.", "sáu nghìn năm trăm ca"},
      {"Đèn LED 6500K giá 200k.", "hai trăm nghìn"},
      {"Nhiệt độ 300K.", "ba trăm ca"},
  });
  // No money and nothing counted.
  expect_lacks({{"Bản 4K đã có.", "nghìn"}, {"Gói ST120K giá tốt.", "nghìn"}});
}

TEST(ViSlashQuantities, TheSecondQuantityKeepsItsUnit) {
  expect_holds({
      {"Lượng nước hôm nay: 1.250ml/2.000ml.", "một nghìn hai trăm năm mươi mi li lít trên hai nghìn mi li lít"},
      {"Lượng nước: 1250ml/2000ml", "một nghìn hai trăm năm mươi mi li lít trên hai nghìn mi li lít"},
      {"Bón vôi 50-100kg/1.000m² trước mùa mưa.", "năm mươi đến một trăm ki lô gam trên một nghìn mét vuông"},
      {"Bón 20kg/1.000 m2", "hai mươi ki lô gam trên một nghìn mét vuông"},
      {"Giá 68tr/m².", "sáu mươi tám triệu trên mét vuông"},
      {"Giá 68 triệu/m².", "sáu mươi tám triệu trên mét vuông"},
      {"Thuê 12tr/tháng.", "mười hai triệu trên tháng"},
      // Two units over each other stay one rate.
      {"Chạy 60km/h.", "sáu mươi ki lô mét trên giờ"},
  });
}

TEST(ViShares, AHalfBeforeWhatItMeasuresIsNua) {
  expect_holds({
      {"Trẻ từ 2–6 tuổi: 1/2 viên/lần.", "nửa viên"},
      {"Uống 1/2 viên thuốc vào buổi sáng.", "uống nửa viên thuốc"},
      {"Đổ 1/2 lít nước vào nồi.", "đổ nửa lít nước"},
      {"Hơn 1/2 số học sinh vắng mặt.", "hơn nửa số học sinh"},
      {"Cắt 1/2 quả chanh.", "cắt nửa quả chanh"},
  });
  expect_holds({
      // A date word before it: a day and a month.
      {"Ngày 1/2 người dân đổ về.", "ngày một tháng hai"},
      {"Từ 1/2 khách được giảm giá.", "một tháng hai"},
      // Other shares and a bare fraction keep their reading.
      {"Cho 2/3 chén đường vào nồi.", "hai trên ba chén"},
      {"Kết quả là 1/2.", "một trên hai"},
  });
}

TEST(ViShares, FrequenciesAndScalesArePhan) {
  expect_holds({
      {"Hiếm gặp (1/10.000 – 1/1.000): phát ban, ngứa.", "một phần mười nghìn đến một phần một nghìn"},
      {"Rất hiếm gặp (<1/10.000-1/1.000)", "một phần mười nghìn đến một phần một nghìn"},
      {"Bản đồ tỷ lệ 1/50.000.", "một phần năm mươi nghìn"},
  });
  expect_cases(lang::vi::read_shares, {
      {"1/10.000 — 1/1.000", "một phần mười nghìn đến một phần một nghìn"},
      // A date and a decimal are not grouped thousands.
      {"1/10.2024", "1/10.2024"},
      {"3/1.5", "3/1.5"},
      {"1/1.000,5", "1/1.000,5"},
  });
}

TEST(ViScores, ATeamTagBeforeAScoreIsNoTitle) {
  expect_holds({
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "gờ a mờ bốn một"},
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "tê ét hai ba"},
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "vê ca e một bốn"},
      {"Vòng bảng: GS 2-0 TS", "gờ ét hai không"},
      {"Chung kết BO5: SGB 3–1 GAM", "ba một"},
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "hai ba"},
      {"Bán kết: TS 2 - 1", "tê ét hai một"},
  });
  expect_lacks({{"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "tiến sĩ"}, {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "đến"}});
  expect_holds({
      // Outside a match the title is read.
      {"TS Nguyễn Văn A phát biểu.", "tiến sĩ nguyễn văn a"},
      {"TS 2-3 người tham dự hội thảo.", "tiến sĩ"},
      // A table of prices is no group of a tournament.
      {"Bảng giá: 10-20 nghìn.", "mười đến hai mươi nghìn"},
      {"Xem bảng A, liều 10-15 mg.", "mười đến mười lăm mi li gam"},
  });
}

TEST(ViScores, ALongTableOfResultsReadsEveryScore) {
  constexpr int kPairs = 2000;
  std::string text = "Bảng B: ";
  for (int i = 0; i < kPairs; ++i) text += "GAM 4-1, TS 2-3, ";
  const std::string out = normalize(text);
  EXPECT_EQ(out.find("đến"), std::string::npos);
  EXPECT_EQ(out.find("tiến sĩ"), std::string::npos);
  int read = 0;
  for (size_t at = out.find("tê ét hai ba"); at != std::string::npos; at = out.find("tê ét hai ba", at + 1)) ++read;
  EXPECT_EQ(read, kPairs);
}

}  // namespace

namespace {

TEST(ViUnitsSigns, EngineFrameRateChainageAndVideoMode) {
  expect_cases(normalize, {
      // An engine's displacement and a video's frame rate, glued or spaced.
      {"Xe Wave Alpha 110cc, máy êm", "xe wave alpha một trăm mười <en>c c</en>, máy êm"},
      {"xe số 50 cc cho học sinh", "xe số năm mươi <en>c c</en> cho học sinh"},
      {"quay 60fps mượt", "quay sáu mươi <en>f p s</en> mượt"},
      {"xe 150CC nhập khẩu", "xe một trăm năm mươi <en>c c</en> nhập khẩu"},
      {"quay 60 FPS mượt", "quay sáu mươi <en>f p s</en> mượt"},
      // A road's chainage: the kilometre, then its metres after a plus.
      {"tại Km15+200 cao tốc", "tại ki lô mét mười lăm cộng hai trăm cao tốc"},
      {"tại km 15+200 cao tốc", "tại ki lô mét mười lăm cộng hai trăm cao tốc"},
      {"đoạn KM3 + 500 quốc lộ", "đoạn ki lô mét ba cộng năm trăm quốc lộ"},
      // The "@" of a video mode goes unsaid.
      {"quay video 8K@30fps", "quay video tám ca ba mươi <en>f p s</en>"},
      {"màn 4K@120Hz", "màn bốn ca một trăm hai mươi héc"},
      // An e-mail's "@" is said; a distance without a plus stays a distance.
      {"gửi về anh@gmail.com nhé", "gửi về anh a còng gmail chấm com nhé"},
      {"cách đây 15 km", "cách đây mười lăm ki lô mét"},
  });
}

}  // namespace

namespace {

// An engine's torque and an air conditioner's power after a number; a
// nanometre in lower case stays one.
TEST(ViUnitsSigns, TorqueAndBritishThermalUnits) {
  expect_cases(normalize, {
      {"mô-men xoắn 250Nm tại 1.500 vòng/phút", "mô men xoắn hai trăm năm mươi niu tơn mét tại một nghìn năm trăm vòng trên phút"},
      {"lực xoắn 320 Nm", "lực xoắn ba trăm hai mươi niu tơn mét"},
      {"tiến trình 5nm", "tiến trình năm na nô mét"},
      {"Máy điều hòa 12000BTU", "máy điều hòa mười hai nghìn bê tê u"},
      {"điều hòa 9.000 BTU", "điều hòa chín nghìn bê tê u"},
  });
}

}  // namespace
