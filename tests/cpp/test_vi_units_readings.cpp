// Currency amounts, percentages, numbers with units and stand-alone units.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/units/units.hpp"
#include "table_cases.hpp"

namespace {

namespace units = lang::vi::units;
namespace detail = lang::vi::units::detail;

using tests::expect_cases;

const std::string kUsd = "\u0138__start_en__u s d\u0138__end_en__";

TEST(ViUnitsPasses, CurrencySymbolBeforeTheNumber) {
  expect_cases(detail::read_prefix_currency, {
      {"$5", "năm " + kUsd},
      {"$5K", "năm nghìn " + kUsd},
      {"$1.5M", "một chấm năm triệu " + kUsd},
      {"₫5 triệu", "năm triệu đồng"},
      {"$ 5", "năm " + kUsd},
      // A suffix letter wins over a magnitude word, in any case.
      {"$5 triệuK", "năm nghìn " + kUsd},
      {"£2b", "hai tỷ pound"},
      {"€3m", "ba triệu euro"},
      // The letter needs a word boundary after it.
      {"$5Kg", "năm " + kUsd + "Kg"},
      {"₩1.000 tỷ", "một nghìn tỷ won"},
      // Nothing before the symbol is looked at.
      {"US$5", "USnăm " + kUsd},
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
      {"US$5", "USnăm " + kUsd},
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

}  // namespace
