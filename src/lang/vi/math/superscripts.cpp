/*
 * Turns superscript exponents into plain text. Units squared or cubed become ASCII digits, whether
 * at a word start or glued to a number. Signed exponents, and runs of two or more superscript
 * digits, become " mũ " and the number in words. sup_digits maps superscript digits back to ASCII;
 * both reading stages give its result to num2vi::n2w. stage_sup_units runs the two unit regexes
 * first, then a byte scan for the units they cannot reach.
 */
#include "lang/vi/math/superscripts.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

const util::Regex& RE_SUP_UNIT() {
  static const util::Forever<util::Regex> re(R"(\b(km|cm|mm|m)\u00b2)");
  return re;
}

const util::Regex& RE_SUP_UNIT3() {
  static const util::Forever<util::Regex> re(R"(\b(km|cm|mm|m)\u00b3)");
  return re;
}

const util::Regex& RE_SUPERSCRIPT_SIGNED() {
  static const util::Forever<util::Regex> re(
      R"(([\u207b\u207a])([\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079]+))");
  return re;
}

const util::Regex& RE_SUPERSCRIPT_RUN() {
  // The {2,} leaves a lone ² or ³ untouched here, so a squared variable such as x² is not read as
  // a power by this stage.
  static const util::Forever<util::Regex> re(R"([\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079]{2,})");
  return re;
}

std::string sup_digits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
    // decode_next moves pos past one character; start keeps where that character began, so
    // anything that is not mapped is copied back byte for byte.
    const char32_t c = uc::decode_next(text, pos);
    if (c == U'\u2070') {
      out += '0';
    } else if (c == U'\u00b9') {
      out += '1';
    } else if (c == U'\u00b2') {
      out += '2';
    } else if (c == U'\u00b3') {
      out += '3';
    } else if (c >= U'\u2074' && c <= U'\u2079') {
      // ⁴ to ⁹ are the consecutive code points U+2074 to U+2079, so the offset is the digit's
      // distance from 4: ⁷ (U+2077) gives '4' + 3 = '7'.
      out += static_cast<char>('4' + (c - U'\u2074'));
    } else {
      out.append(text, start, pos - start);
    }
  }
  return out;
}

namespace {

// Holds "dm", which neither regex lists. A "\b" cannot fall between a digit and a glued unit, so
// "20m²" and "5dm²" reach only this table.
constexpr std::string_view kSquaredUnits[] = {"km", "dm", "cm", "mm", "m"};

// Whether a sign of a formula stands first after `pos`, past blanks: a
// squared letter before it is a variable ("2m² - 5m + 3 = 0").
bool operator_follows(std::string_view text, size_t pos) {
  pos = run_end(text, pos, uc::is_blank_or_nbsp);
  if (pos >= text.size()) return false;
  size_t next = pos;
  const char32_t c = uc::decode_next(text, next);
  return std::u32string_view(U"+-\u2212=*/^\u00d7").find(c) != std::u32string_view::npos;
}

// "20m²", "30-40m²", "5km³", "7 dm²": a unit after its number is squared
// or cubed as one written apart is, and reads "mét vuông", "mét khối".
std::string read_glued_sup_units(std::string_view text) {
  std::string out;
  size_t copied = 0;
  // In UTF-8, ² is C2 B2 and ³ is C2 B3, so each C2 byte is a candidate, and the next byte tells
  // the two apart.
  for (size_t pos = text.find('\xC2'); pos != std::string_view::npos; pos = text.find('\xC2', pos + 1)) {
    if (pos + 1 >= text.size() || (text[pos + 1] != '\xB2' && text[pos + 1] != '\xB3')) continue;
    size_t start = pos;
    while (start > 0 && pos - start < 2 && util::is_ascii_lower(text[start - 1])) --start;
    const std::string_view unit = text.substr(start, pos - start);
    // The number may stand apart ("7 dm²").
    const size_t number_end = util::skip_blanks_back(text, start);
    // A digit must stand before the unit, past blanks, and the unit must be in kSquaredUnits.
    // Otherwise the mark is left for the superscript stages.
    if (number_end == 0 || !util::is_ascii_digit(text[number_end - 1]) ||
        std::find(std::begin(kSquaredUnits), std::end(kSquaredUnits), unit) == std::end(kSquaredUnits)) {
      continue;
    }
    const size_t after = pos + 2;
    if (after < text.size()) {
      size_t next = after;
      // A word character right after the mark means the unit is part of a longer token, so it is
      // left as written.
      if (uc::is_word_char(uc::decode_next(text, next))) continue;
    }
    if (operator_follows(text, after)) continue;
    out.append(text, copied, pos - copied);
    // Both bytes of the superscript are replaced by the one ASCII digit, and copying resumes after
    // them.
    out += text[pos + 1] == '\xB2' ? '2' : '3';
    copied = after;
  }
  // Any rewrite sets copied to at least 2, so 0 means nothing changed and the input is returned
  // whole.
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

std::string stage_sup_units(std::string_view text) {
  // The ² regex runs first, then the ³ regex, then the glued scan, which sees only units the
  // regexes left. "${1}2" keeps the unit and appends the digit.
  return read_glued_sup_units(RE_SUP_UNIT3().replace_all(RE_SUP_UNIT().replace_all(text, "${1}2"), "${1}3"));
}

std::string stage_superscript_signed(std::string_view text) {
  return RE_SUPERSCRIPT_SIGNED().replace_all(text, [](const util::Match& m, std::string& out) {
    out += " mũ ";
    // Only ⁻ adds "trừ"; ⁺ is dropped, so 10⁺³ reads like 10³.
    if (m.group(1) == "\u207b") out += "trừ ";
    out += num2vi::n2w(sup_digits(m.group(2)));
    out += ' ';
  });
}

std::string stage_superscript_runs(std::string_view text) {
  return RE_SUPERSCRIPT_RUN().replace_all(text, [](const util::Match& m, std::string& out) {
    out += " mũ ";
    out += num2vi::n2w(sup_digits(m.group()));
    out += ' ';
  });
}

}  // namespace lang::vi
