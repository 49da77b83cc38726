// The Vietnamese slash: fractions and numbers over codes, the pass alone;
// a pause between words; and the rates of units and quantities through the
// whole normalizer.
#include "lang/vi/technical/slashes.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/symbols/pauses.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace technical = lang::vi::technical;

namespace {

namespace symbols = lang::vi::symbols;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;
using tests::expect_heard;
using tests::expect_holds;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(Slashes, Fractions) {
  expect_cases(technical::normalize_slashes, {
      {"3/4", "ba trên bốn"},
      {"1/2", "một trên hai"},
      {"12/3", "mười hai trên ba"},
      {"1/23", "một trên hai mươi ba"},
      {"01/02", "không một trên không hai"},
      {"1/2/3", "một trên hai/3"},
      {"chia 3/4 phần", "chia ba trên bốn phần"},
      {"-1/2", "-một trên hai"},
      // A letter of another script is no part of a code.
      {"1/2đ", "một trên haiđ"},
  });
}

TEST(Slashes, NumbersOverCodes) {
  expect_cases(technical::normalize_slashes, {
      {"1/2a", "một trên hai a"},
      {"3/4kg", "ba trên bốn ca gờ"},
      {"12/3B4", "mười hai trên ba bê bốn"},
      {"1/2a/3", "một trên hai a/3"},
      {"5/10xyz", "năm trên mười ích y dét"},
  });
}

TEST(Slashes, MinusBeforeAFraction) {
  expect_cases(technical::normalize_slashes, {
      {"x = -1/2", "x = âm một trên hai"},
      {"x=-1/2", "x= âm một trên hai"},
      {"=-3/4", "= âm ba trên bốn"},
      {"a\n-1/2", "a âm một trên hai"},
      {"a\t-1/2", "a âm một trên hai"},
      {"x = -1/2a", "x = âm một trên hai a"},
      {"a-1/2", "a-một trên hai"},
  });
}

TEST(Slashes, FormsLeftForLaterPasses) {
  expect_unchanged(technical::normalize_slashes,
                   {"a/b", "km/h", "x1/2", "1.5/2", "1/2.5", "2,5/3", "1/2,5", "/3", "3/", "no slash", ""});
}

TEST(SlashPatterns, AgreeWithTheGoldenCases) {
  tests::expect_golden_patterns({
      {"RE_NEG_FRAC", technical::RE_NEG_FRAC},
      {"RE_SLASH_ALNUM", technical::RE_SLASH_ALNUM},
      {"RE_SLASH_NUMBER", technical::RE_SLASH_NUMBER},
  });
}

TEST(SlashPatterns, LongRunsStayLinear) {
  constexpr size_t kSize = 100'000;
  const std::string digits(kSize, '1');
  tests::expect_long_cases(technical::normalize_slashes, {
      {digits + "/" + digits + ",", digits + "/" + digits + ","},
      {" -" + digits + "/x", " -" + digits + "/x"},
      {repeat("1,", kSize / 2) + "1/2", repeat("1,", kSize / 2) + "1/2"},
      {repeat("1/1/", kSize / 4), repeat("một trên một/", kSize / 4)},
  });
}

TEST(ViWordSlashes, ReadAsAPause) {
  expect_cases(symbols::read_word_slashes, {
      {"Trời xanh / mây trắng / nắng vàng", "Trời xanh, mây trắng, nắng vàng"},
      {"Nam / Nữ", "Nam, Nữ"},
      {"Có\t/\tKhông", "Có, Không"},
      {"Hà Nội / TP.HCM", "Hà Nội, TP.HCM"},
      {"ngày / tháng / năm sinh", "ngày, tháng, năm sinh"},
  });
}

TEST(ViWordSlashes, OtherSlashesStay) {
  expect_unchanged(symbols::read_word_slashes, {
      "",
      // Numbers, letters glued to digits, one-letter variables.
      "3 / 4",
      "A1 / B2",
      "x / y",
      "2 / mây",
      // Units and currencies on either side.
      "km / h",
      "đồng / kg",
      "USD / người",
      // A list of sizes.
      "size XL / XXL",
      "cỡ xs / xxxl",
      // A quantity before the slash reads "per".
      "10 triệu đồng / tháng",
      "100 nghìn / người",
      "Mua 2 cái / người",
      // White space missing on one side only, or a line break.
      "Nam /Nữ",
      "Nam/ Nữ",
      "Nam /\nNữ",
      // Not a word on a side.
      "xanh / (mây)",
      "xanh / -",
  });
}

TEST(ViWordSlashes, GluedBetweenWordsReadAsAPause) {
  expect_cases(symbols::read_word_slashes, {
      {"Nam/Nữ", "Nam, Nữ"},
      {"Yêu cầu: nam/nữ 22-35 tuổi", "Yêu cầu: nam, nữ 22-35 tuổi"},
      {"ca sáng/chiều/tối.", "ca sáng, chiều, tối."},
      {"(có/không)", "(có, không)"},
      {"vợ/chồng", "vợ, chồng"},
      // A number that a pause closes quantifies nothing after it.
      {"Độ tuổi: 22–35, nam/nữ, ngoại hình khá.", "Độ tuổi: 22–35, nam, nữ, ngoại hình khá."},
      {"Cao 1m60; nam/nữ", "Cao 1m60; nam, nữ"},
      {"Lớp 12: sáng/chiều", "Lớp 12: sáng, chiều"},
      // Two lone capitals are one abbreviation said letter by letter.
      {"A/B", "A B"},
      {"chỉ số P/E.", "chỉ số P E."},
  });
  expect_unchanged(symbols::read_word_slashes, {
      // Units, currencies, rates, codes, one-letter words, after a number.
      "km/h", "đồng/kg", "đồng/lượng", "lần/phút", "vé/người", "USD/VND", "TCP/IP", "HĐ/CP", "a/b", "AB/C",
      "Tuyển 2 nam/nữ", "20.000 đồng/kg", "Tuyển 2,5 nam/nữ", "1,5 ca sáng/chiều",
      // Part of a longer token: a path, a word glued to a digit, a date.
      "vnexpress.net/thoi-su", "abc/xyz.html", "nam/nữ2", "-nam/nữ", "ngày 2/9",
  });
}

TEST(ViWordSlashes, ShorthandStepReadsAbbreviationsFirst) {
  expect_cases(symbols::expand_shorthand, {
      {"đ/c / sđt", "địa chỉ, sđt"},
      {"v/v cấp phép / gia hạn", " về việc cấp phép, gia hạn"},
  });
}

TEST(ViWordSlashes, LinearOnLongInputs) {
  expect_cases(symbols::read_word_slashes, {
      {repeat("ab / ", 20'000) + "ab", repeat("ab, ", 20'000) + "ab"},
      {repeat("/ ", 50'000), repeat("/ ", 50'000)},
      {std::string(100'000, 'a') + " / " + std::string(100'000, 'b'),
       std::string(100'000, 'a') + ", " + std::string(100'000, 'b')},
      {repeat("1 ab / ", 15'000), repeat("1 ab / ", 15'000)},
      {repeat("ab/", 50'000) + "ab", repeat("ab, ", 50'000) + "ab"},
      {repeat("ab/1", 50'000), repeat("ab/1", 50'000)},
      {std::string(100'000, 'a') + "/" + std::string(100'000, 'b') + "/",
       std::string(100'000, 'a') + "/" + std::string(100'000, 'b') + "/"},
  });
}

TEST(ViWordSlashes, SpacedSlashBetweenWordsIsAPause) {
  expect_cases(normalize, {
      {"Trời xanh / mây trắng / nắng vàng", "trời xanh, mây trắng, nắng vàng"},
      {"Giới tính: Nam / Nữ", "giới tính, nam, nữ"},
      {"Chuyến bay Hà Nội / TP.HCM", "chuyến bay hà nội, thành phố hồ chí minh"},
      {"Phó Thủ tướng / Bộ trưởng", "phó thủ tướng, bộ trưởng"},
      // Numbers, one-letter variables, units and a quantity keep "trên".
      {"3 / 4", "ba trên bốn"},
      {"x / y", "ích trên y"},
      {"Giá 50.000 đồng / kg", "giá năm mươi nghìn đồng trên ki lô gam"},
      {"Lương 10 triệu đồng / tháng", "lương mười triệu đồng trên tháng"},
      {"Mua 2 cái / người", "mua hai cái trên người"},
      {"Áo có size XL / XXL", "áo có size ích lờ ích ích lờ"},
      // Glued to two words it is the same pause; glued to a rate's words
      // or after a number it keeps "trên".
      {"Nam/Nữ", "nam, nữ"},
      {"Mạch 88 lần/phút", "mạch tám mươi tám lần trên phút"},
      {"Giá vàng 80 triệu đồng/lượng", "giá vàng tám mươi triệu đồng trên lượng"},
  });
}

TEST(ViWordSlashes, AWordListAfterAPauseIsAList) {
  expect_heard({
      {"Độ tuổi: 22–35, nam/nữ, ngoại hình khá.", "độ tuổi hai mươi hai đến ba mươi lăm nam nữ ngoại hình khá"},
      {"Ca làm: 8 tiếng; sáng/chiều", "ca làm tám tiếng sáng chiều"},
      // A number right before the list still counts it.
      {"Tuyển 2 nam/nữ", "tuyển hai nam trên nữ"},
  });
}

TEST(ViSlashRates, RatesWithASpacedSlash) {
  expect_cases(normalize, {
      {"Tốc độ 80 km / h.", "tốc độ tám mươi ki lô mét trên giờ."},
      {"Đơn vị km / h.", "đơn vị ki lô mét trên giờ."},
      {"Gió 15 m / s.", "gió mười lăm mét trên giây."},
      // Words on both sides are a pause, as before.
      {"Giới tính: Nam / Nữ", "giới tính, nam, nữ"},
  });
}

TEST(ViSlashRates, TheSecondQuantityKeepsItsUnit) {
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

TEST(ViSlashRates, AHeatHeldForATime) {
  expect_heard({
      {"Nồi chiên không dầu: 160°C/15 phút", "nồi chiên không dầu một trăm sáu mươi độ xê trong mười lăm phút"},
      {"nướng 200 °C / 5 phút", "nướng hai trăm độ xê trong năm phút"},
      {"sấy 60°C/2 giờ", "sấy sáu mươi độ xê trong hai giờ"},
      // A rate per a time word with no number stays a rate.
      {"tăng 2°C/giờ", "tăng hai độ xê trên giờ"},
  });
}

}  // namespace
