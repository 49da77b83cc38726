#pragma once
// The Vietnamese/English phonemizer behind one G2P object. It owns the
// object's phoneme dictionary for the object's whole life, and five caches
// that every thread using the object shares: the merged and common readings,
// the keys each table lacks, and the splits of out-of-dictionary words.
//
// Every const member may run on any number of threads at once. A look-up
// holds at most one cache lock at a time and only for one map operation;
// no lock is held during a dictionary search or a split. A dictionary read
// that would leave the file, or a poisoned cache lock, throws
// util::InternalError.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "core/dict.hpp"
#include "g2p/syllable_analogy.hpp"
#include "util/once.hpp"
#include "util/rwlock.hpp"

namespace g2p {

// One word or mark of a text being phonemized.
struct Token {
  std::string lang;  // "vi", "en", "common" (until its language is settled) or "punct"
  std::string text;  // as written, case kept
  std::optional<std::string> phon;  // absent for a word neither table holds; a mark holds itself
  bool in_en_tag = false;           // came from inside an <en>…</en> span
};

class G2PEngine {
 public:
  // Loads the dictionary and checks that every look-up stays inside it; a
  // load error passes through unchanged.
  static std::variant<std::unique_ptr<G2PEngine>, core::dict::LoadError> load(std::string_view path);
  // An engine over a dictionary loaded without that check (or whose file
  // changed since): a look-up that would leave the file throws
  // util::InternalError, and the engine goes on.
  static std::unique_ptr<G2PEngine> over(core::dict::PhonemeDict dict);

  const core::dict::PhonemeDict& dict() const { return dict_; }

  // The phonemes of one normalized Vietnamese/English text.
  std::string phonemize(std::string_view text) const;

  // The phonemes of Latin words inside Thai or Indonesian text, which are
  // English: a word the dictionary holds in both languages takes its
  // English reading, and a run of two to five capitals (A to Z) without an
  // English reading of its own is spelled with the English readings of its
  // letters. A word with no English reading takes the one reading the
  // dictionary has, and a word it lacks is split or spelled as phonemize
  // does; no word's language depends on its neighbours. Shares every cache
  // with phonemize.
  std::string phonemize_english(std::string_view text) const;

  // The dictionary's answers through the caches. Keys are used exactly as
  // given (callers lower-case them).
  std::optional<std::string> cached_lookup_merged(std::string_view key) const;
  std::optional<std::pair<std::string, std::string>> cached_lookup_common(std::string_view key) const;

  // The lowest-cost split of a lower-cased word the dictionary lacks, the
  // pieces' readings joined with blanks; nothing when no split covers it.
  // `lang` is "vi" or "en".
  std::optional<std::string> segment_oov(std::string_view word, std::string_view lang) const;
  // The readings of the word's characters, concatenated.
  std::string char_fallback(std::string_view word, std::string_view lang) const;
  // The reading of a word neither table holds when it spells one
  // Vietnamese syllable, by analogy with the syllables the dictionary
  // holds. `key` is the word lower-cased. A word without a Vietnamese
  // letter (`vietnamese_letter`) counts only when it is two letters or
  // more, not all capitals, and the dictionary holds its onset and its very
  // rhyme and tone; phonemize then lets its neighbours say whether it is
  // Vietnamese, as for a word held in both languages.
  std::optional<std::string> syllable_reading(std::string_view word, std::string_view key,
                                              bool vietnamese_letter) const;
  // The reading of a word neither table holds, as written: its split
  // (through the cache of splits), else its characters' readings.
  std::string unknown_reading(std::string_view word, std::string_view lang) const;

  // For tests: how many times the dictionary tables were searched, and how
  // full the caches are.
  std::uint64_t dict_searches() const noexcept { return dict_searches_.load(std::memory_order_relaxed); }
  struct CacheSizes {
    std::size_t merged, common, merged_misses, common_misses, oov;
  };
  CacheSizes cache_sizes() const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
  };
  template <class V>
  using Map = std::unordered_map<std::string, V, Hash, std::equal_to<>>;
  using Set = std::unordered_set<std::string, Hash, std::equal_to<>>;

  explicit G2PEngine(core::dict::PhonemeDict dict);

  // Whether a Latin word may be Vietnamese (the mixed road of phonemize)
  // or is English (phonemize_english).
  enum class Road : std::uint8_t { mixed, english };
  std::string read(std::string_view text, Road road) const;

  // What the two tables hold for one lower-cased key; the common table is
  // asked unless the merged one already holds an English reading.
  struct Entry {
    std::optional<std::string> merged;
    std::optional<std::pair<std::string, std::string>> common;
    // The cleaned English reading, if the entry has one.
    std::optional<std::string> english() const;
  };
  Entry entry_of(std::string_view key) const;
  // A word's token on the English road; nothing when neither table holds it.
  std::optional<Token> english_token(std::string_view word, std::string_view key) const;
  // The English readings of the letters of a lower-cased acronym.
  std::string spell_english(std::string_view lowered) const;

  // The one-syllable Vietnamese reading the dictionary gives a written
  // syllable, looked up without the caches; nothing for an English value.
  std::optional<std::string> syllable_entry(std::string_view written) const;
  // The analogy tables of this dictionary, built on first use.
  const SyllableAnalogy& analogy() const;

  // The reading a piece of a split takes from the dictionary, if any.
  std::optional<std::string> piece_reading(std::string_view piece, std::string_view lang) const;
  // The reading char_fallback gives one character.
  std::string char_reading(char32_t c, std::string_view lang) const;
  // No key of the merged or common table has more characters than this.
  std::size_t longest_key_chars() const;

  core::dict::PhonemeDict dict_;
  mutable util::RwLock<Map<std::string>> merged_cache_;
  mutable util::RwLock<Map<std::pair<std::string, std::string>>> common_cache_;
  mutable util::RwLock<Set> merged_misses_;
  mutable util::RwLock<Set> common_misses_;
  mutable util::RwLock<Map<std::optional<std::string>>> oov_cache_;
  alignas(64) mutable std::atomic<std::uint64_t> dict_searches_{0};
  util::OnceCell<std::size_t> longest_key_;
  // Built on the first word that needs it: a few tens of thousands of look-ups.
  util::OnceCell<SyllableAnalogy> analogy_;
};

}  // namespace g2p
