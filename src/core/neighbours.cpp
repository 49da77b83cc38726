/*
 * Answers questions about the text next to a byte position, decoding UTF-8 one character at a
 * time. Private helpers step over a gap of a chosen kind (gap_start, gap_end) and over a run of
 * one kind of word character (word_start, word_end), and the public tests are built on them.
 * Entries of several words are matched by growing a lower-cased phrase one word at a time and
 * comparing it with the list after each word. reach_of bounds each look by the list's longest
 * entry, so the cost per position depends on the list, not the text. The suffix and prefix tests
 * take a byte-wise path when the text is only ASCII and Thai, and lower-case through util::unicode
 * otherwise.
 */
#include "core/neighbours.hpp"

#include <algorithm>

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::neighbours {
namespace {

namespace uc = util::unicode;

// Falls through to false only for a Word value that no case names.
bool in_word(char32_t c, Word word) noexcept {
  switch (word) {
    case Word::kLetters:
      return uc::is_alphabetic(c) || uc::is_mark(c);
    case Word::kWordChars:
      return uc::is_word_char(c);
    case Word::kAsciiLetters:
      return util::is_ascii_letter(c);
    case Word::kToken:
      return !uc::is_white_space(c);
  }
  return false;
}

// A character is gap when the gap kind admits it or, being ASCII, when look.marks lists it; kNone
// returns before the marks are read, so it ignores them. With kBlanks and marks ":", the ": "
// after "Pukul" is all gap.
bool in_gap(char32_t c, const Look& look) noexcept {
  switch (look.gap) {
    case Gap::kNone:
      return false;
    case Gap::kBlanks:
      if (util::is_blank(c)) return true;
      break;
    case Gap::kWhiteSpace:
      if (uc::is_white_space(c)) return true;
      break;
    case Gap::kLineSpace:
      if (uc::is_horizontal_space(c)) return true;
      break;
    case Gap::kBlanksOrNbsp:
      if (uc::is_blank_or_nbsp(c)) return true;
      break;
    case Gap::kSpaces:
      if (c == U' ') return true;
      break;
  }
  return c < 0x80 && look.marks.find(static_cast<char>(c)) != std::string_view::npos;
}

// Where the gap before `pos` begins.
std::size_t gap_start(std::string_view text, std::size_t pos, const Look& look) {
  // decode_prev moves prev back one character; pos takes that place only when the character is
  // gap, so the loop stops at the first other character or at byte 0.
  while (pos > 0) {
    std::size_t prev = pos;
    if (!in_gap(uc::decode_prev(text, prev), look)) break;
    pos = prev;
  }
  return pos;
}

// Mirror of gap_start, stepping forward; returns the text's size when gap runs to the end.
std::size_t gap_end(std::string_view text, std::size_t pos, const Look& look) {
  while (pos < text.size()) {
    std::size_t next = pos;
    if (!in_gap(uc::decode_next(text, next), look)) break;
    pos = next;
  }
  return pos;
}

// The start of the word of `word` that ends at `end`, looking at most
// `most` characters back; npos when the word is longer.
std::size_t word_start(std::string_view text, std::size_t end, Word word, std::size_t most) {
  std::size_t start = end;
  // n counts the characters already taken, so a word character still found when n equals most
  // makes the word longer than most and gives npos. With most 3, "abcd" before end is refused at
  // its fourth letter, while "abc" gives its start. Passing npos as most sets no limit.
  for (std::size_t n = 0; start > 0; ++n) {
    std::size_t prev = start;
    if (!in_word(uc::decode_prev(text, prev), word)) break;
    if (n == most) return std::string_view::npos;
    start = prev;
  }
  return start;
}

// Same count rule as word_start, stepping forward from start.
std::size_t word_end(std::string_view text, std::size_t start, Word word, std::size_t most) {
  std::size_t end = start;
  for (std::size_t n = 0; end < text.size(); ++n) {
    std::size_t next = end;
    if (!in_word(uc::decode_next(text, next), word)) break;
    if (n == most) return std::string_view::npos;
    end = next;
  }
  return end;
}

// The longest entry of `words` in characters, and its most words.
struct Reach {
  // Characters of the longest entry, counted as code points, not bytes.
  std::size_t chars = 0;
  // Starts at 1 so that a word-by-word look runs at least once even for an empty list.
  std::size_t words = 1;
};

// The words of a list are constants of the program, well-formed UTF-8: a
// character is a byte that starts one. One pass over their bytes, since a
// reader asks this once per candidate.
Reach reach_of(std::span<const std::string_view> words) {
  Reach r;
  for (const std::string_view w : words) {
    std::size_t chars = 0, spaces = 0;
    for (const char b : w) {
      // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), one per character, and
      // the spaces that part an entry's words: "ab cd" gives 5 characters and 2 words.
      chars += (static_cast<unsigned char>(b) & 0xC0) != 0x80;
      spaces += b == ' ';
    }
    r.chars = std::max(r.chars, chars);
    r.words = std::max(r.words, spaces + 1);
  }
  return r;
}

// Exact comparison, so the phrase must already be lower case and use single spaces as the entries
// do.
bool among(std::string_view lower, std::span<const std::string_view> words) {
  return std::find(words.begin(), words.end(), lower) != words.end();
}

}  // namespace

// Takes the whole run of word characters with no length limit; when a character of another kind
// ends the gap, start equals end and the view is empty.
std::string_view word_before(std::string_view text, std::size_t pos, const Look& look) {
  const std::size_t end = gap_start(text, std::min(pos, text.size()), look);
  const std::size_t start = word_start(text, end, look.word, std::string_view::npos);
  return text.substr(start, end - start);
}

std::string_view word_after(std::string_view text, std::size_t pos, const Look& look) {
  const std::size_t start = gap_end(text, std::min(pos, text.size()), look);
  const std::size_t end = word_end(text, start, look.word, std::string_view::npos);
  return text.substr(start, end - start);
}

// Builds the phrase from the nearest word outward and checks it after each word, so a one-word
// entry matches without a longer one being tried. Only the first step uses look.gap; between words
// the look moves with util::skip_blanks_back.
bool before_is(std::string_view text, std::size_t pos, std::span<const std::string_view> words, const Look& look) {
  const Reach reach = reach_of(words);
  std::size_t end = gap_start(text, std::min(pos, text.size()), look);
  std::string phrase;
  for (std::size_t n = 0; n < reach.words; ++n) {
    const std::size_t start = word_start(text, end, look.word, reach.chars);
    // npos means the word has more characters than any entry, so none can match; start == end
    // means no word of the kind stands there.
    if (start == std::string_view::npos || start == end) return false;
    std::string lower = uc::to_lower(text.substr(start, end - start));
    if (n > 0) lower += ' ';
    // Prepending keeps the phrase in text order: with "kode pos" in the list, the phrase reads
    // "pos" and then "kode pos".
    phrase.insert(0, lower);
    if (among(phrase, words)) return true;
    end = util::skip_blanks_back(text, start);
    // No blanks before the word means nothing parts it from what precedes, so no further word is
    // taken.
    if (end == start) return false;
  }
  return false;
}

// Mirror of before_is: words are appended after a space, and util::skip_blanks moves to the next
// one.
bool after_is(std::string_view text, std::size_t pos, std::span<const std::string_view> words, const Look& look) {
  const Reach reach = reach_of(words);
  std::size_t start = gap_end(text, std::min(pos, text.size()), look);
  std::string phrase;
  for (std::size_t n = 0; n < reach.words; ++n) {
    const std::size_t end = word_end(text, start, look.word, reach.chars);
    if (end == std::string_view::npos || start == end) return false;
    if (n > 0) phrase += ' ';
    phrase += uc::to_lower(text.substr(start, end - start));
    if (among(phrase, words)) return true;
    start = util::skip_blanks(text, end);
    if (start == end) return false;
  }
  return false;
}

// Each entry is matched against the slice of its own byte length before end, lower-cased, and
// counts only at the text's start or after a character that is not a word character. So "hr."
// matches in "x hr." but not in "xhr.".
bool ends_with_word(std::string_view text, std::size_t end, std::span<const std::string_view> words, Gap gap) {
  end = gap_start(text, std::min(end, text.size()), Look{.gap = gap});
  for (const std::string_view w : words) {
    if (w.empty() || w.size() > end) continue;
    std::size_t at = end - w.size();
    // A start inside a character is no word's start.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (uc::to_lower(text.substr(at, w.size())) != w) continue;
    // decode_prev reads the character that ends at at.
    if (at == 0 || !uc::is_word_char(uc::decode_prev(text, at))) return true;
  }
  return false;
}

// Lower-cases the span once and tries every occurrence of each entry; with whole, an occurrence
// touched by a word character is passed over and the next one tried, so "tahun" is not held by
// "tahunan" but is by "tahunan tahun".
bool holds_word(std::string_view span, std::span<const std::string_view> words, bool whole) {
  const std::string lower = uc::to_lower(span);
  for (const std::string_view w : words) {
    if (w.empty()) continue;
    for (std::size_t at = lower.find(w); at != std::string::npos; at = lower.find(w, at + 1)) {
      if (!whole) return true;
      std::size_t left = at, right = at + w.size();
      // Neighbours are read in the lowered copy, where the occurrence's offsets belong.
      const bool open_left = left == 0 || !uc::is_word_char(uc::decode_prev(lower, left));
      const bool open_right = right >= lower.size() || !uc::is_word_char(uc::decode_next(lower, right));
      if (open_left && open_right) return true;
    }
  }
  return false;
}

bool is_clause_mark(char c) noexcept {
  switch (c) {
    case '\n':
    case '\r':
    case '.':
    case ',':
    case ';':
    case '!':
    case '?':
      return true;
    default:
      return false;
  }
}

std::size_t clause_start(std::string_view text, std::size_t pos, std::size_t reach) {
  pos = std::min(pos, text.size());
  // The look starts reach bytes back, moved forward past continuation bytes to a character
  // boundary. Clause marks are ASCII and no byte of a multi-byte UTF-8 character is below 0x80, so
  // a byte test finds them: in "a, bc" with pos 5, the scan stops at the comma and returns 2.
  std::size_t from = pos > reach ? pos - reach : 0;
  while (from < pos && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
  for (std::size_t at = pos; at > from; --at) {
    if (is_clause_mark(text[at - 1])) return at;
  }
  return from;
}

bool clause_holds(std::string_view text, std::size_t pos, std::span<const std::string_view> words, std::size_t reach) {
  pos = std::min(pos, text.size());
  const std::size_t start = clause_start(text, pos, reach);
  // Passes false for whole, so an entry inside a longer word also counts.
  return holds_word(text.substr(start, pos - start), words, false);
}

// ---- Words as running text writes them, and cues a few words away ----

std::string_view trimmed_word_before(std::string_view text, std::size_t pos, std::size_t most) {
  // Three steps: skip the white space before pos, skip the marks that end the piece, then walk
  // back to the white space that opens it.
  pos = std::min(pos, text.size());
  while (pos > 0) {
    std::size_t prev = pos;
    if (!uc::is_white_space(uc::decode_prev(text, prev))) break;
    pos = prev;
  }
  // The marks that end the piece.
  while (pos > 0) {
    std::size_t prev = pos;
    const char32_t c = uc::decode_prev(text, prev);
    // White space reached before any letter or digit means the piece holds neither, so the answer
    // is empty.
    if (uc::is_white_space(c)) return {};
    if (uc::is_alnum(c)) break;
    pos = prev;
  }
  // end stands right after the last letter or digit of the piece.
  const std::size_t end = pos;
  std::size_t start = end;
  // Characters from `pos` to `end`; only a letter or a digit past `most`
  // makes the word too long, the marks that open the piece do not.
  for (std::size_t chars = 1; pos > 0; ++chars) {
    std::size_t prev = pos;
    const char32_t c = uc::decode_prev(text, prev);
    if (uc::is_white_space(c)) break;
    // start moves only at a letter or digit, so leading marks such as "(" are walked over but left
    // out; chars still counts the marks inside, so "lu-i" with most 3 is empty.
    if (uc::is_alnum(c)) {
      if (chars > most) return {};
      start = prev;
    }
    pos = prev;
  }
  return text.substr(start, end - start);
}

std::string_view trimmed_word_after(std::string_view text, std::size_t pos, std::size_t most) {
  pos = std::min(pos, text.size());
  // Mirror of trimmed_word_before: end moves only past a letter or digit, so a trailing "," in
  // "II," is dropped.
  while (pos < text.size()) {
    std::size_t next = pos;
    if (!uc::is_white_space(uc::decode_next(text, next))) break;
    pos = next;
  }
  while (pos < text.size()) {
    std::size_t next = pos;
    const char32_t c = uc::decode_next(text, next);
    if (uc::is_white_space(c)) return {};
    if (uc::is_alnum(c)) break;
    pos = next;
  }
  const std::size_t start = pos;
  std::size_t end = start;
  for (std::size_t chars = 1; pos < text.size(); ++chars) {
    std::size_t next = pos;
    const char32_t c = uc::decode_next(text, next);
    if (uc::is_white_space(c)) break;
    if (uc::is_alnum(c)) {
      if (chars > most) return {};
      end = next;
    }
    pos = next;
  }
  return text.substr(start, end - start);
}

// Unlike before_is, any white space and the marks around each word part the words, as
// trimmed_word_before finds them.
bool trimmed_before_is(std::string_view text, std::size_t pos, std::span<const std::string_view> words) {
  const Reach reach = reach_of(words);
  std::string phrase;
  for (std::size_t n = 0; n < reach.words; ++n) {
    const std::string_view word = trimmed_word_before(text, pos, reach.chars);
    if (word.empty()) return false;
    std::string lower = uc::to_lower(word);
    if (n > 0) lower += ' ';
    phrase.insert(0, lower);
    if (among(phrase, words)) return true;
    // The word is a view into text, so its byte offset comes from the data pointers; the next word
    // is looked for before it.
    pos = static_cast<std::size_t>(word.data() - text.data());
  }
  return false;
}

bool among_words_before(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
                        std::size_t count, const Look& look) {
  // A word of more bytes than four times the longest entry's characters is
  // none of them, and is not lower-cased.
  const std::size_t longest = 4 * reach_of(words).chars;
  pos = std::min(pos, text.size());
  // Each word is taken whole, with no limit, so an overlong word is still stepped past. With
  // "vàng" listed and pos at the 9999 of "vàng nhẫn trơn 9999", count 3 reaches "vàng" and count 2
  // does not.
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t end = gap_start(text, pos, look);
    const std::size_t start = word_start(text, end, look.word, std::string_view::npos);
    // A character that is neither gap nor of the word's kind ends the look.
    if (start == end) return false;
    if (end - start <= longest && among(uc::to_lower(text.substr(start, end - start)), words)) return true;
    pos = start;
  }
  return false;
}

char32_t char_before(std::string_view text, std::size_t pos, Gap gap) {
  pos = gap_start(text, std::min(pos, text.size()), Look{.gap = gap});
  // 0 also when only gap stands between the text's start and pos.
  return pos == 0 ? 0 : uc::decode_prev(text, pos);
}

char32_t char_after(std::string_view text, std::size_t pos, Gap gap) {
  pos = gap_end(text, std::min(pos, text.size()), Look{.gap = gap});
  // 0 also when only gap follows pos to the end.
  return pos >= text.size() ? 0 : uc::decode_next(text, pos);
}

namespace {

// Whether `s` holds only ASCII and Thai (U+0E00 to U+0E7F: E0 B8 80 to
// E0 B9 BF). Thai has no case: such a text, what the suffix and prefix
// tests mostly see, is lower-cased here, byte for byte, without the round
// trip through ICU that every other script takes.
bool ascii_or_thai(std::string_view s) noexcept {
  // Every Thai character encodes as E0, then B8 or B9, then one continuation byte, so one
  // three-byte check per character suffices; any other lead byte, or such a sequence cut short at
  // the end, gives false. An empty text gives true.
  for (std::size_t i = 0; i < s.size();) {
    const auto byte = static_cast<unsigned char>(s[i]);
    if (byte < 0x80) {
      ++i;
      continue;
    }
    if (byte != 0xE0 || i + 2 >= s.size() || (s[i + 1] != '\xB8' && s[i + 1] != '\xB9') ||
        (static_cast<unsigned char>(s[i + 2]) & 0xC0) != 0x80)
      return false;
    i += 3;
  }
  return true;
}

// Whether the ASCII-and-Thai `s`, lower-cased, is `word`.
bool folds_to(std::string_view s, std::string_view word) noexcept {
  // Sizes must agree first; each byte of s is folded with util::ascii_lower and compared with the
  // entry's byte, which is taken as already lower case.
  return s.size() == word.size() &&
         std::equal(s.begin(), s.end(), word.begin(), [](char a, char b) { return util::ascii_lower(a) == b; });
}

// Whether `s` lower-cased is `word`.
bool lowers_to(std::string_view s, std::string_view word) {
  // Takes the byte path when it can, and lower-cases a copy only for other scripts.
  return ascii_or_thai(s) ? folds_to(s, word) : uc::to_lower(s) == word;
}

// Whether `tail` lower-cased ends with one of `words`, or `head` starts
// with one.
bool tail_ends_with(std::string_view tail, std::span<const std::string_view> words) {
  if (ascii_or_thai(tail)) {
    // The last byte first: most words of a list end otherwise.
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) {
      // The cheap check on the last byte runs before the full fold of the tail's last w.size()
      // bytes.
      return !w.empty() && w.size() <= tail.size() && util::ascii_lower(tail.back()) == w.back() &&
             folds_to(tail.substr(tail.size() - w.size()), w);
    });
  }
  // Other scripts lower-case the tail once for all entries.
  const std::string lower = uc::to_lower(tail);
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return std::string_view(lower).ends_with(w); });
}
bool head_starts_with(std::string_view head, std::span<const std::string_view> words) {
  if (ascii_or_thai(head)) {
    // Mirror of tail_ends_with, testing the first byte first.
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) {
      return !w.empty() && w.size() <= head.size() && util::ascii_lower(head.front()) == w.front() &&
             folds_to(head.substr(0, w.size()), w);
    });
  }
  const std::string lower = uc::to_lower(head);
  return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return std::string_view(lower).starts_with(w); });
}

}  // namespace

