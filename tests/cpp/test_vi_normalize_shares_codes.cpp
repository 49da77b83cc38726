// More real-text forms through the whole Vietnamese normalizer: a share of
// what follows it, ranges of dates whose second date has its year, the
// mantissa and the unit around a power of ten, the mark that closes an
// official letter, and codes read digit by digit; each beside the nearby
// forms that keep their readings. Then the passes themselves on the edges
// of their rules and on long inputs.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "lang/vi/codes/code_numbers.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/symbols/pauses.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

namespace dt = lang::vi::datestime;
namespace codes = lang::vi::codes;
namespace symbols = lang::vi::symbols;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViSharesAndCodes, AShareOfWhatFollowsIsNoDate) {
  expect_cases(normalize, {
      // "vào", "học sinh", "hôm qua" further on are no reason for a date.
      {"Cho 2/3 chén đường vào nồi.", "cho hai trên ba chén đường vào nồi."},
      {"Hơn 1/4 số học sinh vắng mặt.", "hơn một trên bốn số học sinh vắng mặt."},
      // A half of what follows is "nửa".
      {"Đổ 1/2 lít nước vào nồi.", "đổ nửa lít nước vào nồi."},
      {"Uống 1/2 viên thuốc vào buổi sáng.", "uống nửa viên thuốc vào buổi sáng."},
      {"Khoảng 3/4 số phiếu bầu vào hôm qua.", "khoảng ba trên bốn số phiếu bầu vào hôm qua."},
      {"Thêm 2/3 chén đường.", "thêm hai trên ba chén đường."},
  });
}

TEST(ViSharesAndCodes, ADateBeforeANounStaysADate) {
  expect_cases(normalize, {
      // A date word right before the pair.
      {"Từ 1/6 người dân được miễn phí vào cửa.", "từ ngày một tháng sáu người dân được miễn phí vào cửa."},
      {"Ngày 1/6 người dân đưa con đi chơi.", "ngày một tháng sáu người dân đưa con đi chơi."},
      // A span of time after the pair is no share of it.
      {"Hội nghị diễn ra 15/3 năm nay.", "hội nghị diễn ra ngày mười lăm tháng ba năm nay."},
      {"Tổ chức 1/6 tuần này cho trẻ.", "tổ chức ngày một tháng sáu tuần này cho trẻ."},
      // No share is larger than its whole.
      {"Lễ hội 30/4 người dân đổ về.", "lễ hội ngày ba mươi tháng tư người dân đổ về."},
  });
}

TEST(ViSharesAndCodes, ADateRangeWhoseSecondDateHasItsYear) {
  const std::string y2024 = "năm hai nghìn không trăm hai mươi bốn";
  const std::string y2025 = "năm hai nghìn không trăm hai mươi lăm";
  expect_cases(normalize, {
      {"Chương trình áp dụng từ 10/10 – 20/10/2024.",
       "chương trình áp dụng từ ngày mười tháng mười đến ngày hai mươi tháng mười " + y2024 + "."},
      {"Áp dụng từ 1/3-15/3/2025.", "áp dụng từ ngày một tháng ba đến ngày mười lăm tháng ba " + y2025 + "."},
      {"Nghỉ 29/4 – 3/5/2025.", "nghỉ ngày hai mươi chín tháng tư đến ngày ba tháng năm " + y2025 + "."},
      {"Đăng ký 1/3/2025 - 15/3/2025 tại trường.",
       "đăng ký ngày một tháng ba " + y2025 + " đến ngày mười lăm tháng ba " + y2025 + " tại trường."},
      {"Từ 1/12/2024-15/1/2025.",
       "từ ngày một tháng mười hai " + y2024 + " đến ngày mười lăm tháng một " + y2025 + "."},
      // Neighbours read as before.
      {"Từ 10/10/2024 đến 20/10/2024.",
       "từ ngày mười tháng mười " + y2024 + " đến ngày hai mươi tháng mười " + y2024 + "."},
      {"Khuyến mãi 20-25/11/2024.", "khuyến mãi ngày hai mươi đến ngày hai mươi lăm tháng mười một " + y2024 + "."},
      {"Nghỉ từ 29/4-3/5.", "nghỉ từ ngày hai mươi chín tháng tư đến ngày ba tháng năm."},
  });
}

