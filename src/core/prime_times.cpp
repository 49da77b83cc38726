/*
 * Rewrites prime-mark times in one left-to-right scan. Each minute mark after a digit is tried as
 * the end of one to three minute digits, followed by two seconds digits and a second mark or a
 * slash. Accepted times go into a new text, joined by the stretches copied between them, and a
 * text with none comes back as an unchanged copy.
 */
#include "core/prime_times.hpp"

#include <cstddef>

#include "core/sentences.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace core::prime_times {
namespace {

namespace uc = util::unicode;

// The curly and prime marks are UTF-8 sequences that begin with the byte 0xE2, so the scan
// searches only for the apostrophe and that lead byte.
constexpr std::string_view kMinuteMarks[] = {"'", "\u2019", "\u2032"};
constexpr std::string_view kSecondMarks[] = {"\"", "\u201D", "\u2033", "''", "\u2019\u2019", "\u2032\u2032"};
constexpr std::string_view kDegree = "\u00B0";
constexpr size_t kLongestMinutes = 3;


// The length of the longest mark of `marks` at `pos`; 0 for none.
template <size_t N>
size_t mark_at(std::string_view text, size_t pos, const std::string_view (&marks)[N]) {
  size_t best = 0;
  for (const std::string_view mark : marks)
    if (mark.size() > best && text.substr(pos, mark.size()) == mark) best = mark.size();
  return best;
}

// Whether a letter, a digit or a degree sign touches the minutes that
// start at `start`.
bool touched_before(std::string_view text, size_t start) {
  if (start == 0) return false;
  if (start >= kDegree.size() && text.substr(start - kDegree.size(), kDegree.size()) == kDegree) return true;
  size_t before = start;
  const char32_t c = uc::decode_prev(text, before);
  return uc::is_word_char(c) || c == U'.' || c == U',';
}

bool touched_after(std::string_view text, size_t end) {
  if (end >= text.size()) return false;
  size_t after = end;
  const char32_t c = uc::decode_next(text, after);
  return uc::is_word_char(c) || c == U'\'' || c == U'"' || c == U'\u2019' || c == U'\u2032';
}

}  // namespace

std::string read(std::string_view text, const PrimeTimeWords& words) {
  // Every form holds a minute mark after a digit.
  if (util::find_any_byte(text, "'\xE2") == std::string_view::npos) return std::string(text);
  SentenceContext context(text);
  const WordSet time_set{.words = words.time_words};
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  for (size_t pos = text.find_first_of("'\xE2"); pos != std::string_view::npos;
       pos = text.find_first_of("'\xE2", pos + 1)) {
    const size_t minute_mark = mark_at(text, pos, kMinuteMarks);
    if (minute_mark == 0 || pos == 0 || !util::is_ascii_digit(text[pos - 1])) continue;
    util::cancellation_point(++step);
    size_t start = pos;
    while (start > 0 && util::is_ascii_digit(text[start - 1]) && pos - start < kLongestMinutes + 1) --start;
    const size_t seconds = pos + minute_mark;
    // start < copied rejects a candidate whose digits would reach back into the previous rewrite.
    if (pos - start > kLongestMinutes || start < copied || touched_before(text, start)) continue;
    // The seconds must be two digits whose first is 0 to 5, so "4'60\"" is left as written.
    if (seconds + 2 > text.size() || text[seconds] < '0' || text[seconds] > '5' || !util::is_ascii_digit(text[seconds + 1]))
      continue;
    const size_t second_mark = mark_at(text, seconds + 2, kSecondMarks);
    const size_t end = seconds + 2 + second_mark;
    // A slash followed by a digit or an ASCII letter marks a pace; OR-ing with 0x20 folds the
    // letter to lower case.
    const bool per = end + 1 < text.size() && text[end] == '/' &&
                     (util::is_ascii_digit(text[end + 1]) || ((text[end + 1] | 0x20) >= 'a' && (text[end + 1] | 0x20) <= 'z'));
    // Without the slash, the text needs a second mark, nothing touching after it and a time word
    // in the sentence; "5'11\"" with none stays a height.
    if (!per && (second_mark == 0 || touched_after(text, end) || !context.holds(pos, time_set))) continue;
    out.append(text, copied, start - copied);
    out.append(text, start, pos - start);
    out += ' ';
    out += words.minute;
    out += ' ';
    out.append(text, seconds, 2);
    out += ' ';
    out += words.second;
    copied = end;
    // The loop's pos + 1 then resumes the search at end, past the marks just consumed.
    pos = end - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::prime_times
