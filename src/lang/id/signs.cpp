// Signs and glyphs that stand beside an amount: the fraction glyphs and
// mixed numbers of recipes, the signs of foreign currencies, the micro
// sign of laboratory units, "@" for "each" in a list of packs, and the
// spaced em dash that sets a price apart from its listing.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/signs.hpp"
#include "core/units.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

constexpr std::string_view kDegreeWords[] = {"derajat"};

// The words a number said in words ends with, as the fractions and units
// leave them before the formulas.
constexpr std::string_view kNumberWords[] = {
    "nol",     "satu",  "dua",     "tiga",  "empat", "lima",  "enam",   "tujuh",   "delapan", "sembilan",
    "sepuluh", "belas", "sebelas", "puluh", "ratus", "seratus", "ribu", "seribu", "juta",   "miliar", "triliun",
};

// A rating's point is said "koma", as in every other decimal.
constexpr core::SignWords kSigns = {.rise = "naik",
                                    .fall = "turun",
                                    .star = "bintang",
                                    .rating_point = ',',
                                    .degree_words = kDegreeWords,
                                    .prose_pause = ",",
                                    .number_words = kNumberWords};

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

std::string_view magnitude_word(std::string_view written) {
  static constexpr std::pair<std::string_view, std::string_view> kMagnitudes[] = {
      {"rb", "ribu"}, {"jt", "juta"}, {"M", "miliar"}, {"T", "triliun"},
  };
  for (const auto& [short_form, word] : kMagnitudes)
    if (written == short_form) return word;
  return written;
}

// A currency sign ("$", "US$", "€", "£", "¥"), an amount with a decimal
// comma and thousands dots, perhaps a dash and a second amount (with the
// sign again or not), and perhaps a magnitude word.
const util::Regex& kCurrencySign() {
  static const util::Forever<util::Regex> re(
      R"(((?:\bUS)?+\$|€|£|¥)[ \t]*+)"
      R"((\d[\d.]*+(?:,\d++)?+))"
      R"((?:[ \t]*+[-–—][ \t]*+(?:(?:US)?+\$|€|£|¥)?+[ \t]*+(\d[\d.]*+(?:,\d++)?+))?+)"
      R"((?:[ \t]*+((?i:ribu|juta|miliar|triliun|jt|rb)|M|T)\b(?!-))?+)");
  return re;
}

// As with "Rp", the currency is said after the amount and its magnitude:
// "US$140,2 miliar" is "... koma dua miliar dolar AS". Full stops that end
// the amount follow the currency word.
void stage_number_signs(std::string& text) {
  text = core::signs::stars(core::signs::change_arrows(core::signs::minus_dashes(text, kSigns), kSigns), kSigns);
}

void stage_currency_signs(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  core::detail::replace_in(text, kCurrencySign(), [](const util::Match& m, std::string& r) {
    std::string_view amount = m.group(2);
    if (m.matched(3)) {
      format_to(r, " {} {}", {read_number(foreign_amount(amount)), resources::ID_NUMERIC_WORDS.to});
      amount = m.group(3);
    }
    const std::size_t last = amount.find_last_not_of('.');
    format_to(r, " {} ", {read_number(foreign_amount(amount.substr(0, last + 1)))});
    if (m.matched(4)) format_to(r, "{} ", {magnitude_word(m.group(4))});
    format_to(r, "{}{} ", {currency_word(m.group(1)), amount.substr(last + 1)});
    return true;
  });
}

// A glyph of a half or a quarter, perhaps after a whole number ("1½"),
// and the word after it (a unit when the table knows it). A range has
// its dash read with the glyph: a number and a dash before it ("1–1½
// jam", group 1), or a dash and a number after it ("½–1 tablet", group 6).
const util::Regex& kFractionGlyph() {
  static const util::Forever<util::Regex> re(
      R"((?:(?<![\d.,])(\d{1,3}+)[ \t]*+[-–—][ \t]*+(?=\d{0,3}+[ \t]*+[½¼¾]))?+)"
      R"((?:(?<![\d.,])(\d{1,3}+)[ \t]*+)?+(½|¼|¾)(?:[ \t]*+([A-Za-z]{1,5}+)([23²³])?+(?![A-Za-z0-9]))?+)"
      R"(([ \t]*+[-–—][ \t]*+(?=\d|½|¼|¾))?+)");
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
  // `first` is the group of the whole number, then the fraction, the unit
  // and its marker.
  const auto read_from = [](std::size_t first) {
    return [first](const util::Match& m, std::string& r) {
      const auto word = fraction_word(m.group(first + 1));
      if (!word) return false;
      r += ' ';
      if (m.matched(first)) format_to(r, "{} ", {num2id::n2w(m.group(first))});
      r += *word;
      r += unit_after(m, first + 2, first + 3);
      r += ' ';
      return true;
    };
  };
  const auto read_glyph = [read = read_from(2)](const util::Match& m, std::string& r) {
    const std::string_view to = resources::ID_NUMERIC_WORDS.to;
    if (m.matched(1)) format_to(r, " {} {}", {num2id::n2w(m.group(1)), to});
    if (!read(m, r)) return false;
    if (m.matched(6)) format_to(r, "{} ", {to});
    return true;
  };
  if (text.find("\xC2\xBD") != std::string::npos || text.find("\xC2\xBC") != std::string::npos ||
      text.find("\xC2\xBE") != std::string::npos)
    core::detail::replace_in(text, kFractionGlyph(), read_glyph);
  if (text.find('/') != std::string::npos) core::detail::replace_in(text, kMixedNumber(), read_from(1));
}

