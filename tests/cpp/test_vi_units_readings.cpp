// Currency amounts, percentages, numbers with units and stand-alone units:
// each pass alone, then units after a number through the whole normalizer.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/percentages.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/units/counters.hpp"
#include "lang/vi/units/units.hpp"
#include "table_cases.hpp"

namespace {

namespace units = lang::vi::units;
namespace detail = lang::vi::units::detail;
namespace vi = lang::vi;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

const std::string kUsd = "\u0138__start_en__u s d\u0138__end_en__";

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViUnitsPasses, CurrencySymbolBeforeTheNumber) {
  expect_cases(detail::read_prefix_currency, {
      {"$5", "năm " + kUsd},
      {"$5K", "năm nghìn " + kUsd},
      {"$1.5M", "một phẩy năm triệu " + kUsd},
      {"₫5 triệu", "năm triệu đồng"},
      {"$ 5", "năm " + kUsd},
      // A suffix letter wins over a magnitude word, in any case.
      {"$5 triệuK", "năm nghìn " + kUsd},
      {"£2b", "hai tỷ pound"},
      {"€3m", "ba triệu euro"},
      // The letter needs a word boundary after it.
      {"$5Kg", "năm " + kUsd + "Kg"},
      {"₩1.000 tỷ", "một nghìn tỷ won"},
      // The country before the dollar sign is said with the sign, once.
      {"US$5", "năm " + kUsd},
      {"$", "$"},
  });
}

TEST(ViUnitsPasses, CurrencySymbolAfterTheNumber) {
  expect_cases(detail::read_suffix_currency, {
      {"5$", "năm " + kUsd},
      {"5 triệu₫", "năm triệu đồng"},
      {"5€", "năm euro"},
      {"1.000¥", "một nghìn yên"},
      {"5 Ngàn£", "năm Ngàn pound"},
      // No white space before the symbol.
      {"5 €", "5 €"},
      {"5 triệu €", "5 triệu €"},
  });
}

TEST(ViUnitsPasses, Percent) {
  expect_cases(detail::read_percentages, {
      {"50 %", "năm mươi phần trăm"},
      {"50%", "năm mươi phần trăm"},
      {"tăng50%", "tăngnăm mươi phần trăm"},
      {"2,5%", "hai phẩy năm phần trăm"},
      {"-5%", "-năm phần trăm"},
      {"1.5.%", "1.5.%"},
      {"1.2.3 %", "một trăm hai mươi ba phần trăm"},
      // A match starts at a number's first digit, also inside a word.
      {"x1.2%", "xmột chấm hai phần trăm"},
  });
}

TEST(ViUnitsPasses, NumberWithUnit) {
  expect_cases(detail::read_units_with_number, {
      {"5 km", "năm ki lô mét"},
      {"5 nghìn km", "năm nghìn ki lô mét"},
      {"5 KWH", "năm ki lô oát giờ"},
      {"5.000 VND", "năm nghìn việt nam đồng"},
      {"0,125 km", "không phẩy một hai lăm ki lô mét"},
      {"2 v n d", "hai việt nam đồng"},
      {"5 m2", "năm mét vuông"},
      {"5 M2", "năm mét vuông"},
      {"3 µm và 3 μm", "ba mic rô mét và ba mic rô mét"},
      // The number must not follow a letter, a digit or a mark.
      {"a5kg", "a5kg"},
      {"v1.5kg", "v1.5kg"},
      {"1.5.5kg", "một trăm năm mươi lăm ki lô gam"},
      // The unit ends at a word boundary.
      {"5 kmx", "5 kmx"},
      // A count padded to two digits loses its zero.
      {"02 kg", "hai ki lô gam"},
      {"05kg", "năm ki lô gam"},
  });
}

TEST(ViUnitsPasses, StandaloneUnit) {
  expect_cases(detail::read_standalone_units, {
      {"đơn vị km", "đơn vị  ki lô mét "},
      {"USD", " " + kUsd + " "},
      {"Đo bằng MMHG", "Đo bằng  mi li mét thuỷ ngân "},
      {"5km", "5km"},
      {"5 km", "5  ki lô mét "},
      {"1.km", "1.km"},
      {"kmh", "kmh"},
  });
}

TEST(ViUnitsPasses, MinutesWrittenMin) {
  expect_cases(normalize, {
      {"Chạy 2 h 30 min thì tới", "chạy hai giờ ba mươi phút thì tới"},
      {"Nghỉ 15min giữa hai hiệp", "nghỉ mười lăm phút giữa hai hiệp"},
      {"Ủ bột 45 min, nướng 20 min.", "ủ bột bốn mươi lăm phút, nướng hai mươi phút."},
  });
  // Not after a number: a word of its own.
  expect_unchanged(normalize, {"nhập mã min năm ký tự"});
}