std::size_t skip_gap_back(std::string_view text, std::size_t pos, const Look& look) {
  return gap_start(text, std::min(pos, text.size()), look);
}

std::size_t skip_gap(std::string_view text, std::size_t pos, const Look& look) {
  return gap_end(text, std::min(pos, text.size()), look);
}

bool word_char_at(std::string_view text, std::size_t pos) {
  return pos < text.size() && uc::is_word_char(uc::decode_next(text, pos));
}

bool word_char_before(std::string_view text, std::size_t pos) {
  return pos > 0 && uc::is_word_char(uc::decode_prev(text, pos));
}

// The longest entry is measured once, here. The span is a view, so the list must outlive the
// object.
GluedWords::GluedWords(std::span<const std::string_view> words, Gap gap)
    : words_(words), gap_(gap), longest_(reach_of(words).chars) {}

bool GluedWords::end_before(std::string_view text, std::size_t end) const {
  end = gap_start(text, std::min(end, text.size()), Look{.gap = gap_});
  std::size_t start = end;
  // Steps back longest_ characters, fewer at the text's start. Before the 5 of "ประชุมวันที่ 5"
  // with "วันที่" (6 characters, 18 bytes) listed, the tail is exactly "วันที่".
  for (std::size_t n = 0; n < longest_ && start > 0; ++n) uc::decode_prev(text, start);
  return tail_ends_with(text.substr(start, end - start), words_);
}


