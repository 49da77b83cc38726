#include "lang/vi/numbers/numerical.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::numerical {
namespace {

namespace uc = util::unicode;

// `pattern` with every \s narrowed to horizontal white space, so that a
// match never spans a line break.
std::string horizontal_spaces(std::string_view pattern) {
  std::string out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 2) == R"(\s)") {
      out += kHorizontalSpace;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

std::string trimmed(std::string_view s) { return std::string(uc::trim_white_space(s)); }

// The reading of a number split at its decimal mark: integer words, the
// mark's word, the decimal digits; only the first two parts count.
std::string decimal_reading(std::string_view prefix, std::string_view token, char mark,
                            std::string_view mark_word) {
  const size_t at = token.find(mark);
  const std::string_view fraction = token.substr(at + 1);
  std::string out(prefix);
  out += num2vi::n2w(token.substr(0, at));
  out += mark_word;
  out += num2vi::n2w_decimal(fraction.substr(0, fraction.find(mark)));
  return trimmed(out);
}

// Whether a sign after `c` is a minus rather than a dash joining two words.
bool opens_negative(char32_t c) {
  return uc::is_white_space(c) || c == U'(' || c == U',' || c == U'.' || c == U';' || c == U'[';
}

// Whether a word (a letter, after spaces) follows the number that ends at
// byte `end` of `text`.
bool word_follows(std::string_view text, size_t end) {
  size_t next = end;
  if (end >= text.size() || !uc::is_blank_or_nbsp(uc::decode_next(text, next))) return false;
  return uc::is_alphabetic(core::neighbours::char_after(text, end, core::neighbours::Gap::kBlanksOrNbsp));
}

// Whether the padded count `number` that ends at byte `end` is restated
// in words in a bracket right after it: "02 (hai) tháng", as contracts
// write a count. The symbol readers have made the bracket a pause by now.
bool restated_after(std::string_view text, size_t end, std::string_view number) {
  size_t pos = util::skip_blanks(text, end);
  if (pos >= text.size() || (text[pos] != '(' && text[pos] != ',')) return false;
  pos = util::skip_blanks(text, pos + 1);
  const std::string words = num2vi::n2w(number.substr(1));
  const std::string inside = uc::to_lower(text.substr(pos, words.size() + 8));
  if (!std::string_view(inside).starts_with(words)) return false;
  size_t after = words.size();
  return after >= inside.size() || !uc::is_alphabetic(uc::decode_next(inside, after));
}

// Whether a count label and a colon stand right before the number that
// starts at byte `start`: "Tổng số kiện: 03", "Số lượng: 02". The symbol
// readers have made the colon a pause by now.
constexpr std::string_view kCountLabels[] = {"tổng số", "số lượng"};
// How far before the colon a count label may start: the label and one
// word of what it counts.
constexpr size_t kCountLabelReach = 24;

bool after_count_label(std::string_view text, size_t start) {
  size_t colon = util::skip_blanks_back(text, start);
  if (colon == 0 || (text[colon - 1] != ':' && text[colon - 1] != ',')) return false;
  colon = util::skip_blanks_back(text, colon - 1);
  const size_t from = colon > kCountLabelReach ? colon - kCountLabelReach : 0;
  const std::string window = uc::to_lower(text.substr(from, colon - from));
  for (const std::string_view label : kCountLabels) {
    const size_t at = window.rfind(label);
    size_t before = at;
    if (at == std::string::npos || (at > 0 && uc::is_alphabetic(uc::decode_prev(window, before)))) continue;
    // Words only between the label and the colon.
    const std::string_view rest = std::string_view(window).substr(at + label.size());
    if (rest.find_first_of("0123456789:;,.()") == std::string_view::npos) return true;
  }
  return false;
}

// Whether the number that starts at byte `start` of `text` is a code: "mã
// 05", "mã số 05" (any letter case), a no-break space as good as a blank.
constexpr std::string_view kCodeWords[] = {"mã"};
constexpr std::string_view kNumberWords[] = {"số"};

bool after_code_word(std::string_view text, size_t start) {
  namespace nb = core::neighbours;
  const nb::Look look{.gap = nb::Gap::kBlanksOrNbsp};
  if (nb::before_is(text, start, kNumberWords, look)) {
    start = static_cast<size_t>(nb::word_before(text, start, look).data() - text.data());
  }
  return nb::before_is(text, start, kCodeWords, look);
}

}  // namespace

const util::Regex& RE_ORDINAL() {
  static const util::Forever<util::Regex> re(R"((?i)(thứ|hạng)(\s+)(\d+)\b)");
  return re;
}

const util::Regex& RE_PHONE() {
  static const util::Forever<util::Regex> re(R"(((\+84|84|0|0084)(3|5|7|8|9)[0-9]{8}))");
  return re;
}

// A thousands group is kept only when no digit follows it, and the groups
// repeat possessively: the same number as backtracking, without engine
// stack per group on a long run.
const util::Regex& RE_NUMBER() {
  static const util::Forever<util::Regex> re(horizontal_spaces(
      R"((?<!\d)(?P<neg>[-–—])?(\d+(?:,\d+|(?:\.\d{3}(?!\d))++|\.\d+|(?:\s\d{3}(?!\d))++)?)(?!\d))"));
  return re;
}

