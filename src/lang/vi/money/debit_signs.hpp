#pragma once
// The sign of a bank message's debit, read "trừ" as a credit's "+" reads
// "cộng", and a dash between two amounts left a range's.
//
// Pure functions, safe on any thread and on invalid UTF-8. A regex limit hit
// throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// A minus sign or dash, then an amount that ends in a currency (VND, đ,
// đồng, USD).
const util::Regex& kSignedAmount();
// Words of a bank message: tài khoản, số dư, giao dịch, TK, SD, ...
const util::Regex& kBankWords();

// "0123456789 -1.250.000VND" -> "0123456789 trừ 1.250.000VND": a debit
// reads "trừ", as a credit's "+" reads "cộng". Glued to its amount, after
// a space, "(" or ":"; set apart ("TK 0123 - 2.000.000 VND"), only in a
// bank message after an account number or a colon. A dash between two
// amounts ("200.000đ - 300.000đ", "1.500.000 - 2.000.000 đồng") stays a
// range's.
std::string read_debit_signs(std::string_view text);

}  // namespace lang::vi
