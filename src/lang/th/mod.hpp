#pragma once
// The Thai road's state and reader: the word trie built once from a phoneme
// dictionary, and the phonemizer that normalizes, segments and reads text.
//
// A Thai object is read-only after construction; any number of threads may
// segment and phonemize with one object at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/dict.hpp"
#include "lang/th/segment.hpp"

namespace lang::th {

// The English reader handed in by the caller: a text to its phonemes.
using EnglishReader = std::function<std::string(std::string_view)>;

class Thai {
 public:
  explicit Thai(segment::WordTrie trie) : trie_(std::move(trie)) {}

  // Builds the trie from section 4 (word to frequency text) when it has
  // entries, else from the keys of section 3 at equal cost; with neither the
  // trie is empty. A section entry outside the file throws
  // util::InternalError from the dictionary reader.
  static Thai create(const core::dict::PhonemeDict& dict);

  const segment::WordTrie& trie() const noexcept { return trie_; }

  // The phonemes of `text`: normalized, segmented, each token read from the
  // heteronyms, section 3 of `dict` or the letter-to-sound rules, Latin runs
  // through `english`, the readings joined by join_phonemes.
  std::string phonemize_with(std::string_view text, const core::dict::PhonemeDict& dict,
                             const EnglishReader& english) const;

  // The section-3 reading of the tail of `word` split into two section-3
  // words of at least two characters each, the shortest head first.
  static std::optional<std::string> final_word(std::string_view word, const core::dict::PhonemeDict& dict);

  // The heteronym reading of tokens[index] (whose text is `word`) when one
  // of its context words stands within two tokens before or after it.
  static std::optional<std::string_view> heteronym(std::string_view word, std::span<const segment::Token> tokens,
                                                   std::size_t index);

 private:
  segment::WordTrie trie_;
};

namespace segment {

// Cuts `text` into words of the object's trie (segment::segment).
inline std::vector<Token> segment(std::string_view text, const Thai& thai) { return segment(text, thai.trie()); }

}  // namespace segment

// The count a section-4 frequency text stands for: an optional "+" and
// ASCII digits that fit in 64 bits; anything else counts 1.
std::uint64_t read_frequency(std::string_view text);

// Joins readings with single blanks; a piece made only of "!", ",", "." and
// "?" attaches to the one before it.
std::string join_phonemes(std::span<const std::string> pieces);
// Appends one reading to `out` as join_phonemes joins it.
void append_phoneme(std::string& out, std::string_view piece);

}  // namespace lang::th
