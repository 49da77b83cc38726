#include "lang/vi/math/signs.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "core/scores.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/sport/match_words.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "lang/vi/units/ranges_quantity.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi {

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
  if (!has_dash_or_minus(text)) return std::string(text);
  return RE_NEG_FUNC().replace_all(text, " âm ");
}

std::string stage_minus_single_vars(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  return RE_MINUS_SINGLE_VARS().replace_all(text, "$1 trừ $2");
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

namespace {

bool one_or_two_digits(std::string_view number) {
  return !number.empty() && number.size() <= 2 && number.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether the two numbers of a match `m`, groups `a` and `b`, are a score
// of a sentence about a match ("Trận đấu có kết quả 3-1"): they are left
// for the score reader, not read as a subtraction.
bool score_of_a_match(const util::Match& m, size_t a, size_t b, core::SentenceContext& sentences) {
  return one_or_two_digits(m.group(a)) && one_or_two_digits(m.group(b)) &&
         !unit_or_counter_follows(m.subject().substr(m.end(b))) &&
         core::scores::in_match_sentence(sentences, m.start(), match_score_words());
}

// The month after the second day of "từ 18-20/9" when the two days are a
// range of that month: "/", one or two digits, and no further digit or
// mark and digit.
std::optional<std::string_view> month_after(std::string_view after) {
  if (after.size() < 2 || after[0] != '/') return std::nullopt;
  size_t end = 1;
  while (end < after.size() && end < 4 && util::is_ascii_digit(after[end])) ++end;
  if (end == 1 || end == 4) return std::nullopt;
  if (end < after.size() && (after[end] == '.' || after[end] == ',') && end + 1 < after.size() &&
      util::is_ascii_digit(after[end + 1])) {
    return std::nullopt;
  }
  return after.substr(1, end - 1);
}

bool is_day_range(std::string_view first, std::string_view second, std::string_view month) {
  return one_or_two_digits(first) && one_or_two_digits(second) && datestime::is_valid_date(first, month) &&
         datestime::is_valid_date(second, month) && std::stoi(std::string(first)) < std::stoi(std::string(second));
}

}  // namespace

namespace {

// Each match of `re` (two numbers, groups `a` and `b`, and a calculation
// word, group 1 before them when `word_first`, group 3 after them
// otherwise) with its dash read "trừ"; a score of a sentence about a match
// stays for the score reader.
std::string read_subtractions(std::string_view text, const util::Regex& re, size_t a, size_t b, bool word_first) {
  core::SentenceContext sentences(text);
  return re.replace_all(text, [&](const util::Match& m, std::string& out) {
    if (score_of_a_match(m, a, b, sentences)) {
      out += m.group();
      return;
    }
    out += ' ';
    if (word_first) {
      out += m.group(1);
      out += ' ';
    }
    out += m.group(a);
    out += " trừ ";
    out += m.group(b);
    out += ' ';
    if (!word_first) {
      out += m.group(3);
      out += ' ';
    }
  });
}

}  // namespace

namespace {

// "từ A–Z", "từ A đến Z": a span of the alphabet (or of lettered rows and
// blocks) between two single capitals after "từ"; the dash between letters
// is otherwise a mere join, and the span would lose its "đến".
const util::Regex& kLetterSpan() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{M}])((?i:từ))[ \t]++([A-Z])[ \t]*+[-\x{2013}\x{2014}][ \t]*+([A-Z])(?![\p{L}\p{M}\p{N}_]))");
  return re;
}

// Three or more small numbers parted by spaced dashes ("9 – 10 – 8", marks
// or sizes in a row): a list, not a range with a pause after it. The
// separators allow at most two spaces on each side, so that the look-behind
// can refuse a start inside a chain and the search stays linear.
const util::Regex& kDashedList() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{M}\p{N}_.,:/\-\x{2013}\x{2014}])(?<![\-\x{2013}\x{2014}][ \t])(?<![\-\x{2013}\x{2014}][ \t]{2}))"
      R"(\d{1,2}+(?:,\d{1,2}+)?+(?:[ \t]{1,2}+[\-\x{2013}\x{2014}][ \t]{1,2}+\d{1,2}+(?:,\d{1,2}+)?+){2,}+)"
      R"((?![\p{L}\p{M}\p{N}_/]|[.,:]\d|[ \t]*+[\-\x{2013}\x{2014}]))");
  return re;
}

// The items of a dashed list, parted by commas.
void write_list(const util::Match& m, std::string& out) {
  const std::string_view list = m.group();
  bool in_separator = false;
  for (size_t i = 0; i < list.size(); ++i) {
    const char c = list[i];
    if (util::is_ascii_digit(c) || (c == ',' && !in_separator)) {
      if (in_separator) out += ", ";
      in_separator = false;
      out += c;
    } else {
      in_separator = true;
    }
  }
}

}  // namespace

std::string stage_context_dash(std::string_view text) {
  // A tilde joins ranges of quantities only.
  if (!has_dash_or_minus(text)) return text.find('~') == std::string_view::npos ? std::string(text) : read_quantity_ranges(text);
  const std::string lists = kDashedList().replace_all(kLetterSpan().replace_all(text, "$1 $2 đến $3"), write_list);
  const std::string ranges = read_quantity_ranges(lists);
  const std::string out =
      read_subtractions(read_subtractions(ranges, RE_CONTEXT_TRU(), 2, 3, true), RE_CONTEXT_TRU_POST(), 1, 2, false);
  // "từ 18-20/9": two days of one month, read "từ ngày 18 đến 20/9", the
  // second day left to the date reader with its month.
  return RE_CONTEXT_DEN().replace_all(out, [](const util::Match& m, std::string& o) {
    const std::string_view after = m.subject().substr(m.end());
    const std::optional<std::string_view> month = month_after(after);
    const bool days = month && is_day_range(m.group(2), m.group(3), *month) &&
                      !unit_follows(after.substr(month->size() + 1));
    o += ' ';
    o += m.group(1);
    o += days ? " ngày " : " ";
    o += m.group(2);
    o += " đến ";
    o += m.group(3);
    if (!days) o += ' ';
  });
}

std::string stage_eq_minus(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  return RE_EQ_MINUS().replace_all(text, "$1 trừ $2 =");
}

std::string stage_eq_neg(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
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
  if (!has_dash_or_minus(text)) return std::string(text);
  return RE_NEG_VAR2().replace_all(RE_NEG_VAR1().replace_all(text, " âm $1 "), " âm $1 ");
}

std::string stage_math_minus(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  std::string out = RE_MATH_MINUS_SUP().replace_all(text, " trừ ");
  out = RE_MATH_MINUS_COEF().replace_all(out, " trừ ");
  return RE_MATH_MINUS_COEFL().replace_all(out, " trừ ");
}

}  // namespace lang::vi
