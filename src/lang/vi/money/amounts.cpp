#include "lang/vi/money/amounts.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>
#include <string_view>

#include "lang/vi/text/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

namespace {

// Words that end an amount of money, lower case.
constexpr std::string_view kMoneyWords[] = {"nghìn", "ngàn", "triệu", "tỷ", "đồng", "đ", "usd", "vnd", "vnđ"};

constexpr std::string_view kCurrencySigns[] = {"$", "€", "£", "¥", "₫"};

}  // namespace

bool money_before(std::string_view text, size_t end) {
  size_t start = 0;
  if (const std::string_view word = letters_before(text, end, 5, start); !word.empty()) {
    const std::string lower = uc::to_lower(word);
    return std::find(std::begin(kMoneyWords), std::end(kMoneyWords), lower) != std::end(kMoneyWords);
  }
  const size_t number_end = start;
  while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.' ||
                       text[start - 1] == ',')) {
    --start;
  }
  if (start == number_end) return false;
  const std::string_view head = text.substr(0, start);
  return std::any_of(std::begin(kCurrencySigns), std::end(kCurrencySigns),
                     [&](std::string_view sign) { return head.ends_with(sign); });
}

}  // namespace lang::vi
