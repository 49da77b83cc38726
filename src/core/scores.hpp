#pragma once
// Match scores. "6-3" is a range from six to three in most prose, but in a
// sentence about a match it is a score, and a listener who hears "six to
// three" hears the wrong thing. Every language reads a score the same way:
// the two numbers with the language's joining word (or none) between them.
//
// A score is two numbers of one or two ASCII digits joined by a hyphen, an
// en dash or an em dash (or, where a language asks, a colon; white space
// allowed around it), standing alone:
// not part of a larger number, decimal, date, time or dash chain, with no
// letter glued to either end and no unit, counter or currency after it.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/rewrite.hpp"
#include "core/sentences.hpp"

namespace core {

// What one language needs to find and read its scores.
struct ScoreWords {
  // Lower-case words that make a sentence one about a match.
  std::span<const std::string_view> match_words;
  // Whether a match word must stand between non-letters; false for scripts
  // written without spaces between words.
  bool whole_words = true;
  // Written between the two numbers; empty for a bare space.
  std::string_view joiner;
  // Whether a unit, counter or currency starts `after`, the text right after
  // the second number (white space not skipped). Null: only the signs "%",
  // "°" and "‰", which the reader always refuses, count.
  bool (*unit_after)(std::string_view after) = nullptr;
  // Whether a match word written with a capital right after another word
  // is part of a name ("Khánh Hòa", "ông Thắng") and does not count.
  bool capital_after_word_is_name = false;
  // Whether a colon joins a score too ("skor 2:1"), for a language whose
  // clock times with a colon are read before the scores.
  bool colon = false;
  // Lower-case phrases, words parted by one space, in which a match word is
  // part of another word ("hướng dẫn" is a guide, not a lead): a match
  // word inside one of them, as whole words, does not count.
  std::span<const std::string_view> other_phrases = {};
};

namespace scores {

// Reads every score of a sentence that holds a match word; every other
// character, invalid UTF-8 included, is copied as it is. Numbers go to
// `n2w` as their digit text. Linear in the length of `text`.
std::string read(std::string_view text, const ScoreWords& words, ReadFn n2w);

// The same on `text` itself, which is left as it is, not copied, when it
// holds no score to read: the readers of a long text keep one copy of it.
void read_in_place(std::string& text, const ScoreWords& words, ReadFn n2w);

// Appends the reading of one score, given the digit texts of its two
// numbers, to `out`.
using ScoreReading = std::function<void(std::string_view first, std::string_view second, std::string& out)>;

// The same scan, each score's reading written by `reading` in place of the
// numbers and the joining word (for a language that keeps finished readings
// apart from the later passes). The padding around a score is the reader's.
std::string read_each(std::string_view text, const ScoreWords& words, const ScoreReading& reading);

// The sentence around byte `pos` as [begin, end) (core/sentences.hpp).
// A reader that asks about many positions of one text keeps a
// `SentenceContext` instead.
std::pair<size_t, size_t> sentence_around(std::string_view text, size_t pos);

// Whether `sentence` holds one of the match words (case-insensitively).
bool has_match_word(std::string_view sentence, const ScoreWords& words);

// Whether the sentence of `context` that holds byte `pos` holds one of the
// match words; one pass over the text for every question of a context.
bool in_match_sentence(SentenceContext& context, size_t pos, const ScoreWords& words);

// Whether the match word written at [at, at + length) of `text` is part
// of one of the other phrases of `words` ("hòa" of "điều hòa"); letter case
// is ignored.
bool part_of_other_phrase(std::string_view text, size_t at, size_t length, const ScoreWords& words);

// The end of the sentence that holds byte `pos`, scanning forward from
// `pos` only: a reader that walks the sentences of a text in order calls it
// with the end of the previous sentence.
size_t sentence_end(std::string_view text, size_t pos) noexcept;

}  // namespace scores
}  // namespace core