TEST(ViUnitsAndCurrency, CapitalLetterUnits) {
  expect_cases(units::expand_units_and_currency, {
      // A capital "L" is litres, but for a size.
      {"5L", "năm lít"},
      {"chai 5L", "chai năm lít"},
      {"Bình 4L", "Bình bốn lít"},
      {"chai nước 5L", "chai nước năm lít"},
      {"chai (5L)", "chai (năm lít)"},
      {"5 L", "năm lít"},
      {"size 4L", "size 4L"},
      {"Cỡ 5L", "Cỡ 5L"},
      {"(size: 4L)", "(size: 4L)"},
      {"1.5L", "một chấm năm lít"},
      {"5l", "năm lít"},
      {"5G", "5G"},
      {"5M", "5M"},
      {"1.5G", "1.5G"},
      {"5W", "năm oát"},
      {"5 H", "5 H"},
      {"1,5 H", "một phẩy năm giờ"},
      {"5 h", "năm giờ"},
  });
}

TEST(ViUnitsAndCurrency, OneCharacterUnitBeforeALoneLetter) {
  expect_cases(units::expand_units_and_currency, {
      {"5 m A", "5 m A"},
      {"5 m a", "5 m a"},
      {"5 s A", "5 s A"},
      {"5 m (a)", "5 m (a)"},
      {"5 m x 3 m", "năm mét x ba mét"},
      {"5 m X", "năm mét X"},
      {"5 m.", "năm mét."},
      {"5 m ab", "năm mét ab"},
      {"5 m ă", "năm mét ă"},
      {"5 km a", "năm ki lô mét a"},
  });
}

TEST(ViUnitsAndCurrency, Stage) {
  expect_cases(units::expand_units_and_currency, {
      {"", ""},
      {"5 đ", "năm đồng"},
      {"5 Đ", "năm đồng"},
      {"5.000đ", "năm nghìn đồng"},
      {"5 €", "5 €"},
      {"a5kg", "a5kg"},
      {"a5 kg", "a5  ki lô gam "},
      {"US$5", "năm " + kUsd},
      {"tăng50%", "tăngnăm mươi phần trăm"},
      {"$ 5", "năm " + kUsd},
      {"$5 triệuK", "năm nghìn " + kUsd},
      {"5 ngàn USD", "năm ngàn " + kUsd},
      {"2 v n d", "hai việt nam đồng"},
      {"5 m2", "năm mét vuông"},
      {"USD", " " + kUsd + " "},
      {"giá $5, lãi 3% và nặng 2 kg", "giá năm " + kUsd + ", lãi ba phần trăm và nặng hai ki lô gam"},
  });
}

TEST(ViUnitsAndCurrency, InvalidUtf8) {
  // A byte that starts no well-formed sequence is no letter, digit or white
  // space: it ends words and is trimmed off the words around a unit.
  expect_cases(units::expand_units_and_currency, {
      {"5 km\xff", "năm ki lô mét\xff"},
      {"chai\xff 5L", "chai\xff năm lít"},
      {"5 m \xff" "a", "5 m \xff" "a"},
      {"\xff$5", "\xffnăm " + kUsd},
      {"5\xff%", "5\xff%"},
      {"5 k\xe1\xbb", "5 k\xe1\xbb"},
  });
  EXPECT_EQ(units::expand_number_with_sep("1\xff,5"), "một phẩy năm");
}

TEST(ViStagePercentages, RangesThenNegativePercentages) {
  expect_cases(vi::stage_percentages, {
      {"10-20%", "10 đến 20%"},
      {"1,5 – 2,5 %", "1,5 đến 2,5%"},
      {"-5%", " âm 5% "},
      {"giảm -5%", "giảm  âm 5% "},
      {"3-5%", "3 đến 5%"},
      {"giảm −2,5 %", "giảm  âm 2,5% "},
  });
  expect_unchanged(vi::stage_percentages, {"5%", "x-5", "1.-5%", "-  5%"});
}

TEST(ViCounters, UnitOrCounterAfterANumber) {
  for (const char* after : {" tiếng", " người", "\tngày", " km", " m", "m", "kg,", "h sáng", " Tháng", "m2", " cái."}) {
    EXPECT_TRUE(vi::unit_or_counter_follows(after)) << after;
  }
  for (const char* after : {"", " ", " sau", ",", " trận", "mét2x", "h30", " (ngày)", "-3", " xyzkmxx"}) {
    EXPECT_FALSE(vi::unit_or_counter_follows(after)) << after;
  }
}