// The micro sign (U+00B5) or the Greek mu before a litre, gram, metre,
// second, mole or international unit ("u" before a gram, where neither
// can be typed), perhaps after a slash, and perhaps a slash and the unit
// it is counted per, squared or cubed ("µIU/mL", "µg/m³").
const util::Regex& kMicroUnit() {
  static const util::Forever<util::Regex> re(
      R"(([ \t]*+/[ \t]*+)?+(?:µ|μ|(?<=[\d \t/])u(?=g))(IU|mol|[Llgms])(?![A-Za-z]))"
      R"((?:([ \t]*+/[ \t]*+)([A-Za-z]{1,4}+)([²³23]?+)(?![\p{L}\p{N}]))?+)");
  return re;
}

void stage_micro_units(std::string& text) {
  if (text.find("\xC2\xB5") == std::string::npos && text.find("\xCE\xBC") == std::string::npos &&
      text.find("ug") == std::string::npos)
    return;
  core::detail::replace_in(text, kMicroUnit(), [](const util::Match& m, std::string& r) {
    const std::string_view unit = m.group(2);
    const char letter = static_cast<char>(unit[0] | 0x20);
    const std::string_view word = unit == "IU"    ? "mikro IU"
                                  : unit == "mol" ? "mikromol"
                                  : letter == 'l' ? "mikroliter"
                                  : letter == 'g' ? "mikrogram"
                                  : letter == 's' ? "mikrodetik"
                                                  : "mikrometer";
    format_to(r, " {}{} ", {m.matched(1) ? "per " : "", word});
    if (!m.matched(4)) return true;
    const std::optional<std::string_view> power = m.group(5).empty() ? std::nullopt : std::optional(m.group(5));
    if (const auto per = core::units::read_unit(m.group(4), power, UNITS)) {
      format_to(r, "per {} ", {*per});
    } else {
      format_to(r, "{}{}{}", {m.group(3), m.group(4), m.group(5)});
    }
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

namespace {

// Lower case. Magnitudes that make the number after a dash a price.
constexpr std::string_view kPriceMagnitudes[] = {"juta", "jt", "ribu", "rb", "miliar", "m"};

bool digit_at(std::string_view text, size_t pos) { return pos < text.size() && util::is_ascii_digit(text[pos]); }

// Whether the number that starts at `pos` is followed by a magnitude of
// prices ("215 juta").
bool price_at(std::string_view text, size_t pos) {
  while (pos < text.size() && (digit_at(text, pos) || text[pos] == '.' || text[pos] == ',')) ++pos;
  return core::neighbours::after_is(text, pos, kPriceMagnitudes,
                                    {.word = core::neighbours::Word::kAsciiLetters, .gap = core::neighbours::Gap::kBlanks});
}

}  // namespace

void stage_dash_pauses(std::string& text) {
  text = core::signs::prose_dashes(text, kSigns);
  static constexpr std::string_view kEmDash = "\u2014";
  if (text.find(kEmDash) == std::string::npos) return;
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t pos = text.find(kEmDash); pos != std::string::npos; pos = text.find(kEmDash, pos + kEmDash.size())) {
    const size_t after = pos + kEmDash.size();
    const bool spaced = pos > 0 && util::is_blank(text[pos - 1]) && after < text.size() && util::is_blank(text[after]);
    // Between two bare numbers it is a range, the formulas' to read;
    // before a price it is a pause all the same.
    if (!spaced || (digit_at(text, pos - 2) && digit_at(text, after + 1) && !price_at(text, after + 1))) continue;
    // The blank before the dash goes with it: "2022, Rp545".
    out.append(text, copied, pos - 1 - copied);
    out += ',';
    copied = after;
  }
  if (out.empty()) return;
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace lang::id::normalizer
