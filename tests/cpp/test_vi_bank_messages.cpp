// Bank messages read as their words make them: a debit's sign, the
// shorthand of accounts and balances, a verification code digit by digit,
// a statement's month as a month of a year; a message without its accents
// is still Vietnamese.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/bank_forms.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViBankMessages, VerificationCodesDigitByDigit) {
  expect_cases(normalize, {
      {"Mã xác thực giao dịch là 739 105, hiệu lực trong 3 phút.",
       "mã xác thực giao dịch là bảy ba chín một không năm, hiệu lực trong ba phút."},
      {"Mã xác nhận của bạn là 12 34 56.", "mã xác nhận của bạn là một hai ba bốn năm sáu."},
      {"Mã OTP của bạn là 4829 1357", "mã ô tê phê của bạn là bốn tám hai chín một ba năm bảy"},
  });
  // An amount in the code's sentence, a clock time and a code's words in
  // another sentence leave the numbers as they are.
  expect_unchanged(lang::vi::bank_forms::read_verification_codes, {
      "Số tiền là 150 000 đ, mã OTP gửi sau.",
      "Mã OTP gửi lúc 10:30 01/09.",
      "Mã OTP đã gửi. Tổng là 739 105 sản phẩm.",
      "Số lượng là 739 105.",
  });
}

TEST(ViBankMessages, StatementMonths) {
  expect_cases(normalize, {
      {"Phí SMS Banking T05/2025", "phí <en>s m s</en> banking tháng năm năm hai nghìn không trăm hai mươi lăm"},
      {"Hóa đơn tiền điện T5/2025", "hóa đơn tiền điện tháng năm năm hai nghìn không trăm hai mươi lăm"},
      {"Lương T12/2023 đã về", "lương tháng mười hai năm hai nghìn không trăm hai mươi ba đã về"},
  });
  // Without a fee's or a bill's word, or with a month past twelve.
  expect_unchanged(lang::vi::bank_forms::read_statement_months, {"Xe T05/2025 mới", "phí T13/2025", "phí AT5/2025"});
}

// Long runs a code's pattern could retry from every position: groups of
// digits without end, colons and slashes; each read once or left whole.
TEST(ViBankMessages, LongRunsReadOnce) {
  const std::string groups = tests::repeat("12 ", 30'000) + "12";
  const std::string read = lang::vi::bank_forms::read_verification_codes("mã OTP là " + groups);
  EXPECT_EQ(read.find('1'), std::string::npos);
  expect_unchanged(lang::vi::bank_forms::read_verification_codes,
                   {"mã OTP " + tests::repeat(":1", 30'000), "mã OTP " + tests::repeat("là 1 ", 20'000)});
  expect_unchanged(lang::vi::bank_forms::read_statement_months,
                   {"phí " + tests::repeat("T1/", 30'000), "phí " + std::string(100'000, 'T')});
}

TEST(ViBankMessages, DebitSignReadsTru) {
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

TEST(ViBankMessages, DashesThatAreNoDebitKeepTheirReading) {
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

TEST(ViBankMessages, ShorthandReadAsWords) {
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

TEST(ViBankMessages, ShorthandOutOfItsContextStaysLetters) {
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

TEST(ViBankMessages, AnUnaccentedBankMessageIsVietnamese) {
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

}  // namespace
