#include "lang/vi/stages_signs.hpp"

#include <string>
#include <string_view>

#include "lang/vi/num2vi.hpp"
#include "lang/vi/resources.hpp"
#include "lang/vi/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

// --- Superscripts -----------------------------------------------------------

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
  static const util::Forever<util::Regex> re(R"([\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079]{2,})");
  return re;
}

std::string sup_digits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t start = pos;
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
      out += static_cast<char>('4' + (c - U'\u2074'));
    } else {
      out.append(text, start, pos - start);
    }
  }
  return out;
}

std::string stage_sup_units(std::string_view text) {
  return RE_SUP_UNIT3().replace_all(RE_SUP_UNIT().replace_all(text, "${1}2"), "${1}3");
}

std::string stage_superscript_signed(std::string_view text) {
  return RE_SUPERSCRIPT_SIGNED().replace_all(text, [](const util::Match& m, std::string& out) {
    out += " mũ ";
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

// --- Factorials and minus signs in formulas ----------------------------------

const util::Regex& RE_FACTORIAL_INLINE() {
  static const util::Forever<util::Regex> re(R"((?<=\b[0-9a-zA-Z])!(?=\s*[)=/,(+\u00d7*-]))");
  return re;
}

const util::Regex& RE_NEG_FUNC() {
  static const util::Forever<util::Regex> re(R"((?<=\s)[-\u2013\u2014](?=(?:sin|cos|tan|cot|log|ln|lim)\b))");
  return re;
}

const util::Regex& RE_MINUS_SINGLE_VARS() {
  static const util::Forever<util::Regex> re(R"(\b([a-z])\s+[-–—]\s+([a-z])\b)");
  return re;
}

std::string stage_factorials(std::string_view text) {
  return RE_FACTORIAL_INLINE().replace_all(text, " giai thừa ");
}

// Every pattern of the minus-sign stages below needs a dash or minus sign.
std::string stage_neg_functions(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_NEG_FUNC().replace_all(text, " âm ");
}

std::string stage_minus_single_vars(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_MINUS_SINGLE_VARS().replace_all(text, "$1 trừ $2");
}

// --- Words written together --------------------------------------------------

const util::Regex& RE_POTENTIAL_CONCAT() {
  static const util::Forever<util::Regex> re(R"(\b[a-zA-Z]{3,}\b)");
  return re;
}

const util::Regex& RE_CAMEL_CASE() {
  static const util::Forever<util::Regex> re(R"((?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z]))");
  return re;
}

namespace {

bool has_ascii_lower(std::string_view word) {
  for (const char c : word) {
    if (c >= 'a' && c <= 'z') return true;
  }
  return false;
}

// Words that keep their letters together: formulas (NaCl), unit names
// (mAh, kWh). A word without a lower-case letter (an acronym or not) has
// no place where the camel-case split could put a space, so it needs no
// test of its own.
bool keeps_whole(std::string_view word) {
  if (!has_ascii_lower(word)) return true;
  if (resources::is_chemical_formula(word)) return true;
  return resources::MEASUREMENT_KEY_VI().contains(uc::to_lower(word));
}

}  // namespace

std::string stage_camel_case(std::string_view text) {
  return RE_POTENTIAL_CONCAT().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view word = m.group();
    if (keeps_whole(word)) {
      out += word;
    } else {
      out += RE_CAMEL_CASE().replace_all(word, " ");
    }
  });
}

// --- A digit before a formula ------------------------------------------------

const util::Regex& RE_CHEM_DIGIT_PREFIX() {
  static const util::Forever<util::Regex> re(R"(\b(\d)(?!H\d{2}\b)(?=[A-Z][a-z]|[A-Z][A-Z]?\d|[A-Z][A-Z][a-z]))");
  return re;
}

std::string stage_chem_digit_prefix(std::string_view text) {
  // A match is a digit right before a capital.
  bool digit_capital = false;
  for (size_t i = 1; i < text.size() && !digit_capital; ++i) {
    digit_capital = text[i - 1] >= '0' && text[i - 1] <= '9' && text[i] >= 'A' && text[i] <= 'Z';
  }
  if (!digit_capital && !has_non_ascii_digit(text)) return std::string(text);
  return RE_CHEM_DIGIT_PREFIX().replace_all(text, "$1 ");
}

// --- A dash between two numbers, and "=" -------------------------------------

// The dash classes of the patterns that read a dash before a number as a
// minus also take U+2212 MINUS SIGN.

const util::Regex& RE_CONTEXT_TRU() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(b\u1eb1ng|t\u00ednh|k\u1ebft qu\u1ea3)\s+(\d+(?:[.,]\d+)?)\s*[-\u2013\u2014\u2212]\s*(\d+(?:[.,]\d+)?)\b)");
  return re;
}

