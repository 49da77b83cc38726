#include "lang/th/rules.hpp"

#include "util/unicode.hpp"

#include <algorithm>
#include <limits>
#include <utility>

namespace lang::th::rules {

namespace {

constexpr char32_t kThanthakhat = U'\u0E4C';
constexpr char32_t kHoHip = U'ห';
constexpr char32_t kOAng = U'อ';
constexpr char32_t kYoYak = U'ย';

constexpr std::uint32_t kUnreached = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kSkipCost = 10;

// The syllable readers look at no more than nine characters from their
// start (leading vowel, consonant, cluster letter, upper vowel, tone mark, two
// trailing vowel letters, final, and the letter after a ย or ว coda). A
// rebuilt sequence of 16 characters therefore reads exactly like the whole
// rest of the word, and a long word costs linear time instead of one copy
// of its rest per position.
constexpr std::size_t kLeaderWindow = 16;

bool is_consonant(char32_t c) { return !onset_of(c).empty(); }

std::u32string sounded_chars(std::u32string_view c) {
  std::vector<bool> silent(c.size(), false);
  // Each mark silences back to the nearest consonant letter before it (or
  // to the start). Those starts never move left as the marks move right, so
  // the part of a range below the previous mark is already silent and every
  // character is visited once even under a long run of marks.
  std::size_t last_consonant = 0;  // position of the nearest consonant letter so far, else 0
  std::size_t silenced_to = 0;     // one past the last position silenced so far
  for (std::size_t p = 0; p < c.size(); ++p) {
    if (c[p] == kThanthakhat) {
      for (std::size_t q = std::max(last_consonant, silenced_to); q <= p; ++q) silent[q] = true;
      silenced_to = p + 1;
    } else if (is_consonant(c[p])) {
      last_consonant = p;
    }
  }
  std::u32string out;
  out.reserve(c.size());
  for (std::size_t p = 0; p < c.size(); ++p)
    if (!silent[p]) out.push_back(c[p]);
  return out;
}

bool is_listed_cluster(char32_t first, char32_t second) {
  std::string pair;
  util::unicode::append_utf8(pair, first);
  util::unicode::append_utf8(pair, second);
  const auto& clusters = TRUE_CLUSTERS();
  return std::find(clusters.begin(), clusters.end(), pair) != clusters.end() || PSEUDO().contains(pair);
}

// A silent ห before a sonorant, or อ before ย, lends its class to the letter
// after it and is not sounded itself.
void silent_leader_readings(std::u32string_view c, std::size_t i, std::vector<Reading>& out) {
  const std::size_t n = c.size();
  const std::size_t v = is_leading_vowel(c[i]) ? 1 : 0;
  const std::size_t o = i + v;
  if (o + 1 >= n) return;
  std::uint8_t cls;
  if (c[o] == kHoHip && is_sonorant(c[o + 1])) {
    cls = kHigh;
  } else if (c[o] == kOAng && c[o + 1] == kYoYak) {
    cls = kMid;
  } else {
    return;
  }
  std::u32string w;
  if (v == 1) w.push_back(c[i]);
  w.append(c.substr(o + 1, kLeaderWindow - v));
  const std::size_t first = out.size();
  append_frame_readings(w, 0, cls, out);
  append_inherent_readings(w, v, cls, out);
  for (std::size_t k = first; k < out.size(); ++k) out[k].end += i + 1;
}

// A mid- or high-class letter before a sonorant, not read together as a
// cluster, is sounded as its own short syllable and lends its class to the
// syllable that the sonorant starts.
void leading_syllable_readings(std::u32string_view c, std::size_t i, std::vector<Reading>& out) {
  const std::size_t n = c.size();
  // Tested first so that c[i + 1] always exists.
  if (i + 2 >= n) return;
  const char32_t lead = c[i];
  const std::uint8_t lead_class = consonant_class(lead);
  const bool mid = lead_class == kMid;
  if (lead_class == kLow) return;
  if (lead == kHoHip || (lead == kOAng && c[i + 1] == kYoYak)) return;
  if (!is_sonorant(c[i + 1]) || is_listed_cluster(lead, c[i + 1])) return;

  std::string leading(onset_of(lead));
  leading.append("a").append(TONE_LOW);
  const std::uint8_t cls = mid ? kMid : kHigh;
  const std::size_t first = out.size();
  append_frame_readings(c, i + 1, cls, out);
  append_inherent_readings(c, i + 1, cls, out);
  for (std::size_t k = first; k < out.size(); ++k) {
    out[k].syllables.insert(out[k].syllables.begin(), leading);
    out[k].cost += 1;
  }
}

}  // namespace

std::string strip_silent(std::string_view word) {
  return util::unicode::encode_utf8(sounded_chars(util::unicode::decode_utf8(word)));
}

// The longest word whose chain keeps its links' syllables while it is
// built: beyond it, only where each reading starts is kept.
constexpr std::size_t kKeptReadingsUpTo = 256;

namespace {

std::vector<std::string> read_by_letters(std::string_view word) {
  const std::u32string c = sounded_chars(util::unicode::decode_utf8(word));
  const std::size_t n = c.size();
  if (n == 0) return {};

  // Every reading that may start at character i, in the order of preference
  // among equal chains.
  std::vector<Reading> candidates;
  const auto gather = [&c, &candidates](std::size_t i) {
    candidates.clear();
    silent_leader_readings(c, i, candidates);
    leading_syllable_readings(c, i, candidates);
    append_frame_readings(c, i, kNoClass, candidates);
    append_inherent_readings(c, i, kNoClass, candidates);
    append_ru_readings(c, i, candidates);
    if (candidates.empty()) candidates.push_back(Reading{{}, i + 1, kSkipCost});
  };

  // A word may be a whole long text without a break, so a link keeps only
  // where its reading starts and which candidate there it is; the
  // syllables of the chain are gathered again at the end. A word of an
  // ordinary length keeps each link's syllables instead, which spares
  // gathering the chain's readings twice.
  struct Link {
    std::size_t prev = 0;
    std::uint32_t which = 0;
  };
  std::vector<std::uint32_t> cost(n + 1, kUnreached);
  cost[0] = 0;
  std::vector<Link> links(n + 1);
  const bool keep = n <= kKeptReadingsUpTo;
  std::vector<std::vector<std::string>> kept(keep ? n + 1 : 0);

  for (std::size_t i = 0; i < n; ++i) {
    if (cost[i] == kUnreached) continue;
    gather(i);
    // Only a strictly cheaper chain replaces a link, so of equal chains the
    // one found first stays.
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      const Reading& candidate = candidates[k];
      const std::size_t end = candidate.end;
      if (end <= i || end > n) continue;
      const std::uint32_t total =
          candidate.cost > kUnreached - cost[i] ? kUnreached : cost[i] + candidate.cost;
      if (total >= cost[end]) continue;
      cost[end] = total;
      links[end] = Link{i, static_cast<std::uint32_t>(k)};
      if (keep) kept[end] = std::move(candidates[k].syllables);
    }
  }
  if (cost[n] == kUnreached) return {};
  if (keep) {
    std::vector<std::size_t> ends;
    for (std::size_t p = n; p != 0; p = links[p].prev) ends.push_back(p);
    std::vector<std::string> syllables;
    for (auto it = ends.rbegin(); it != ends.rend(); ++it)
      for (std::string& syllable : kept[*it]) syllables.push_back(std::move(syllable));
    return syllables;
  }

