// Built without floating-point contraction: see segment.hpp.
#include "lang/th/segment.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "util/cancel.hpp"
#include "util/regex.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::th::segment {

const util::Regex& RE_SARA_AM_TONE() {
  static const util::Forever<util::Regex> re(R"(ํ([่้๊๋])า)");
  return re;
}
const util::Regex& RE_TONE_AFTER_AA() {
  static const util::Forever<util::Regex> re(R"(([าำ])([่้๊๋]))");
  return re;
}
const util::Regex& RE_TONE_BEFORE_VOWEL() {
  static const util::Forever<util::Regex> re(R"(([่้๊๋])([ิีึืัุู็]))");
  return re;
}

namespace {

using util::contains;

constexpr char32_t kPaiyannoi = U'\u0E2F';  // ฯ
constexpr char32_t kMaiyamok = U'\u0E46';   // ๆ

bool is_thai_run_char(char32_t c) { return c >= 0x0E01 && c <= 0x0E4E && c != kPaiyannoi && c != kMaiyamok; }
bool is_leading_vowel(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }
bool is_mark(char32_t c) { return (c >= 0x0E30 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E); }

constexpr size_t kNoBound = static_cast<size_t>(-1);

// How the cheapest path reaches a cluster boundary.
struct Link {
  size_t from;
  bool matched;
};

// Buffers of one segment() call, reused from one Thai run to the next.
struct Scratch {
  std::vector<char32_t> chars;
  std::vector<size_t> char_offset;  // byte offset of each character, and the run's length
  std::vector<size_t> bounds;       // character index of each cluster boundary
  std::vector<size_t> bound_at;     // per character index: its boundary index, or kNoBound
  std::vector<float> best;
  std::vector<Link> back;
  std::vector<size_t> path;
};

// Cuts one non-empty run of Thai run characters into words of the trie and
// uncovered stretches, along the cheapest path over cluster boundaries.
void segment_thai_run(std::string_view run, const WordTrie& trie, Scratch& s, std::vector<Token>& out) {
  s.chars.clear();
  s.char_offset.clear();
  for (size_t pos = 0; pos < run.size();) {
    s.char_offset.push_back(pos);
    s.chars.push_back(util::unicode::decode_next(run, pos));
  }
  s.char_offset.push_back(run.size());
  const size_t n = s.chars.size();

  // Clusters: leading vowels, one character of any other kind, its marks.
  s.bounds.assign(1, 0);
  s.bound_at.assign(n + 1, kNoBound);
  s.bound_at[0] = 0;
  for (size_t p = 0; p < n;) {
    while (p < n && is_leading_vowel(s.chars[p])) ++p;
    if (p < n) {
      ++p;
      while (p < n && is_mark(s.chars[p])) ++p;
    }
    s.bound_at[p] = s.bounds.size();
    s.bounds.push_back(p);
  }
  const size_t m = s.bounds.size() - 1;

  s.best.assign(m + 1, std::numeric_limits<float>::infinity());
  s.best[0] = 0.0f;
  // Each position starts linked to its predecessor as uncovered text, the
  // edge that is always offered; only non-finite costs could leave it unused.
  s.back.resize(m + 1);
  for (size_t k = 1; k <= m; ++k) s.back[k] = {k - 1, false};

  const Node& root = trie.root();
  // A later offer never replaces an equal cost: ties go to the earliest
  // predecessor, and a one-cluster word beats uncovered text.
  for (size_t i = 0; i < m; ++i) {
    util::cancellation_point(i);
    const float here = s.best[i];
    if (!std::isfinite(here)) continue;
    const Node* node = &root;
    for (size_t p = s.bounds[i]; p < n; ++p) {
      node = node->child(s.chars[p]);
      if (node == nullptr) break;
      const std::optional<float> cost = node->cost();
      if (!cost) continue;
      const size_t j = s.bound_at[p + 1];
      if (j == kNoBound) continue;
      const float candidate = *cost + here;
      if (s.best[j] > candidate) {
        s.best[j] = candidate;
        s.back[j] = {i, true};
      }
    }
    const auto chars = static_cast<float>(s.bounds[i + 1] - s.bounds[i]);
    const float candidate = chars * trie.unmatched_cost() + here;
    if (s.best[i + 1] > candidate) {
      s.best[i + 1] = candidate;
      s.back[i + 1] = {i, false};
    }
  }

  // Back-track into pieces (last first), then emit them in text order,
  // joining neighbouring uncovered pieces.
  s.path.clear();
  for (size_t k = m; k > 0; k = s.back[k].from) s.path.push_back(k);
  const size_t first = out.size();
  for (auto it = s.path.rbegin(); it != s.path.rend(); ++it) {
    const Link link = s.back[*it];
    const size_t begin = s.char_offset[s.bounds[link.from]];
    const size_t end = s.char_offset[s.bounds[*it]];
    const std::string_view piece = run.substr(begin, end - begin);
    if (!link.matched && out.size() > first && out.back().known == false) {
      out.back().text += piece;
    } else {
      out.push_back({std::string(piece), link.matched});
    }
  }
}

}  // namespace