// Returns the longest match by bytes, so the word found does not hang on the order of the list.
std::string_view tail_word(std::string_view text, std::size_t end, std::span<const std::string_view> words, Gap gap) {
  end = gap_start(text, std::min(end, text.size()), Look{.gap = gap});
  if (end == 0) return {};
  // Where the last character is ASCII or Thai, it lower-cases to itself
  // with its ASCII capitals folded: a word that ends otherwise is none.
  std::size_t last = end;
  const char32_t c = uc::decode_prev(text, last);
  const bool plain_last = c < 0x80 || (c >= 0x0E00 && c <= 0x0E7F);
  const char last_byte = util::ascii_lower(text[end - 1]);
  std::string_view best;
  for (const std::string_view w : words) {
    // When the text's last character is ASCII or Thai, an entry whose last byte differs from its
    // folded last byte cannot match and is skipped.
    if (w.empty() || (plain_last && w.back() != last_byte)) continue;
    // As written in ASCII and Thai, the word takes as many bytes as it has.
    if (w.size() <= end && (static_cast<unsigned char>(text[end - w.size()]) & 0xC0) != 0x80) {
      const std::string_view tail = text.substr(end - w.size(), w.size());
      if (ascii_or_thai(tail)) {
        if (tail.size() > best.size() && folds_to(tail, w)) best = tail;
        continue;
      }
    }
    // Otherwise it steps back as many characters as the entry has; n left above 0 means the text
    // ran out first, and the entry is not matched.
    std::size_t start = end, n = uc::char_count(w);
    for (; n > 0 && start > 0; --n) uc::decode_prev(text, start);
    const std::string_view tail = text.substr(start, end - start);
    if (n == 0 && tail.size() > best.size() && lowers_to(tail, w)) best = tail;
  }
  return best;
}