  // Turn the chain around: links[i].prev then holds the end of the reading
  // that starts at i, and links[i].which which one it is.
  Link next{n, 0};
  for (std::size_t p = n; p != 0;) {
    const Link link = links[p];
    links[p] = next;
    next = Link{p, link.which};
    p = link.prev;
  }
  links[0] = next;
  std::vector<std::string> syllables;
  for (std::size_t i = 0; i < n; i = links[i].prev) {
    gather(i);
    for (std::string& syllable : candidates[links[i].which].syllables) syllables.push_back(std::move(syllable));
  }
  return syllables;
}

}  // namespace

std::vector<std::string> g2p_word(std::string_view word) {
  std::vector<std::string> syllables;
  std::size_t from = 0;  // start of the stretch the letters read
  const auto read_stretch = [&](std::size_t to) {
    if (to == from) return;
    for (std::string& syllable : read_by_letters(word.substr(from, to - from))) syllables.push_back(std::move(syllable));
  };
  for (std::size_t at = 0; at < word.size();) {
    std::vector<std::string> member;
    if (const std::size_t length = loan_member_at(word, at, member)) {
      read_stretch(at);
      for (std::string& syllable : member) syllables.push_back(std::move(syllable));
      at += length;
      from = at;
    } else {
      util::unicode::decode_next(word, at);
    }
  }
  read_stretch(word.size());
  return syllables;
}

}  // namespace lang::th::rules
