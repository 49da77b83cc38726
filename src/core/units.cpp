#include "core/units.hpp"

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

std::optional<std::string> read_unit(std::string_view unit, std::optional<std::string_view> marker,
                                     const UnitWords& words) {
  // The case-insensitive letter class also takes U+212A KELVIN SIGN and
  // U+017F LONG S: lower-casing turns the first into "k".
  std::optional<std::string_view> reading = words.cased ? words.cased(unit) : std::nullopt;
  if (!reading) reading = words.lookup(util::unicode::to_lower(unit));
  if (!reading) return std::nullopt;
  if (marker == "2" || marker == "\u00B2") return words.square(*reading);
  if (marker == "3" || marker == "\u00B3") return words.cubic(*reading);
  return std::string(*reading);
}

std::string expand(std::string_view text, const UnitWords& w) {
  std::string out(text);
  if (!detail::has_decimal_digit(text)) return out;  // every rule needs a digit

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

}  // namespace core::units