TEST(ViSharesAndCodes, YearDateRangePassRefusesWhatIsNoRange) {
  expect_cases(dt::read_year_date_ranges, {
      {"1/3-15/3/2025", "ngày một tháng ba đến ngày mười lăm tháng ba năm hai nghìn không trăm hai mươi lăm"},
  });
  expect_unchanged(dt::read_year_date_ranges, {
      "1/13-15/3/2025",  // no month 13
      "1/3 - 31/2/2025",  // no day 31 of February
      "a1/3-15/3/2025",   // glued to a word
      "5/1/3-15/3/2025",  // the end of a longer chain
      "1/3—15/3/2025",    // an em dash is no range sign here
      "1/3-15/3/20251",   // five digits are no year
      "1/3-\n15/3/2025",  // a line break never joins a range
  });
}

TEST(ViSharesAndCodes, AroundAPowerOfTen) {
  expect_cases(normalize, {
      // A comma before ten to a power is a decimal mark, three digits or not.
      {"Số Avogadro xấp xỉ 6,022.10^23.", "số avogadro xấp xỉ sáu phẩy không hai hai nhân mười mũ hai mươi ba."},
      {"Điện tích 1,602.10^-19 C.", "điện tích một phẩy sáu không hai nhân mười mũ trừ mười chín xê."},
      {"Hằng số 6,022x10^23.", "hằng số sáu phẩy không hai hai nhân mười mũ hai mươi ba."},
      {"Hằng số 6,022 × 10^23.", "hằng số sáu phẩy không hai hai nhân mười mũ hai mươi ba."},
      {"Có 6,02.10^23 phân tử.", "có sáu phẩy không hai nhân mười mũ hai mươi ba phân tử."},
      // A unit glued after a slash is a unit, a lone capital too.
      {"Bạch cầu 7,5.10^9/L.", "bạch cầu bảy phẩy năm nhân mười mũ chín trên lít."},
      {"Hồng cầu 4,5 x 10^12/L.", "hồng cầu bốn phẩy năm nhân mười mũ mười hai trên lít."},
      {"Tiểu cầu 250.10^9/L.", "tiểu cầu hai trăm năm mươi nhân mười mũ chín trên lít."},
      {"Tinh trùng 15.10^6/mL.", "tinh trùng mười lăm nhân mười mũ sáu trên mi li lít."},
      {"Tiểu cầu 10^12/L", "tiểu cầu mười mũ mười hai trên lít"},
      // Away from a power of ten a comma and three digits group thousands,
      // as the number reader has it; units after a slash as before.
      {"Khối lượng 1,234 kg.", "khối lượng một nghìn hai trăm ba mươi bốn ki lô gam."},
      {"Đường huyết 6,5 mmol/L.", "đường huyết sáu phẩy năm mi li mol trên lít."},
  });
}

TEST(ViSharesAndCodes, TheMarkThatClosesALetter) {
  expect_cases(normalize, {
      {"Trân trọng./.", "trân trọng."},
      {"Kính thư ./.", "kính thư."},
      {"Trân trọng cảm ơn!./.", "trân trọng cảm ơn!"},
      {"Trân trọng./.\nNơi nhận: như trên.", "trân trọng.\nnơi nhận, như trên."},
  });
  expect_cases(symbols::read_closing_marks, {
      {"Lưu: VT./.", "Lưu: VT."},
      {"(Đã ký)./.  ", "(Đã ký).  "},
  });
  expect_unchanged(symbols::read_closing_marks, {
      "a./.b",    // inside a line
      "1./.2",    // between numbers
      "./.",      // nothing before it
      "x, ./.",   // after a comma
  });
}

TEST(ViSharesAndCodes, CodesAreReadDigitByDigit) {
  expect_cases(normalize, {
      {"Mã OTP của bạn là 482915.", "mã ô tê phê của bạn là bốn tám hai chín một năm."},
      {"Mã xác nhận: 739204", "mã xác nhận, bảy ba chín hai không bốn"},
      {"Mã OTP: 5821, hiệu lực 5 phút.", "mã ô tê phê, năm tám hai một, hiệu lực năm phút."},
      {"Mã đơn hàng 58213.", "mã đơn hàng năm tám hai một ba."},
      {"Mã vận đơn 83726154.", "mã vận đơn tám ba bảy hai sáu một năm bốn."},
      {"OTP: 998877", "ô tê phê, chín chín tám tám bảy bảy"},
      // Only the code: the price after it is an amount.
      {"Mã hàng 12345 giá 50000 đồng.", "mã hàng một hai ba bốn năm giá năm mươi nghìn đồng."},
      // Neighbours read as before.
      {"Nhập mã giảm giá 50000 đồng.", "nhập mã giảm giá năm mươi nghìn đồng."},
      {"Mã số thuế được cấp năm 2015.", "mã số thuế được cấp năm hai nghìn không trăm mười lăm."},
      {"Mã số thuế: 0101234567.", "mã số thuế, không một không một hai ba bốn năm sáu bảy."},
      {"Mã số 05.", "mã số không năm."},
      {"Pin 5000mAh.", "pin năm nghìn mi li am pe giờ."},
  });
}

