// Forms of fines, listings, recipes, prescriptions and product labels
// through the whole Vietnamese normalizer: ranges of large amounts, the
// prime after a number of minutes, the "x" of a dose, units after a number
// and the abbreviations a listener hears as words; each beside the nearby
// forms that keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/listings.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/units/units.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::repeat;

// Every table below goes through the whole normalizer by this one-argument wrapper, so
// expect_cases can take it as a plain function of a string and compare whole sentences, case and
// marks included.
std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

// Large amounts grouped by dots read "đến" across an en dash, an em dash or a hyphen, spaced or
// glued. For example, "4.000.000 – 6.000.000" reads "bốn triệu đến sáu triệu". The dotted phone
// numbers after "SĐT", grouped four, three and three, are read digit by digit with a comma between
// them instead.
TEST(ViListingsAndDoses, ARangeOfDottedMillionsReadsDen) {
  expect_cases(normalize, {
      {"Phạt từ 4.000.000 – 6.000.000 đồng với lỗi vượt đèn đỏ.",
       "phạt từ bốn triệu đến sáu triệu đồng với lỗi vượt đèn đỏ."},
      {"Phạt từ 4.000.000-6.000.000 đồng.", "phạt từ bốn triệu đến sáu triệu đồng."},
      {"Giá 1.500.000 - 2.000.000 đồng.", "giá một triệu năm trăm nghìn đến hai triệu đồng."},
      {"Lương 10.000.000—15.000.000 đồng.", "lương mười triệu đến mười lăm triệu đồng."},
      {"Giá 500.000 - 1.200.000 đồng.", "giá năm trăm nghìn đến một triệu hai trăm nghìn đồng."},
      {"Thuê 1.000.000-1.500.000đ/tháng", "thuê một triệu đến một triệu năm trăm nghìn đồng trên tháng"},
      {"Phạt 4.000.000 – 6.000.000 VND.", "phạt bốn triệu đến sáu triệu việt nam đồng."},
      {"Giá 1.200.000 – 1.500.000.", "giá một triệu hai trăm nghìn đến một triệu năm trăm nghìn."},
      // Smaller amounts, as before.
      {"Giá 12.000 - 15.000 đồng.", "giá mười hai nghìn đến mười lăm nghìn đồng."},
      {"Lương 25 – 30 tỷ.", "lương hai mươi lăm đến ba mươi tỷ."},
      // Two phone numbers joined by a dash are no range.
      {"SĐT 0912.345.678 - 0987.654.321",
       "số điện thoại không chín một hai ba bốn năm sáu bảy tám, không chín tám bảy sáu năm bốn ba hai một"},
  });
}

// The "x" reads "nhân" only between a number with its counting word ("1 viên", "2 gói", "10
// thùng") and a number after it, whether written "x", "X" or "×". A bare name before it ("Anh",
// "Ông Nguyễn"), a letter after it ("x và y") or nothing after it ("3x") leaves the letter read
// "ích".
TEST(ViListingsAndDoses, AnXAfterACountedQuantityReadsNhan) {
  expect_cases(normalize, {
      {"Uống 1 viên x 2 lần/ngày sau ăn.", "uống một viên nhân hai lần trên ngày sau ăn."},
      {"Uống 2 gói x 3 lần.", "uống hai gói nhân ba lần."},
      {"Uống 1 viên X 2 lần.", "uống một viên nhân hai lần."},
      {"Uống 1,5 viên x 2 lần.", "uống một phẩy năm viên nhân hai lần."},
      {"Tiêm 2 mũi x 2 liều.", "tiêm hai mũi nhân hai liều."},
      {"Bán 10 thùng x 24 lon.", "bán mười thùng nhân hai mươi bốn lon."},
      {"Tập 3 hiệp x 12 lần.", "tập ba hiệp nhân mười hai lần."},
      // As before: a number and a unit, the sign itself.
      {"Bơi 4 x 25 m.", "bơi bốn nhân hai mươi lăm mét."},
      {"Uống 1 viên × 2 lần.", "uống một viên nhân hai lần."},
      // No count before it, a word that counts nothing, or no number after:
      // the letter.
      {"Anh x 2 lần.", "anh ích hai lần."},
      {"Ông Nguyễn x 2 lần.", "ông nguyễn ích hai lần."},
      {"Có 2 bạn x và y.", "có hai bạn ích và y."},
      {"Zoom 3x.", "zoom ba ích."},
  });
}

