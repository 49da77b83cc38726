#include "lang/vi/text/syllable_split.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>

#include "lang/en/top_words.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/bigrams.hpp"
#include "lang/vi/text/top_syllables.hpp"
#include "util/forever.hpp"

namespace lang::vi::technical {
namespace {

// Tried in this order; the empty onset last, where the whole text must be
// a rhyme.
constexpr std::string_view kOnsets[] = {
    "ngh", "ch", "gh", "gi", "kh", "ng", "nh", "ph", "qu", "th", "tr", "b", "c", "d",
    "g",   "h",  "k",  "l",  "m",  "n",  "p",  "r",  "s",  "t",  "v",  "x", "",
};

constexpr std::string_view kRhymes[] = {
    "a",    "ac",   "ach", "ai",   "am",   "an",  "ang",  "anh",  "ao",  "ap",  "at",   "au",   "ay",  "e",
    "ec",   "ech",  "em",  "en",   "eng",  "enh", "eo",   "ep",   "et",  "eu",  "i",    "ia",   "ich", "iec",
    "iem",  "ien",  "ieng", "iep", "iet",  "ieu", "im",   "in",   "inh", "ip",  "it",   "iu",   "o",   "oa",
    "oac",  "oach", "oai", "oan",  "oang", "oanh", "oap", "oat",  "oay", "oc",  "oe",   "oen",  "oeo", "oi",
    "om",   "on",   "ong", "ooc",  "oong", "op",  "ot",   "u",    "ua",  "uan", "uat",  "uay",  "uc",  "ue",
    "uech", "uenh", "ui",  "um",   "un",   "ung", "uo",   "uoc",  "uoi", "uom", "uon",  "uong", "uot", "uou",
    "up",   "ut",   "uu",  "uy",   "uya",  "uych", "uyen", "uyet", "uynh", "uyt", "uyu", "y",    "yem", "yen",
    "yet",  "yeu",
};

// "ngh" + "ieng".
constexpr std::size_t kLongestSyllable = 7;
// English words and spelled chunks are never shorter.
constexpr std::size_t kShortestLongPiece = 3;
// Piece lengths are compared as small counters: every length from this one
// up reads as this one, and such pieces tie on length.
constexpr std::size_t kLengthCap = 255;

constexpr int kTopGain = 2;
constexpr int kKnownGain = 1;
constexpr int kPairBonus = 3;

// "y" does not stop a spelled chunk.
bool is_chunk_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

std::size_t capped(std::size_t length) { return std::min(length, kLengthCap); }

enum class Kind : uint8_t { syllable, english, spelled };  // also the order of preference on a full tie

// The best covering of the text up to one position, kept as its counters
// and a pointer back to where its last piece starts.
struct Node {
  bool reached = false;
  Kind kind = Kind::syllable;  // of the last piece
  std::size_t from = 0;        // where the last piece starts
  uint64_t chunks = 0;         // spelled chunks
  uint64_t letters = 0;        // bytes in spelled chunks
  uint64_t pieces = 0;
  uint64_t score = 0;
};

// A covering of the text up to `end`: the covering at `from` and one more
// piece.
struct Candidate {
  std::size_t from = 0;
  Kind kind = Kind::syllable;
  uint64_t chunks = 0;
  uint64_t letters = 0;
  uint64_t pieces = 0;
  uint64_t score = 0;
};

class Split {
 public:
  Split(std::string_view text, const detail::SplitLexicon& lexicon)
      : text_(text), lexicon_(lexicon), nodes_(text.size() + 1) {
    nodes_[0].reached = true;
  }

  std::optional<std::vector<SplitPiece>> run() {
    const std::size_t n = text_.size();
    std::size_t run_start = 0;  // spelled chunks ending here start no earlier
    for (std::size_t end = 1; end <= n; ++end) {
      if (is_chunk_vowel(text_[end - 1])) {
        near_.clear();
        far_.reset();
        run_start = end;
      }
      // A chunk starting at the front of the window is about to reach the
      // length cap; from then on its place among the capped ones is fixed.
      while (!near_.empty() && end - near_.front() >= kLengthCap) {
        const Candidate moved = spelled(near_.front(), end);
        if (!far_ || wins(moved, spelled(*far_, end), end)) far_ = near_.front();
        near_.pop_front();
      }
      if (end >= run_start + kShortestLongPiece && nodes_[end - kShortestLongPiece].reached) {
        const std::size_t from = end - kShortestLongPiece;
        const Candidate added = spelled(from, end);
        while (!near_.empty() && wins(added, spelled(near_.back(), end), end)) near_.pop_back();
        near_.push_back(from);
      }

      std::optional<Candidate> best;
      const auto offer = [&](const Candidate& c) {
        if (!best || wins(c, *best, end)) best = c;
      };
      offer_syllables(end, offer);
      offer_english(end, offer);
      if (!near_.empty()) offer(spelled(near_.front(), end));
      if (far_) offer(spelled(*far_, end));
      if (best) {
        nodes_[end] = Node{true, best->kind, best->from, best->chunks, best->letters, best->pieces, best->score};
      }
    }
    return result();
  }