const util::Regex& RE_CONTEXT_TRU_POST() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(\d+(?:[.,]\d+)?)\s*[-\u2013\u2014\u2212]\s*(\d+(?:[.,]\d+)?)\s+(b\u1eb1ng|t\u00ednh|k\u1ebft qu\u1ea3)\b)");
  return re;
}

const util::Regex& RE_CONTEXT_DEN() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(t\u1eeb|kho\u1ea3ng|trong)\s+(\d+(?:[.,]\d+)?)\s*[-\u2013\u2014]\s*(\d+(?:[.,]\d+)?)\b)");
  return re;
}

// Never starts inside a run of [\d./]: a match from there implies one from
// the run's first character, which the search meets first. Both runs are
// taken whole (only a dash or white space, and "=" or white space, may
// follow them), so a long run is scanned once, not once per character.
const util::Regex& RE_EQ_MINUS() {
  static const util::Forever<util::Regex> re(R"((?<![\d./])([\d./]++)\s*+[-\u2013\u2014\u2212]\s*+([\d./]++)\s*+=)");
  return re;
}

const util::Regex& RE_EQ_NEG() {
  static const util::Forever<util::Regex> re(R"(=\s*[-\u2013\u2014\u2212](\d+(?:[./]\d+)?))");
  return re;
}

std::string stage_context_dash(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  std::string out = RE_CONTEXT_TRU().replace_all(text, " $1 $2 trừ $3 ");
  out = RE_CONTEXT_TRU_POST().replace_all(out, " $1 trừ $2 $3 ");
  return RE_CONTEXT_DEN().replace_all(out, " $1 $2 đến $3 ");
}

std::string stage_eq_minus(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_EQ_MINUS().replace_all(text, "$1 trừ $2 =");
}

std::string stage_eq_neg(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_EQ_NEG().replace_all(text, "= âm $1");
}

// --- Signs after operators, exponents and coefficients -----------------------

const util::Regex& RE_NEG_VAR1() {
  static const util::Forever<util::Regex> re(
      R"((?<=[(\[{=\u00b1+*/\u00d7\u00f7])[-\u2013\u2014]((?:sin|cos|tan|cot|log|ln|lim)\b|[a-zA-Z]\b))");
  return re;
}

const util::Regex& RE_NEG_VAR2() {
  static const util::Forever<util::Regex> re(
      R"((?<=[(\[{=\u00b1+*/\u00d7\u00f7]\s)[-\u2013\u2014]((?:sin|cos|tan|cot|log|ln|lim)\b|[a-zA-Z]\b))");
  return re;
}

// U+2212 counts here only before a number: "x²−y" keeps its sign.
const util::Regex& RE_MATH_MINUS_SUP() {
  static const util::Forever<util::Regex> re(
      R"((?<=[\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207f\u2071])\s*(?:[-\u2013\u2014]|\u2212(?=\s*\d))\s*)");
  return re;
}

const util::Regex& RE_MATH_MINUS_COEF() {
  static const util::Forever<util::Regex> re(R"(\s[-\u2013\u2014\u2212]\s(?=\d+[a-zA-Z]))");
  return re;
}

const util::Regex& RE_MATH_MINUS_COEFL() {
  static const util::Forever<util::Regex> re(R"((?<=\d[a-zA-Z])\s[-\u2013\u2014\u2212]\s(?=\d))");
  return re;
}

std::string stage_neg_vars(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_NEG_VAR2().replace_all(RE_NEG_VAR1().replace_all(text, " âm $1 "), " âm $1 ");
}

std::string stage_math_minus(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  std::string out = RE_MATH_MINUS_SUP().replace_all(text, " trừ ");
  out = RE_MATH_MINUS_COEF().replace_all(out, " trừ ");
  return RE_MATH_MINUS_COEFL().replace_all(out, " trừ ");
}

}  // namespace lang::vi