// A unit reads in Vietnamese after a number, glued or spaced, and "/" between units reads "trên".
// The word before the number matters as well: in "lớp 12V" the "V" follows a number yet reads
// "vê". Without a number, "V/v" reads "về việc" and "V-League" keeps its letter.
TEST(ViListingsAndDoses, UnitsAfterANumberReadInVietnamese) {
  expect_cases(normalize, {
      {"Pin AA 1.5V, bộ 4 viên.", "pin a a một chấm năm vôn, bộ bốn viên."},
      {"Ổ cắm 220V.", "ổ cắm hai trăm hai mươi vôn."},
      {"Điện áp 220 V.", "điện áp hai trăm hai mươi vôn."},
      {"Điện 110-220V.", "điện một trăm mười đến hai trăm hai mươi vôn."},
      {"Camera chính 200MP.", "camera chính hai trăm mê ga pích xeo."},
      {"Camera 50 MP.", "camera năm mươi mê ga pích xeo."},
      {"Thả 500 gr bún vào.", "thả năm trăm gam bún vào."},
      {"Router hỗ trợ tốc độ 1200 Mbps.", "router hỗ trợ tốc độ một nghìn hai trăm mê ga bít trên giây."},
      {"Mạng 100 kbps và 1 Gbps.", "mạng một trăm ki lô bít trên giây và một gi ga bít trên giây."},
      {"Khoảng 350 kcal.", "khoảng ba trăm năm mươi ki lô ca lo."},
      {"Năng lượng: 120 kcal/100 ml.", "năng lượng, một trăm hai mươi ki lô ca lo trên một trăm mi li lít."},
      {"Ăn 200 cal.", "ăn hai trăm ca lo."},
      // Not after a number, or part of a name: as before.
      {"V/v: nghỉ học.", "về việc, nghỉ học."},
      {"Đội 3 V-League.", "đội ba vê league."},
      {"Học sinh lớp 12V.", "học sinh lớp mười hai vê."},  // a class, not volts
      {"Mùa 2023 V.League.", "mùa hai nghìn không trăm hai mươi ba vê league."},
      {"Vitamin V và MP3.", "vitamin vê và mờ phê ba."},
      {"Nghị sĩ MP Anh.", "nghị sĩ mờ phê anh."},
  });
}

