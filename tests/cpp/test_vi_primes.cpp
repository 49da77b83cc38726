// Primes after letters and numbers: the minutes of a match, a runner's pace
// and the marks of feet and minutes; each pass alone, its patterns, long
// runs, then through the whole normalizer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace symbols = lang::vi::symbols;
using tests::expect_cases;
using tests::repeat;
using tests::expect_long;

const auto prime = [](const std::string& t) { return symbols::expand_prime(t); };
const auto ampersand = [](const std::string& t) { return abbreviations::expand_english_ampersand(t); };

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViPrime, TextsWithoutMarksStay) {
  tests::expect_unchanged(prime, {"", "không có gì", "a & b", "x‘", "1‘"});
  // The letter before the apostrophe does not stand alone.
  tests::expect_unchanged(prime, {"I'm", "it's", "don't", "don’t", "d'Arc", "x'a", "ab'"});
}

TEST(ViPrime, LoneLetterOrDigitReadsOnePhayPerMark) {
  expect_cases(prime, {
      {"f'", "ép phẩy"},
      {"x''", "ích phẩy phẩy"},
      {"x'''", "ích phẩy phẩy phẩy"},
      {"A'", "a phẩy"},
      {"B’", "bê phẩy"},
      // A mark that closes a quote is a quotation mark, not a prime.
      {"'5'", "'5'"},
      {"góc ‘5’", "góc ‘5’"},
      // Nothing is added around the reading: "(" is no word character.
      {"f'(x)", "ép phẩy(x)"},
      {"y = f''", "y = ép phẩy phẩy"},
      // A mixed run counts each mark.
      {"g'’", "gờ phẩy phẩy"},
      // The run may give back its last mark when a word character follows:
      // the marks before it then stand before an apostrophe.
      {"x''a", "ích phẩy'a"},
  });
}

TEST(ViPrime, MarksAfterANumberReadOnceOrTwice) {
  expect_cases(prime, {
      {"1500’", "1500 phẩy "},
      {"1500'", "1500 phẩy "},
      {"15''", "15 phẩy phẩy "},
      {"15'''", "15 phẩy phẩy "},
      {"15\"", "15 phẩy phẩy "},
      {"15”", "15 phẩy phẩy "},
      // A double quotation mark after a lone digit goes to the number rule.
      {"5\"", "5 phẩy phẩy "},
      // Minutes and seconds.
      {"5'30\"", "5 phẩy 30 phẩy phẩy "},
      // Any decimal digit counts before the marks.
      {"\u0663'", "\u0663 phẩy "},
  });
}

const auto minutes = [](const std::string& t) { return symbols::read_match_minutes(t); };

TEST(ViMatchMinutes, AfterPhutTheMarkIsSilent) {
  expect_cases(minutes, {
      {"phút 23'", "phút 23 "},
      {"Phút 45+2’ Công Phượng", "Phút 45+2  Công Phượng"},
      {"ở phút 90 + 3', giúp", "ở phút 90 + 3 , giúp"},
      {"phút  7'.", "phút  7 ."},
  });
}

TEST(ViMatchMinutes, ElsewhereTheMarkReadsPhut) {
  expect_cases(minutes, {
      // An added time is a match minute by itself.
      {"90+3'", "90+3 phút "},
      {"45+1’ và 90+5’", "45+1 phút  và 90+5 phút "},
      // A number, in a sentence about a match.
      {"Hiệp 1 kết thúc, 45' trôi qua.", "Hiệp 1 kết thúc, 45 phút  trôi qua."},
      {"Trận đấu: 12' Hải, 67' Linh", "Trận đấu: 12 phút  Hải, 67 phút  Linh"},
      {"Bàn thắng ở 23’ giúp đội nhà thắng", "Bàn thắng ở 23 phút  giúp đội nhà thắng"},
      {"ĐỘI NHÀ HOÀ 1-1, 88'", "ĐỘI NHÀ HOÀ 1-1, 88 phút "},
      // A quote opened and closed before the number does not count.
      {"Phim 'Mai' thắng lớn, dài 120'.", "Phim 'Mai' thắng lớn, dài 120 phút ."},
  });
}

