// Vietnamese numbers that are codes and so are read digit by digit: codes
// after a code word, tickets, short service numbers, the tail of a card's
// or an ID's number, and order codes after "#"; the amounts, counts and
// years beside them keep their readings.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lang/vi/codes/code_numbers.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

namespace codes = lang::vi::codes;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViCodes, CodesAreReadDigitByDigit) {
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

TEST(ViCodes, TicketAndServiceNumbersAreReadDigitByDigit) {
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

TEST(ViCodes, TailOfANumberDigitByDigit) {
  expect_cases(normalize, {
      {"Số CCCD của bạn kết thúc bằng 5678.", "số căn cước công dân của bạn kết thúc bằng năm sáu bảy tám."},
      {"Thẻ đuôi 0099 vừa giao dịch.", "thẻ đuôi không không chín chín vừa giao dịch."},
      {"Nhập 4 số cuối 9876.", "nhập bốn số cuối chín tám bảy sáu."},
      {"4 số cuối là 2024.", "bốn số cuối là hai không hai bốn."},
      // Not four digits, or no tail word: a quantity.
      {"Trận đấu kết thúc bằng 12 điểm cách biệt.", "trận đấu kết thúc bằng mười hai điểm cách biệt."},
      {"Mua 1900 cái.", "mua một nghìn chín trăm cái."},
  });
}

TEST(ViCodes, HashBeforeAnOrderCodeIsSilent) {
  expect_cases(normalize, {
      {"Đơn hàng #SPX240517 đã được giao.", "đơn hàng ét phê ích hai bốn không năm một bảy đã được giao."},
      {"Đơn #12345 đã giao.", "đơn một hai ba bốn năm đã giao."},
      // Hashtags of words keep their reading.
      {"Đi Đà Lạt không? #dalat #travel", "đi đà lạt không? thăng dalat thăng travel"},
      {"Xem #Tet2024 nhé", "xem thăng tet hai nghìn không trăm hai mươi bốn nhé"},
      {"#U23 Việt Nam", "thăng u hai mươi ba việt nam"},
  });
}

TEST(ViCodes, CodePassKeepsToItsRule) {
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

TEST(ViCodes, CodePassStaysLinearOnLongInputs) {
  constexpr std::size_t kTimes = 30'000;
  // Many code words, each looking at the same few words ahead.
  const std::string words = repeat("mã", kTimes, " ");
  EXPECT_EQ(codes::read_code_numbers(words + " 1234"), words + "  một hai ba bốn ");
  const std::string long_word = "mã " + repeat("a", kTimes * 10) + " 1234";
  EXPECT_EQ(codes::read_code_numbers(long_word), "mã " + repeat("a", kTimes * 10) + "  một hai ba bốn ");
}

}  // namespace
