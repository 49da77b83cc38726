#pragma once
// Numbers of bank and wallet messages whose reading the message's words
// decide: a verification code given in groups ("là 739 105") is said digit
// by digit, never as an amount; a statement's month written "T05/2025"
// after a fee or a bill is a month of a year.
//
// Pure functions of their argument; any thread; any UTF-8.
#include <string>
#include <string_view>

namespace lang::vi::bank_forms {

// The digits after "là" (or a colon) in a sentence that names a one-time
// or verification code ("mã OTP", "mã xác thực", "mã xác nhận"), in groups
// of two to four or in one run of four to eight: each digit by its word.
std::string read_verification_codes(std::string_view text);

// "T05/2025", "T5/2025" in a sentence of a fee, a bill, a statement or a
// salary: «tháng 5/2025», left for the date reader.
std::string read_statement_months(std::string_view text);

}  // namespace lang::vi::bank_forms
