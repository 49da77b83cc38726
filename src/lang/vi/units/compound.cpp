#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <string>
#include <string_view>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/units.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::units {
namespace {

namespace uc = util::unicode;
using uc::is_word_char;

// [a-zμµ²³°] matched case-insensitively, as util::Regex folds it: the ASCII
// letters, the Kelvin sign and the long s (which fold to k and s), µ, μ and
// Μ, and ² ³ °.
bool is_unit_char(char32_t c) {
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return c == U'µ' || c == U'μ' || c == U'Μ' || c == U'²' || c == U'³' || c == U'°' || c == U'\u212A' ||
         c == U'\u017F';
}

bool is_second_unit_char(char32_t c) { return is_unit_char(c) || util::is_ascii_digit(c); }

// The slash-unit pattern, read as a backtracking engine reads it. At a word
// boundary q:
// - a digit at q starts the number, which can only end where the chain of
//   digits and single marks ends (a digit or mark cannot begin a unit), and
//   after it the white space run; a unit cannot start at q itself;
// - any other character: the white space run from q.
// Then the first unit is the whole unit-character run (a shorter one leaves
// a unit character, not "/", next), "/", and the longest run of second-unit
// characters that ends at a word boundary.
// Every start inside the same number, white space run or first unit reaches
// the same first unit, so a failed start lets the scan skip past all of
// them; each character is then looked at a bounded number of times.
class CompoundScanner {
 public:
  explicit CompoundScanner(std::string_view text) : s_(text) {}

  std::optional<detail::CompoundUnitMatch> find(size_t from) {
    size_t q = from;
    bool prev_word = q > 0 && is_word_char(char_before(q));
    while (q < s_.size()) {
      size_t next = q;
      const char32_t c = uc::decode_next(s_, next);
      const bool word = is_word_char(c);
      if (word != prev_word) {
        if (uc::is_decimal_digit(c)) {
          const size_t number_end = chain_end(q);
          const Tail t = tail(white_end(number_end));
          if (t.slash) return match(q, s_.substr(q, number_end - q), t);
          q = number_end;
          prev_word = true;  // the number ends with a digit
          continue;
        }
        const size_t w = white_end(q);
        const Tail t = tail(w);
        if (t.slash) return match(q, std::nullopt, t);
        if (w > q || t.first_end > q) {
          q = std::max(w, t.first_end);
          prev_word = is_word_char(char_before(q));
          continue;
        }
      }
      prev_word = word;
      q = next;
    }
    return std::nullopt;
  }

 private:
  char32_t char_before(size_t pos) const { return uc::decode_prev(s_, pos); }

  struct Tail {
    size_t first_start = 0, first_end = 0;  // the first unit run
    std::optional<size_t> slash;             // set when the tail matches
    size_t end = 0;                          // the end of the second unit
  };

  char32_t at(size_t pos, size_t& next) const {
    next = pos;
    return uc::decode_next(s_, next);
  }

  // The end of digits followed by any number of single '.' or ',' marks
  // each followed by digits; `pos` is at a digit.
  size_t chain_end(size_t pos) const {
    size_t next = 0;
    while (true) {
      while (pos < s_.size() && uc::is_decimal_digit(at(pos, next))) pos = next;
      if (pos + 1 >= s_.size() || (s_[pos] != '.' && s_[pos] != ',') || !uc::is_decimal_digit(at(pos + 1, next)))
        return pos;
      ++pos;
    }
  }

  size_t white_end(size_t pos) const {
    size_t next = 0;
    while (pos < s_.size() && uc::is_white_space(at(pos, next))) pos = next;
    return pos;
  }

  // The first unit at `w`, the slash and the second unit. The last result
  // is kept: the starts at a number, at the white space after it and at the
  // unit itself all ask for the same `w`.
  Tail tail(size_t w) {
    if (memo_w_ == w) return memo_;
    Tail t;
    t.first_start = w;
    size_t pos = w, next = 0;
    while (pos < s_.size() && is_unit_char(at(pos, next))) pos = next;
    t.first_end = pos;
    if (pos > w && pos < s_.size() && s_[pos] == '/') {
      // Remember the last word boundary inside or at the end of the run.
      bool prev_word = false;  // the slash
      std::optional<size_t> last_boundary;
      size_t p = pos + 1;
      while (p < s_.size()) {
        const char32_t c = at(p, next);
        const bool in_run = is_second_unit_char(c);
        if (p > pos + 1 && is_word_char(c) != prev_word) last_boundary = p;
        if (!in_run) break;
        prev_word = is_word_char(c);
        p = next;
      }
      if (p == s_.size() && p > pos + 1 && prev_word) last_boundary = p;
      if (last_boundary) {
        t.slash = pos;
        t.end = *last_boundary;
      }
    }
    memo_w_ = w;
    memo_ = t;
    return t;
  }

