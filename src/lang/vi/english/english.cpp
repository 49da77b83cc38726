#include "lang/vi/english/english.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "lang/vi/english/num2en.hpp"
#include "lang/vi/text/marks.hpp"
#include "util/chars.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi::num2en {
namespace {

struct UnitWord {
  std::string_view unit;  // lower case, as the pattern lists it
  std::string_view word;
  bool plural;            // takes "s" after any number but 1
};

constexpr std::array<UnitWord, 17> kUnitWords = {{
    {"tb", "terabyte", true},
    {"gb", "gigabyte", true},
    {"mb", "megabyte", true},
    {"kb", "kilobyte", true},
    {"ghz", "gigahertz", false},
    {"mhz", "megahertz", false},
    {"khz", "kilohertz", false},
    {"hz", "hertz", false},
    {"kg", "kilogram", true},
    {"km", "kilometer", true},
    {"cm", "centimeter", true},
    {"mm", "millimeter", true},
    {"ml", "milliliter", true},
    {"mah", "milliamp hour", true},
    {"dpi", "d p i", false},
    {"fps", "f p s", false},
    {"mph", "mile per hour", false},
}};

// Left runs that name a function: "sin2x" is a formula, not a word.
constexpr std::array<std::string_view, 8> kFunctionNames = {"lg", "ln", "sin", "cos", "tan", "cot", "log", "lim"};

// The value of a run of at most a few decimal digits of any script.
uint64_t digits_value(std::string_view digits) {
  uint64_t value = 0;
  for (size_t pos = 0; pos < digits.size();) {
    const int d = util::unicode::digit_value(util::unicode::decode_next(digits, pos));
    if (d >= 0) value = value * 10 + static_cast<uint64_t>(d);
  }
  return value;
}

// Whether a number as written is the single digit 1, of any script.
bool is_one(std::string_view number) {
  size_t pos = 0;
  const char32_t c = util::unicode::decode_next(number, pos);
  return pos == number.size() && util::unicode::digit_value(c) == 1;
}

// The unit as the table keys it. Case-insensitive matching also lets the
// Kelvin sign stand for k and the long s for s.
std::string unit_key(std::string_view unit) {
  std::string key;
  for (size_t pos = 0; pos < unit.size();) {
    const char32_t c = util::unicode::decode_next(unit, pos);
    if (c == U'\u212A') {
      key += 'k';
    } else if (c == U'\u017F') {
      key += 's';
    } else if (c < 0x80) {
      key += util::ascii_lower(static_cast<char>(c));
    } else {
      util::unicode::append_utf8(key, c);
    }
  }
  return key;
}

const UnitWord* find_unit(std::string_view key) {
  for (const UnitWord& u : kUnitWords) {
    if (u.unit == key) return &u;
  }
  return nullptr;
}

bool has_ascii_digit(std::string_view s) { return std::any_of(s.begin(), s.end(), util::is_ascii_digit<char>); }

bool has_ascii_letter(std::string_view s) { return std::any_of(s.begin(), s.end(), util::is_ascii_letter<char>); }

void append_en_run(std::string& out, std::string_view run) {
  if (run.size() == 1) {
    out += kEnStart;
    out += run;
    out += kEnEnd;
  } else {
    out += run;
  }
}

}  // namespace

const util::Regex& RE_EN_TIME() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2}):([0-5]\d)\b)");
  return re;
}

const util::Regex& RE_EN_PERCENT() {
  // Written plainly, the pattern tries a long digit run from each of its
  // digits. A match never starts after a digit (one from the run's first
  // digit comes first and fails or succeeds the same way) and never gives a
  // digit back (what follows each run is never a digit), so this form
  // matches the same in linear time.
  static const util::Forever<util::Regex> re(R"((?<!\d)(\d++(?:\.\d++)?+)\s*+%)");
  return re;
}

const util::Regex& RE_EN_DOLLAR() {
  static const util::Forever<util::Regex> re(R"(\$\s*(\d+(?:,\d{3})*+(?:\.\d+)?))");
  return re;
}

const util::Regex& RE_EN_UNIT() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(\d+(?:\.\d+)?)\s*(tb|gb|mb|kb|ghz|mhz|khz|hz|kg|km|cm|mm|ml|mah|dpi|fps|mph)\b)");
  return re;
}

const util::Regex& RE_EN_SLASH_NUM() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,4})/(\d{1,4})\b)");
  return re;
}

const util::Regex& RE_EN_ALNUM() {
  static const util::Forever<util::Regex> re(R"(\b[A-Za-z0-9]+\b)");
  return re;
}

const util::Regex& RE_EN_SUB_TOKENS() {
  static const util::Forever<util::Regex> re(R"([A-Za-z]+|\d+)");
  return re;
}

const util::Regex& RE_EN_NUMBER() {
  static const util::Forever<util::Regex> re(R"(\d+(?:,\d{3})*+(?:\.\d+)?)");
  return re;
}

const util::Regex& RE_SANDWICH_24() {
  static const util::Forever<util::Regex> re(R"(\b([a-z]+)([24])([a-z]+)\b)");
  return re;
}