TEST(ViSharesAndCodes, TicketAndServiceNumbersAreReadDigitByDigit) {
  expect_cases(normalize, {
      // Every group of a ticket's number, not only the long one.
      {"Số vé điện tử: 738 2145678901.", "số vé điện tử, bảy ba tám hai một bốn năm sáu bảy tám chín không một."},
      {"Mã vé: 738 2145678901.", "mã vé, bảy ba tám hai một bốn năm sáu bảy tám chín không một."},
      {"Số hiệu vé 618 2400012345.", "số hiệu vé sáu một tám hai bốn không không không một hai ba bốn năm."},
      // A service's short number.
      {"Dịch vụ 1080 tra cứu thông tin.", "dịch vụ một không tám không tra cứu thông tin."},
      {"Dịch vụ 1088 tư vấn.", "dịch vụ một không tám tám tư vấn."},
      {"Đường dây nóng 111 bảo vệ trẻ em.", "đường dây nóng một một một bảo vệ trẻ em."},
      {"Gọi 113 hoặc 115.", "gọi một một ba hoặc một một năm."},
      // Amounts, years, counts and a video's lines stay numbers.
      {"Giá 1080 đồng.", "giá một nghìn không trăm tám mươi đồng."},
      {"Năm 1080.", "năm một nghìn không trăm tám mươi."},
      {"Phí dịch vụ 150 một tháng.", "phí dịch vụ một trăm năm mươi một tháng."},
      {"Gói dịch vụ 199 nghìn.", "gói dịch vụ một trăm chín mươi chín nghìn."},
      {"Dịch vụ 12 tháng.", "dịch vụ mười hai tháng."},
      {"Số vé bán ra 12000.", "số vé bán ra mười hai nghìn."},
  });
}

TEST(ViSharesAndCodes, CodePassKeepsToItsRule) {
  expect_cases(codes::read_code_numbers, {
      {"mã a b c d e 1234", "mã a b c d e  một hai ba bốn "},
      {"PIN 0000", "PIN  không không không không "},
      {"MÃ: (123456)", "MÃ: ( một hai ba bốn năm sáu )"},
      {"mã 123456789012", "mã  một hai ba bốn năm sáu bảy tám chín không một hai "},
  });
  expect_unchanged(codes::read_code_numbers, {
      "mã a b c d e f 1234",  // six words between
      "mã của bạn. 1234",     // another sentence
      "mã\n1234",             // another line
      "mã 12 là 3456",        // another number first
      "mã 123",               // too short
      "mã 1234567890123",     // too long
      "mã 1234-5678",         // joined groups
      "mã 1.250",
      "mã 1234abc",           // glued letters
      "mã 50000 đồng",        // an amount
      "mã 5000 %",
      "mã 2500 người",        // a count
      "mã năm 2024",          // a year
      "pin 1234",             // a battery
      "Pin 1234",
      "mãi 1234",             // no code word
  });
}

TEST(ViSharesAndCodes, PassesStayLinearOnLongInputs) {
  constexpr std::size_t kTimes = 30'000;
  // Many code words, each looking at the same few words ahead.
  const std::string words = repeat("mã", kTimes, " ");
  EXPECT_EQ(codes::read_code_numbers(words + " 1234"), words + "  một hai ba bốn ");
  const std::string long_word = "mã " + repeat("a", kTimes * 10) + " 1234";
  EXPECT_EQ(codes::read_code_numbers(long_word), "mã " + repeat("a", kTimes * 10) + "  một hai ba bốn ");
  // Marks and spaces that never close a letter.
  const std::string marks = repeat("a ./. ", kTimes) + "x";
  EXPECT_EQ(symbols::read_closing_marks(marks), marks);
  const std::string spaces = "a" + repeat(" ", kTimes * 10) + "./.x";
  EXPECT_EQ(symbols::read_closing_marks(spaces), spaces);
  // Pairs and dashes that never end in a dated second pair.
  const std::string pairs = repeat("1/3 - ", kTimes) + "x";
  EXPECT_EQ(dt::read_year_date_ranges(pairs), pairs);
}

}  // namespace
