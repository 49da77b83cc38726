#include "lang/vi/math/signs.hpp"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/scores.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/sport/match_words.hpp"
#include "lang/vi/technical/letters.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "lang/vi/units/ranges_quantity.hpp"
#include "lang/vi/units/units.hpp"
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

namespace {

constexpr std::string_view kSquaredUnits[] = {"km", "cm", "mm", "m"};

// Whether a sign of a formula stands first after `pos`, past blanks: a
// squared letter before it is a variable ("2m² - 5m + 3 = 0").
bool operator_follows(std::string_view text, size_t pos) {
  pos = run_end(text, pos, is_blank);
  if (pos >= text.size()) return false;
  size_t next = pos;
  const char32_t c = uc::decode_next(text, next);
  return std::u32string_view(U"+-\u2212=*/^\u00d7").find(c) != std::u32string_view::npos;
}

// "20m²", "30-40m²", "5km³": a unit glued to its number is squared or
// cubed as one written apart is, and reads "mét vuông", "mét khối".
std::string read_glued_sup_units(std::string_view text) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = text.find('\xC2'); pos != std::string_view::npos; pos = text.find('\xC2', pos + 1)) {
    if (pos + 1 >= text.size() || (text[pos + 1] != '\xB2' && text[pos + 1] != '\xB3')) continue;
    size_t start = pos;
    while (start > 0 && pos - start < 2 && text[start - 1] >= 'a' && text[start - 1] <= 'z') --start;
    const std::string_view unit = text.substr(start, pos - start);
    if (start == 0 || text[start - 1] < '0' || text[start - 1] > '9' ||
        std::find(std::begin(kSquaredUnits), std::end(kSquaredUnits), unit) == std::end(kSquaredUnits)) {
      continue;
    }
    const size_t after = pos + 2;
    if (after < text.size()) {
      size_t next = after;
      if (uc::is_word_char(uc::decode_next(text, next))) continue;
    }
    if (operator_follows(text, after)) continue;
    out.append(text, copied, pos - copied);
    out += text[pos + 1] == '\xB2' ? '2' : '3';
    copied = after;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

std::string stage_sup_units(std::string_view text) {
  return read_glued_sup_units(RE_SUP_UNIT3().replace_all(RE_SUP_UNIT().replace_all(text, "${1}2"), "${1}3"));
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

bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The runs of ASCII letters in the abbreviation table's keys that hold a
// lower-case letter ("TTg" of "QĐ-TTg"): split, such a run would keep its
// key from being found whole, and alone it is spelled as the key spells
// it.
const resources::TextSet& exception_key_pieces() {
  static const util::Forever<resources::TextSet> set = [] {
    std::vector<std::string_view> pieces;
    for (const auto& entry : resources::COMBINED_EXCEPTIONS()) {
      const std::string_view key = entry.first;
      for (size_t pos = 0; pos < key.size();) {
        if (!is_ascii_letter(key[pos])) {
          ++pos;
          continue;
        }
        size_t end = pos;
        while (end < key.size() && is_ascii_letter(key[end])) ++end;
        const std::string_view piece = key.substr(pos, end - pos);
        if (has_ascii_lower(piece)) pieces.push_back(piece);
        pos = end;
      }
    }
    return resources::TextSet(pieces);
  }();
  return set;
}

// Words that keep their letters together: formulas (NaCl), unit names
// (mAh, kWh, mIU), the pieces of the table's abbreviations (TTg). A word
// without a lower-case letter (an acronym or not) has no place where the
// camel-case split could put a space, so it needs no test of its own.
bool keeps_whole(std::string_view word) {
  if (!has_ascii_lower(word)) return true;
  if (resources::is_chemical_formula(word)) return true;
  if (exception_key_pieces().contains(word)) return true;
  return units::is_unit_word(word);
}

// How many capitals open `word` before a capitalised word glued to them
// ("TPBank", "VPBank"), or 0: those capitals belong to a brand's name.
size_t brand_capitals(std::string_view word) {
  size_t capitals = 0;
  while (capitals < word.size() && word[capitals] >= 'A' && word[capitals] <= 'Z') ++capitals;
  const bool word_follows = capitals >= 3 && capitals < word.size() && word[capitals] >= 'a' && word[capitals] <= 'z';
  return word_follows ? capitals - 1 : 0;
}

// The capitals of a brand are its letters, never the abbreviation they
// spell alone: "TPBank" is a bank's name, not a city's.
std::string split_camel_word(std::string_view word) {
  const size_t head = brand_capitals(word);
  if (head >= 2) {
    const std::optional<core::abbrev::Reading> reading = resources::VI_ABBREV().get(word.substr(0, head));
    if (reading && reading->replaces()) {
      return technical::vi_letter_names(word.substr(0, head)) + " " +
             RE_CAMEL_CASE().replace_all(word.substr(head), " ");
    }
  }
  return RE_CAMEL_CASE().replace_all(word, " ");
}

}  // namespace

// The words of RE_POTENTIAL_CONCAT, found without its look-around.
std::string stage_camel_case(std::string_view text) {
  std::string out;
  size_t copied = 0;
  for (auto [start, end] = util::unicode::find_ascii_word(text, 0, 3); start != std::string_view::npos;
       std::tie(start, end) = util::unicode::find_ascii_word(text, end, 3)) {
    const std::string_view word = text.substr(start, end - start);
    if (keeps_whole(word)) continue;
    out.append(text, copied, start - copied);
    out += split_camel_word(word);
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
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
  while (end < after.size() && end < 4 && after[end] >= '0' && after[end] <= '9') ++end;
  if (end == 1 || end == 4) return std::nullopt;
  if (end < after.size() && (after[end] == '.' || after[end] == ',') && end + 1 < after.size() &&
      after[end + 1] >= '0' && after[end + 1] <= '9') {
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
    if ((c >= '0' && c <= '9') || (c == ',' && !in_separator)) {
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
  if (!has_dash(text)) return text.find('~') == std::string_view::npos ? std::string(text) : read_quantity_ranges(text);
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