bool GluedWords::start_after(std::string_view text, std::size_t pos) const {
  const std::size_t start = gap_end(text, std::min(pos, text.size()), Look{.gap = gap_});
  std::size_t end = start;
  // Takes at most longest_ characters after the gap, fewer at the text's end.
  for (std::size_t n = 0; n < longest_ && end < text.size(); ++n) uc::decode_next(text, end);
  return head_starts_with(text.substr(start, end - start), words_);
}

// A list asked once, not kept as a GluedWords: each word is looked for on
// its own, so the list's longest word is never measured.
bool ends_with_any(std::string_view text, std::size_t end, std::span<const std::string_view> words, Gap gap) {
  return !tail_word(text, end, words, gap).empty();
}

bool starts_with_any(std::string_view text, std::size_t pos, std::span<const std::string_view> words, Gap gap) {
  const std::size_t start = gap_end(text, std::min(pos, text.size()), Look{.gap = gap});
  // Nothing after the gap leaves nothing to start with.
  if (start == text.size()) return false;
  std::size_t after = start;
  const char32_t c = uc::decode_next(text, after);
  const bool plain_first = c < 0x80 || (c >= 0x0E00 && c <= 0x0E7F);
  const char first_byte = util::ascii_lower(text[start]);
  // Same two paths as tail_word, but returns at the first match, since only whether one exists is
  // asked.
  for (const std::string_view w : words) {
    if (w.empty() || (plain_first && w.front() != first_byte)) continue;
    // As written in ASCII and Thai, the word takes as many bytes as it has.
    if (start + w.size() <= text.size()) {
      const std::string_view head = text.substr(start, w.size());
      if (ascii_or_thai(head)) {
        if (folds_to(head, w)) return true;
        continue;
      }
    }
    std::size_t end = start, n = uc::char_count(w);
    for (; n > 0 && end < text.size(); --n) uc::decode_next(text, end);
    if (n == 0 && lowers_to(text.substr(start, end - start), w)) return true;
  }
  return false;
}

