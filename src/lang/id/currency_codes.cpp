// Foreign amounts: the code of a currency after an amount ("1 SGD", "50
// USD"), said as the currency's name, and the decimal point of amounts
// written the English way ("USD 12.99", "US$12.99"). A code written before
// its amount stays there, said by its letters.
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/stages.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

struct CurrencyCode {
  std::string_view code;
  std::string_view said;
};

constexpr CurrencyCode kCurrencyCodes[] = {
    {"IDR", "rupiah"},          {"USD", "dolar AS"},        {"SGD", "dolar Singapura"},
    {"AUD", "dolar Australia"}, {"HKD", "dolar Hong Kong"}, {"EUR", "euro"},
    {"GBP", "pound sterling"},  {"JPY", "yen"},             {"CNY", "yuan"},
    {"MYR", "ringgit"},         {"SAR", "riyal"},           {"KRW", "won"},
    {"THB", "baht"},
};

std::string_view code_word(std::string_view code) {
  for (const CurrencyCode& c : kCurrencyCodes)
    if (c.code == code) return c.said;
  return code;
}

bool may_hold_code(std::string_view text) {
  for (const CurrencyCode& c : kCurrencyCodes)
    if (text.find(c.code) != std::string_view::npos) return true;
  return false;
}

// The codes as one alternation, and a magnitude word after an amount, for
// the two patterns below.
constexpr std::string_view kCodes = "(IDR|USD|SGD|AUD|HKD|EUR|GBP|JPY|CNY|MYR|SAR|KRW|THB)";
constexpr std::string_view kMagnitude = R"((?:[ \t]++((?i:ribu|juta|miliar|triliun|jt|rb)|M|T)\b)?+)";

// A code, then an amount and perhaps its magnitude word ("USD 12.99",
// "USD1,2 miliar").
const util::Regex& kCodeBefore() {
  static const util::Forever<util::Regex> re(R"(\b)" + std::string(kCodes) + R"([ \t]*+(\d[\d.,]*+))" +
                                             std::string(kMagnitude));
  return re;
}

// An amount that starts its number, perhaps its magnitude word, a blank
// and a code ("1 SGD", "2,5 juta USD").
const util::Regex& kCodeAfter() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])(\d[\d.,]*+))" + std::string(kMagnitude) +
                                             R"([ \t]++)" + std::string(kCodes) + R"(\b)");
  return re;
}

void write_amount(std::string& out, std::string_view amount, const util::Match& m, std::size_t magnitude,
                  std::string_view currency) {
  // Marks that end the amount close its sentence or clause: they follow
  // the currency word.
  const std::size_t last = amount.find_last_not_of(".,");
  format_to(out, " {} ", {read_number(foreign_amount(amount.substr(0, last + 1)))});
  if (m.matched(magnitude)) format_to(out, "{} ", {magnitude_word(m.group(magnitude))});
  format_to(out, "{}{} ", {currency, amount.substr(last + 1)});
}

}  // namespace

std::string foreign_amount(std::string_view amount) {
  const std::size_t dot = amount.rfind('.');
  const std::size_t comma = amount.rfind(',');
  std::string out;
  out.reserve(amount.size());
  if (dot != std::string_view::npos && comma != std::string_view::npos) {
    // Both marks: the last one is the decimal mark ("1,200.50").
    const char decimal = dot > comma ? '.' : ',';
    for (const char c : amount) {
      if (c == decimal) out += ',';
      else if (c != '.' && c != ',') out += c;
    }
    return out;
  }
  // One dot before one or two digits at the end is a decimal point
  // ("12.99"); before three it groups thousands ("1.500").
  if (dot != std::string_view::npos && amount.find('.') == dot && amount.size() - dot - 1 <= 2) {
    out = amount;
    out[dot] = ',';
    return out;
  }
  return std::string(amount);
}

void stage_currency_codes(std::string& text) {
  if (!may_hold_code(text) || !core::detail::has_decimal_digit(text)) return;
  // A code written before its amount stays there, said by its letters; only
  // an English decimal point in the amount becomes the comma.
  core::detail::replace_in(text, kCodeBefore(), [](const util::Match& m, std::string& r) {
    const std::string_view amount = m.group(2);
    const std::size_t last = amount.find_last_not_of(".,");
    const std::string number = foreign_amount(amount.substr(0, last + 1));
    if (number == amount.substr(0, last + 1)) return false;
    format_to(r, "{} {}{}", {m.group(1), number, amount.substr(last + 1)});
    if (m.matched(3)) format_to(r, " {}", {m.group(3)});
    return true;
  });
  core::detail::replace_in(text, kCodeAfter(), [](const util::Match& m, std::string& r) {
    write_amount(r, m.group(1), m, 2, code_word(m.group(3)));
    return true;
  });
}

}  // namespace lang::id::normalizer
