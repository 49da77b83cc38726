#include "lang/en/top_words.hpp"

#include <cstdint>
#include <span>
#include <vector>

#include "util/forever.hpp"

namespace lang::en::top_words {
namespace {

// Generated from data/en_top_words.txt by tools/gen_top_words.py.
constexpr std::string_view kEntries[] = {
#include "lang/en/top_words_data.inc"
};

// Membership is asked in the inner loops of split searches, mostly for
// pieces that are not words, so the set is a flat open-addressing table of
// views into kEntries with linear probing: a miss usually ends after a few
// adjacent slots, and a slot's length rules out most candidates before any
// byte comparison.
class WordSet {
 public:
  explicit WordSet(std::span<const std::string_view> words)
      : slots_(capacity_for(words.size())), shift_(64 - log2(slots_.size())) {
    for (std::string_view word : words) insert(word);
  }

  bool contains(std::string_view word) const noexcept {
    for (std::size_t i = home(word);; i = next(i)) {
      const std::string_view slot = slots_[i];
      if (slot.data() == nullptr) return false;
      if (slot == word) return true;
    }
  }

  std::size_t size() const noexcept { return size_; }

 private:
  // A power of two with at least a third of the slots left empty once every
  // word is in, so the table never grows and probe runs stay short.
  static std::size_t capacity_for(std::size_t n) {
    std::size_t capacity = 16;
    while (capacity < n + n / 2) capacity *= 2;
    return capacity;
  }

  static unsigned log2(std::size_t power_of_two) {
    unsigned bits = 0;
    while ((std::size_t{1} << bits) < power_of_two) ++bits;
    return bits;
  }

  // FNV-1a, then a Fibonacci multiply so the high bits pick the slot.
  std::size_t home(std::string_view word) const noexcept {
    uint64_t h = 0xcbf29ce484222325u;
    for (unsigned char c : word) h = (h ^ c) * 0x100000001b3u;
    return static_cast<std::size_t>((h * 0x9e3779b97f4a7c15u) >> shift_);
  }

  std::size_t next(std::size_t i) const noexcept { return (i + 1) & (slots_.size() - 1); }

  void insert(std::string_view word) {
    std::size_t i = home(word);
    for (; slots_[i].data() != nullptr; i = next(i)) {
      if (slots_[i] == word) return;
    }
    slots_[i] = word;
    ++size_;
  }

  // An empty slot holds a view with no data; no entry is empty.
  std::vector<std::string_view> slots_;
  unsigned shift_;
  std::size_t size_ = 0;
};

const WordSet& set() {
  static const util::Forever<WordSet> words(kEntries);
  return words;
}

}  // namespace

bool contains(std::string_view word) { return set().contains(word); }

std::size_t size() { return set().size(); }

}  // namespace lang::en::top_words