  detail::CompoundUnitMatch match(size_t start, std::optional<std::string_view> number, const Tail& t) const {
    detail::CompoundUnitMatch m;
    m.start = start;
    m.end = t.end;
    m.number = number;
    m.first = s_.substr(t.first_start, t.first_end - t.first_start);
    m.second = s_.substr(*t.slash + 1, t.end - *t.slash - 1);
    return m;
  }

  std::string_view s_;
  std::optional<size_t> memo_w_;
  Tail memo_;
};

// "m" is metres and "M" millions whatever the table says; other units are
// looked up in lower case and kept as written when unknown.
std::string_view unit_word(std::string_view unit) {
  if (unit == "m") return "mét";
  if (unit == "M") return "triệu";
  std::string key = uc::to_lower(unit);
  // A raised power is the table's digit: "m³" is "m3", cubic metres.
  for (const auto& [raised, digit] : {std::pair{std::string_view("²"), '2'}, std::pair{std::string_view("³"), '3'}}) {
    if (key.size() > raised.size() && key.ends_with(raised)) {
      key.resize(key.size() - raised.size());
      key += digit;
    }
  }
  return ALL_UNITS_MAP().get(key).value_or(unit);
}

// The units of a lab result, whose letter case is their meaning: "G/L" and
// "T/L" count cells per litre (giga, tera), while "g/L" is grams; "ng",
// "pg" and the international units are no words of the measurement table,
// where a lower-case "ng" would be a texter's "người".
constexpr std::pair<std::string_view, std::string_view> kLabUnits[] = {
    {"ng", "na nô gam"},
    {"pg", "pi cô gam"},
    {"nmol", "na nô mol"},
    {"pmol", "pi cô mol"},
    {"IU", "\u0138__start_en__i u\u0138__end_en__"},
    {"mIU", "mi li \u0138__start_en__i u\u0138__end_en__"},
    {"µIU", "mic rô \u0138__start_en__i u\u0138__end_en__"},
    {"μIU", "mic rô \u0138__start_en__i u\u0138__end_en__"},
    {"mU", "mi li u"},
};

// The same prefixes over a litre only: a cell count.
constexpr std::pair<std::string_view, std::string_view> kCountPerLitre[] = {
    {"G", "gi ga"},
    {"T", "tê ra"},
};

std::optional<std::string_view> lookup(std::span<const std::pair<std::string_view, std::string_view>> table,
                                       std::string_view key) {
  for (const auto& [written, reading] : table) {
    if (written == key) return reading;
  }
  return std::nullopt;
}

// The unit before the slash of a rate, read by its case where a lab result
// writes it so.
std::string_view rate_unit_word(std::string_view first, std::string_view second) {
  if (second == "L" || second == "l") {
    if (const auto count = lookup(kCountPerLitre, first)) return *count;
  }
  return lookup(kLabUnits, first).value_or(unit_word(first));
}

void write_compound_unit(const detail::CompoundUnitMatch& m, std::string_view text, std::string& out) {
  if (m.number) {
    out += expand_number_with_sep(*m.number);
    out += ' ';
    out += rate_unit_word(m.first, m.second);
    out += " trên ";
    out += unit_word(m.second);
    out += ' ';
    return;
  }
  const std::string first = uc::to_lower(m.first), second = uc::to_lower(m.second);
  if (ALL_UNITS_MAP().contains(first) && ALL_UNITS_MAP().contains(second)) {
    out += ' ';
    out += unit_word(m.first);
    out += " trên ";
    out += unit_word(m.second);
    out += ' ';
  } else if (m.first.size() == 1 && m.second.size() == 1) {
    // Two single letters (or a letter over a digit) are spelled: a/b.
    const auto& names = resources::VI_LETTER_NAMES();
    out += ' ';
    out += names.get(first).value_or(m.first);
    out += " trên ";
    out += names.get(second).value_or(m.second);
    out += ' ';
  } else {
    out += text.substr(m.start, m.end - m.start);
  }
}

}  // namespace

bool is_unit_word(std::string_view word) {
  return lookup(kLabUnits, word) || lookup(kCountPerLitre, word) || ALL_UNITS_MAP().contains(uc::to_lower(word));
}

const util::Regex& RE_WEIGHT() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,a-zA-Z])(\d{1,2})kg(\d{1,2})(?!\d|[.,]\d))");
  return re;
}

const util::Regex& RE_HEIGHT() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,a-zA-Z])(\d{1,2})m(\d{2}|[01456789])(?!\d|[.,]\d))");
  return re;
}

namespace detail {

std::optional<CompoundUnitMatch> find_compound_unit(std::string_view text, size_t from) {
  return CompoundScanner(text).find(from);
}

}  // namespace detail