// A product never starts inside a digit run: one that could is also found
// from the run's first digit, which the search reaches first, and a product
// never ends right before a digit. The guard only spares rescanning a long
// run from each of its digits. Nothing follows the factors, so giving one
// back never helps a match: they are possessive, and a long chain of
// factors keeps no backtracking state.
const util::Regex& RE_MULTIPLY() {
  static const util::Forever<util::Regex> re(horizontal_spaces(
      R"((?i)(?<!\d)\d+(?:\s*[a-zA-Zμµ²³°]+\d*)?(?:\s*[x×]\s*\d+(?:\s*[a-zA-Zμµ²³°]+\d*)?)++)"));
  return re;
}

const util::Regex& RE_EXPAND_MULTIPLY() {
  static const util::Forever<util::Regex> re(horizontal_spaces(R"((?i)(?<=\d|[a-zA-Zμµ²³°])\s*[x×]\s*(?=\d))"));
  return re;
}

std::string num_to_words(std::string_view token, bool negative) {
  const std::string_view prefix = negative ? "âm " : "";
  if (token.find_first_of("., ") == std::string_view::npos && token.size() >= 2 && token[0] == '0') {
    return trimmed(std::string(prefix) + num2vi::n2w_single(token));
  }
  const bool thousands = detail::thousands_dots(token);
  if (!thousands && token.find('.') != std::string_view::npos &&
      token.find('.') == token.rfind('.')) {
    return decimal_reading(prefix, token, '.', " chấm ");
  }
  std::string cleaned;
  for (const char c : token) {
    if (c != ' ' && !(thousands && c == '.')) cleaned += c;
  }
  if (cleaned.find(',') != std::string::npos) return decimal_reading(prefix, cleaned, ',', " phẩy ");
  if (!negative) return num2vi::n2w(cleaned);
  return trimmed("âm " + num2vi::n2w(cleaned));
}

std::string expand_multiply_number(std::string_view text) {
  return RE_EXPAND_MULTIPLY().replace_all(text, " nhân ");
}

namespace detail {

bool thousands_dots(std::string_view token) {
  // The whole token must be digits, then one or more groups of a dot and
  // exactly three digits: what \d+(\.\d{3})+ matches when its leftmost
  // match is the token. A scan, so that a many-megabyte token of groups
  // costs no engine stack.
  std::size_t pos = 0;
  const auto digits = [&](std::size_t most) {
    std::size_t n = 0;
    while (n < most && pos < token.size()) {
      std::size_t next = pos;
      if (!uc::is_decimal_digit(uc::decode_next(token, next))) break;
      pos = next;
      ++n;
    }
    return n;
  };
  if (digits(token.size()) == 0) return false;
  std::size_t groups = 0;
  while (pos < token.size()) {
    if (token[pos] != '.') return false;
    ++pos;
    if (digits(3) != 3) return false;
    ++groups;
  }
  // A lone "0" before a single dot is a decimal all the same (0.123 is a
  // fraction, not one hundred and twenty-three).
  return groups > 0 && !(token.starts_with("0.") && groups == 1);
}


std::string read_ordinals(std::string_view text) {
  // "thứ" and "hạng" in any case hold "ứ" or "ạ".
  if (!holds_any(text, {"\u1EE9", "\u1EE8", "\u1EA1", "\u1EA0"})) return std::string(text);
  return RE_ORDINAL().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += m.group(2);
    const std::string_view digits = m.group(3);
    if (digits == "1") {
      out += "nhất";
    } else if (digits == "4") {
      out += "tư";
    } else {
      out += num2vi::n2w(digits);
    }
  });
}

std::string read_mobile_numbers(std::string_view text) {
  // The shortest number, "0" and nine digits, is ten ASCII digits in a row.
  if (!has_ascii_digit_run(text, 10)) return std::string(text);
  return RE_PHONE().replace_all(
      text, [](const util::Match& m, std::string& out) { out += num2vi::n2w_single(m.group()); });
}

std::string read_numbers(std::string_view text) {
  return RE_NUMBER().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view number = m.group(2);
    // The start of the text reads a sign as minus, like white space does.
    size_t at = m.start();
    const char32_t before = at > 0 ? uc::decode_prev(m.subject(), at) : U' ';
    const bool minus = m.matched("neg");
    if (minus && !opens_negative(before)) {
      // A dash after a word joins it to the number: keep it as written.
      out += m.group("neg");
      out += num_to_words(number, false);
      return;
    }
    out += ' ';
    // "Kèm 04 bản": a padded count before a word loses its zero; a code
    // ("mã 05") keeps it.
    if (!minus && num2vi::is_padded_count(number) &&
        ((word_follows(m.subject(), m.end()) && !after_code_word(m.subject(), m.start())) ||
         restated_after(m.subject(), m.end(), number) || after_count_label(m.subject(), m.start()))) {
      out += num2vi::n2w(number.substr(1));
    } else {
      out += num_to_words(number, minus);
    }
    out += ' ';
  });
}

}  // namespace detail

std::string normalize_number_vi(std::string text) {
  text = detail::read_ordinals(text);
  text = detail::read_mobile_numbers(text);
  return detail::read_numbers(text);
}

}  // namespace lang::vi::numerical