TEST(ViUnitsInText, UnitsGluedToASquareOrCube) {
  expect_cases(normalize, {
      {"Cho thuê phòng 20m².", "cho thuê phòng hai mươi mét vuông."},
      {"Phòng 30-40m².", "phòng ba mươi đến bốn mươi mét vuông."},
      {"Hồ chứa 5km³ nước.", "hồ chứa năm ki lô mét khối nước."},
      {"Giá 45 triệu/m².", "giá bốn mươi lăm triệu trên mét vuông."},
      {"Diện tích 68 m².", "diện tích sáu mươi tám mét vuông."},
  });
}

TEST(ViUnitsInText, UnitsAfterANumberReadInVietnamese) {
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

TEST(ViUnitsInText, HorsepowerAfterANumber) {
  expect_cases(normalize, {
      // The dotted decimal reads as it does before any unit ("1.5kW").
      {"Máy lạnh 1.5HP tiết kiệm điện.", "máy lạnh một chấm năm mã lực tiết kiệm điện."},
      {"Máy lạnh 1,5HP", "máy lạnh một phẩy năm mã lực"},
      {"Điều hòa 2 HP inverter", "điều hòa hai mã lực inverter"},
      {"Động cơ 150HP.", "động cơ một trăm năm mươi mã lực."},
      // The maker's name, with no number before it, stays letters.
      {"Máy tính HP 14 inch", "máy tính <en>h p</en> mười bốn inch"},
  });
}

TEST(ViUnitsInText, RatesPowersAndEngines) {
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

TEST(ViUnitsInText, EngineFrameRateChainageAndVideoMode) {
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

// An engine's torque and an air conditioner's power after a number; a
// nanometre in lower case stays one.
TEST(ViUnitsInText, TorqueAndBritishThermalUnits) {
  expect_cases(normalize, {
      {"mô-men xoắn 250Nm tại 1.500 vòng/phút", "mô men xoắn hai trăm năm mươi niu tơn mét tại một nghìn năm trăm vòng trên phút"},
      {"lực xoắn 320 Nm", "lực xoắn ba trăm hai mươi niu tơn mét"},
      {"tiến trình 5nm", "tiến trình năm na nô mét"},
      {"Máy điều hòa 12000BTU", "máy điều hòa mười hai nghìn bê tê u"},
      {"điều hòa 9.000 BTU", "điều hòa chín nghìn bê tê u"},
  });
}

TEST(ViUnitsInText, ElectricalRatings) {
  expect_cases(normalize, {
      {"Nguồn 230V~60Hz.", "nguồn hai trăm ba mươi vôn, sáu mươi héc."},
      {"Điện áp định mức 220V ~ 50Hz, công suất 1.800W.",
       "điện áp định mức hai trăm hai mươi vôn, năm mươi héc, công suất một nghìn tám trăm oát."},
      {"Dòng điện 9A.", "dòng điện chín am pe."},
      {"Cầu chì 16 A.", "cầu chì mười sáu am pe."},
      {"Củ sạc 5V 3A.", "củ sạc năm vôn ba am pe."},
      // A house number and an approximate size keep their readings.
      {"Lấy hàng tại 35A Lê Lợi.", "lấy hàng tại ba mươi lăm a lê lợi."},
      {"Đường kính ~1 cm.", "đường kính khoảng một xen ti mét."},
  });
}

TEST(ViUnitsInText, AVideoHeightKeepsItsLetter) {
  expect_cases(normalize, {
      {"Độ phân giải 1080p.", "độ phân giải một nghìn không trăm tám mươi <en>p</en>."},
      {"Quay video 720P, xem lại ở 2160p.",
       "quay video bảy trăm hai mươi <en>p</en>, xem lại ở hai nghìn một trăm sáu mươi <en>p</en>."},
      // Other numbers with "p" are minutes.
      {"Chờ 15p nhé.", "chờ mười lăm phút nhé."},
  });
}

TEST(ViUnitsInText, UnitsAfterANumberOnlyOnLongInputs) {
  const auto units = [](const std::string& t) { return lang::vi::units::detail::read_units_after_number_only(t); };
  expect_cases(units, {
      {repeat("1.", 50'000) + " V", repeat("1.", 50'000) + " V"},
      {repeat("1 \t", 50'000) + "Va", repeat("1 \t", 50'000) + "Va"},
      {"1.5V", " một chấm năm vôn "},
  });
}

}  // namespace