namespace {

bool is_tone_mark(char32_t c) { return c >= U'\u0E48' && c <= U'\u0E4B'; }
bool is_aa_or_am(char32_t c) { return c == U'\u0E32' || c == U'\u0E33'; }
bool is_vowel_above_or_below(char32_t c) {
  return c == U'\u0E31' || (c >= U'\u0E34' && c <= U'\u0E39') || c == U'\u0E47';
}

// Swaps each character in `is_first` with a following one in `is_second`,
// leftmost pair first and no character in two pairs.
void swap_pairs(std::string& text, bool (*is_first)(char32_t), bool (*is_second)(char32_t)) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    if (!is_first(util::unicode::decode_next(text, pos)) || pos == text.size()) continue;
    size_t end = pos;
    if (!is_second(util::unicode::decode_next(text, end))) continue;
    std::rotate(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(pos),
                text.begin() + static_cast<std::ptrdiff_t>(end));
    pos = end;
  }
}

}  // namespace

std::string normalize_spelling(std::string_view text) {
  // Most text holds neither nikhahit nor a doubled sara e: those passes
  // (and their copies) are skipped then.
  std::string out(text);
  if (contains(out, "ํ")) {
    out = RE_SARA_AM_TONE().replace_all(out, "${1}ำ");
    out = util::replace_literal(out, "ํา", "ำ");
  }
  if (contains(out, "เเ")) out = util::replace_literal(out, "เเ", "แ");
  // What RE_TONE_AFTER_AA and then RE_TONE_BEFORE_VOWEL replace with
  // "$2$1", as one scan each: every text passes here twice on its way.
  swap_pairs(out, is_aa_or_am, is_tone_mark);
  swap_pairs(out, is_tone_mark, is_vowel_above_or_below);
  return out;
}

std::vector<Token> segment(std::string_view text, const WordTrie& trie) {
  const std::string fixed = normalize_spelling(text);
  const std::string_view all = fixed;
  std::vector<Token> out;
  Scratch scratch;
  size_t run_start = 0;
  bool run_thai = false;

  const auto flush = [&](size_t end) {
    if (end == run_start) return;
    util::cancellation_point();
    const std::string_view run = all.substr(run_start, end - run_start);
    if (run_thai) {
      segment_thai_run(run, trie, scratch, out);
    } else {
      out.push_back({std::string(run), std::nullopt});
    }
  };

  for (size_t pos = 0; pos < all.size();) {
    const size_t start = pos;
    const char32_t c = util::unicode::decode_next(all, pos);
    if (c == kPaiyannoi || c == kMaiyamok) {
      flush(start);
      out.push_back({std::string(all.substr(start, pos - start)), true});
      run_start = pos;
      continue;
    }
    const bool thai_char = is_thai_run_char(c);
    if (thai_char != run_thai) {
      flush(start);
      run_start = start;
      run_thai = thai_char;
    }
  }
  flush(all.size());
  return out;
}