TEST(ViMatchMinutes, AShortCountReadsPhutAnywhere) {
  expect_cases(minutes, {
      {"Thời gian chuẩn bị: 15'.", "Thời gian chuẩn bị: 15 phút ."},
      {"nghỉ 5'", "nghỉ 5 phút "},
      {"Nghỉ 5′ rồi chạy.", "Nghỉ 5 phút  rồi chạy."},
      {"Phim dài 120’.", "Phim dài 120 phút ."},
      {"Góc 5' trong hình học.", "Góc 5 phút  trong hình học."},
      {"Đội nhà thắng. Góc 30' là góc nhọn.", "Đội nhà thắng. Góc 30 phút  là góc nhọn."},
      // A quote opened and closed before the number does not count.
      {"Bài 'Mùa thu' dài 4'.", "Bài 'Mùa thu' dài 4 phút ."},
  });
}

TEST(ViMatchMinutes, OtherMarksStay) {
  tests::expect_unchanged(minutes, {
      "",
      // A longer number with no match word in the sentence, or in another
      // sentence; a decade.
      "Góc 1500' trong hình học.",
      "1500'",
      "Đội nhà thắng. Góc 3000' là góc lớn.",
      "Những năm 80' sôi động.",
      "Thập niên 90' đã qua.",
      // The mark closes a quote opened in the sentence.
      "Hạng 'Top 10' năm nay.",
      "Hạng ‘Top 10’ năm nay.",
      // Between digits, or before a second mark.
      "Chạy 5'30 mỗi km.",
      "Nghỉ 5'' rồi chạy.",
      "Nghỉ 5′′ rồi chạy.",
      // Feet and inches, seconds, two marks, a letter's prime.
      "cao 5'8\"",
      "thắng sau 5'30\"",
      "thắng 12''",
      "f' thắng",
      // The mark closes a quote.
      "Anh ấy hô 'thắng 3'",
      "Anh ấy hô ‘thắng 3’",
      // Part of a decimal, a word or a longer chain.
      "thắng 1,5'",
      "thắng A3'",
      "thắng 1+2+3'",
      "thắng 3'a",
  });
}

