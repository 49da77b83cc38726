#pragma once
// The sentences of one text, for the readers whose reading depends on the
// words around a candidate: a score needs a match word in its sentence, an
// inch mark a screen word, a pair of names a match or a pair word, an age a
// person word. A reader that rescanned (or lower-cased) the sentence for
// every candidate would be quadratic on a sentence that holds thousands of
// them; a `SentenceContext` answers every such question about one text
// from work done once for that text: sentence bounds, a lower-cased view
// and, per word set or pattern asked, one pass over the whole text.
//
// A sentence, in every language: it ends after a line break, or after ".",
// "!", "?" or "…" followed by white space or the end of the text, with the
// quotation marks and brackets that the mark closes («Nói: "Thắng rồi."»).
// A full stop inside a number ("15.6") or one that closes "vs." ends none.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/regex.hpp"

namespace core {

namespace sentences {

// The end of the sentence that holds byte `pos`, scanning forward from
// `pos` only: the end of the text, or the byte after the mark that ends it.
size_t end_from(std::string_view text, size_t pos) noexcept;

}  // namespace sentences

class SentenceContext;

// How a word of a `WordSet` must stand in the lower-cased text to count.
enum class WordEdge : unsigned char {
  // Anywhere, inside another word too: scripts written without spaces.
  kAnywhere,
  // No letter or mark on either side.
  kWholeWord,
  // No word character (letter, mark, digit, "_") right before it; a word
  // that may take endings ("lamaran", "lowongannya").
  kWordStart,
  // A word that begins with an ASCII letter touches no ASCII letter on
  // either side; any other word (Thai) counts anywhere.
  kLatinWhole,
};

// Words a reader looks for in a sentence. A context keeps its answer for
// a set by the set's fields (the words by their address): a reader asks
// about the same constant words every time.
struct WordSet {
  // Lower case.
  std::span<const std::string_view> words;
  WordEdge edge = WordEdge::kWholeWord;
  // A further test of one occurrence that stands at [at, at + length) of
  // the lower-cased view; null accepts every occurrence. `data` is passed
  // through.
  bool (*accept)(SentenceContext& context, size_t at, size_t length, const void* data) = nullptr;
  const void* data = nullptr;
};

// What the readers of one text ask about its sentences. It borrows the text,
// which must neither move nor change while the context is in use; every
// answer is computed on first use and kept. Not shared between threads.
class SentenceContext {
 public:
  explicit SentenceContext(std::string_view text) noexcept : text_(text) {}
  SentenceContext(const SentenceContext&) = delete;
  SentenceContext& operator=(const SentenceContext&) = delete;

  std::string_view text() const noexcept { return text_; }

  // The sentence that holds byte `pos` (the last one for the end of the
  // text), as [begin, end).
  std::pair<size_t, size_t> around(size_t pos);
  // Its number, counted from 0.
  size_t index_of(size_t pos);

  // The text with every character lower-cased (full mapping, one character
  // at a time), and the byte of the text where the character that byte
  // `at` of the view comes from starts.
  std::string_view lower();
  size_t original(size_t at);
  // Whether lower-casing kept the byte length of every character, so that
  // offsets of the view are offsets of the text.
  bool same_offsets();

  // Whether the sentence that holds byte `pos` holds a word of `words`;
  // whether the whole text does.
  bool holds(size_t pos, const WordSet& words);
  bool text_holds(const WordSet& words);

  // The start of the latest-starting word of `words` that ends at or
  // before byte `pos` of the text (in any sentence; a reader compares it
  // with the bounds of its own scope); npos when none does.
  size_t last_word_before(size_t pos, const WordSet& words);

  // The first match of `re` that starts in the sentence holding `pos`, as
  // [start, end) of the text, from one pass of `re` over the whole text.
  // `re` is identified by its address: a process-wide pattern.
  std::optional<std::pair<size_t, size_t>> first_match(size_t pos, const util::Regex& re);

 private:
  void find_bounds();
  void lower_text();
  const std::vector<bool>& sentences_holding(const WordSet& words);
  bool accepted(size_t at, std::string_view word, const WordSet& words);

  std::string_view text_;
  // The end of every sentence, increasing; the last one is the end of the
  // text. Empty until first asked.
  std::vector<size_t> ends_;
  bool lowered_ = false;
  // The lower-cased view: the text itself, or `lower_`.
  std::string_view view_;
  std::string lower_;
  // Byte of the view -> byte of the text; empty while offsets agree.
  std::vector<size_t> origin_;
  struct WordAnswer {
    WordSet key;
    std::vector<bool> sentences;
    bool any;
  };
  std::vector<WordAnswer> word_answers_;
  struct WordPlaces {
    WordSet key;
    // {end, latest start of a word that ends at or before it}, by end.
    std::vector<std::pair<size_t, size_t>> latest;
  };
  std::vector<WordPlaces> word_places_;
  struct MatchAnswer {
    const util::Regex* key;
    std::vector<std::pair<size_t, size_t>> first;  // {npos, npos}: none
  };
  std::vector<MatchAnswer> match_answers_;
};

}  // namespace core