size_t piece_end(std::string_view text, size_t from, size_t at_least) {
  if (at_least >= text.size() - from) return text.size();
  size_t pos = from + at_least;
  while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;  // to a lead byte
  if (pos >= text.size()) return text.size();
  size_t before_end = pos;
  char32_t before = util::unicode::decode_prev(text, before_end);
  while (pos < text.size()) {
    const size_t start = pos;
    const char32_t c = util::unicode::decode_next(text, pos);
    // Either mark is a token of its own and no spelling rewrite reads it:
    // the text may be cut on both sides of one.
    const bool mark = c == kPaiyannoi || c == kMaiyamok || before == kPaiyannoi || before == kMaiyamok;
    if (mark || is_thai_run_char(c) != is_thai_run_char(before)) return start;
    before = c;
  }
  return text.size();
}

// ---- the trie ----------------------------------------------------------------

Node& Node::add(char32_t c) {
  if (2 * (size_ + 1) > capacity()) {
    const std::uint8_t log2 = children_ ? capacity_log2_ + 1 : 1;
    const std::uint32_t mask = (std::uint32_t{1} << log2) - 1;
    auto table = std::make_unique<Node[]>(mask + 1);
    for (std::uint32_t i = 0; i < capacity(); ++i) {
      Node& old = children_[i];
      if (old.key_ == kFree) continue;
      std::uint32_t k = static_cast<std::uint32_t>(old.key_) & mask;
      while (table[k].key_ != kFree) k = (k + 1) & mask;
      table[k] = std::move(old);
    }
    children_ = std::move(table);
    capacity_log2_ = log2;
  }
  const std::uint32_t mask = capacity() - 1;
  std::uint32_t k = static_cast<std::uint32_t>(c) & mask;
  while (children_[k].key_ != kFree) k = (k + 1) & mask;
  ++size_;
  children_[k].key_ = c;
  return children_[k];
}

void WordTrie::clear() noexcept {
  std::vector<std::pair<std::unique_ptr<Node[]>, std::uint32_t>> tables;  // each with its capacity
  const auto detach = [&tables](Node& node) {
    if (!node.children_) return;
    node.size_ = 0;
    tables.emplace_back(std::move(node.children_), std::uint32_t{1} << node.capacity_log2_);
  };
  detach(root_);
  while (!tables.empty()) {
    const auto [table, capacity] = std::move(tables.back());
    tables.pop_back();
    for (std::uint32_t i = 0; i < capacity; ++i) detach(table[i]);
  }
}

WordTrie::~WordTrie() { clear(); }

WordTrie& WordTrie::operator=(WordTrie&& other) noexcept {
  if (this != &other) {
    clear();
    root_ = std::move(other.root_);
    unmatched_cost_ = other.unmatched_cost_;
  }
  return *this;
}

void WordTrie::insert_with_cost(std::string_view word, float cost) {
  Node* node = &root_;
  for (size_t pos = 0; pos < word.size();) {
    const char32_t c = util::unicode::decode_next(word, pos);
    Node* next = node->find(c);
    node = next != nullptr ? next : &node->add(c);
  }
  if (!node->has_cost_ || !(node->cost_ < cost)) {
    node->cost_ = cost;
    node->has_cost_ = true;
  }
}

WordTrie WordTrie::from_words(std::span<const std::string_view> words) {
  WordTrie trie;
  for (const std::string_view word : words) trie.insert_with_cost(word, 1.0f);
  return trie;
}

WordTrie WordTrie::from_frequencies(std::span<const std::pair<std::string_view, std::uint64_t>> pairs) {
  std::uint64_t total = 0;  // wraps modulo 2^64, as unsigned arithmetic does
  for (const auto& [word, count] : pairs) total += std::max<std::uint64_t>(count, 1);
  total = std::max<std::uint64_t>(total, 1);
  const float log_total = pairs.empty() ? 0.0f : std::log(static_cast<float>(total));

  WordTrie trie;
  for (const auto& [word, count] : pairs) {
    trie.insert_with_cost(word, log_total - std::log(static_cast<float>(std::max<std::uint64_t>(count, 1))));
  }
  trie.unmatched_cost_ = log_total * 1.5f;
  return trie;
}

}  // namespace lang::th::segment
