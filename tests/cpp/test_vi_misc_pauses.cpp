// A slash between two words, set apart by white space or glued to them.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/symbols/pauses.hpp"
#include "table_cases.hpp"

namespace {

namespace symbols = lang::vi::symbols;

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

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

}  // namespace
