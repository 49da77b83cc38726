#include "core/scores.hpp"

#include <algorithm>
#include <optional>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::scores {
namespace {

namespace uc = util::unicode;


// A letter or mark: what a whole word may not touch.

// The character at `pos` (U+FFFD at the end), without moving.
char32_t peek(std::string_view text, size_t pos) noexcept { return uc::decode_next(text, pos); }

// A mark that joins two numbers into one: a decimal, a time, a date, a
// chain of dashes, a sum.
bool joins_numbers(char32_t c) noexcept {
  return c == U'.' || c == U',' || c == U':' || c == U'/' || c == U'+' || util::is_dash(c);
}

bool refused_sign(char32_t c) noexcept { return c == U'%' || c == U'\u00B0' || c == U'\u2030'; }

// Whether the number starting at `pos` stands free on its left.
bool free_on_left(std::string_view text, size_t pos, bool glued_letters) noexcept {
  if (pos == 0) return true;
  size_t before = pos;
  const char32_t c = uc::decode_prev(text, before);
  if (uc::is_decimal_digit(c)) return false;
  if (uc::is_word_char(c)) return glued_letters && util::unicode::is_letter_or_mark(c);
  if (!joins_numbers(c) || before == 0) return true;
  return !uc::is_decimal_digit(uc::decode_prev(text, before));
}

// Whether the number ending at `pos` stands free on its right.
bool free_on_right(std::string_view text, size_t pos, const ScoreWords& words) {
  if (pos < text.size()) {
    size_t next = pos;
    const char32_t c = uc::decode_next(text, next);
    if (refused_sign(c)) return false;
    if (uc::is_word_char(c) && (words.whole_words || !util::unicode::is_letter_or_mark(c))) return false;
    if (joins_numbers(c) && next < text.size() && uc::is_decimal_digit(peek(text, next))) return false;
    const size_t sign = util::skip_blanks(text.substr(0, text.size()), pos);
    if (sign < text.size() && refused_sign(peek(text, sign))) return false;
  }
  return words.unit_after == nullptr || !words.unit_after(text.substr(pos));
}

struct Score {
  size_t start, end;
  std::string_view first, second;
};

// The score that starts at `pos` (an ASCII digit), if one does; `resume` is
// where the scan goes on after a refusal.
std::optional<Score> score_at(std::string_view text, size_t pos, size_t limit, const ScoreWords& words,
                              size_t& resume) {
  const size_t first_end = util::skip_digits(text, pos);
  resume = first_end;
  if (first_end - pos > 2 || !free_on_left(text, pos, !words.whole_words)) return std::nullopt;
  size_t at = util::skip_blanks(text.substr(0, limit), first_end);
  if (at >= limit) return std::nullopt;
  size_t after_dash = at;
  const char32_t joiner = uc::decode_next(text, after_dash);
  if (!util::is_dash(joiner) && !(words.colon && joiner == U':')) return std::nullopt;
  at = util::skip_blanks(text.substr(0, limit), after_dash);
  if (at >= limit || !util::is_ascii_digit(text[at])) return std::nullopt;
  const size_t second_end = util::skip_digits(text, at);
  if (second_end - at > 2 || !free_on_right(text, second_end, words)) return std::nullopt;
  resume = second_end;
  return Score{pos, second_end, text.substr(pos, first_end - pos), text.substr(at, second_end - at)};
}

void append_padded(std::string& out, std::string_view text, const Score& s, const ScoreReading& reading) {
  size_t before = s.start;
  if (s.start > 0 && uc::is_word_char(uc::decode_prev(text, before))) out += ' ';
  reading(s.first, s.second, out);
  if (s.end < text.size() && uc::is_word_char(peek(text, s.end))) out += ' ';
}

}  // namespace

size_t sentence_end(std::string_view text, size_t pos) noexcept { return sentences::end_from(text, pos); }

std::pair<size_t, size_t> sentence_around(std::string_view text, size_t pos) {
  if (pos > text.size()) pos = text.size();
  size_t begin = 0;
  while (begin < pos) {
    const size_t end = sentences::end_from(text, begin);
    if (end > pos) break;
    begin = end;
  }
  return {begin, sentences::end_from(text, pos)};
}

