#include "core/units.hpp"

#include <algorithm>
#include <cstddef>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::units {

const util::Regex& RE_DEG_MIN_SEC() {
  static const util::Forever<util::Regex> re(R"((\d+)\s*°\s*(\d+)\s*['′](?:\s*(\d+)\s*["″])?)");
  return re;
}

const util::Regex& RE_FEET_INCH() {
  static const util::Forever<util::Regex> re(R"(\b(\d+)\s*['′]\s*(\d+)\s*["″])");
  return re;
}

const util::Regex& RE_RATIO() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,3})\s*:\s*(\d{1,3})\b)");
  return re;
}

const util::Regex& RE_UNIT() {
  static const util::Forever<util::Regex> re(R"((?i)(\d)\s*([a-z]{1,4})([²³23])?(?:\s*/\s*([a-z]{1,4})([²³23])?)?\b)");
  return re;
}

namespace {
using detail::format_to;
using detail::replace_in;

// An ASCII letter, or one of the two letters that the case-insensitive
// class [a-z] takes besides: U+212A KELVIN SIGN and U+017F LONG S.
bool may_hold_unit_letter(std::string_view text) {
  for (const char c : text)
    if (util::is_ascii_letter(c)) return true;
  return text.find("\u212A") != std::string_view::npos || text.find("\u017F") != std::string_view::npos;
}
}  // namespace

namespace {

using Word = std::string_view UnitNames::*;

struct SharedUnit {
  std::string_view symbol;
  Word prefix;  // null for none
  Word unit;
  bool any_case;  // whether no other unit is written with its letters
};

constexpr SharedUnit kSharedUnits[] = {
    // The ratings of lines, transformers, power plants and their output.
    {"kV", &UnitNames::kilo, &UnitNames::volt, true},
    {"kVA", &UnitNames::kilo, &UnitNames::volt_ampere, true},
    {"MVA", &UnitNames::mega, &UnitNames::volt_ampere, true},
    {"kW", &UnitNames::kilo, &UnitNames::watt, true},
    {"MW", &UnitNames::mega, &UnitNames::watt, true},
    {"GW", &UnitNames::giga, &UnitNames::watt, true},
    {"kWh", &UnitNames::kilo, &UnitNames::watt_hour, true},
    {"MWh", &UnitNames::mega, &UnitNames::watt_hour, true},
    {"GWh", &UnitNames::giga, &UnitNames::watt_hour, true},
    // Currents: "MA" and "KA" are other words.
    {"mA", &UnitNames::milli, &UnitNames::ampere, false},
    {"kA", &UnitNames::kilo, &UnitNames::ampere, false},
    // Air quality and laboratory values: the micro sign (U+00B5), the Greek
    // mu (U+03BC), or "u" where neither can be typed.
    {"\u00B5g", &UnitNames::micro, &UnitNames::gram, false},
    {"\u03BCg", &UnitNames::micro, &UnitNames::gram, false},
    {"ug", &UnitNames::micro, &UnitNames::gram, false},
    {"mcg", &UnitNames::micro, &UnitNames::gram, true},
    {"\u00B5m", &UnitNames::micro, &UnitNames::metre, false},
    {"\u03BCm", &UnitNames::micro, &UnitNames::metre, false},
    {"ppm", nullptr, &UnitNames::parts_per_million, true},
    {"ppb", nullptr, &UnitNames::parts_per_billion, true},
    // The decimetre of textbooks, and the gram of shop labels ("Gr").
    {"dm", &UnitNames::deci, &UnitNames::metre, false},
    {"gr", nullptr, &UnitNames::gram, true},
};

std::optional<std::string> said(const SharedUnit& row, const UnitNames& names) {
  const std::string_view unit = names.*row.unit;
  if (unit.empty()) return std::nullopt;
  if (row.prefix == nullptr) return std::string(unit);
  const std::string_view prefix = names.*row.prefix;
  if (prefix.empty()) return std::nullopt;
  std::string out(prefix);
  out += names.joiner;
  out += unit;
  return out;
}

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (util::ascii_lower(a[i]) != util::ascii_lower(b[i])) return false;
  return true;
}