namespace {

// Every match of `re` read as " {whole} <unit> {tail} "; two of them joined
// by a dash are a range ("1m60-1m70"), read with "đến" between them.
std::string read_whole_and_tail(std::string_view text, const util::Regex& re, std::string_view unit) {
  std::string out;
  size_t copied = 0;
  bool after_match = false;
  re.for_each(text, [&](const util::Match& m) {
    const std::string_view between = text.substr(copied, m.start() - copied);
    if (after_match && is_lone_dash(between)) {
      out += " đến";
    } else {
      out += between;
    }
    out += ' ';
    out += num2vi::n2w(m.group(1));
    out += unit;
    out += num2vi::n2w(m.group(2));
    out += ' ';
    copied = m.end();
    after_match = true;
  });
  if (!after_match) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

namespace detail {

std::string read_weights(std::string_view text) {
  if (!has_ascii_digit_then(text, "kg") && !has_non_ascii_digit(text)) return std::string(text);
  return read_whole_and_tail(text, RE_WEIGHT(), " ki lô gam ");
}

std::string read_heights(std::string_view text) {
  if (!has_ascii_digits_around(text, "m") && !has_non_ascii_digit(text)) return std::string(text);
  return read_whole_and_tail(text, RE_HEIGHT(), " mét ");
}

}  // namespace detail

std::string expand_height_weight(std::string_view text) { return detail::read_heights(detail::read_weights(text)); }

const util::Regex& kUnitAfterWordSlash() {
  // A range's last number may stand apart from its slash ("4.000 - 10.000
  // /mm3" once the range is read).
  static const util::Forever<util::Regex> re(std::string(R"((?i)(?<=[\p{L}\d]/|\d /)()") + unit_keys_caseless() +
                                             R"()\b)");
  return re;
}

std::string read_units_after_words(std::string_view text) {
  // A unit starts with a letter or a sign outside ASCII, right after the
  // slash: most slashes stand before a digit or a space.
  bool candidate = false;
  for (size_t at = text.find('/'); !candidate && at != std::string_view::npos; at = text.find('/', at + 1)) {
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    candidate = next >= 0x80 || util::is_ascii_letter(next);
  }
  if (!candidate) return std::string(text);
  return kUnitAfterWordSlash().replace_all(
      text, [](const util::Match& m, std::string& out) { out += unit_word(m.group(1)); });
}

namespace {

// Whether `letters` is a unit of the measurement table, a single letter
// only in lower case (a capital alone is a letter: "A / B").
bool is_slash_unit(std::string_view letters) {
  if (letters.empty() || (letters.size() == 1 && !util::is_ascii_lower(letters[0]))) return false;
  return resources::MEASUREMENT_KEY_VI().contains(uc::to_lower(letters));
}

// "km / h", "60 km / h": two units with blanks around their slash are one
// rate, written together so that the rate reader reads it ("ki lô mét trên
// giờ", not "trên hát"). The first unit stands alone or after its number.
std::string join_spaced_unit_slashes(std::string_view text) {
  if (text.find(" /") == std::string_view::npos && text.find("/ ") == std::string_view::npos) {
    return std::string(text);
  }
  return rewrite_spaced_slashes(text, [&](size_t, size_t left_end, size_t right_start) -> std::optional<std::string_view> {
    size_t left_start = left_end;
    while (left_start > 0 && util::is_ascii_letter(text[left_start - 1])) --left_start;
    if (left_start > 0) {
      size_t before = left_start;
      const char32_t c = uc::decode_prev(text, before);
      if (is_word_char(c) && !uc::is_decimal_digit(c)) return std::nullopt;
    }
    size_t right_end = right_start;
    while (right_end < text.size() && util::is_ascii_letter(text[right_end])) ++right_end;
    if (right_end < text.size()) {
      size_t next = right_end;
      if (is_word_char(uc::decode_next(text, next))) return std::nullopt;
    }
    if (!is_slash_unit(text.substr(left_start, left_end - left_start)) ||
        !is_slash_unit(text.substr(right_start, right_end - right_start))) {
      return std::nullopt;
    }
    return "/";
  });
}

}  // namespace

std::string expand_compound_units(std::string_view text_in) {
  // Every match holds a slash.
  if (text_in.find('/') == std::string_view::npos) return std::string(text_in);
  const std::string joined = join_spaced_unit_slashes(text_in);
  const std::string_view text = joined;
  CompoundScanner scanner(text);
  std::string out;
  size_t copied = 0;
  while (const auto m = scanner.find(copied)) {
    // After a quantity, a digit right after the slash starts a quantity of
    // its own ("1.250ml/2.000ml", "50kg/1.000m²"), read with its own unit
    // by the unit reader.
    if (m->number && !m->second.empty() && uc::is_decimal_digit(static_cast<unsigned char>(m->second.front()))) {
      const size_t after_slash = m->second.data() - text.data();
      out.append(text, copied, after_slash - copied);
      copied = after_slash;
      continue;
    }
    out.append(text, copied, m->start - copied);
    write_compound_unit(*m, text, out);
    copied = m->end;
  }
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::units
