// Signs and glyphs that stand beside an amount: the fraction glyphs and
// mixed numbers of recipes, the signs of foreign currencies, the micro
// sign of laboratory units and "@" for "each" in a list of packs.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "core/units.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

struct Fraction {
  std::string_view written;  // a glyph, or "n/d"
  std::string_view said;
};

// Halves and quarters as a cook says them.
constexpr Fraction kFractions[] = {
    {"\u00BD", "setengah"}, {"\u00BC", "seperempat"}, {"\u00BE", "tiga perempat"},
    {"1/2", "setengah"},    {"1/4", "seperempat"},    {"3/4", "tiga perempat"},
};

std::optional<std::string_view> fraction_word(std::string_view written) {
  for (const Fraction& f : kFractions)
    if (f.written == written) return f.said;
  return std::nullopt;
}

// The unit or counter after an amount, said whole; the word as written when
// it is neither.
std::string unit_after(const util::Match& m, std::size_t unit_group, std::size_t marker_group) {
  if (!m.matched(unit_group)) return {};
  const std::string_view unit = m.group(unit_group);
  const std::optional<std::string_view> marker =
      m.matched(marker_group) ? std::optional<std::string_view>(m.group(marker_group)) : std::nullopt;
  if (const auto word = core::units::read_unit(unit, marker, UNITS)) return " " + *word + " ";
  if (const auto word = count_short_form(unit); word && !marker) return " " + std::string(*word) + " ";
  std::string kept = " ";
  kept += unit;
  if (marker) kept += *marker;
  return kept;
}

struct Currency {
  std::string_view sign;
  std::string_view said;
};

constexpr Currency kCurrencies[] = {
    {"US$", "dolar AS"}, {"$", "dolar"}, {"\u20AC", "euro"}, {"\u00A3", "pound"}, {"\u00A5", "yen"},
};

std::string_view currency_word(std::string_view sign) {
  for (const Currency& c : kCurrencies)
    if (c.sign == sign) return c.said;
  return sign;
}

}  // namespace

// A currency sign ("$", "US$", "€", "£", "¥"), an amount with a decimal
// comma and thousands dots, perhaps a dash and a second amount (with the
// sign again or not), and perhaps a magnitude word.
const util::Regex& kCurrencySign() {
  static const util::Forever<util::Regex> re(
      R"(((?:\bUS)?+\$|€|£|¥)[ \t]*+(\d[\d.]*+(?:,\d++)?+))"
      R"((?:[ \t]*+[-–—][ \t]*+(?:(?:US)?+\$|€|£|¥)?+[ \t]*+(\d[\d.]*+(?:,\d++)?+))?+)"
      R"((?:[ \t]++((?i:ribu|juta|miliar|triliun))\b)?+)");
  return re;
}

// As with "Rp", the currency is said after the amount and its magnitude:
// "US$140,2 miliar" is "... koma dua miliar dolar AS". Full stops that end
// the amount follow the currency word.
void stage_currency_signs(std::string& text) {
  if (text.find_first_of("$\xE2\xC2") == std::string::npos) return;
  core::detail::replace_in(text, kCurrencySign(), [](const util::Match& m, std::string& r) {
    std::string_view amount = m.group(2);
    if (m.matched(3)) {
      format_to(r, " {} {}", {read_number(amount), resources::ID_NUMERIC_WORDS.to});
      amount = m.group(3);
    }
    const std::size_t last = amount.find_last_not_of('.');
    format_to(r, " {} ", {read_number(amount.substr(0, last + 1))});
    if (m.matched(4)) format_to(r, "{} ", {m.group(4)});
    format_to(r, "{}{} ", {currency_word(m.group(1)), amount.substr(last + 1)});
    return true;
  });
}

// A glyph of a half or a quarter, perhaps after a whole number ("1½"),
// and the word after it (a unit when the table knows it).
const util::Regex& kFractionGlyph() {
  static const util::Forever<util::Regex> re(
      R"((?:(?<![\d.,])(\d{1,3}+)[ \t]*+)?+(½|¼|¾)(?:[ \t]*+([A-Za-z]{1,5}+)([23²³])?+(?![A-Za-z0-9]))?+)");
  return re;
}

// A whole number, a blank and a half or a quarter written with a slash
// ("1 1/2 cangkir"), and the word after it.
const util::Regex& kMixedNumber() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,/])(\d{1,3}+)[ \t]++([13]/[24])(?![\d/.,])(?:[ \t]*+([A-Za-z]{1,5}+)([23²³])?+(?![A-Za-z0-9]))?+)");
  return re;
}

void stage_fractions(std::string& text) {
  const auto read = [](const util::Match& m, std::string& r) {
    const auto word = fraction_word(m.group(2));
    if (!word) return false;
    r += ' ';
    if (m.matched(1)) format_to(r, "{} ", {num2id::n2w(m.group(1))});
    r += *word;
    r += unit_after(m, 3, 4);
    r += ' ';
    return true;
  };
  if (text.find("\xC2\xBD") != std::string::npos || text.find("\xC2\xBC") != std::string::npos ||
      text.find("\xC2\xBE") != std::string::npos)
    core::detail::replace_in(text, kFractionGlyph(), read);
  if (text.find('/') != std::string::npos) core::detail::replace_in(text, kMixedNumber(), read);
}

// The micro sign (U+00B5) or the Greek mu before a litre, gram, metre or
// second, perhaps after a slash.
const util::Regex& kMicroUnit() {
  static const util::Forever<util::Regex> re(R"(([ \t]*+/[ \t]*+)?+(?:µ|μ)([Llgms])(?![A-Za-z]))");
  return re;
}

void stage_micro_units(std::string& text) {
  if (text.find("\xC2\xB5") == std::string::npos && text.find("\xCE\xBC") == std::string::npos) return;
  core::detail::replace_in(text, kMicroUnit(), [](const util::Match& m, std::string& r) {
    const char unit = static_cast<char>(m.group(2)[0] | 0x20);
    const std::string_view word = unit == 'l'   ? "mikroliter"
                                  : unit == 'g' ? "mikrogram"
                                  : unit == 's' ? "mikrodetik"
                                                : "mikrometer";
    format_to(r, " {}{} ", {m.matched(1) ? "per " : "", word});
    return true;
  });
}

// "@" before an amount or a quantity, with or without "Rp".
const util::Regex& kEachSign() {
  static const util::Forever<util::Regex> re(R"(@(?=[ \t]*+(?:Rp\.?[ \t]*+)?\d))");
  return re;
}

// "12 sachet @ 25 g", "3 kotak @Rp5.000": "@" is "masing-masing". Runs
// after the span reader, which has read the e-mail addresses.
void stage_each_sign(std::string& text) {
  if (text.find('@') == std::string::npos) return;
  core::detail::replace_in(text, kEachSign(), [](const util::Match&, std::string& r) {
    r += " masing-masing ";
    return true;
  });
}

}  // namespace lang::id::normalizer
