#include "core/signs.hpp"

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace core::signs {
namespace {

namespace uc = util::unicode;

constexpr std::string_view kEnDash = "\u2013";

// Past the digits of a number and its one decimal part, from `pos`.
size_t past_number(std::string_view text, size_t pos) {
  size_t end = util::skip_digits(text, pos);
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1]))
    end = util::skip_digits(text, end + 1);
  return end;
}

// Whether what follows a number at `end` makes a dash at a line's start
// its sign: a degree, a percent sign, a degree word or the end of the
// clause.
bool value_follows(std::string_view text, size_t end, const SignWords& words) {
  const size_t at = util::skip_blanks(text, end);
  if (at >= text.size()) return true;
  const std::string_view rest = text.substr(at);
  if (rest.starts_with("\u00B0") || rest.starts_with("\u2103") || rest.starts_with("\u2109") || rest[0] == '%')
    return true;
  if (neighbours::is_clause_mark(rest[0]) || rest[0] == '\r') return true;
  return neighbours::starts_with_word(rest, words.degree_words);
}

// Past a currency written before an amount's digits: a sign ("$", "€") or
// two or three Latin letters ("Rp", "US$"), glued to them; `pos` when none
// stands there.
size_t past_currency(std::string_view text, size_t pos) {
  size_t at = pos;
  int letters = 0;
  bool sign = false;
  for (int i = 0; i < 3 && at < text.size(); ++i) {
    size_t next = at;
    const char32_t c = uc::decode_next(text, next);
    if (util::is_ascii_letter(c)) {
      ++letters;
    } else if (c == U'$' || c == U'\u20AC' || c == U'\u00A3' || c == U'\u00A5' || c == U'\u0E3F' || c == U'\u20AB' ||
               c == U'\u20A9') {
      sign = true;
    } else {
      break;
    }
    at = next;
  }
  const bool currency = sign || letters >= 2;
  return currency && at < text.size() && util::is_ascii_digit(text[at]) ? at : pos;
}

bool is_sign(char32_t c) { return c == U'-' || c == U'+' || c == U'\u2013' || c == U'\u2212'; }

enum class Change { kNone, kRise, kFall };

// The most digits a change is written with before a grouping mark.
constexpr size_t kLongestChange = 6;

Change change_of(char32_t c) {
  switch (c) {
    case U'\u2191':
    case U'\u25B2':
    case U'\u2B06':
    case U'\U0001F53A':
      return Change::kRise;
    case U'\u2193':
    case U'\u25BC':
    case U'\u2B07':
    case U'\U0001F53B':
      return Change::kFall;
    default:
      return Change::kNone;
  }
}

bool is_star(char32_t c) { return c == U'\u2605' || c == U'\u2606' || c == U'\u2B50'; }

// A run of stars, and the number glued or spaced before it.
const util::Regex& kStarRun() {
  static const util::Forever<util::Regex> re(
      R"((?:(?<![\d.,:/])(\d{1,2}+(?:[.,]\d)?+)[ \t]*+)?+((?:\x{2605}|\x{2606}|\x{2B50}\x{FE0F}?+)++))");
  return re;
}

// The end of the digits, grouping marks and decimals that start at `pos`.
size_t number_end(std::string_view text, size_t pos) {
  while (pos < text.size() &&
         (util::is_ascii_digit(text[pos]) ||
          ((text[pos] == '.' || text[pos] == ',') && pos + 1 < text.size() && util::is_ascii_digit(text[pos + 1]))))
    ++pos;
  return pos;
}

// Whether `word` is one of `numbers`: a word of Latin letters whole, a Thai
// one by its end (Thai writes a number's words in one piece).
bool is_number_word(std::string_view word, std::span<const std::string_view> numbers) {
  if (numbers.empty()) return false;
  if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
    return neighbours::ends_with_any(word, word.size(), numbers, neighbours::Gap::kNone);
  std::string lower(word);
  for (char& c : lower) c = util::ascii_lower(c);
  return std::find(numbers.begin(), numbers.end(), lower) != numbers.end();
}

}  // namespace

