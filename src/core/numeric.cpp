#include "core/numeric.hpp"

#include <utility>
#include <vector>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace core::numeric {

const util::Regex& RE_SCI() {
  static const util::Forever<util::Regex> re(R"(\b(\d+(?:[.,]\d+)?)[eE]([-+]?\d+)\b)");
  return re;
}

const util::Regex& RE_POWER() {
  static const util::Forever<util::Regex> re(R"(\b(\d+)\s*\^\s*(-?\d+))");
  return re;
}

const util::Regex& RE_TIMES() {
  static const util::Forever<util::Regex> re(R"(\b(\d+)\s*[x×*]\s*(\d+)\b)");
  return re;
}

namespace {

// A product of three or more factors, or of factors with a decimal or
// thousands mark: "120 x 60 x 75", "10x20x30", "1.5 x 2". The start guard
// keeps a factor whole ("1.5" is never read from its "5"); a chain that
// ends inside a word is no product, and its factors are not tried again.
const util::Regex& kProductChain() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])\b\d++(?:[.,]\d++)*+(?:[ \t]*+[xX×*][ \t]*+\d++(?:[.,]\d++)*+)++(*SKIP)\b)");
  return re;
}

}  // namespace

const util::Regex& RE_FRACTION() {
  static const util::Forever<util::Regex> re(R"(\b(\d+)\s*/\s*(\d+)\b)");
  return re;
}

const util::Regex& RE_HAS_EQUALS() {
  static const util::Forever<util::Regex> re("=");
  return re;
}

const util::Regex& RE_RANGE() {
  static const util::Forever<util::Regex> re(R"(\b(\d+)\s*[-–—]\s*(\d+)\b)");
  return re;
}

const util::Regex& RE_MINUS() {
  static const util::Forever<util::Regex> re(R"((?:^|[\s(\[])-(\d))");
  return re;
}

const util::Regex& RE_SUBTRACT() {
  static const util::Forever<util::Regex> re(R"((\S)\s+[-–—]\s+(\S))");
  return re;
}