// Each abbreviation expands only beside its cue. For example, "LH" before a phone number reads
// "liên hệ", "DT" before an area reads "diện tích", "PN" after a count reads "phòng ngủ", and
// "3N2Đ" reads "ba ngày hai đêm". The same letters without the cue are spelled, as in "LH chị
// Lan", which reads "lờ hát".
TEST(ViListingsAndDoses, AbbreviationsAListenerHearsAsWords) {
  expect_cases(normalize, {
      {"NHNN giữ nguyên lãi suất điều hành 4,5%.", "ngân hàng nhà nước giữ nguyên lãi suất điều hành bốn phẩy năm phần trăm."},
      {"Bán lô đất 100m2 tại KDC Phú Mỹ.", "bán lô đất một trăm mét vuông tại khu dân cư phú mỹ."},
      {"Cần bán xe, LH 0935xxx789.", "cần bán xe, liên hệ không chín ba năm ích ích ích bảy tám chín."},
      {"LH: 0912 345 678.", "liên hệ, không chín một hai, ba bốn năm, sáu bảy tám."},
      {"Bán nhà 4 tầng, DT 52m², sổ hồng.", "bán nhà bốn tầng, diện tích năm mươi hai mét vuông, sổ hồng."},
      {"DT: 80 m2, giá 3 tỷ.", "diện tích, tám mươi mét vuông, giá ba tỷ."},
      {"Đất DT 5x20m thổ cư.", "đất diện tích năm nhân hai mươi mét thổ cư."},
      {"Căn hộ 2PN 2WC, 68 m2.", "căn hộ hai phòng ngủ hai wc, sáu mươi tám mét vuông."},
      {"Căn 3 PN, 2 WC.", "căn ba phòng ngủ, hai vê kép xê."},
      {"Xuống 68.500 đồng/cp.", "xuống sáu mươi tám nghìn năm trăm đồng trên cổ phiếu."},
      {"Mua 10.000 cp VNM.", "mua mười nghìn cổ phiếu vê nờ mờ."},
      {"Giá 35 tr/m².", "giá ba mươi lăm triệu trên mét vuông."},
      {"Lương 20 tr/tháng.", "lương hai mươi triệu trên tháng."},
      {"Tour Đà Lạt 3N2Đ chỉ 2tr5/người.", "tour đà lạt ba ngày hai đêm chỉ hai triệu năm trăm nghìn trên người."},
      {"Tour 4n3đ giá rẻ.", "tour bốn ngày ba đêm giá rẻ."},
      // The date words stay date words.
      {"HSD: 12/2025. NSX: 06/2024.",
       "hạn sử dụng, tháng mười hai năm hai nghìn không trăm hai mươi lăm. ngày sản xuất, tháng sáu năm hai nghìn không "
       "trăm hai mươi bốn."},
      {"HSD 15/5.", "hạn sử dụng ngày mười lăm tháng năm."},
      // Out of their context: spelled as before.
      {"LH chị Lan.", "lờ hát chị lan."},
      {"Anh DT về quê.", "anh đê tê về quê."},
      {"PN là ai?", "phê nờ là ai?"},
      {"Vitamin N2Đ.", "vitamin nờ hai đê."},
      {"Lương 15tr/tháng.", "lương mười lăm triệu trên tháng."},
  });
}

// Three stages run on inputs of about 100,000 characters, each built so that a match nearly forms
// over and over. This checks that such runs finish and keep their letters.
TEST(ViListingsAndDoses, CountedTimesOnLongInputs) {
  // Calling the stage alone leaves digits unread, so the expected text keeps "1" and "2". Each "x"
  // here sits between "1 viên" and a following "1", so it becomes "nhân". Nine "ư" make no
  // counting word, and a final "viên x" has no number after it, so those stay unchanged.
  const auto products = [](const std::string& t) { return lang::vi::stage_arithmetic(t); };
  expect_cases(products, {
      {repeat("1 viên x ", 20'000) + "2", repeat("1 viên nhân ", 20'000) + "2"},
      {repeat("1 " + repeat("ư", 9) + " x ", 20'000), repeat("1 " + repeat("ư", 9) + " x ", 20'000)},
      {repeat("1 ", 50'000) + "viên x", repeat("1 ", 50'000) + "viên x"},
  });
  // A unit in this stage needs a number right before it, and a letter glued after the unit ("Va")
  // stops the match. A run of "1." before " V" stays unchanged. "1.5V" reads with a space on each
  // side, as the stage writes it.
  const auto units = [](const std::string& t) { return lang::vi::units::detail::read_units_after_number_only(t); };
  expect_cases(units, {
      {repeat("1.", 50'000) + " V", repeat("1.", 50'000) + " V"},
      {repeat("1 \t", 50'000) + "Va", repeat("1 \t", 50'000) + "Va"},
      {"1.5V", " một chấm năm vôn "},
  });
  // For the shorthand, "cp" after a run of "1.", "trx" that goes past "tr", "DT" followed by a
  // long number and an "x" with nothing after, and "1N" with no "Đ" after it each stay unchanged.
  const auto shorthand = [](const std::string& t) { return lang::vi::abbreviations::expand_listing_shorthand(t); };
  expect_cases(shorthand, {
      {repeat("1.", 50'000) + " cp", repeat("1.", 50'000) + " cp"},
      {repeat("1 ", 50'000) + "trx", repeat("1 ", 50'000) + "trx"},
      {"DT " + repeat("1", 100'000) + "x", "DT " + repeat("1", 100'000) + "x"},
      {repeat("1N", 50'000), repeat("1N", 50'000)},
  });
}

}  // namespace
