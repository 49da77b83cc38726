#include "lang/vi/symbols/prime.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <tuple>
#include <string>

#include "core/neighbours.hpp"
#include "core/scores.hpp"
#include "lang/vi/sport/match_words.hpp"
#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::symbols {
namespace {

namespace u = util::unicode;

bool is_apostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

// The one prime mark (an apostrophe, U+2019 or the prime U+2032) at `pos`:
// its length in bytes, or 0 when none stands there.
std::size_t prime_length(std::string_view text, std::size_t pos) {
  if (pos < text.size() && text[pos] == '\'') return 1;
  if (text.substr(pos, 3) == "\u2019" || text.substr(pos, 3) == "\u2032") return 3;
  return 0;
}

// A number of minutes outside a match is short; a longer one, or one after
// "năm" or "thập niên" ("những năm 80'"), is something else.
constexpr std::size_t kMinuteDigits = 3;
constexpr std::string_view kDecadeWords[] = {"năm", "niên"};

// The start of the minute that ends at `end`: a number, or a number, "+"
// and the added time ("90+3"), the "+" with spaces or tabs around it or
// not. npos when the digits are part of something else: a decimal, a
// word, a longer chain.
std::size_t minute_start(std::string_view text, std::size_t end) {
  std::size_t start = util::skip_digits_back(text, end);
  std::size_t plus = u::skip_horizontal_space_back(text, start);
  if (plus > 0 && text[plus - 1] == '+') {
    const std::size_t first_end = u::skip_horizontal_space_back(text, plus - 1);
    const std::size_t first = util::skip_digits_back(text, first_end);
    if (first < first_end) start = first;
  }
  if (start == 0) return start;
  std::size_t before = start;
  const char32_t c = u::decode_prev(text, before);
  if (u::is_word_char(c) || c == U'+') return std::string_view::npos;
  if ((c == U'.' || c == U',') && before > 0 && util::is_ascii_digit(text[before - 1])) return std::string_view::npos;
  return start;
}

constexpr std::string_view kMinuteWords[] = {"phút"};

// Whether the word "phút" (any case) stands right before `pos`, spaces
// aside.
bool after_minute_word(std::string_view text, std::size_t pos) {
  return core::neighbours::ends_with_word(text, pos, kMinuteWords, core::neighbours::Gap::kLineSpace);
}

// Whether the word before `pos`, spaces aside, is one of the decade words
// (any case).
bool after_decade_word(std::string_view text, std::size_t pos) {
  namespace nb = core::neighbours;
  return nb::before_is(text, pos, kDecadeWords, {.word = nb::Word::kWordChars, .gap = nb::Gap::kLineSpace});
}

// The sentences of a text, asked about positions in increasing order; each
// quotation mark is looked at once.
class Sentences {
 public:
  explicit Sentences(std::string_view text) : text_(text), context_(text) {}

  // Moves to the sentence around `pos`.
  void seek(std::size_t pos) {
    if (pos < end_) return;
    std::tie(begin_, end_) = context_.around(pos);
    scanned_ = begin_;
    quote_open_ = false;
    double_open_ = false;
  }

  // Whether the sentence holds a match word.
  bool is_match() { return core::scores::in_match_sentence(context_, begin_, match_score_words()); }

  // Whether a single quote of the sentence is open at `pos`: the mark that
  // would close it is no prime ("Anh ấy hô 'thắng 3'"). A mark opens a
  // quote with no word character before it and one after it (U+2018
  // always does), and closes it with a word character before it and none
  // after.
  bool quote_open_at(std::size_t pos) {
    scan_to(pos);
    return quote_open_;
  }

  // The same for a double quote, straight or curly (U+201C opens, U+201D
  // closes): a double mark after a number that closes it is no second of
  // arc ("phao số \"0\" luồng").
  bool double_quote_open_at(std::size_t pos) {
    scan_to(pos);
    return double_open_;
  }

 private:
  void scan_to(std::size_t pos) {
    while (scanned_ < pos) {
      const std::size_t at = scanned_;
      const char32_t c = u::decode_next(text_, scanned_);
      if (c == U'\u2018') {
        quote_open_ = true;
        continue;
      }
      if (c == U'\u201C' || c == U'\u201D') {
        double_open_ = c == U'\u201C';
        continue;
      }
      const bool straight_double = c == U'"';
      if (!straight_double && !is_apostrophe(c)) continue;
      std::size_t before = at, after = scanned_;
      const bool word_before = at > begin_ && u::is_word_char(u::decode_prev(text_, before));
      const bool word_after = after < text_.size() && u::is_word_char(u::decode_next(text_, after));
      bool& open = straight_double ? double_open_ : quote_open_;
      if (!word_before && word_after) open = true;
      if (word_before && !word_after) open = false;
    }
  }

