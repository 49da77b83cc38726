// Numbers of bank messages read as their words make them: a verification
// code digit by digit, a statement's month as a month of a year.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/bank_forms.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViBankForms, VerificationCodesDigitByDigit) {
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

TEST(ViBankForms, StatementMonths) {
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
TEST(ViBankForms, LongRunsReadOnce) {
  const std::string groups = tests::repeat("12 ", 30'000) + "12";
  const std::string read = lang::vi::bank_forms::read_verification_codes("mã OTP là " + groups);
  EXPECT_EQ(read.find('1'), std::string::npos);
  expect_unchanged(lang::vi::bank_forms::read_verification_codes,
                   {"mã OTP " + tests::repeat(":1", 30'000), "mã OTP " + tests::repeat("là 1 ", 20'000)});
  expect_unchanged(lang::vi::bank_forms::read_statement_months,
                   {"phí " + tests::repeat("T1/", 30'000), "phí " + std::string(100'000, 'T')});
}

}  // namespace