namespace {

// Whether the word at byte `at` of `sentence` is written with a capital
// and then lower case (a word in capitals is shouting, not a name) and
// follows another word, with only spaces between.
bool capital_after_word(std::string_view sentence, size_t at) {
  size_t next = at;
  const char32_t c = uc::decode_next(sentence, next);
  if (uc::to_lower(c) == sentence.substr(at, next - at)) return false;
  if (next < sentence.size()) {
    size_t after = next;
    const char32_t second = uc::decode_next(sentence, after);
    if (util::unicode::is_letter_or_mark(second) && uc::to_lower(second) != sentence.substr(next, after - next)) return false;
  }
  return !neighbours::word_before(sentence, at).empty();
}

// Whether `s` holds `phrase` at `start`, as whole words.
bool phrase_at(std::string_view s, size_t start, std::string_view phrase) {
  if (s.substr(start, phrase.size()) != phrase) return false;
  size_t before = start;
  const bool left = start == 0 || !util::unicode::is_letter_or_mark(uc::decode_prev(s, before));
  const size_t end = start + phrase.size();
  return left && (end == s.size() || !util::unicode::is_letter_or_mark(peek(s, end)));
}

// Whether the match word `w` at byte `at` of the lower-cased `s` is part of
// one of `phrases`.
bool inside_other_phrase(std::string_view s, size_t at, std::string_view w,
                         std::span<const std::string_view> phrases) {
  for (const std::string_view phrase : phrases) {
    for (size_t offset = phrase.find(w); offset != std::string_view::npos && offset <= at;
         offset = phrase.find(w, offset + 1)) {
      if (phrase_at(s, at - offset, phrase)) return true;
    }
  }
  return false;
}

}  // namespace

bool part_of_other_phrase(std::string_view text, size_t at, size_t length, const ScoreWords& words) {
  if (words.other_phrases.empty() || at + length > text.size()) return false;
  size_t longest = 0;
  for (const std::string_view phrase : words.other_phrases) longest = std::max(longest, phrase.size());
  // A window of the longest phrase on each side, cut at character starts.
  size_t begin = at - std::min(at, longest);
  while (begin > 0 && (static_cast<unsigned char>(text[begin]) & 0xC0) == 0x80) --begin;
  size_t end = std::min(text.size(), at + length + longest);
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  const std::string lower = uc::to_lower(text.substr(begin, end - begin));
  // Offsets hold where lower-casing kept every length, as it does for the
  // Latin letters.
  if (lower.size() != end - begin) return false;
  const std::string_view s = lower;
  return inside_other_phrase(s, at - begin, s.substr(at - begin, length), words.other_phrases);
}

namespace {

// Whether the match word at [at, at + length) of the context's lower-cased
// view counts: not part of a name or of another phrase.
bool counts_as_match_word(SentenceContext& context, size_t at, size_t length, const void* data) {
  const ScoreWords& words = *static_cast<const ScoreWords*>(data);
  if (!words.whole_words) return true;
  const std::string_view s = context.lower();
  if (words.capital_after_word_is_name && capital_after_word(context.text(), context.original(at))) return false;
  return !inside_other_phrase(s, at, s.substr(at, length), words.other_phrases);
}

WordSet match_word_set(const ScoreWords& words) {
  return WordSet{.words = words.match_words,
                 .edge = words.whole_words ? WordEdge::kWholeWord : WordEdge::kAnywhere,
                 .accept = counts_as_match_word,
                 .data = &words};
}

}  // namespace

bool in_match_sentence(SentenceContext& context, size_t pos, const ScoreWords& words) {
  return context.holds(pos, match_word_set(words));
}

bool has_match_word(std::string_view sentence, const ScoreWords& words) {
  SentenceContext context(sentence);
  return context.text_holds(match_word_set(words));
}

namespace {

// The text with its scores read; none when it holds no score to read.
std::optional<std::string> read_scores(std::string_view text, const ScoreWords& words, const ScoreReading& reading) {
  std::string out;
  size_t copied = 0;
  SentenceContext context(text);
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = context.around(begin).second;
    for (size_t at = begin; at < end;) {
      if (!util::is_ascii_digit(text[at])) {
        ++at;
        continue;
      }
      size_t resume = at;
      const std::optional<Score> s = score_at(text, at, end, words, resume);
      if (s && in_match_sentence(context, s->start, words)) {
        if (out.empty()) out.reserve(text.size() + 64);
        out.append(text, copied, s->start - copied);
        append_padded(out, text, *s, reading);
        copied = s->end;
      }
      at = resume;
    }
    begin = end;
  }
  if (copied == 0) return std::nullopt;
  out.append(text, copied);
  return out;
}

ScoreReading number_words(const ScoreWords& words, ReadFn n2w) {
  return [&words, n2w](std::string_view first, std::string_view second, std::string& out) {
    out += n2w(first);
    out += ' ';
    if (!words.joiner.empty()) {
      out += words.joiner;
      out += ' ';
    }
    out += n2w(second);
  };
}

}  // namespace

std::string read_each(std::string_view text, const ScoreWords& words, const ScoreReading& reading) {
  if (std::optional<std::string> read = read_scores(text, words, reading)) return std::move(*read);
  return std::string(text);
}

std::string read(std::string_view text, const ScoreWords& words, ReadFn n2w) {
  return read_each(text, words, number_words(words, n2w));
}

void read_in_place(std::string& text, const ScoreWords& words, ReadFn n2w) {
  if (std::optional<std::string> read = read_scores(text, words, number_words(words, n2w))) text = std::move(*read);
}

}  // namespace core::scores
