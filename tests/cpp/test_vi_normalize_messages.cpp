// Bank messages, hotlines, the tail of a card's number and the other forms
// of everyday messages through the whole Vietnamese normalizer, each beside
// the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViMessages, DebitSignReadsTru) {
  expect_cases(normalize, {
      {"Tài khoản 0123456789 -1.250.000VND lúc 09:15.",
       "tài khoản không một hai ba bốn năm sáu bảy tám chín trừ một triệu hai trăm năm mươi nghìn việt nam đồng lúc "
       "chín giờ mười lăm phút."},
      {"Số dư -500.000đ.", "số dư trừ năm trăm nghìn đồng."},
      {"Tài khoản 0123 - 2.000.000 VND", "tài khoản không một hai ba trừ hai triệu việt nam đồng"},
      {"Tài khoản 0123 – 2.000.000 VND", "tài khoản không một hai ba trừ hai triệu việt nam đồng"},
      {"Giao dịch: - 1.000.000 VND", "giao dịch, trừ một triệu việt nam đồng"},
      {"Hoàn tiền (-50.000đ)", "hoàn tiền, trừ năm mươi nghìn đồng"},
      // A credit keeps its "cộng".
      {"Tài khoản 1903xxxx4567 +500,000 VND", "tài khoản một chín không ba ích ích ích ích bốn năm sáu bảy cộng năm trăm nghìn "
                                        "việt nam đồng"},
  });
}

TEST(ViMessages, DashesThatAreNoDebitKeepTheirReading) {
  expect_cases(normalize, {
      {"Nhiệt độ -5 độ C", "nhiệt độ âm năm độ xê"},
      {"Lãi -0,5%", "lãi âm không phẩy năm phần trăm"},
      {"Giá 1.500.000 - 2.000.000 đồng.", "giá một triệu năm trăm nghìn đến hai triệu đồng."},
      {"Giá 1000 - 2000 đồng.", "giá một nghìn đến hai nghìn đồng."},
      {"Phạt từ 2 - 3 triệu đồng", "phạt từ hai đến ba triệu đồng"},
      {"Lương 8tr - 12tr tùy năng lực.", "lương tám triệu đến mười hai triệu tùy năng lực."},
      // Set apart outside a bank message, or after a word, the dash is a
      // pause, as before.
      {"Phí - 20.000 VND", "phí, hai mươi nghìn việt nam đồng"},
      {"Mã 0123 - 2.000.000 VND", "mã không một hai ba, hai triệu việt nam đồng"},
  });
}

TEST(ViMessages, HotlineInThreeGroups) {
  expect_cases(normalize, {
      {"Hotline: 1900 545 413.", "hotline, một chín không không, năm bốn năm, bốn một ba."},
      {"Gọi 1800 599 920 nhé.", "gọi một tám không không, năm chín chín, chín hai không nhé."},
      {"Gọi 1900.545.413 nhé.", "gọi một chín không không, năm bốn năm, bốn một ba nhé."},
      {"Gọi 1900-545-413 nhé.", "gọi một chín không không, năm bốn năm, bốn một ba nhé."},
      // Two groups read as before.
      {"Gọi 1900 1234 nhé.", "gọi một chín không không một hai ba bốn nhé."},
      {"Tổng đài 18001234.", "tổng đài một tám không không một hai ba bốn."},
  });
}

