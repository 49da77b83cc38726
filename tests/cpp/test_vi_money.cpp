// Vietnamese money shorthand: millions written "tr" or "M", thousands
// written "k" or "K", with their decimals and thousands marks; each stage
// alone, then through the whole normalizer beside the nearby forms that
// keep their readings.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/shorthand.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/money/thousands.hpp"
#include "lang/vi/numbers/products.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

namespace vi = lang::vi;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;
using tests::expect_holds;
using tests::expect_lacks;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

constexpr size_t kSize = 100'000;

// The pipeline's money pattern, as quoted; the reading is its callback.
constexpr std::string_view kQuotedMoneyTr = R"(\b(\d{1,4})tr(\d)?(?![\w]))";

std::string money_slang(std::string_view text) {
  static const util::Regex re(kQuotedMoneyTr);
  return re.replace_all(text, lang::vi::read_money_slang);
}

TEST(ViMoneySlang, MillionsAndHundredsOfThousands) {
  expect_cases(money_slang, {
      {"lương 5tr", "lương  năm triệu "},
      {"5tr", " năm triệu "},
      {"5tr2", " năm triệu hai trăm nghìn "},
      {"15tr", " mười lăm triệu "},
      {"150tr", " một trăm năm mươi triệu "},
      {"(2tr)", "( hai triệu )"},
      {"5tr0", " năm triệu không trăm nghìn "},
      {"1234tr5", " một nghìn hai trăm ba mươi bốn triệu năm trăm nghìn "},
  });
  expect_unchanged(money_slang, {"5tr25", "5triệu", "5trieu", "12345tr", "5TR", "x5tr", ""});
}

TEST(ViMoneySlang, QuotedPatternAsRecorded) {
  static const util::Regex re(kQuotedMoneyTr);
  tests::expect_recorded_matches("RE_MONEY_TR", kQuotedMoneyTr, re);
}

TEST(ViMoneySlang, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  expect_cases(money_slang, {
      {std::string(kSize, '1') + "tr", std::string(kSize, '1') + "tr"},
      {repeat("1tr", kSize / 3), repeat("1tr", kSize / 3)},
      {repeat("1tr ", kSize / 4), repeat(" một triệu  ", kSize / 4)},
  });
}

TEST(ViStageMoneySlang, MillionsWithAnOptionalHundredsOfThousands) {
  expect_cases(vi::expand_money_slang, {
      {"5tr", " năm triệu "},
      {"5tr2", " năm triệu hai trăm nghìn "},
      {"150tr", " một trăm năm mươi triệu "},
      // A rate's slash stays glued to the amount.
      {"lương 15tr/tháng", "lương  mười lăm triệu/tháng"},
  });
  expect_unchanged(vi::expand_money_slang, {"5tr25", "5triệu", "x5tr", "12345tr"});
}

// A number glued to a lower-case "k" that ends the word counts thousands;
// kilograms, kilometres and kelvins are left to the unit readers.
TEST(ViStageMoneySlang, NumberGluedToKReadsThousands) {
  expect_cases(vi::expand_money_slang, {
      {"35k", "35 nghìn"},
      {"500k", "500 nghìn"},
      {"giá 35k/ly", "giá 35 nghìn/ly"},
      {"2,5k", "2,5 nghìn"},
      {"30-35k.", "30-35 nghìn."},
  });
  expect_unchanged(vi::expand_money_slang, {"5kg", "10km", "nhiệt độ 300K", "35kb", "k35", "x35k", "35 k"});
}

// The number of a decimal glued to "tr" is kept whole for the number
// reader, as the one before "k" is: the millions pattern alone would start
// after the mark.
TEST(ViStageMoneySlang, MarkedNumberGluedToTrKeepsItsValue) {
  expect_cases(vi::expand_money_slang, {
      {"12,5tr", "12,5 triệu"},
      {"2,5tr/tháng", "2,5 triệu/tháng"},
      {"giá 2.5tr", "giá 2.5 triệu"},
      {"1.500tr", "1.500 triệu"},
      {"0,75tr.", "0,75 triệu."},
      {"lương 12,5tr, thưởng 2tr", "lương 12,5 triệu, thưởng  hai triệu "},
  });
  // A mark with no digit after it, or "tr" that begins a word, is no
  // marked amount.
  expect_unchanged(vi::expand_money_slang, {"5.tr", "1,5tra", "1,5trăm"});
  const std::string digits(100'000, '1');
  expect_cases(vi::expand_money_slang, {
      {digits + "," + digits + "tr", digits + "," + digits + " triệu"},
      {repeat("1,", 50'000) + "x", repeat("1,", 50'000) + "x"},
      {repeat("1,5tr ", 20'000), repeat("1,5 triệu ", 20'000)},
  });
}

// An amount of money per hour: the "h" is the hour, never a letter.
TEST(ViStageMoneySlang, MoneyPerHour) {
  expect_cases(vi::expand_money_slang, {
      {"50k/h", "50 nghìn một giờ"},
      {"lương 1tr/H.", "lương  một triệu một giờ."},
      {"30.000đ/h", "30.000đ một giờ"},
      {"25 nghìn /h", "25 nghìn  một giờ"},
      {"$20/h", "$20 một giờ"},
      {"10 USD/h", "10 USD một giờ"},
      {"50k/ha", "50 nghìn/ha"},
  });
  expect_unchanged(vi::expand_money_slang, {"60km/h", "lượt/h", "20/h", "đồng/hộp", "$/h"});
}

TEST(ViMoneySlang, DecimalGluedToMoneySlangKeepsItsValue) {
  expect_cases(normalize, {
      {"12,5tr", "mười hai phẩy năm triệu"},
      {"2,5tr/tháng", "hai phẩy năm triệu trên tháng"},
      {"Lương 12,5tr/tháng", "lương mười hai phẩy năm triệu trên tháng"},
      {"Giá 1.500tr", "giá một nghìn năm trăm triệu"},
      // The forms that already read so.
      {"1,5 tỷ", "một phẩy năm tỷ"},
      {"3,5k", "ba phẩy năm nghìn"},
      {"15tr", "mười lăm triệu"},
      {"5tr2", "năm triệu hai trăm nghìn"},
  });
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

TEST(ViMillions, WrittenMBesideMoney) {
  expect_cases(normalize, {
      {"lương gross 40–60M.", "lương gross bốn mươi đến sáu mươi triệu."},
      {"Lương 15M/tháng", "lương mười lăm triệu trên tháng"},
      {"giá chỉ 2,5M", "giá chỉ hai phẩy năm triệu"},
  });
  // Without a word of money, or beside a screen's words, the letter stays.
  expect_unchanged(lang::vi::read_capital_millions, {"camera 12M", "TV 4K giá 10M", "mã 40M", "lương A40M"});
}

}  // namespace