namespace detail {

const util::Regex& RE_EN_MINUS() {
  static const util::Forever<util::Regex> re(R"((^|[\s(])-(\d))");
  return re;
}

const util::Regex& RE_EN_PLUS() {
  static const util::Forever<util::Regex> re(R"(\+\s*(\d))");
  return re;
}

const util::Regex& RE_EN_INNER_DOT() {
  static const util::Forever<util::Regex> re(R"(([A-Za-z])\.([A-Za-z]))");
  return re;
}

std::string read_en_times(std::string_view text) {
  return RE_EN_TIME().replace_all(text, [](const util::Match& m, std::string& out) {
    const uint64_t minutes = digits_value(m.group(2));
    out += n2w_en_int(digits_value(m.group(1)));
    if (minutes == 0) {
      out += " o'clock";
      return;
    }
    out += minutes < 10 ? " oh " : " ";
    out += n2w_en_int(minutes);
  });
}

std::string read_en_percentages(std::string_view text) {
  return RE_EN_PERCENT().replace_all(text, [](const util::Match& m, std::string& out) {
    out += n2w_en(m.group(1));
    out += " percent";
  });
}

std::string read_en_dollars(std::string_view text) {
  return RE_EN_DOLLAR().replace_all(text, [](const util::Match& m, std::string& out) {
    out += n2w_en(m.group(1));
    out += is_one(m.group(1)) ? " dollar" : " dollars";
  });
}

std::string read_en_units(std::string_view text) {
  return RE_EN_UNIT().replace_all(text, [](const util::Match& m, std::string& out) {
    const UnitWord* unit = find_unit(unit_key(m.group(2)));
    if (unit == nullptr) {  // unreachable: the pattern lists the table's units
      out += m.group();
      return;
    }
    out += n2w_en(m.group(1));
    out += ' ';
    out += unit->word;
    if (unit->plural && !is_one(m.group(1))) out += 's';
  });
}

std::string read_en_slash_numbers(std::string_view text) {
  return RE_EN_SLASH_NUM().replace_all(text, [](const util::Match& m, std::string& out) {
    out += n2w_en(m.group(1));
    out += " slash ";
    out += n2w_en(m.group(2));
  });
}

std::string read_en_alnum_tokens(std::string_view text) {
  return RE_EN_ALNUM().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view token = m.group();
    if (!has_ascii_digit(token) || !has_ascii_letter(token)) {
      out += token;
      return;
    }
    bool first = true;
    RE_EN_SUB_TOKENS().for_each(token, [&](const util::Match& run) {
      if (!first) out += ' ';
      first = false;
      const std::string_view piece = run.group();
      if (has_ascii_digit(piece)) {
        out += n2w_en(piece);
      } else {
        out += piece;
      }
    });
  });
}

std::string read_en_minus_signs(std::string_view text) { return RE_EN_MINUS().replace_all(text, "${1}minus $2"); }

// A sign glued to the word or number before it is set apart from it: "3+4"
// is "3 plus 4", never "3plus 4".
std::string read_en_plus_signs(std::string_view text) {
  return RE_EN_PLUS().replace_all(text, [text](const util::Match& m, std::string& out) {
    if (m.start() > 0 && util::is_ascii_alnum(text[m.start() - 1])) out += ' ';
    out += "plus ";
    out += m.group(1);
  });
}

std::string read_en_numbers(std::string_view text) {
  return RE_EN_NUMBER().replace_all(text, [](const util::Match& m, std::string& out) { out += n2w_en(m.group()); });
}

std::string read_en_inner_dots(std::string_view text) {
  // One pass reads every other dot of a chain of single letters, since a
  // match takes the letter after its dot; the second reads the rest.
  constexpr int kMaxPasses = 3;
  std::string out(text);
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    std::string next = RE_EN_INNER_DOT().replace_all(out, "$1 dot $2");
    if (next == out) break;
    out = std::move(next);
  }
  return out;
}

std::string read_en_spaced_signs(std::string_view text) {
  std::string out = util::replace_literal(text, " & ", " and ");
  out = util::replace_literal(out, " + ", " plus ");
  return util::replace_literal(out, " = ", " equals ");
}

}  // namespace detail

namespace {

using Pass = std::string (*)(std::string_view);

// Order matters: each pass reads what the earlier ones left, and the later
// ones must not see digits the earlier ones have already said.
constexpr std::array<Pass, 11> kEnglishPasses = {
    detail::read_en_times,       detail::read_en_percentages,   detail::read_en_dollars,
    detail::read_en_units,       detail::read_en_slash_numbers, detail::read_en_alnum_tokens,
    detail::read_en_minus_signs, detail::read_en_plus_signs,    detail::read_en_numbers,
    detail::read_en_inner_dots,  detail::read_en_spaced_signs,
};

std::string run_english_passes(std::string_view text, Pass skipped) {
  std::string out(text);
  for (const Pass pass : kEnglishPasses) {
    if (pass != skipped) out = pass(out);
  }
  return out;
}

}  // namespace

std::string english_prenormalize(std::string_view text) { return run_english_passes(text, nullptr); }

std::string read_caller_span(std::string_view text) {
  return run_english_passes(text, &detail::read_en_inner_dots);
}

namespace {

// A 2 or a 4 between two lower-case ASCII letters, as every match holds.
bool has_digit_between_lower(std::string_view text) {
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if ((text[i] == '2' || text[i] == '4') && util::is_ascii_lower(text[i - 1]) && util::is_ascii_lower(text[i + 1])) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string expand_sandwich_digits(std::string_view text) {
  if (!has_digit_between_lower(text)) return std::string(text);
  return RE_SANDWICH_24().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view left = m.group(1);
    for (const std::string_view name : kFunctionNames) {
      if (left == name) {
        out += m.group();
        return;
      }
    }
    append_en_run(out, left);
    out += m.group(2) == "2" ? " two " : " four ";
    append_en_run(out, m.group(3));
  });
}

}  // namespace lang::vi::num2en