TEST(ViMatchMinutes, LinearOnLongInputs) {
  expect_cases(minutes, {
      {"thắng " + tests::repeat("1' ", 30'000), "thắng " + tests::repeat("1 phút  ", 30'000)},
      // The first mark closes the quote.
      {"thắng '" + tests::repeat("a 1' ", 20'000), "thắng 'a 1' " + tests::repeat("a 1 phút  ", 19'999)},
      {tests::repeat("1'", 50'000), tests::repeat("1'", 49'999) + "1 phút "},
      {tests::repeat("1' . ", 20'000), tests::repeat("1 phút  . ", 20'000)},
      {"x " + tests::repeat("a", 100'000) + " 1'", "x " + tests::repeat("a", 100'000) + " 1 phút "},
      {std::string(100'000, '1') + "'", std::string(100'000, '1') + "'"},
  });
}

// The cleaning pipeline alone, outside English context.
std::string normalize_vi(const std::string& text) { return lang::vi::clean_vietnamese_text_ctx(text, false); }

constexpr size_t kSize = 100'000;

TEST(ViMatchMinutes, InRunningText) {
  expect_cases(normalize, {
      {"phút 23'", "phút hai mươi ba"},
      {"90+3'", "chín mươi cộng ba phút"},
      {"Quang Hải ghi bàn ở phút 90+3’, giúp Việt Nam thắng.",
       "quang hải ghi bàn ở phút chín mươi cộng ba, giúp việt nam thắng."},
      {"Hiệp 1 kết thúc, 45' trôi qua.", "hiệp một kết thúc, bốn mươi lăm phút trôi qua."},
      {"Trận đấu: 12' Quang Hải, 67' Tiến Linh", "trận đấu, mười hai phút quang hải, sáu mươi bảy phút tiến linh"},
      // A short count is minutes in any sentence; a longer number keeps its
      // prime; a mark that closes a quote is silent.
      {"Góc 5' trong hình học.", "góc năm phút trong hình học."},
      {"15'", "mười lăm phút"},
      {"Khẩu phần: 4 người. Thời gian chuẩn bị: 15'.", "khẩu phần, bốn người. thời gian chuẩn bị, mười lăm phút."},
      {"Luộc 3-5' là chín.", "luộc ba đến năm phút là chín."},
      {"Nướng 10 - 15′ cho vàng.", "nướng mười đến mười lăm phút cho vàng."},
      {"Quay 90-120' mới xong.", "quay chín mươi đến một trăm hai mươi phút mới xong."},
      {"Góc 1500' lớn.", "góc một nghìn năm trăm phẩy lớn."},
      {"Hạng 'Top 10' năm nay.", "hạng top mười năm nay."},
  });
}

// Quotation marks around a number, a code, a name or a single letter are
// silent, straight or curly, double or single; a mark after a number or a
// letter that closes no quote stays a prime.
TEST(ViPrime, QuotationMarksAroundAWordAreSilent) {
  expect_cases(normalize, {
      {"Phao số \"3\" luồng Sài Gòn bị trôi.", "phao số ba luồng sài gòn bị trôi."},
      {"Phao số “12” được thay mới", "phao số mười hai được thay mới"},
      {"Cửa số '5' đã mở", "cửa số năm đã mở"},
      {"Đèn số ‘7’ tắt", "đèn số bảy tắt"},
      {"Chọn \"1\" để gặp tổng đài viên", "chọn một để gặp tổng đài viên"},
      {"Bấm \"1\", \"2\" hoặc \"3\"", "bấm một, hai hoặc ba"},
      {"Anh nói \"mua tivi 55\" rồi đi", "anh nói mua tivi năm mươi lăm rồi đi"},
      {"Chọn đáp án ‘B’ nhé", "chọn đáp án bê nhé"},
      {"Phao 'A' bị trôi", "phao a bị trôi"},
      {"Hạng “Top 20” năm nay", "hạng top hai mươi năm nay"},
  });
  // Marks that close no quote stay primes: the seconds of a coordinate,
  // a derivative, a point's image.
  expect_cases(normalize, {
      {"Tàu neo tại 20°51'30\" vĩ độ bắc", "tàu neo tại hai mươi độ năm mươi mốt phút ba mươi giây vĩ độ bắc"},
      {"Hàm f' liên tục", "hàm ép phẩy liên tục"},
      {"Điểm A' đối xứng với A", "điểm a phẩy đối xứng với a"},
  });
  // An inch mark after a screen's size is no quotation mark: it is heard.
  tests::expect_lacks({{"Màn hình 15\" sắc nét", "mười lăm sắc nét"}});
}

TEST(ViPaces, MinutesAndSecondsWithPrimeMarks) {
  tests::expect_cases(normalize_vi, {
      {"pace trung bình 5'33\"/km", "pace trung bình năm phút ba mươi ba giây trên ki lô mét"},
      {"pace 4'50\"/km", "pace bốn phút năm mươi giây trên ki lô mét"},
      {"pace 6\u201905\u201D/km", "pace sáu phút năm giây trên ki lô mét"},
      {"pace 5'33/km", "pace năm phút ba mươi ba giây trên ki lô mét"},
      {"Chạy 10 km với thành tích 52'07\".", "chạy mười ki lô mét với thành tích năm mươi hai phút bảy giây."},
  });
}

TEST(ViPrimeLinear, LongRunsOfMarks) {
  const std::string marks = repeat("'", kSize);
  expect_long(prime("x" + marks), "ích" + repeat(" phẩy", kSize));
  expect_long(prime("15" + marks), "15 phẩy phẩy ");
  expect_long(prime("x" + marks + "a"), "ích" + repeat(" phẩy", kSize - 1) + "'a");
  expect_long(prime(marks), marks);
  expect_long(prime(repeat("x'", kSize / 2)), repeat("x'", kSize / 2 - 1) + "ích phẩy");
  // The last mark, after a short number and before nothing, is a minute.
  expect_long(prime(repeat("1'", kSize / 2)), repeat("1 phẩy ", kSize / 2 - 1) + "1 phút ");
  expect_long(prime(repeat("1\"", kSize / 2)), repeat("1 phẩy phẩy ", kSize / 2));
}

TEST(ViPrimePatterns, AgreeWithTheRecordedMatches) {
  tests::expect_recorded_matches({
      {"RE_PRIME", symbols::RE_PRIME},
      {"RE_PRIME_DIGIT", symbols::RE_PRIME_DIGIT},
  });
}

}  // namespace
