#include "core/divisions.hpp"

#include <cstddef>
#include <optional>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::divisions {
namespace {

// How far back in its clause a ratio word may stand ("tỉ lệ pha nước 1 : 3").
constexpr size_t kRatioWordReach = 64;

// The largest hour of a day: "7:30" glued is a time, not a division, unless
// an equals sign says otherwise.
constexpr unsigned kLastHour = 23;

constexpr std::string_view kEquals[] = {"="};
constexpr std::string_view kQuestion[] = {"?"};
constexpr WordSet kEqualsSet{.words = kEquals, .edge = WordEdge::kAnywhere};
constexpr WordSet kQuestionSet{.words = kQuestion, .edge = WordEdge::kAnywhere};

bool number_mark(char c) { return c == '.' || c == ','; }

// A lone small Latin letter at [at, at + 1): an unknown of the calculation
// ("x : 5 = 14").
bool variable_at(std::string_view text, size_t at) {
  return at < text.size() && util::is_ascii_lower(text[at]) && (at == 0 || !util::is_ascii_alnum(text[at - 1])) &&
         (at + 1 >= text.size() || !util::is_ascii_alnum(text[at + 1]));
}

// The start of the number that ends at `end` (digits, with the dots and
// commas of its groups or its decimal part), of the unknown or of the
// bracket that closes there; nothing when none stands there.
std::optional<size_t> operand_start(std::string_view text, size_t end) {
  if (end == 0) return std::nullopt;
  if (variable_at(text, end - 1)) return end - 1;
  // A bracket closes a sum ("(12 + 6) : 3"), not a smiley.
  if (text[end - 1] == ')') {
    const size_t inside = util::skip_blanks_back(text, end - 1);
    return inside > 0 && util::is_ascii_digit(text[inside - 1]) ? std::optional<size_t>(end - 1) : std::nullopt;
  }
  if (!util::is_ascii_digit(text[end - 1])) return std::nullopt;
  size_t start = util::skip_digits_back(text, end);
  while (start >= 2 && number_mark(text[start - 1]) && util::is_ascii_digit(text[start - 2]))
    start = util::skip_digits_back(text, start - 1);
  return start;
}

// The end of the number (the unknown, or the opening bracket) that starts
// at `start`.
std::optional<size_t> operand_end(std::string_view text, size_t start) {
  if (start >= text.size()) return std::nullopt;
  if (variable_at(text, start)) return start + 1;
  if (text[start] == '(') {
    const size_t inside = util::skip_blanks(text, start + 1);
    return inside < text.size() && util::is_ascii_digit(text[inside]) ? std::optional<size_t>(start + 1) : std::nullopt;
  }
  if (!util::is_ascii_digit(text[start])) return std::nullopt;
  size_t end = util::skip_digits(text, start);
  while (end + 1 < text.size() && number_mark(text[end]) && util::is_ascii_digit(text[end + 1]))
    end = util::skip_digits(text, end + 1);
  return end;
}

unsigned value_of(std::string_view digits) {
  unsigned value = 0;
  for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
  return value;
}

// "7:30", "14:05": an hour of the day and two digits of minutes, glued.
bool clock_shape(std::string_view left, std::string_view right) {
  const auto digits = [](std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
  };
  return digits(left) && digits(right) && left.size() <= 2 && right.size() == 2 && value_of(left) <= kLastHour &&
         value_of(right) < 60;
}

// Whether an equals sign stands, past blanks, right before `start` or
// right after `end`.
bool equals_beside(std::string_view text, size_t start, size_t end) {
  const size_t before = util::skip_blanks_back(text, start);
  const size_t after = util::skip_blanks(text, end);
  return (before > 0 && text[before - 1] == '=') || (after < text.size() && text[after] == '=');
}

// Whether a colon spaced like the first and a third number that no letter
// touches follow the two around `colon` ("2:1:1", "1 : 2 : 4"), the first
// two glued without the minutes of a time or a length ("2:12:45",
// "1:02:03,5").
bool third_term(std::string_view text, size_t left_end, size_t colon, size_t right_start, size_t right_end) {
  const size_t second = util::skip_blanks(text, right_end);
  if (second >= text.size() || text[second] != ':') return false;
  const size_t third = util::skip_blanks(text, second + 1);
  const auto third_end = operand_end(text, third);
  if (!third_end || text[third] == '(' || neighbours::word_char_at(text, *third_end)) return false;
  const bool first_glued = left_end == colon && right_start == colon + 1;
  const bool second_glued = right_end == second && third == second + 1;
  if (first_glued != second_glued) return false;
  if (!first_glued) return true;
  const size_t minutes_end = util::skip_digits(text, right_start);
  return !(minutes_end - right_start == 2 && value_of(text.substr(right_start, 2)) < 60);
}

// Whether only the terms of one ratio stand between `from` and `to`: a
// proportion after its ratio word ("tỉ lệ 1 : 3 = 2 : 6").
bool same_ratio(std::string_view text, size_t from, size_t to) {
  return text.substr(from, to - from).find_first_not_of("0123456789.,:= \t") == std::string_view::npos;
}

// Whether two letters stand right before `pos`, no blank between.
bool glued_to_a_word(std::string_view text, size_t pos) {
  if (pos == 0) return false;
  size_t at = pos;
  const char32_t last = util::unicode::decode_prev(text, at);
  if (!util::unicode::is_alphabetic(last) || at == 0) return false;
  return util::unicode::is_alphabetic(util::unicode::decode_prev(text, at));
}

}  // namespace