std::string_view phrase_before(std::string_view text, std::size_t end) {
  constexpr std::size_t kLongest = 256;
  end = gap_start(text, std::min(end, text.size()), Look{.gap = Gap::kWhiteSpace});
  std::size_t start = end;
  // The bound is checked before each character is taken, so the run can reach 256 bytes plus up to
  // three more bytes of its last character, at most 259.
  while (start > 0 && end - start < kLongest) {
    std::size_t before = start;
    if (uc::is_white_space(uc::decode_prev(text, before))) break;
    start = before;
  }
  return text.substr(start, end - start);
}

bool said_before(std::string_view text, std::size_t end, std::string_view word) {
  if (word.empty()) return false;
  const std::string lower = uc::to_lower(word);
  // The entry is lower-cased because GluedWords compares with lower-case entries; words views
  // lower, which lives until the return.
  const std::string_view words[] = {lower};
  return GluedWords(words).end_before(text, end);
}

bool starts_with_word(std::string_view text, std::span<const std::string_view> words) {
  for (const std::string_view w : words) {
    // Compares the slice of the entry's byte length, lower-cased.
    if (w.empty() || w.size() > text.size() || uc::to_lower(text.substr(0, w.size())) != w) continue;
    std::size_t at = w.size();
    // Only a following letter refuses the match, so digits or marks may follow: with "no." listed,
    // "no.5" matches.
    if (at == text.size() || !uc::is_alphabetic(uc::decode_next(text, at))) return true;
  }
  return false;
}

