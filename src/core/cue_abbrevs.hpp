#pragma once
// Everyday abbreviations read as the words they stand for ("BHXH" is "bảo
// hiểm xã hội", "hal." is "halaman"), one reader for every language. Many
// short forms stand for different words in different texts ("CT" is a
// chairman, a company or a programme): such a row carries cue words, and
// expands only where one of them stands in the same sentence; where none
// does, the text is left as it is and the language's ordinary reading
// (spelling the letters, as a rule) follows.
//
// A key may have several rows, tried in table order; the first that holds
// gives the reading. Keys are case-sensitive and matched whole: never
// inside a longer word or code, never glued to a digit. One pass over the
// text with one pattern of every key, longest first; the cue tests ask a
// `SentenceContext` built once per text, so the reader stays linear.
#include <bitset>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/sentences.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace core::cue_abbrevs {

// Where a cue word must stand, in the abbreviation's sentence.
enum class CueSide : unsigned char { kAnywhere, kBefore, kAfter };

// What must come right after the abbreviation (past spaces).
enum class Next : unsigned char {
  kAnything,
  // A name, a capital and a small letter: a title before it ("H. Ahmad").
  kName,
  // A digit: "คห.5" is comment number five.
  kNumber,
  // A digit right after it or right before it, past spaces: a month cut
  // short beside its day or year ("21 Des 2025", "30 Sept,", "Agt 2026").
  kBesideNumber,
};

struct CueRow {
  // As written, with a trailing full stop where the row takes one.
  std::string_view abbreviation;
  std::string_view expansion;
  // Lower-case words or phrases, separated by "|"; empty: no cue needed.
  std::string_view cues = {};
  CueSide side = CueSide::kAnywhere;
  Next next = Next::kAnything;
  // A test of the words right around the key, asked after the cues hold,
  // for a short form whose sense shows only there ("T3 ngày 8/10" is a
  // weekday, "T3 1,8 nmol/L" a hormone): the key spans [start, end) of the
  // context's text. Null: no such test.
  bool (*fits)(SentenceContext& context, size_t start, size_t end) = nullptr;
};

// How one language writes its words.
struct Script {
  // Thai is written without spaces between words: a key may follow a word
  // directly, and a cue counts inside a longer run of letters.
  bool unspaced = false;
  // Said around each expansion (Thai readings stand between spaces).
  std::string_view pad = {};
};

class CueReader {
 public:
  CueReader(std::span<const CueRow> rows, Script script);
  CueReader(const CueReader&) = delete;
  CueReader& operator=(const CueReader&) = delete;

  // `text` with every key whose row holds replaced by its expansion.
  std::string read(std::string_view text) const;

  // Whether `row` holds for the key found at [start, end) of the context's
  // text.
  bool holds(const CueRow& row, size_t index, SentenceContext& context, size_t start, size_t end) const;
  // Whether a row of `key` holds for it at [start, end) of the context's
  // text, where the text may write the key another way.
  bool key_holds(std::string_view key, SentenceContext& context, size_t start, size_t end) const;

 private:
  std::span<const CueRow> rows_;
  Script script_;
  // Per row, its cue words and the set asked of the sentence context; the
  // sets point into the word lists, which never move once built.
  std::vector<std::vector<std::string_view>> cue_words_;
  std::vector<WordSet> cue_sets_;
  std::unordered_map<std::string_view, std::vector<size_t>> rows_of_key_;
  std::vector<util::Regex> pattern_;  // empty for a table without rows
  // In a spaced script a key starts and ends on a word's edge, so a text
  // none of whose words is the first word of a key holds none: most texts
  // are answered by one walk over their words instead of the pattern,
  // which tries keys at every capital. Empty when a key starts with a sign
  // or the script is unspaced: the pattern then runs over the whole text.
  std::unordered_set<std::string_view> first_words_;
  // The first bytes and the longest of those words: most words of a text
  // are passed over on these before any hashing.
  std::bitset<256> first_bytes_;
  size_t longest_first_word_ = 0;
  // The same pattern behind \G, tried only where such a word starts.
  std::vector<util::Regex> anchored_;
  // Where the words of `text` that are the first word of a key start.
  std::vector<size_t> key_starts(std::string_view text) const;
  // Appends the reading of the key found at `m`.
  void append_reading(const util::Match& m, SentenceContext& context, std::string& out) const;
};

// `text` read with one language's table: `kRows` and `kScript` are
// constants at namespace scope, and the reader built from them on the first
// call is kept for the process.
inline constexpr Script kSpaced{};
template <const auto& kRows, const Script& kScript = kSpaced>
std::string read_table(std::string_view text) {
  static const util::Forever<CueReader> reader{std::span<const CueRow>(kRows), kScript};
  return reader->read(text);
}

}  // namespace core::cue_abbrevs