  std::string_view text_;
  core::SentenceContext context_;
  std::size_t begin_ = 0, end_ = 0, scanned_ = 0;
  bool quote_open_ = false;
  bool double_open_ = false;
};

}  // namespace

std::string read_match_minutes(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  Sentences sentences(text);
  for (std::size_t pos = 1; pos < text.size(); ++pos) {
    if (!util::is_ascii_digit(text[pos - 1])) continue;
    const std::size_t mark = prime_length(text, pos);
    if (mark == 0) continue;
    // One mark, then no word character and no second mark or quote.
    const std::size_t after = pos + mark;
    if (after < text.size()) {
      std::size_t next = after;
      const char32_t c = u::decode_next(text, next);
      if (u::is_word_char(c) || is_apostrophe(c) || c == U'"' || c == U'\u201D' || c == U'\u2032' ||
          c == U'\u2033') {
        continue;
      }
    }
    const std::size_t start = minute_start(text, pos);
    if (start == std::string_view::npos || start < copied) continue;
    sentences.seek(pos);
    if (sentences.quote_open_at(start)) continue;
    // The added time of a match ("90+3'") needs no match word around it.
    const bool added_time = util::skip_digits_back(text, pos) != start;
    const bool silent = after_minute_word(text, start);
    // Elsewhere a short count of minutes ("nghỉ 5'", "chuẩn bị: 15'").
    const bool minutes = pos - start <= kMinuteDigits && !after_decade_word(text, start);
    if (!silent && !added_time && !minutes && !sentences.is_match()) continue;
    out.append(text, copied, pos - copied);
    out += silent ? " " : " phút ";
    copied = after;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

const util::Regex& RE_PRIME() {
  static const util::Forever<util::Regex> re(R"((\b[a-zA-Z0-9])(['\u2019]+)(?!\w))");
  return re;
}

const util::Regex& RE_PRIME_DIGIT() {
  static const util::Forever<util::Regex> re(R"((?<=\d)(['\u2019]+|[\x22\u201D]))");
  return re;
}

namespace {

// Whether `marks`, at `pos` of `text`, is one quotation mark that closes a
// quote opened earlier in its sentence ("số '0'", "chọn \"B\""): it stays a
// quotation mark. The sentences of `text` are scanned once, on first need.
bool closes_quote(std::optional<Sentences>& quotes, std::string_view text, std::size_t pos,
                  std::string_view marks) {
  std::size_t end = 0;
  const char32_t mark = u::decode_next(marks, end);
  if (end != marks.size()) return false;
  if (!quotes) quotes.emplace(text);
  quotes->seek(pos);
  return is_apostrophe(mark) ? quotes->quote_open_at(pos) : quotes->double_quote_open_at(pos);
}

}  // namespace

std::string expand_prime(std::string_view text) {
  if (text.find_first_of("'\"") == std::string_view::npos && text.find("\u2019") == std::string_view::npos &&
      text.find("\u201D") == std::string_view::npos && text.find("\u2032") == std::string_view::npos) {
    return std::string(text);
  }
  const std::string minutes = read_match_minutes(text);
  std::optional<Sentences> quotes;
  const std::string primed = RE_PRIME().replace_all(minutes, [&](const util::Match& m, std::string& out) {
    if (closes_quote(quotes, minutes, m.start(2), m.group(2))) {
      out += m.group();
      return;
    }
    const std::string_view base = m.group(1);
    const char32_t c = static_cast<unsigned char>(base[0]);  // one ASCII letter or digit
    if (const auto digit = spelling::digit_word(c)) {
      out += *digit;
    } else {
      out += spelling::letter_name(c).value_or(base);
    }
    const std::string_view marks = m.group(2);
    for (std::size_t pos = 0; pos < marks.size();) {
      u::decode_next(marks, pos);
      out += " phẩy";
    }
  });
  std::optional<Sentences> digit_quotes;
  return RE_PRIME_DIGIT().replace_all(primed, [&](const util::Match& m, std::string& out) {
    if (closes_quote(digit_quotes, primed, m.start(1), m.group(1))) {
      out += m.group(1);
      return;
    }
    std::size_t pos = 0;
    const char32_t first = u::decode_next(m.group(1), pos);
    const bool single = is_apostrophe(first) && pos == m.group(1).size();
    out += single ? " phẩy " : " phẩy phẩy ";
  });
}

}  // namespace lang::vi::symbols