bool ends_with_lone_word(std::string_view text, std::size_t end, std::span<const std::string_view> words) {
  end = std::min(end, text.size());
  const std::size_t longest = reach_of(words).chars;
  if (longest == 0) return false;
  // One character more than the longest word, to see what stands before it.
  std::size_t start = end;
  // Takes longest + 1 characters, so that the character before a full-length match is in the tail.
  for (std::size_t n = 0; n <= longest && start > 0; ++n) uc::decode_prev(text, start);
  const std::string tail = uc::to_lower(text.substr(start, end - start));
  for (const std::string_view w : words) {
    if (w.empty() || !std::string_view(tail).ends_with(w)) continue;
    std::size_t at = tail.size() - w.size();
    // A match at the tail's first byte has nothing before it in the tail; it counts only when the
    // tail begins the text.
    if (at == 0) {
      if (start == 0) return true;
      continue;
    }
    // With "berlaku" listed and end after "8011berlaku", the tail is "1berlaku" and the digit
    // before the match lets it count.
    if (!uc::is_alphabetic(uc::decode_prev(tail, at))) return true;
  }
  return false;
}

bool cue_before(std::string_view text, std::size_t pos, std::span<const std::string_view> words, bool glued) {
  // Steps back over blanks and a label's colon, so in "Pukul: 14:30" the look from the 1 lands
  // right after "Pukul".
  pos = skip_gap_back(text, pos, {.gap = Gap::kBlanks, .marks = ":"});
  // Gap::kNone, since the blanks and colon are already skipped.
  return glued ? ends_with_any(text, pos, words, Gap::kNone) : ends_with_lone_word(text, pos, words);
}

