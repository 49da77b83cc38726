#pragma once
// Thai word segmentation: the canonical written form, the word trie and the
// lowest-cost cut of unspaced Thai text into dictionary words.
//
// Costs are single-precision floats and ties are decided by exact equality,
// so the sources that add them are built without floating-point contraction
// (a fused multiply-add would round differently and could break a tie the
// other way).
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/regex.hpp"

namespace lang::th::segment {

// One piece of segmented text. `known`: true for a dictionary word and for a
// lone "ฯ" or "ๆ", false for a Thai stretch that no word covers, absent for
// a run of non-Thai characters.
struct Token {
  std::string text;
  std::optional<bool> known;

  bool operator==(const Token&) const = default;
};

// The canonical written form: a tone mark before sara aa or sara am, a
// decomposed sara am, a doubled sara e and a tone mark before an above or
// below vowel are all rewritten to the standard spelling.
std::string normalize_spelling(std::string_view text);

// The three tone-mark reorderings normalize_spelling runs.
const util::Regex& RE_SARA_AM_TONE();
const util::Regex& RE_TONE_AFTER_AA();
const util::Regex& RE_TONE_BEFORE_VOWEL();

// One node of the word trie. A node has a cost exactly when a word ends
// there. Its children sit by value in an open-addressing table keyed by
// character, so one step of a walk reads one table: the child found there
// carries its own cost and its own table.
class Node {
 public:
  Node() = default;
  Node(Node&& other) noexcept { *this = std::move(other); }
  Node& operator=(Node&& other) noexcept {
    key_ = other.key_;
    cost_ = other.cost_;
    has_cost_ = other.has_cost_;
    capacity_log2_ = std::exchange(other.capacity_log2_, 0);
    size_ = std::exchange(other.size_, 0);
    children_ = std::move(other.children_);
    return *this;
  }

  std::optional<float> cost() const noexcept { return has_cost_ ? std::optional<float>(cost_) : std::nullopt; }

  // The child for `c`, or nullptr when there is none.
  const Node* child(char32_t c) const noexcept { return find(c); }
  bool has_children() const noexcept { return size_ != 0; }

 private:
  friend class WordTrie;
  // Marks a free slot: no Unicode scalar value, and decoding never yields it.
  static constexpr char32_t kFree = 0xFFFFFFFF;

  Node* find(char32_t c) const noexcept {
    if (size_ == 0) return nullptr;
    const std::uint32_t mask = capacity() - 1;
    // Letters of one script are consecutive code points, so the low bits
    // alone spread them over a small table.
    for (std::uint32_t i = static_cast<std::uint32_t>(c) & mask;; i = (i + 1) & mask) {
      Node& slot = children_[i];
      if (slot.key_ == c) return &slot;
      if (slot.key_ == kFree) return nullptr;
    }
  }
  // The new child for `c`, which must not have one yet. Other children of
  // this node may move.
  Node& add(char32_t c);
  // Slots of the table: zero or a power of two, at least twice size_.
  std::uint32_t capacity() const noexcept { return children_ ? std::uint32_t{1} << capacity_log2_ : 0; }

  // Packed into 24 bytes: the smaller a table, the fewer cache lines a walk
  // touches.
  char32_t key_ = kFree;  // the character the parent files this node under
  float cost_ = 0.0f;
  std::uint32_t size_ = 0;
  std::uint8_t capacity_log2_ = 0;
  bool has_cost_ = false;
  std::unique_ptr<Node[]> children_;
};

class WordTrie {
 public:
  static constexpr float kDefaultUnmatchedCost = 30.0f;

  // An empty trie: a root without cost or children.
  WordTrie() = default;
  WordTrie(WordTrie&& other) noexcept = default;
  WordTrie& operator=(WordTrie&& other) noexcept;
  ~WordTrie();

  // Every word costs 1.0; an uncovered character costs 30.0.
  static WordTrie from_words(std::span<const std::string_view> words);
  // A word costs -ln(max(count, 1) / total), an uncovered character one and
  // a half times a word seen once.
  static WordTrie from_frequencies(std::span<const std::pair<std::string_view, std::uint64_t>> pairs);

  // Adds one word; of a word inserted more than once the smallest cost
  // stays. Meant for finite costs, as both builders give.
  void insert_with_cost(std::string_view word, float cost);

  const Node& root() const noexcept { return root_; }
  float unmatched_cost() const noexcept { return unmatched_cost_; }

 private:
  // Frees the nodes level by level: a long word must not make the teardown
  // recurse once per character.
  void clear() noexcept;

  Node root_;
  float unmatched_cost_ = kDefaultUnmatchedCost;
};

// Cuts `text` (after normalize_spelling) into words of `trie`, as tokens in
// text order; their texts joined give the text after normalize_spelling
// back.
std::vector<Token> segment(std::string_view text, const WordTrie& trie);

// The end of a piece of `text` that starts at `from` and, where the text
// allows, holds at least `at_least` bytes: a place where a run of Thai
// letters meets a run of other characters, either side of "ฯ" or "ๆ", or
// the end of the text. Segmenting the pieces one after the other gives
// the tokens of the whole, and no spelling rewrite spans such a place, so a
// long text can be read piece by piece.
size_t piece_end(std::string_view text, size_t from, size_t at_least);

}  // namespace lang::th::segment