void read_in_place(std::string& text, const DivisionWords& words) {
  if (text.find(':') == std::string::npos) return;
  SentenceContext context(text);
  const WordSet calculation{.words = words.calculation_words,
                            .edge = words.glued ? WordEdge::kAnywhere : WordEdge::kWholeWord};
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  // Where the right term of the latest ratio starts.
  size_t ratio_from = std::string::npos;
  for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
    util::cancellation_point(++step);
    const size_t left_end = util::skip_blanks_back(text, colon);
    const size_t right_start = util::skip_blanks(text, colon + 1);
    const auto left_start = operand_start(text, left_end);
    const auto right_end = operand_end(text, right_start);
    if (!left_start || !right_end || *left_start < copied) continue;
    // A letter touching either number makes it part of a name or a code
    // ("A1:B2", "3:45pm").
    if (neighbours::word_char_before(text, *left_start) && text[*left_start] != ')') continue;
    if (neighbours::word_char_at(text, *right_end) && text[*right_end - 1] != '(') continue;
    const bool blank_before = left_end < colon;
    const bool blank_after = right_start > colon + 1;
    if (!blank_before && blank_after) continue;  // a label: "Bài 2: 45"
    std::string_view word;
    // A clock word right before the numbers says more than a ratio word a
    // few words back ("ผสมแล้วอบเวลา 10:30").
    const bool clock = neighbours::cue_before(text, *left_start, words.clock_words, words.glued);
    // Thai writes a ratio word anywhere in the phrase it runs together
    // before the numbers ("เจือจางน้ำยาล้างจานสูตรเข้มข้น 1:20").
    const auto ratio_cue = [&] {
      return neighbours::cue_in_clause(text, *left_start, words.ratio_words, kRatioWordReach, words.glued) ||
             (words.glued && neighbours::holds_word(neighbours::phrase_before(text, *left_start), words.ratio_words, false));
    };
    if ((ratio_from != std::string::npos && same_ratio(text, ratio_from, *left_start)) || (!clock && ratio_cue())) {
      word = words.ratio;
      ratio_from = right_start;
    } else if (!clock) {
      const std::string_view left = std::string_view(text).substr(*left_start, left_end - *left_start);
      const std::string_view right = std::string_view(text).substr(right_start, *right_end - right_start);
      // Spaced, the colon is a division in any sentence of a calculation;
      // glued, where the sentence asks for one or an equals sign stands
      // right beside it ("56:7 = 8"), and never where it has the shape of a
      // clock time.
      bool division = false;
      if (blank_before && blank_after) {
        division = context.holds(colon, kEqualsSet) || context.holds(colon, calculation) ||
                   context.holds(colon, kQuestionSet);
      } else if (!clock_shape(left, right)) {
        division = equals_beside(text, *left_start, *right_end) || context.holds(colon, calculation);
      }
      const bool match = words.match != nullptr && scores::in_match_sentence(context, colon, *words.match);
      if (division && !match) {
        word = words.divided_by;
      } else if (!division && !match && third_term(text, left_end, colon, right_start, *right_end)) {
        // Three terms or more outside a calculation are the shares of a
        // mixture ("สูตร 2:1:1").
        word = words.ratio;
        ratio_from = right_start;
      }
    }
    if (word.empty()) continue;
    if (out.empty()) out.reserve(text.size() + text.size() / 8);
    out.append(text, copied, left_end - copied);
    out += ' ';
    out += word;
    out += ' ';
    copied = right_start;
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

void read_unknown_results(std::string& text, const DivisionWords& words) {
  if (words.how_much.empty() || text.find('=') == std::string::npos || text.find('?') == std::string::npos) return;
  static constexpr std::string_view kEllipsis = "\u2026";
  std::string out;
  size_t copied = 0;
  for (size_t sign = text.find('='); sign != std::string::npos; sign = text.find('=', sign + 1)) {
    // "==", "<=", "!=" and a query's "?a=" are no equation's sign, nor is
    // one glued to a word of several letters ("id=?"): a field or a key.
    if (sign > 0 && (text[sign - 1] == '=' || text[sign - 1] == '<' || text[sign - 1] == '>' ||
                     text[sign - 1] == '!' || text[sign - 1] == '?' || text[sign - 1] == '&')) {
      continue;
    }
    if (glued_to_a_word(text, sign)) continue;
    // The blank a writer leaves for the result: spaces, dots, an ellipsis,
    // underscores, in any order.
    size_t pos = sign + 1;
    for (;;) {
      if (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '.' || text[pos] == '_')) {
        ++pos;
      } else if (text.compare(pos, kEllipsis.size(), kEllipsis) == 0) {
        pos += kEllipsis.size();
      } else {
        break;
      }
    }
    if (pos >= text.size() || text[pos] != '?') continue;
    // "=?x" is a query or a code, no question.
    if (pos + 1 < text.size() && neighbours::word_char_at(text, pos + 1)) continue;
    if (out.empty()) out.reserve(text.size() + 16);
    out.append(text, copied, sign + 1 - copied);
    out += words.glued ? "" : " ";
    out += words.how_much;
    copied = pos;
    sign = pos;
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

std::string read(std::string_view text, const DivisionWords& words) {
  std::string out(text);
  read_in_place(out, words);
  return out;
}

}  // namespace core::divisions