bool cue_in_clause(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
                   std::size_t reach, bool glued) {
  pos = std::min(pos, text.size());
  const std::size_t start = clause_start(text, pos, reach);
  // The clause is lower-cased once; every offset below is in this copy.
  const std::string clause = uc::to_lower(text.substr(start, pos - start));
  const auto letter_before = [&](std::size_t at) { return at > 0 && uc::is_letter_or_mark(uc::decode_prev(clause, at)); };
  const auto letter_at = [&](std::size_t at) { return at < clause.size() && uc::is_letter_or_mark(uc::decode_next(clause, at)); };
  std::size_t latest_end = std::string::npos;
  for (const std::string_view w : words) {
    if (w.empty()) continue;
    // Finds each entry's last occurrence, stepping back with rfind; at == 0 ends the search, as at
    // - 1 would wrap.
    for (std::size_t at = clause.rfind(w); at != std::string::npos; at = at == 0 ? std::string::npos : clause.rfind(w, at - 1)) {
      if (!glued && (letter_before(at) || letter_at(at + w.size()))) continue;
      // Keeps the furthest end over all entries, the cue nearest pos.
      if (latest_end == std::string::npos || at + w.size() > latest_end) latest_end = at + w.size();
      break;
    }
  }
  // Holds only when no ASCII digit stands between that end and pos: in "phim dài 120 phút chiếu
  // 19:30" with "dài" listed, the "120" after it gives false.
  return latest_end != std::string::npos && clause.find_first_of("0123456789", latest_end) == std::string::npos;
}

}  // namespace core::neighbours
