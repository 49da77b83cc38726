/*
 * Splits a borrowed text into sentences and answers, per sentence, whether a word set or a pattern
 * occurs there. find_bounds fills the sorted sentence ends once, and index_of maps any byte to its
 * sentence by binary search over them. lower_text builds the lower-cased view lazily. It copies
 * only from the first changed character, and keeps a view-to-text byte map only from the first
 * character whose length changed. Each word set or pattern is scanned over the whole text once,
 * and the result is cached in a vector keyed by address.
 */
#include "core/sentences.hpp"

#include <algorithm>
#include <iterator>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core {
namespace {

namespace uc = util::unicode;

// Means "no occurrence" from string_view::find and "nothing found" in cached pairs; as the largest
// size_t it also sorts {pos, kNone} after every pair whose end is pos.
constexpr size_t kNone = std::string_view::npos;

// Whether the full stop at `dot` closes "vs." ("Persib vs. Persija 2-1"),
// which joins the two sides of a match.
bool after_versus(std::string_view text, size_t dot) {
  constexpr std::string_view kVersus[] = {"vs"};
  // No gap is allowed: "vs" must stand right before the dot.
  return neighbours::before_is(text, dot, kVersus, {.gap = neighbours::Gap::kNone});
}



// The character that ends at `pos` and the one that starts there; U+0000
// at either end of the text.
char32_t char_before(std::string_view s, size_t pos) noexcept { return pos == 0 ? U'\0' : uc::decode_prev(s, pos); }
// `pos` is taken by value, so neither helper moves the caller's position; U+0000 at either end is
// no letter, so a word at the text's edge passes the edge tests.
char32_t char_at(std::string_view s, size_t pos) noexcept { return pos >= s.size() ? U'\0' : uc::decode_next(s, pos); }

bool is_end_mark(char32_t c) noexcept { return c == U'.' || c == U'!' || c == U'?' || c == U'\u2026'; }

// A quotation or bracket that a sentence's last mark may close.
bool is_closing_mark(char32_t c) noexcept {
  return c == U'"' || c == U'\u201D' || c == U'\u2019' || c == U'\u00BB' || c == U')' || c == U']';
}

// Words are compared by span address and length, not by content, so two equal lists at different
// addresses are cached twice.
bool same_key(const WordSet& a, const WordSet& b) noexcept {
  return a.words.data() == b.words.data() && a.words.size() == b.words.size() && a.edge == b.edge &&
         a.accept == b.accept && a.data == b.data;
}

}  // namespace

namespace sentences {

size_t end_from(std::string_view text, size_t pos) noexcept {
  while (pos < text.size()) {
    const char32_t c = uc::decode_next(text, pos);
    if (c == U'\n') return pos;
    // pos - 1 is the byte of the '.', which is one byte long.
    if (!is_end_mark(c) || (c == U'.' && after_versus(text, pos - 1))) continue;
    size_t end = pos;
    // Takes every closing quote or bracket right after the mark into this sentence: in «Thắng
    // rồi."» the end moves past '"' and '»'.
    while (end < text.size()) {
      size_t next = end;
      if (!is_closing_mark(uc::decode_next(text, next))) break;
      end = next;
    }
    // The sentence ends only at the text's end or before white space; in "15.6" a digit follows
    // the stop, so the scan goes on.
    if (end == text.size() || uc::is_white_space(char_at(text, end))) return end;
  }
  return text.size();
}

}  // namespace sentences

void SentenceContext::find_bounds() {
  if (!ends_.empty()) return;
  // Each call consumes at least one character, so pos rises and the loop ends; the last end pushed
  // is text_.size().
  for (size_t pos = 0; pos < text_.size();) ends_.push_back(pos = sentences::end_from(text_, pos));
  // An empty text still gets one sentence [0, 0), so index_of and sentences_holding have a slot 0.
  if (ends_.empty()) ends_.push_back(0);
}

size_t SentenceContext::index_of(size_t pos) {
  find_bounds();
  // Finds the first end greater than pos. With ends {6, 12}, byte 5 gives 0, byte 6 gives 1, and
  // byte 12 finds none and gets the last sentence, 1.
  const auto it = std::upper_bound(ends_.begin(), ends_.end(), pos);
  return it == ends_.end() ? ends_.size() - 1 : static_cast<size_t>(it - ends_.begin());
}

std::pair<size_t, size_t> SentenceContext::around(size_t pos) {
  const size_t i = index_of(pos);
  return {i == 0 ? 0 : ends_[i - 1], ends_[i]};
}

void SentenceContext::lower_text() {
  if (lowered_) return;
  lowered_ = true;
  // A text with nothing to lower (Thai, or text already in lower case) is
  // its own view: no copy of it stands beside it.
  view_ = text_;
  bool copying = false;
  std::string folded;
  for (size_t pos = 0; pos < text_.size();) {
    const size_t start = pos;
    const char32_t c = uc::decode_next(text_, pos);
    const std::string_view original = text_.substr(start, pos - start);
    char ascii = 0;
    std::string_view lowered = original;  // an invalid byte stays as it is
    if (c < 0x80) {
      ascii = util::ascii_lower(static_cast<char>(c));
      lowered = std::string_view(&ascii, 1);
    } else if (c != U'\uFFFD' || original == "\uFFFD") {
      folded = uc::to_lower(c);
      lowered = folded;
    }
    if (!copying) {
      if (lowered == original) continue;
      copying = true;
      lower_.reserve(text_.size());
      lower_.append(text_, 0, start);
    }
    const size_t at = lower_.size();
    lower_ += lowered;
    if (origin_.empty() && (lower_.size() - at != pos - start)) {
      // The first character whose length changed: every byte so far maps
      // to itself.
      origin_.reserve(text_.size() + 16);
      for (size_t i = 0; i < at; ++i) origin_.push_back(i);
    }
    // Each byte this character produced maps to the byte where its source character starts: a
    // 2-byte character at 10 that lowers to 3 bytes maps three view bytes to 10.
    if (!origin_.empty()) origin_.resize(lower_.size(), start);
  }
  if (copying) view_ = lower_;
}

