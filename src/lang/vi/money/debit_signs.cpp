#include "lang/vi/money/debit_signs.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lang/vi/money/amounts.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi {

// A sign before an amount that ends in a currency: the number whole (digits
// and their marks), then an optional space and the currency. The number is
// possessive; only the currency may follow it.
const util::Regex& kSignedAmount() {
  static const util::Forever<util::Regex> re(
      R"([-\x{2212}\x{2013}]([ \t]?+)(?=\d++(?:[.,]\d++)*+[ \t]?(?:VND|VNĐ|vnd|vnđ|đồng|đ|USD)(?![\p{L}\p{N}])))");
  return re;
}

// The words that make a message a bank's: a debit there is written with a
// sign set apart from its amount ("TK 0123 - 2.000.000 VND").
const util::Regex& kBankWords() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<!\p{L})(?:tài khoản|số dư|giao dịch|biến động|chuyển khoản|(?-i:S?TK|SD|GD))(?!\p{L}))");
  return re;
}

namespace {

// The bytes taken for a blank before a sign, one byte at a time: a space, a
// tab and A0, the last byte of a no-break space (and of "à", C3 A0).
bool is_blank_byte(char c) { return c == ' ' || c == '\t' || c == '\xA0'; }

// An account number before a set-apart sign ("0123456789 - 2.000.000 VND"):
// a run of digits, masked digits or both, never an amount with marks, which
// would make the sign a range's dash.
bool account_number_before(std::string_view text, size_t end) {
  size_t start = end;
  int digits = 0;
  bool masked = false;
  while (start > 0) {
    const char c = text[start - 1];
    if (util::is_ascii_digit(c)) {
      ++digits;
    } else if (c == 'x' || c == 'X' || c == '*') {
      masked = true;
    } else {
      break;
    }
    --start;
  }
  if (start == end || (start > 0 && !is_blank_byte(text[start - 1]))) return false;
  return masked || digits >= 6 || (digits >= 4 && text[start] == '0');
}

}  // namespace

std::string read_debit_signs(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  // Asked only of a sign set apart from an amount, and once.
  std::optional<bool> bank;
  const auto is_bank = [&] {
    if (!bank) bank = kBankWords().is_match(text);
    return *bank;
  };
  return kSignedAmount().replace_all(text, [&](const util::Match& m, std::string& out) {
    const size_t at = m.start();
    size_t before = at;
    while (before > 0 && is_blank_byte(text[before - 1])) --before;
    const char prev = before > 0 ? text[before - 1] : '\0';
    const bool glued = m.group(1).empty();
    // Glued to its amount, the sign follows a space, the start, "(" or
    // ":"; set apart, only a bank message's account number, its colon or
    // its start. After an amount it is a range's dash.
    bool sign = false;
    if (before < at || before == 0 || prev == '(' || prev == ':') {
      const bool after_amount = before > 0 && money_before(text, before);
      if (glued) {
        sign = (before == 0 || prev == '(' || prev == ':' || !util::is_ascii_digit(prev) ||
                account_number_before(text, before)) &&
               !after_amount;
      } else {
        sign = before < at && (before == 0 || prev == ':' || account_number_before(text, before)) && is_bank();
      }
    }
    if (sign) {
      out += " trừ ";
    } else {
      out += m.group();
    }
  });
}

}  // namespace lang::vi
