// The whole symbol clean-up: its passes in order, with the English-context
// flag clear and set, without a normalization dictionary.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace symbols = lang::vi::symbols;
using tests::Case;
using tests::expect_cases;
using tests::repeat;

std::string others_vi(std::string_view text) { return symbols::normalize_others(std::string(text), false); }
std::string others_en(std::string_view text) { return symbols::normalize_others(std::string(text), true); }

// Every pass but 2 and 4 runs whatever the flag says.
const std::vector<Case> kEitherContext = {
    {"", ""},
    {"|x - 2|", " giá trị tuyệt đối của x - 2 "},
    {"Google.COM", "Google chấm com "},
    {"abc.com.vn", "abc chấm com  chấm vê nờ "},
    {"II. NỘI DUNG", "hai. NỘI DUNG"},
    {"Chương IV", "Chương  bốn "},
    {"thế kỷ XXI", "thế kỷ  hai mươi mốt "},
    {"vua X", "vua mười"},
    {"lớp X", "lớp mười"},
    {"giấy A4", "giấy a bốn"},
    {"phòng 12B", "phòng 12 bê"},
    {"chữ cái x", "chữ cái ích "},
    {"5'30\"", "5 phẩy 30 phẩy phẩy "},
    {"m^2", " mét mũ hai "},
    {"cm^\u22123", " xen ti mét mũ trừ ba "},
    {"“xin chào”", "xin chào"},
    {"'abc'", " abc "},
    {"R&D", " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ "},
    {"a <> b", "a  khác  b"},
    {"x ≥ 3", "x  lớn hơn hoặc bằng  3"},
    {"Hà Nội (thủ đô)", "Hà Nội , thủ đô, "},
    {"-5°C", "âm 5 độ xê"},
    {"\u22125°C", "âm 5 độ xê"},
    {"98.6 °F", "98.6 độ ép"},
    {"30° Celsius", "30 độ  Celsius"},
    {"192.168.1.1", "một chín hai chấm một sáu tám chấm một chấm một"},
    {"1:2:3", " một trên hai trên ba "},
    {"3:2", " 3 trên 2 "},
    {"2000:1", "2000, 1"},
    {"a: b; c", "a,  b,  c"},
    {"a|b", "a b"},
    {"naïve", "na ve"},
    {"x_y-z", "x_y-z"},
    {"nhiệt độ \u22125", "nhiệt độ -5"},
    {"CẢNH BÁO KHẨN", "CẢNH BÁO KHẨN"},
};

TEST(ViSymbolsCleanup, PassesThatRunInEitherContext) {
  expect_cases(others_vi, kEitherContext);
  expect_cases(others_en, kEitherContext);
}

TEST(ViSymbolsCleanup, AddressesAndExceptionsOnlyOutsideEnglishContext) {
  expect_cases(others_vi, {
      {"Q.1", "quận 1"},
      {"P. Bến Nghé", "phường Bến Nghé"},
      {"UBND TP.HCM", "uỷ ban nhân dân thành phố hồ chí minh"},
      {"Trụ sở UBND", "Trụ sở uỷ ban nhân dân"},
      {"TS. Nguyễn", "tiến sĩ Nguyễn"},
  });
  // In English context both passes leave their input to the later ones:
  // the acronym reader spells a table acronym by its shape, and leaves a
  // segment written all in capitals as it is.
  expect_cases(others_en, {
      {"Q.1", "Q.1"},
      {"P. Bến Nghé", "P. Bến Nghé"},
      {"UBND TP.HCM", "UBND TP.HCM"},
      {"Trụ sở UBND", "Trụ sở \u0138__start_en__u b n d\u0138__end_en__"},
      {"TS. Nguyễn", "\u0138__start_en__t s\u0138__end_en__ Nguyễn"},
  });
}

TEST(ViSymbolsCleanup, AcronymsReadByTheFlagTheyAreGiven) {
  expect_cases(others_vi, {
      {"Tôi ăn H2O.", "Tôi ăn hát hai ô."},
      {"kênh VTV", "kênh vê tê vê"},
      {"cây HOA đẹp", "cây hát ô a đẹp"},
      {"mã XYZ mới", "mã ích y dét mới"},
  });
  expect_cases(others_en, {
      {"Tôi ăn H2O.", "Tôi ăn hát hai ô."},
      {"kênh VTV", "kênh \u0138__start_en__v t v\u0138__end_en__"},
      {"cây HOA đẹp", "cây \u0138__start_en__h o a\u0138__end_en__ đẹp"},
      {"mã XYZ mới", "mã \u0138__start_en__x y z\u0138__end_en__ mới"},
  });
}

// Each row needs its first pass to run before its second: the order of the
// passes decides the reading.
TEST(ViSymbolsCleanup, PassOrderDecidesTheReading) {
  struct Row {
    std::string input;
    std::string expected;
    std::string (*first)(std::string_view);
    std::string (*second)(std::string_view);
  };
  const Row rows[] = {
      // A power is read before "^" becomes " mũ ".
      {"m^2", " mét mũ hai ", symbols::expand_unit_powers, symbols::expand_symbols},
      // A bracketed stretch is read before lone brackets are blanked.
      {"(xem trang 5)", ", xem trang 5, ", symbols::expand_brackets, symbols::strip_brackets},
      // A chain of ratios before a pair of numbers around one colon.
      {"1:2:3", " một trên hai trên ba ", symbols::expand_ratio_chains, symbols::expand_colon_pairs},
      // Degrees before the last pass blanks the sign.
      {"90°", "90 độ ", symbols::expand_temperatures, symbols::clean_others},
      // Symbols and superscripts before the last pass blanks them.
      {"x²", "x bình phương ", symbols::expand_symbols, symbols::clean_others},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(others_vi(row.input), row.expected) << row.input;
    EXPECT_EQ(row.second(row.first(row.input)), row.expected) << row.input;
    EXPECT_NE(row.first(row.second(row.input)), row.expected) << row.input;
  }
  // The title pass leaves the bare abbreviation for the exception pass.
  EXPECT_EQ(others_vi("TS. Nguyễn"), "tiến sĩ Nguyễn");
  EXPECT_EQ(abbreviations::drop_title_dots(abbreviations::expand_exceptions("TS. Nguyễn")), "tiến sĩ. Nguyễn");
}

TEST(ViSymbolsCleanup, LongInputsThroughEveryPass) {
  constexpr std::size_t kSize = 100'000;
  tests::expect_long_cases(others_vi, {
      {repeat("(", kSize), std::string(kSize, ' ')},
      {"|" + std::string(kSize, 'a'), " " + std::string(kSize, 'a')},
      {repeat("(" + std::string(20, ' '), kSize / 21), std::string(kSize / 21 * 21, ' ')},
      {repeat("chương X ", kSize / 9), repeat("chương mười ", kSize / 9)},
      {std::string(kSize, '1') + "°C", std::string(kSize, '1') + " độ xê"},
  });
}

}  // namespace