 private:
  template <class Offer>
  void offer_syllables(std::size_t end, Offer& offer) {
    const std::size_t first = end > kLongestSyllable ? end - kLongestSyllable : 0;
    for (std::size_t from = first; from < end; ++from) {
      const Node& at = nodes_[from];
      if (!at.reached) continue;
      const std::string_view piece = text_.substr(from, end - from);
      if (!is_onset_rhyme_syllable(piece)) continue;
      int gain = 0;
      if (lexicon_.top_syllable(piece)) {
        gain = kTopGain;
      } else if (lexicon_.known_syllable(piece)) {
        gain = kKnownGain;
      }
      if (at.pieces > 0 && at.kind == Kind::syllable) {
        // Two syllables and a space: at most 15 bytes.
        char key[2 * kLongestSyllable + 1];
        const std::string_view previous = text_.substr(at.from, from - at.from);
        std::copy(previous.begin(), previous.end(), key);
        key[previous.size()] = ' ';
        std::copy(piece.begin(), piece.end(), key + previous.size() + 1);
        if (lexicon_.syllable_pair(std::string_view(key, previous.size() + 1 + piece.size()))) gain += kPairBonus;
      }
      offer(Candidate{from, Kind::syllable, at.chunks, at.letters, at.pieces + 1,
                      at.score + static_cast<uint64_t>(gain)});
    }
  }

  template <class Offer>
  void offer_english(std::size_t end, Offer& offer) {
    if (end < kShortestLongPiece) return;
    const std::size_t longest = std::min(lexicon_.longest_english_word, end);
    for (std::size_t from = end - longest; from + kShortestLongPiece <= end; ++from) {
      const Node& at = nodes_[from];
      if (!at.reached || !lexicon_.english_word(text_.substr(from, end - from))) continue;
      offer(Candidate{from, Kind::english, at.chunks, at.letters, at.pieces + 1, at.score});
    }
  }

  Candidate spelled(std::size_t from, std::size_t end) const {
    const Node& at = nodes_[from];
    return Candidate{from, Kind::spelled, at.chunks + 1, at.letters + (end - from), at.pieces + 1, at.score};
  }

  // Whether `a` beats `b`, both coverings of the text up to `end`. On a
  // full tie the one offered first wins: the earlier last piece, then the
  // kind order.
  bool wins(const Candidate& a, const Candidate& b, std::size_t end) const {
    if (a.chunks != b.chunks) return a.chunks < b.chunks;
    if (a.letters != b.letters) return a.letters < b.letters;
    if (a.pieces != b.pieces) return a.pieces < b.pieces;
    if (a.score != b.score) return a.score > b.score;
    if (a.from == b.from) return a.kind < b.kind;  // same covering before the last piece
    const std::size_t la = capped(end - a.from), lb = capped(end - b.from);
    if (la != lb) return la > lb;
    if (const int tails = compare_tails(a.from, b.from); tails != 0) return tails > 0;
    return a.from < b.from;
  }

  // Compares the coverings at two positions by their piece lengths from
  // the last piece backwards: positive when `a`'s are longer first. Both
  // hold the same number of pieces, so the walks end together.
  int compare_tails(std::size_t a, std::size_t b) const {
    while (a != b && a != 0 && b != 0) {
      const Node& na = nodes_[a];
      const Node& nb = nodes_[b];
      const std::size_t la = capped(a - na.from), lb = capped(b - nb.from);
      if (la != lb) return la > lb ? 1 : -1;
      a = na.from;
      b = nb.from;
    }
    return 0;
  }

  std::optional<std::vector<SplitPiece>> result() const {
    const std::size_t n = text_.size();
    if (!nodes_[n].reached) return std::nullopt;
    std::vector<SplitPiece> pieces;
    bool any_syllable = false;
    for (std::size_t at = n; at != 0; at = nodes_[at].from) {
      const Node& node = nodes_[at];
      const bool syllable = node.kind == Kind::syllable;
      any_syllable = any_syllable || syllable;
      pieces.push_back({std::string(text_.substr(node.from, at - node.from)), syllable});
    }
    if (!any_syllable) return std::nullopt;
    std::reverse(pieces.begin(), pieces.end());
    return pieces;
  }

  std::string_view text_;
  const detail::SplitLexicon& lexicon_;
  std::vector<Node> nodes_;
  // Starts of spelled chunks that may end at the current position, split by
  // whether their length there is still below the cap. `near_` is a
  // monotone queue, best first, dropping a start once a later start beats
  // it (it then beats it at every later end too); `far_` holds the best of
  // the capped ones, whose order no longer changes as the end moves.
  std::deque<std::size_t> near_;
  std::optional<std::size_t> far_;
};

}  // namespace

const resources::TextSet& VI_RHYMES() {
  static const util::Forever<resources::TextSet> set(kRhymes);
  return set;
}

bool is_onset_rhyme_syllable(std::string_view text) {
  if (text.empty() || text.size() > kLongestSyllable) return false;
  const resources::TextSet& rhymes = VI_RHYMES();
  for (std::string_view onset : kOnsets) {
    if (text.starts_with(onset) && rhymes.contains(text.substr(onset.size()))) return true;
  }
  return false;
}

namespace detail {

const SplitLexicon& default_lexicon() {
  static const util::Forever<SplitLexicon> lexicon = [] {
    return SplitLexicon{
        [](std::string_view s) { return vi_top_syllables::VI_TOP_SYLLABLES().contains(s); },
        [](std::string_view s) { return dict_has_non_en(s); },
        [](std::string_view s) { return vi_bigrams::VI_BIGRAMS().contains(s); },
        [](std::string_view s) { return en::top_words::contains(s); },
        // The longest of the common English words.
        18,
    };
  }();
  return lexicon;
}

std::optional<std::vector<SplitPiece>> split_vi_syllables(std::string_view text, const SplitLexicon& lexicon) {
  if (text.empty()) return std::nullopt;
  if (std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
    return std::nullopt;
  }
  return Split(text, lexicon).run();
}

}  // namespace detail

std::optional<std::vector<SplitPiece>> split_vi_syllables(std::string_view text) {
  return detail::split_vi_syllables(text, detail::default_lexicon());
}

}  // namespace lang::vi::technical