std::string_view SentenceContext::lower() {
  lower_text();
  return view_;
}

bool SentenceContext::same_offsets() {
  lower_text();
  return origin_.empty();
}

size_t SentenceContext::original(size_t at) {
  lower_text();
  if (origin_.empty()) return std::min(at, text_.size());
  return at < origin_.size() ? origin_[at] : text_.size();
}

bool SentenceContext::accepted(size_t at, std::string_view word, const WordSet& words) {
  const std::string_view s = view_;
  const size_t end = at + word.size();
  switch (words.edge) {
    case WordEdge::kAnywhere:
      break;
    case WordEdge::kWholeWord:
      if (util::unicode::is_letter_or_mark(char_before(s, at)) || util::unicode::is_letter_or_mark(char_at(s, end))) return false;
      break;
    case WordEdge::kWordStart:
      if (at > 0 && uc::is_word_char(char_before(s, at))) return false;
      break;
    case WordEdge::kLatinWhole:
      // The test reads bytes, so only ASCII letters beside the word disqualify it.
      if (util::is_ascii_letter(word.front()) &&
          ((at > 0 && util::is_ascii_letter(s[at - 1])) || (end < s.size() && util::is_ascii_letter(s[end]))))
        return false;
      break;
  }
  return words.accept == nullptr || words.accept(*this, at, word.size(), words.data);
}

const std::vector<bool>& SentenceContext::sentences_holding(const WordSet& words) {
  for (const WordAnswer& a : word_answers_)
    if (same_key(a.key, words)) return a.sentences;
  find_bounds();
  lower_text();
  WordAnswer answer{words, std::vector<bool>(ends_.size(), false), false};
  const std::string_view s = view_;
  for (const std::string_view w : words.words) {
    if (w.empty()) continue;
    for (size_t at = s.find(w); at != kNone; at = s.find(w, at + 1)) {
      // ends_ holds text offsets, so a view position is mapped back through original before its
      // sentence is looked up.
      const size_t i = index_of(original(at));
      if (answer.sentences[i] || !accepted(at, w, words)) continue;
      answer.sentences[i] = true;
      answer.any = true;
      // The rest of this sentence has nothing more to tell.
      if (origin_.empty()) at = std::max(at, ends_[i] == 0 ? 0 : ends_[i] - 1);
    }
  }
  word_answers_.push_back(std::move(answer));
  // The reference points into word_answers_, so asking about a new set later may move it; holds
  // reads it at once.
  return word_answers_.back().sentences;
}

bool SentenceContext::holds(size_t pos, const WordSet& words) {
  const std::vector<bool>& held = sentences_holding(words);
  return held[index_of(pos)];
}

bool SentenceContext::text_holds(const WordSet& words) {
  // Fills the cache first, so the loop below finds the entry.
  sentences_holding(words);
  for (const WordAnswer& a : word_answers_)
    if (same_key(a.key, words)) return a.any;
  return false;
}

size_t SentenceContext::last_word_before(size_t pos, const WordSet& words) {
  const WordPlaces* found = nullptr;
  for (const WordPlaces& p : word_places_)
    if (same_key(p.key, words)) found = &p;
  if (found == nullptr) {
    lower_text();
    WordPlaces places{words, {}};
    const std::string_view s = view_;
    for (const std::string_view w : words.words) {
      if (w.empty()) continue;
      for (size_t at = s.find(w); at != kNone; at = s.find(w, at + 1))
        if (accepted(at, w, words)) places.latest.emplace_back(original(at + w.size()), original(at));
    }
    std::sort(places.latest.begin(), places.latest.end());
    size_t latest = 0;
    // Keeps a running maximum: each entry's second becomes the latest start among words ending at
    // or before its end. Words at [2,5) and [0,8) give (5,2),(8,2); pos 7 or 8 answers 2, and pos
    // 4 answers npos.
    for (auto& [end, start] : places.latest) start = latest = std::max(latest, start);
    word_places_.push_back(std::move(places));
    found = &word_places_.back();
  }
  const auto& latest = found->latest;
  const auto it = std::upper_bound(latest.begin(), latest.end(), std::pair{pos, kNone});
  return it == latest.begin() ? kNone : std::prev(it)->second;
}

std::optional<std::pair<size_t, size_t>> SentenceContext::first_match(size_t pos, const util::Regex& re) {
  const MatchAnswer* found = nullptr;
  for (const MatchAnswer& a : match_answers_)
    if (a.key == &re) found = &a;
  if (found == nullptr) {
    find_bounds();
    MatchAnswer answer{&re, std::vector<std::pair<size_t, size_t>>(ends_.size(), {kNone, kNone})};
    // Scans the original text, not the lowered view, so offsets are text offsets; the first match
    // reported for each sentence is kept.
    re.for_each(text_, [&](const util::Match& m) {
      auto& first = answer.first[index_of(m.start())];
      if (first.first == kNone) first = {m.start(), m.end()};
    });
    match_answers_.push_back(std::move(answer));
    found = &match_answers_.back();
  }
  const auto& first = found->first[index_of(pos)];
  if (first.first == kNone) return std::nullopt;
  return first;
}

}  // namespace core