namespace {

using detail::format_to;
using detail::replace_in;

constexpr char32_t kSuperscriptMinus = U'\u207B';
constexpr char32_t kMinusSign = U'\u2212';

// 0 to 9 for a superscript digit, -1 for any other character.
int superscript_digit(char32_t c) noexcept {
  switch (c) {
    case U'\u2070': return 0;
    case U'\u00B9': return 1;
    case U'\u00B2': return 2;
    case U'\u00B3': return 3;
    default: return c >= U'\u2074' && c <= U'\u2079' ? int(c - U'\u2074') + 4 : -1;
  }
}

void append_digit_words(std::string& out, std::string_view digits, DigitWordFn digit_word) {
  for (const char d : digits) {
    out += digit_word(char32_t(d));
    out += ' ';
  }
}

// A superscript run (after "⁻" when `negative`), its digits as ASCII.
void write_run(std::string& out, bool negative, std::string_view digits, const NumericWords& w,
               DigitWordFn digit_word) {
  out += ' ';
  if (negative) {
    if (digits.empty()) return;  // a lone "⁻" leaves just the space
    format_to(out, "{} {} ", {w.power, w.minus});
    append_digit_words(out, digits, digit_word);
  } else if (digits == "2") {
    out += w.squared;
    out += ' ';
  } else if (digits == "3") {
    out += w.cubed;
    out += ' ';
  } else {
    out += w.power;
    out += ' ';
    append_digit_words(out, digits, digit_word);
  }
}

// The character that ends `s` once its trailing white space is set aside;
// 0 when nothing is left. `end` moves to that character's start.
char32_t last_visible(std::string_view s, size_t& end) {
  end = neighbours::skip_gap_back(s, end, {.gap = neighbours::Gap::kWhiteSpace});
  return end == 0 ? 0 : util::unicode::decode_prev(s, end);
}

// Whether a minus sign between `written` (what the pass has written so far)
// and `rest` signs the exponent of a power ("2^−3", "2 ^ −3") or of
// scientific notation ("1e−3"). Those rules read only the hyphen-minus as a
// sign, so there the minus sign becomes one.
bool signs_exponent(std::string_view written, std::string_view rest) {
  size_t next = 0;
  if (rest.empty() || !util::unicode::is_decimal_digit(util::unicode::decode_next(rest, next))) return false;
  size_t end = written.size();
  if (end == 0) return false;
  const char32_t before = util::unicode::decode_prev(written, end);
  if (before == U'e' || before == U'E')
    return end > 0 && util::unicode::is_decimal_digit(util::unicode::decode_prev(written, end));
  end = written.size();
  if (last_visible(written, end) != U'^') return false;
  return util::unicode::is_decimal_digit(last_visible(written, end));
}

// Superscript runs become words, subscript digits digit words, a minus sign
// the minus word (or the sign of an exponent); everything else, invalid
// UTF-8 included, is copied as it is.
bool is_script_character(char32_t c) noexcept {
  return superscript_digit(c) >= 0 || c == kSuperscriptMinus || c == kMinusSign || (c >= U'\u2080' && c <= U'\u2089');
}

// The start of the first character that read_scripts rewrites; the end of
// the text when there is none.
size_t first_script_character(std::string_view text) noexcept {
  for (size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t start = pos;
    if (is_script_character(util::unicode::decode_next(text, pos))) return start;
  }
  return text.size();
}

// In place; a text without one of these characters (most text) is left
// as it is, not copied.
void read_scripts(std::string& text, const NumericWords& w, DigitWordFn digit_word) {
  size_t pos = first_script_character(text);
  if (pos == text.size()) return;
  std::string out;
  out.reserve(text.size() + 64);
  out.append(text, 0, pos);
  std::string digits;
  while (pos < text.size()) {
    size_t ascii_end = pos;
    while (ascii_end < text.size() && static_cast<unsigned char>(text[ascii_end]) < 0x80) ++ascii_end;
    out.append(text, pos, ascii_end - pos);
    if (ascii_end == text.size()) break;
    pos = ascii_end;
    const size_t start = pos;
    const char32_t c = util::unicode::decode_next(text, pos);
    const int first = superscript_digit(c);
    if (first >= 0 || c == kSuperscriptMinus) {
      digits.clear();
      if (first >= 0) digits += char('0' + first);
      for (size_t next = pos; next < text.size(); pos = next) {
        const int d = superscript_digit(util::unicode::decode_next(text, next));
        if (d < 0) break;
        digits += char('0' + d);
      }
      write_run(out, first < 0, digits, w, digit_word);
    } else if (c == kMinusSign) {
      // Unlike the dashes, the minus sign means nothing else: it never drops
      // out and never reads as a range or a pause.
      if (signs_exponent(out, std::string_view(text).substr(pos)))
        out += '-';
      else
        format_to(out, " {} ", {w.minus});
    } else if (c >= U'\u2080' && c <= U'\u2089') {
      out += ' ';
      out += digit_word(U'0' + (c - U'\u2080'));
      out += ' ';
    } else {
      out.append(text, start, pos - start);
    }
  }
  text = std::move(out);
}

// Whether a times sign ("x", "X", "*", "×") stands between two digits,
// blanks allowed: the cheap test before the chain pattern.
bool has_product_sign(std::string_view text) {
  for (size_t pos = 0; pos < text.size(); ++pos) {
    size_t after = pos;
    if (text[pos] == 'x' || text[pos] == 'X' || text[pos] == '*') {
      after = pos + 1;
    } else if (text.substr(pos).starts_with("\u00D7")) {
      after = pos + 2;
    } else {
      continue;
    }
    const size_t before = util::skip_blanks_back(text, pos);
    after = util::skip_blanks(text, after);
    if (before > 0 && util::is_ascii_digit(text[before - 1]) && after < text.size() && util::is_ascii_digit(text[after])) return true;
  }
  return false;
}

// Each factor of a product chain is read, and each sign between two of them
// is the times word. A factor with a decimal or thousands mark stays as
// written for the caller's number reader, which knows the language's marks.
// Two plain factors are left to the product rule, and so is a capital X
// between only two: "3X4" may be a code, "120X60X75" is a size.
void read_product_chains(std::string& out, const NumericWords& w, ReadFn n2w) {
  if (!has_product_sign(out)) return;
  replace_in(out, kProductChain(), [&](const util::Match& m, std::string& r) {
    const std::string_view chain = m.group(0);
    std::vector<std::string_view> factors;
    bool marked = false;
    bool capital = false;
    for (size_t pos = 0; pos < chain.size();) {
      size_t end = pos;
      while (end < chain.size() && (util::is_ascii_digit(chain[end]) || chain[end] == '.' || chain[end] == ',')) ++end;
      factors.push_back(chain.substr(pos, end - pos));
      marked = marked || factors.back().find_first_of(".,") != std::string_view::npos;
      pos = end;
      for (; pos < chain.size() && !util::is_ascii_digit(chain[pos]); ++pos) capital = capital || chain[pos] == 'X';
    }
    if (factors.size() == 2 && (!marked || capital)) return false;
    r += ' ';
    for (size_t i = 0; i < factors.size(); ++i) {
      if (i > 0) format_to(r, "{} ", {w.times});
      if (factors[i].find_first_of(".,") == std::string_view::npos)
        r += n2w(factors[i]);
      else
        r += factors[i];
      r += ' ';
    }
    return true;
  });
}

// The stages whose rules all need a digit, in order.
void read_digit_rules(std::string& out, const NumericWords& w, ReadFn n2w) {
  // Each rule is asked only of a text with its sign: most have none, and a
  // search that finds nothing still tries every digit.
  // The mantissa stays as written for the caller's decimal reader.
  if (util::find_any_byte(out, "eE") != std::string::npos) {
    replace_in(out, RE_SCI(), [&](const util::Match& m, std::string& r) {
      std::string_view exponent = m.group(2);
      if (exponent.starts_with('+')) exponent.remove_prefix(1);
      if (exponent.starts_with('-'))
        format_to(r, " {} {} {} {} {} {} ",
                  {m.group(1), w.times, n2w("10"), w.power, w.minus, n2w(exponent.substr(1))});
      else
        format_to(r, " {} {} {} {} {} ", {m.group(1), w.times, n2w("10"), w.power, n2w(exponent)});
      return true;
    });
  }

  if (out.find('^') != std::string::npos) {
    replace_in(out, RE_POWER(), [&](const util::Match& m, std::string& r) {
      const std::string_view exponent = m.group(2);
      if (exponent.starts_with('-'))
        format_to(r, " {} {} {} {} ", {n2w(m.group(1)), w.power, w.minus, n2w(exponent.substr(1))});
      else
        format_to(r, " {} {} {} ", {n2w(m.group(1)), w.power, n2w(exponent)});
      return true;
    });
  }

  read_product_chains(out, w, n2w);
  const auto binary = [&](std::string_view word) {
    return [&, word](const util::Match& m, std::string& r) {
      format_to(r, " {} {} {} ", {n2w(m.group(1)), word, n2w(m.group(2))});
      return true;
    };
  };
  if (util::find_any_byte(out, "x*") != std::string::npos || out.find("\u00D7") != std::string::npos)
    replace_in(out, RE_TIMES(), binary(w.times));
  if (out.find('/') != std::string::npos) replace_in(out, RE_FRACTION(), binary(w.over));
  // One answer for the whole text: an equation reads its ranges as differences.
  if (util::has_dash(out)) replace_in(out, RE_RANGE(), binary(RE_HAS_EQUALS().is_match(out) ? w.minus : w.to));

  // The character before the hyphen goes with the match; the leading space
  // of the reading takes its place.
  if (out.find('-') != std::string::npos) {
    replace_in(out, RE_MINUS(), [&](const util::Match& m, std::string& r) {
      format_to(r, " {} {}", {w.minus, m.group(1)});
      return true;
    });
  }
}

bool is_digit_char(std::string_view c) {
  size_t pos = 0;
  return !c.empty() && util::unicode::is_decimal_digit(util::unicode::decode_next(c, pos));
}

// A spaced dash with a digit beside it is a subtraction; between two other
// characters it is the dash of prose, a pause.
void read_spaced_dashes(std::string& out, const NumericWords& w) {
  const auto read = [&](const util::Match& m, std::string& r) {
    if (is_digit_char(m.group(1)) || is_digit_char(m.group(2)))
      format_to(r, "{} {} {}", {m.group(1), w.minus, m.group(2)});
    else
      format_to(r, "{}, {}", {m.group(1), m.group(2)});
    return true;
  };
  const auto replaced = detail::replace_matches(out, RE_SUBTRACT(), read);
  if (!replaced) return;
  out = std::move(*replaced);
  // A match takes the character after its dash, so of a chain "a - b - c"
  // the first pass reads every other dash; the dashes it left have both
  // neighbours free now, and a second pass reads them all.
  if (util::has_dash(out)) replace_in(out, RE_SUBTRACT(), read);
}

}  // namespace

bool is_superscript_digit(char32_t c) noexcept { return superscript_digit(c) >= 0; }

void expand_in_place(std::string& text, const NumericWords& w, DigitWordFn digit_word, ReadFn n2w) {
  read_scripts(text, w, digit_word);
  if (detail::has_decimal_digit(text)) read_digit_rules(text, w, n2w);
  if (util::has_dash(text)) read_spaced_dashes(text, w);
}

std::string expand(std::string_view text, const NumericWords& w, DigitWordFn digit_word, ReadFn n2w) {
  std::string out(text);
  expand_in_place(out, w, digit_word, n2w);
  return out;
}

}  // namespace core::numeric
