/*
 * Decides whether an amount of money ends at a byte offset: by a money word just before it, or by
 * a number after a currency sign.
 */
#include "lang/vi/money/amounts.hpp"

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

namespace {

// Words that end an amount of money, lower case.
constexpr std::string_view kMoneyWords[] = {"nghìn", "ngàn", "triệu", "tỷ", "đồng", "đ", "usd", "vnd", "vnđ"};

constexpr std::string_view kCurrencySigns[] = {"$", "€", "£", "¥", "₫"};

}  // namespace

bool money_before(std::string_view text, size_t end) {
  namespace nb = core::neighbours;
  const nb::Look look{.gap = nb::Gap::kBlanksOrNbsp};
  // When a word stands before end (blanks and no-break spaces skipped), only kMoneyWords decide.
  if (!nb::word_before(text, end, look).empty()) return nb::before_is(text, end, kMoneyWords, look);
  size_t start = run_start(text, end, uc::is_blank_or_nbsp);
  const size_t number_end = start;
  // Otherwise it backs over digits, dots and commas: "$1,200" stops at the "$".
  while (start > 0 && (util::is_ascii_digit(text[start - 1]) || text[start - 1] == '.' ||
                       text[start - 1] == ',')) {
    --start;
  }
  // An empty run means no number stands there.
  if (start == number_end) return false;
  const std::string_view head = text.substr(0, start);
  return std::any_of(std::begin(kCurrencySigns), std::end(kCurrencySigns),
                     [&](std::string_view sign) { return head.ends_with(sign); });
}

}  // namespace lang::vi