std::string minus_dashes(std::string_view text, const SignWords& words) {
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find(kEnDash); at != std::string_view::npos; at = text.find(kEnDash, at + 1)) {
    const size_t digits = at + kEnDash.size();
    if (digits >= text.size() || !util::is_ascii_digit(text[digits])) continue;
    // Digits after a leading zero are a telephone number or a code.
    if (text[digits] == '0' && digits + 1 < text.size() && util::is_ascii_digit(text[digits + 1])) continue;
    bool line_start = at == 0;
    if (at > 0) {
      size_t before = at;
      const char32_t c = uc::decode_prev(text, before);
      if (uc::is_white_space(c)) {
        const size_t blanks = util::skip_blanks_back(text, at);
        line_start = blanks == 0 || text[blanks - 1] == '\n' || text[blanks - 1] == '\r';
        // A number, a percentage or a degree before the dash: a range or a
        // difference ("2020 –2025").
        size_t prev = blanks;
        const char32_t last = line_start ? U'\n' : uc::decode_prev(text, prev);
        if (uc::is_decimal_digit(last) || last == U'%' || last == U'\u00B0') continue;
      } else if (c != U'(' && c != U'[' && c != U':' && c != U'=') {
        continue;
      }
    }
    if (line_start) {
      // Past the second end of a range ("–5–3°C").
      size_t end = past_number(text, digits);
      if (size_t next = end; end < text.size() && is_sign(uc::decode_next(text, next)) && next < text.size() &&
                             util::is_ascii_digit(text[next]))
        end = past_number(text, next);
      if (!value_follows(text, end, words)) continue;
    }
    out.append(text, copied, at - copied);
    out += '-';
    copied = digits;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string prose_dashes(std::string_view text, const SignWords& words) {
  if (words.prose_pause.empty() || !util::has_dash(text) || text.find('=') != std::string_view::npos)
    return std::string(text);
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t at = pos;
    const char32_t c = uc::decode_next(text, pos);
    if (c != U'-' && c != U'\u2013' && c != U'\u2014') continue;
    const size_t after = util::skip_blanks(text, pos);
    const size_t end = util::skip_blanks_back(text, at);
    if (after == pos || end == at || after >= text.size() || !util::is_ascii_digit(text[after]) || end == 0) continue;
    size_t start = end;
    while (start > 0) {
      size_t prev = start;
      const char32_t l = uc::decode_prev(text, prev);
      if (!uc::is_alphabetic(l) && !uc::is_mark(l) && l != U'\u0E2F') break;
      start = prev;
    }
    if (start == end || (end - start == 1 && util::is_ascii_letter(text[start]))) continue;
    if (is_number_word(text.substr(start, end - start), words.number_words)) continue;
    // A percentage after it is a rate less a margin ("MRR - 1.5%").
    if (const size_t end_digits = util::skip_blanks(text, number_end(text, after));
        end_digits < text.size() && text[end_digits] == '%')
      continue;
    // A quantity before it ("15 hari - 70 tahun") makes the dash a range's.
    if (const size_t gap = util::skip_blanks_back(text, start); gap > 0 && util::is_ascii_digit(text[gap - 1])) continue;
    out.append(text, copied, end - copied);
    out += words.prose_pause;
    out += ' ';
    copied = after;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string change_arrows(std::string_view text, const SignWords& words) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t at = pos;
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const Change change = change_of(uc::decode_next(text, pos));
    if (change == Change::kNone) continue;
    size_t after = pos;
    if (text.substr(after).starts_with("\uFE0F")) after += 3;
    after = util::skip_blanks(text, after);
    // A sign that says the same as the arrow goes with it.
    size_t number = after;
    if (after < text.size()) {
      size_t next = after;
      const char32_t sign = uc::decode_next(text, next);
      if ((change == Change::kRise && sign == U'+') ||
          (change == Change::kFall && (sign == U'-' || sign == U'\u2013' || sign == U'\u2212')))
        number = next;
    }
    // An amount's currency may stand before its digits ("▲ Rp15.000"); a
    // sign that says the other thing stays with them ("▲ -3").
    size_t digits = past_currency(text, number);
    if (size_t next = digits; digits < text.size() && is_sign(uc::decode_next(text, next))) digits = next;
    if (digits >= text.size() || !util::is_ascii_digit(text[digits])) continue;
    // A long run of digits is a telephone number or a code an arrow points
    // at ("⬇ 0910311318"), not a change.
    if (util::skip_digits(text, digits) - digits > kLongestChange) continue;
    out.append(text, copied, at - copied);
    detail::format_to(out, " {} ", {change == Change::kRise ? words.rise : words.fall});
    copied = number;
    pos = number;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string stars(std::string_view text, const SignWords& words) {
  if (text.find("\xE2\x98\x85") == std::string_view::npos && text.find("\xE2\x98\x86") == std::string_view::npos &&
      text.find("\xE2\xAD\x90") == std::string_view::npos)
    return std::string(text);
  std::optional<std::string> out = detail::replace_matches(text, kStarRun(), [&](const util::Match& m, std::string& r) {
    if (m.matched(1)) {
      std::string number(m.group(1));
      for (char& c : number)
        if (c == '.' || c == ',') c = words.rating_point;
      detail::format_to(r, " {} {} ", {number, words.star});
      return true;
    }
    // After the last number of a score or a chain ("4/5★"), which its own
    // reader reads: the star word alone.
    if (const size_t before = util::skip_blanks_back(text, m.start());
        before > 0 && util::is_ascii_digit(text[before - 1])) {
      detail::format_to(r, " {} ", {words.star});
      return true;
    }
    const std::string_view run = m.group(2);
    size_t count = 0, full = 0;
    for (size_t pos = 0; pos < run.size();) {
      const char32_t c = uc::decode_next(run, pos);
      if (!is_star(c)) continue;
      ++count;
      if (c != U'\u2606') ++full;
    }
    if (count < 2 || full == 0) return false;
    detail::format_to(r, " {} {} ", {std::to_string(full), words.star});
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

}  // namespace core::signs