// The shared unit written `unit` exactly, or (`any_case`) in another case
// with a capital ("KV", "Mva").
std::optional<std::string> shared(std::string_view unit, const UnitNames& names, bool any_case) {
  for (const SharedUnit& row : kSharedUnits) {
    if (row.symbol == unit) return said(row, names);
  }
  // Another case only with a capital: "gw" in small letters is a word.
  if (!any_case || !std::ranges::any_of(unit, [](char c) { return util::is_ascii_upper(c); })) return std::nullopt;
  for (const SharedUnit& row : kSharedUnits) {
    if (row.any_case && same_letters(row.symbol, unit)) return said(row, names);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> read_shared(std::string_view unit, const UnitNames& names) {
  return shared(unit, names, true);
}

std::vector<std::pair<std::string, std::string>> shared_readings(const UnitNames& names, bool any_case) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const SharedUnit& row : kSharedUnits) {
    if (row.any_case != any_case) continue;
    if (std::optional<std::string> reading = said(row, names)) out.emplace_back(row.symbol, std::move(*reading));
  }
  return out;
}

std::optional<std::string> read_unit(std::string_view unit, std::optional<std::string_view> marker,
                                     const UnitWords& words) {
  // The case-insensitive letter class also takes U+212A KELVIN SIGN and
  // U+017F LONG S: lower-casing turns the first into "k".
  std::optional<std::string> reading;
  if (words.cased) {
    if (const auto cased = words.cased(unit)) reading = std::string(*cased);
  }
  if (!reading && words.names) reading = shared(unit, *words.names, false);
  if (!reading) {
    if (const auto plain = words.lookup(util::unicode::to_lower(unit))) reading = std::string(*plain);
  }
  if (!reading && words.names) reading = shared(unit, *words.names, true);
  if (!reading) return std::nullopt;
  if (marker == "2" || marker == "\u00B2") return words.square(*reading);
  if (marker == "3" || marker == "\u00B3") return words.cubic(*reading);
  return reading;
}