TEST(ViMessages, TailOfANumberDigitByDigit) {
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

TEST(ViMessages, ShorthandReadAsWords) {
  expect_cases(normalize, {
      {"Chuyển khoản cho STK 1023456789 Techcombank.",
       "chuyển khoản cho số tài khoản một không hai ba bốn năm sáu bảy tám chín techcombank."},
      {"TK 1903xxxx4567 +500,000 VND",
       "tài khoản một chín không ba ích ích ích ích bốn năm sáu bảy cộng năm trăm nghìn việt nam đồng"},
      {"TK: 0123456789", "tài khoản, không một hai ba bốn năm sáu bảy tám chín"},
      {"TK 0123 - 2.000.000 VND", "tài khoản không một hai ba trừ hai triệu việt nam đồng"},
      {"SD: 3.456.789VND.", "số dư, ba triệu bốn trăm năm mươi sáu nghìn bảy trăm tám mươi chín việt nam đồng."},
      {"SD 15.000đ", "số dư mười lăm nghìn đồng"},
      {"Ông Nguyễn Văn A (SN 1985, trú tại Hà Nội)",
       "ông nguyễn văn a, sinh năm một nghìn chín trăm tám mươi lăm, trú tại hà nội"},
      {"Đội đứng thứ 3 trên BXH.", "đội đứng thứ ba trên bảng xếp hạng."},
      {"Tra cứu BKS trên cổng thông tin.", "tra cứu biển kiểm soát trên cổng thông tin."},
      {"Chúc mừng sinh nhật em 18t nha", "chúc mừng sinh nhật em mười tám tuổi nha"},
      {"Bé Na, SN 2006, 18t, cao 1m60",
       "bé na, sinh năm hai nghìn không trăm lẻ sáu, mười tám tuổi, cao một mét sáu mươi"},
      {"Con tôi năm nay 5t rồi.", "con tôi năm nay năm tuổi rồi."},
  });
}

TEST(ViMessages, ShorthandOutOfItsContextStaysLetters) {
  expect_cases(normalize, {
      // No number after TK or SN, no amount of money beside SD.
      {"Tôi có TK ngân hàng", "tôi có tê ca ngân hàng"},
      {"Thẻ nhớ SD: 64GB", "thẻ nhớ ét đê, sáu mươi bốn gigabyte"},
      {"Thẻ SD 64GB giá 200.000đ", "thẻ ét đê sáu mươi bốn gigabyte giá hai trăm nghìn đồng"},
      {"SN 12 người", "ét nờ mười hai người"},
      // A "t" that is no age: no person, a load after a verb, three digits.
      {"Mua 5t gạo", "mua năm tê gạo"},
      {"Anh ấy chở 10t hàng", "anh ấy chở mười tê hàng"},
      {"Em đặt 100t", "em đặt một trăm tê"},
      {"tốt nghiệp CĐ trở lên", "tốt nghiệp xê đê trở lên"},
  });
}

TEST(ViMessages, HorsepowerAfterANumber) {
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

TEST(ViMessages, WeekdayAndSizeRanges) {
  expect_cases(normalize, {
      {"Phòng khám mở cửa T2-T7, 7h30-11h30.",
       "phòng khám mở cửa thứ hai đến thứ bảy, bảy giờ ba mươi phút đến mười một giờ ba mươi phút."},
      {"Mở cửa T2 – CN.", "mở cửa thứ hai đến chủ nhật."},
      {"Làm việc từ T2-T6.", "làm việc từ thứ hai đến thứ sáu."},
      {"Áo thun size M-XL, giá 129.000đ.", "áo thun size mờ đến ích lờ, giá một trăm hai mươi chín nghìn đồng."},
      {"Áo cỡ S–L.", "áo cỡ ét đến lờ."},
      // A list of days is days too; towers and a single size as before.
      {"Mở T2, T4, T6.", "mở thứ hai, thứ tư, thứ sáu."},
      {"Tòa T2-T5 khu đô thị.", "tòa tê hai tê năm khu đô thị."},
      {"Áo size M.", "áo size mờ."},
  });
}

TEST(ViMessages, HashBeforeAnOrderCodeIsSilent) {
  expect_cases(normalize, {
      {"Đơn hàng #SPX240517 đã được giao.", "đơn hàng ét phê ích hai bốn không năm một bảy đã được giao."},
      {"Đơn #12345 đã giao.", "đơn một hai ba bốn năm đã giao."},
      // Hashtags of words keep their reading.
      {"Đi Đà Lạt không? #dalat #travel", "đi đà lạt không? thăng dalat thăng travel"},
      {"Xem #Tet2024 nhé", "xem thăng tet hai nghìn không trăm hai mươi bốn nhé"},
      {"#U23 Việt Nam", "thăng u hai mươi ba việt nam"},
  });
}

}  // namespace

namespace {

TEST(ViMessages, AnUnaccentedBankMessageIsVietnamese) {
  expect_cases(normalize, {
      {"TK 0451000123456 -1,250,000VND luc 08:15 20/05/2025. SD: 15,432,100VND. ND: thanh toan tien dien thang 5",
       "tài khoản không bốn năm một không không không một hai ba bốn năm sáu trừ một triệu hai trăm năm mươi nghìn "
       "việt nam đồng luc tám giờ mười lăm phút ngày hai mươi tháng năm năm hai nghìn không trăm hai mươi lăm. "
       "số dư, mười lăm triệu bốn trăm ba mươi hai nghìn một trăm việt nam đồng. nội dung, thanh toan tien dien "
       "thang năm"},
      {"STK 0123456789 +500,000 VND luc 10:30", "số tài khoản không một hai ba bốn năm sáu bảy tám chín cộng năm trăm "
                                                 "nghìn việt nam đồng luc mười giờ ba mươi phút"},
  });
  // English text about money, with no field's label, stays English.
  EXPECT_NE(normalize("Please send 500 VND to my account today").find("please send five hundred"), std::string::npos);
}

TEST(ViMessages, ACardsMaskIsReadAsItsLastDigits) {
  expect_cases(normalize, {
      {"Thẻ Visa ****1234 giao dịch 1.599.000 VND", "thẻ visa một hai ba bốn giao dịch một triệu năm trăm chín mươi "
                                                    "chín nghìn việt nam đồng"},
      {"thẻ •••• 5678 vừa thanh toán", "thẻ năm sáu bảy tám vừa thanh toán"},
      {"thẻ **** **** **** 1234 đã khóa", "thẻ một hai ba bốn đã khóa"},
      // A phone's mask between its digits, and a mask of "x", are still read
      // character by character.
      {"Gọi 0912***456 nhé", "gọi không chín một hai sao sao sao bốn năm sáu nhé"},
      {"Tài khoản đuôi xxxx5678 vừa nhận", "tài khoản đuôi ích ích ích ích năm sáu bảy tám vừa nhận"},
  });
}

}  // namespace