namespace {

// Only a length squared or cubed is an area or a volume: "s²" is a power.
constexpr std::string_view kLengths[] = {"m", "km", "dm", "cm", "mm"};

bool is_length(std::string_view letters) {
  for (const std::string_view length : kLengths)
    if (same_letters(length, letters)) return true;
  return false;
}

bool is_formula_sign(char32_t c) {
  return c == U'+' || c == U'-' || c == U'\u2212' || c == U'=' || c == U'^' || c == U'*' || c == U'\u00D7';
}

// Whether a unit the language knows ends at `end`, after an amount: the
// "45 ug" of "45 ug/m³". The micro sign counts as "u".
bool unit_with_amount_ends(std::string_view text, std::size_t end, const UnitWords& w) {
  std::size_t start = end;
  while (start > 0 && end - start < 4 && util::is_ascii_letter(text[start - 1])) --start;
  if (start == end || (start > 0 && util::is_ascii_letter(text[start - 1]))) return false;
  std::string unit(text.substr(start, end - start));
  for (const std::string_view mu : {std::string_view("\u00B5"), std::string_view("\u03BC")}) {
    if (start >= mu.size() && text.compare(start - mu.size(), mu.size(), mu) == 0) {
      start -= mu.size();
      unit.insert(0, "u");
    }
  }
  const std::size_t number_end = util::skip_blanks_back(text, start);
  if (number_end == 0 || !util::is_ascii_digit(text[number_end - 1])) return false;
  return read_unit(unit, std::nullopt, w).has_value();
}

// "20 m²", "5 cm³." and "45 ug/m³" as the unit reader's "m2", "m3": a square or
// cube sign after a length is its power wherever it stands, though no word
// boundary holds between the sign and a space or the end of the text.
// Before a sign of a formula the letter is a variable ("2m² - 5m = 0").
void raise_length_powers(std::string& text, const UnitWords& w) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t sign = text.find('\xC2'); sign != std::string::npos; sign = text.find('\xC2', sign + 1)) {
    if (sign + 1 >= text.size() || (text[sign + 1] != '\xB2' && text[sign + 1] != '\xB3')) continue;
    std::size_t start = sign;
    while (start > 0 && sign - start < 3 && util::is_ascii_letter(text[start - 1])) --start;
    if (start == sign || (start > 0 && util::is_ascii_letter(text[start - 1]))) continue;
    if (!is_length(std::string_view(text).substr(start, sign - start))) continue;
    const std::size_t number_end = util::skip_blanks_back(text, start);
    const bool after_amount = number_end > 0 && util::is_ascii_digit(text[number_end - 1]);
    const bool per_unit = start > 0 && text[start - 1] == '/' && unit_with_amount_ends(text, start - 1, w);
    if (!after_amount && !per_unit) continue;
    std::size_t after = sign + 2;
    if (after < text.size()) {
      std::size_t next = after;
      if (util::unicode::is_word_char(util::unicode::decode_next(text, next))) continue;  // the reader's own case
    }
    after = util::skip_blanks(text, after);
    if (after < text.size()) {
      std::size_t next = after;
      if (is_formula_sign(util::unicode::decode_next(text, next))) continue;
    }
    out.append(text, copied, sign - copied);
    out += text[sign + 1] == '\xB2' ? '2' : '3';
    copied = sign + 2;
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

// "45 µg" with the micro sign or the Greek mu, which the unit reader's
// letters do not take, as "ug", which the shared units hold.
void spell_micrograms(std::string& text) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    // U+00B5 is C2 B5 and U+03BC is CE BC.
    const bool mu = (text[at] == '\xC2' && text[at + 1] == '\xB5') || (text[at] == '\xCE' && text[at + 1] == '\xBC');
    if (!mu || text[at + 2] != 'g') continue;
    if (at + 3 < text.size() && util::is_ascii_letter(text[at + 3])) continue;
    const std::size_t number_end = util::skip_blanks_back(text, at);
    if (number_end == 0 || !util::is_ascii_digit(text[number_end - 1])) continue;
    out.append(text, copied, at - copied);
    out += 'u';
    copied = at + 2;
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace

std::string expand(std::string_view text, const UnitWords& w) {
  std::string out(text);
  if (!detail::has_decimal_digit(text)) return out;  // every rule needs a digit
  if (w.raise_powers && out.find('\xC2') != std::string::npos) raise_length_powers(out, w);
  if (w.names != nullptr) spell_micrograms(out);

  // Each rule is asked only of a text with its sign: most have none, and a
  // search that finds nothing still tries every digit.
  // The degree sign stays for the caller: the record has no degree word.
  if (out.find("\u00B0") != std::string::npos) {
    replace_in(out, RE_DEG_MIN_SEC(), [&](const util::Match& m, std::string& r) {
      if (m.matched(3))
        format_to(r, " {}° {} {} {} {} ", {m.group(1), m.group(2), w.arcmin, m.group(3), w.arcsec});
      else
        format_to(r, " {}° {} {} ", {m.group(1), m.group(2), w.arcmin});
      return true;
    });
  }

  if (out.find('\'') != std::string::npos || out.find("\u2032") != std::string::npos) {
    replace_in(out, RE_FEET_INCH(), [&](const util::Match& m, std::string& r) {
      format_to(r, " {} {} {} {} ", {m.group(1), w.foot, m.group(2), w.inch});
      return true;
    });
  }

  if (out.find(':') != std::string::npos) {
    replace_in(out, RE_RATIO(), [&](const util::Match& m, std::string& r) {
      format_to(r, " {} {} {} ", {m.group(1), w.ratio, m.group(2)});
      return true;
    });
  }

  // Group 1 is the last digit of the number only: the digits before it stay
  // where they are, and nothing is written before it.
  const auto marker = [](const util::Match& m, size_t g) {
    return m.matched(g) ? std::optional(m.group(g)) : std::nullopt;
  };
  if (!may_hold_unit_letter(out)) return out;
  replace_in(out, RE_UNIT(), [&](const util::Match& m, std::string& r) {
    const std::optional<std::string> first = read_unit(m.group(2), marker(m, 3), w);
    if (!first) return false;
    if (!m.matched(4)) {
      format_to(r, "{} {} ", {m.group(1), *first});
      return true;
    }
    const std::optional<std::string> second = read_unit(m.group(4), marker(m, 5), w);
    if (!second) return false;
    format_to(r, "{} {} {} {} ", {m.group(1), *first, w.per, *second});
    return true;
  });
  return out;
}

std::string read_after_per(std::string_view text, const UnitWords& w, bool mixed_case) {
  std::string out;
  std::size_t copied = 0;
  if (w.per.empty()) return std::string(text);
  // "Per kg" and "PER KG" as well: an ASCII word in any case.
  const auto per_at = [&](std::size_t at) {
    return at + w.per.size() <= text.size() && same_letters(text.substr(at, w.per.size()), w.per);
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (at < copied || util::ascii_lower(text[at]) != w.per[0] || !per_at(at)) continue;
    if (neighbours::word_char_before(text, at)) continue;
    const std::size_t gap = at + w.per.size();
    const std::size_t start = util::skip_blanks(text, gap);
    if (start == gap) continue;
    std::size_t end = start;
    for (const std::string_view mu : {std::string_view("\u00B5"), std::string_view("\u03BC")}) {
      if (text.compare(end, mu.size(), mu) == 0) end += mu.size();
    }
    const std::size_t letters = end;
    while (end < text.size() && end - letters < 5 && util::is_ascii_letter(text[end])) ++end;
    if (end == letters || end - letters > 4) continue;
    const std::string_view unit = text.substr(start, end - start);
    const auto capitals = std::ranges::count_if(unit, [](char c) { return util::is_ascii_upper(c); });
    if (capitals > 0 && (!mixed_case || static_cast<std::size_t>(capitals) == unit.size())) continue;
    std::optional<std::string_view> marker;
    for (const std::string_view power : {"2", "3", "\u00B2", "\u00B3"}) {
      if (text.compare(end, power.size(), power) == 0) {
        marker = text.substr(end, power.size());
        break;
      }
    }
    const std::size_t after = end + (marker ? marker->size() : 0);
    if (neighbours::word_char_at(text, after)) continue;
    if (after < text.size() && (text[after] == '/' || text[after] == '-')) continue;  // a form of its own
    if (marker && !is_length(unit)) continue;
    // One letter alone is as often a letter ("a/s"): only the litre, a
    // length raised to a power, or a letter whose case names a unit.
    if (unit.size() == 1 && !marker && unit != "l" && !(w.cased && w.cased(unit))) continue;
    const std::optional<std::string> reading = read_unit(unit, marker, w);
    if (!reading || *reading == util::unicode::to_lower(unit)) continue;
    out.append(text, copied, start - copied);
    out += *reading;
    copied = after;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

namespace {

std::optional<char32_t> first_prime_after_digit(std::string_view out) {
  // An ASCII byte is always a character of its own, and each mark starts at
  // a character boundary, so a byte scan sees the same neighbouring pairs as
  // a walk over the characters.
  for (size_t i = 1; i < out.size(); ++i) {
    if (out[i - 1] < '0' || out[i - 1] > '9') continue;
    if (out[i] == '"' || out[i] == '\'') return char32_t(out[i]);
    if (out.compare(i, 3, "\u2032") == 0) return U'\u2032';
    if (out.compare(i, 3, "\u2033") == 0) return U'\u2033';
  }
  return std::nullopt;
}

}  // namespace

std::optional<char32_t> unhandled_prime(std::string_view text, const UnitWords& words) {
  return first_prime_after_digit(expand(text, words));
}

std::optional<char32_t> unhandled_prime(std::string_view text, const UnitWords& words, std::string_view inch,
                                        std::span<const std::string_view> screen_words) {
  return first_prime_after_digit(read_inch_marks(expand(text, words), inch, screen_words));
}

std::string read_kilometre_posts(std::string_view text, const KilometrePostWords& words) {
  // The longest post number read: a longer run is no kilometre.
  constexpr size_t kPostDigits = 4;
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find_first_of("Kk"); at != std::string_view::npos; at = text.find_first_of("Kk", at + 1)) {
    if (at + 1 >= text.size() || (text[at + 1] != 'm' && text[at + 1] != 'M')) continue;
    if (at > 0 && util::is_ascii_alnum(text[at - 1])) continue;
    const size_t before = util::skip_blanks_back(text, at);
    if (before > 0 && util::is_ascii_digit(text[before - 1])) continue;
    const size_t unit_end = at + 2 < text.size() && text[at + 2] == '.' ? at + 3 : at + 2;
    size_t pos = util::skip_blanks(text, unit_end);
    const bool ordinal = !words.ordinal.empty() && text.substr(pos).starts_with(words.ordinal);
    if (ordinal) pos = util::skip_blanks(text, pos + words.ordinal.size());
    const size_t end = util::skip_digits(text, pos);
    if (end == pos || end - pos > kPostDigits || (end < text.size() && util::is_ascii_letter(text[end]))) continue;
    // "Km 24%": a share, not a post.
    const size_t number_end = end < text.size() && text[end] == '.' ? util::skip_digits(text, end + 1) : end;
    if (number_end < text.size() && text[number_end] == '%') continue;
    out.append(text, copied, at - copied);
    format_to(out, " {} ", {ordinal ? words.kilometre : words.post});
    copied = unit_end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::units
