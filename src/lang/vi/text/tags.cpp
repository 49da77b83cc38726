#include "lang/vi/text/tags.hpp"

#include <tuple>
#include <utility>

#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool folds_to(char32_t c, char lower) {
  if (c < 0x80) {
    const char ch = static_cast<char>(c);
    return ch == lower || (util::is_ascii_lower(lower) && ch == lower - ('a' - 'A'));
  }
  return (c == U'\u017F' && lower == 's') || (c == U'\u212A' && lower == 'k');
}

// The first place at or after `from` where `marker` matches, and its end.
std::pair<std::size_t, std::size_t> find_marker(std::string_view text, std::size_t from, std::string_view marker) {
  std::size_t first_end = 0;
  const char32_t first = marker.empty() ? 0 : util::unicode::decode_next(marker, first_end);
  const bool folds = (first | 0x20) >= 'a' && (first | 0x20) <= 'z';
  if (marker.empty() || folds) {
    for (std::size_t pos = from; pos < text.size(); ++pos) {
      const std::size_t end = match_marker(text, pos, marker);
      if (end != npos) return {pos, end};
    }
    return {npos, npos};
  }
  // A first character that is no letter matches only as its own bytes:
  // only the places that hold them are tried.
  const std::string_view lead = marker.substr(0, first_end);
  for (std::size_t pos = text.find(lead, from); pos != npos; pos = text.find(lead, pos + 1)) {
    const std::size_t end = match_marker(text, pos, marker);
    if (end != npos) return {pos, end};
  }
  return {npos, npos};
}

}  // namespace

std::size_t match_marker(std::string_view text, std::size_t pos, std::string_view marker) {
  for (std::size_t at = 0; at < marker.size();) {
    if (pos >= text.size()) return npos;
    const char32_t want = util::unicode::decode_next(marker, at);
    const char32_t got = util::unicode::decode_next(text, pos);
    if (want < 0x80 ? !folds_to(got, static_cast<char>(want)) : got != want) return npos;
  }
  return pos;
}

std::vector<TagSpan> find_tag_spans(std::string_view text, std::span<const TagPair> pairs) {
  struct Next {
    bool alive = true;             // false once an opener has no closer after it
    std::size_t open = npos;       // the next opener at or after the scan position
    std::size_t open_end = npos;
  };
  std::vector<Next> next(pairs.size());
  std::vector<TagSpan> spans;
  std::size_t pos = 0;
  while (true) {
    std::size_t best = npos;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      Next& n = next[k];
      if (!n.alive) continue;
      if (n.open == npos || n.open < pos) {
        std::tie(n.open, n.open_end) = find_marker(text, pos, pairs[k].open);
        if (n.open == npos) {
          n.alive = false;
          continue;
        }
      }
      if (best == npos || n.open < next[best].open) best = k;
    }
    if (best == npos) return spans;
    Next& n = next[best];
    const auto [close, close_end] = find_marker(text, n.open_end, pairs[best].close);
    if (close == npos) {
      // No closer after this opener, so none after any later one either.
      n.alive = false;
      continue;
    }
    spans.push_back({n.open, close_end, best});
    pos = close_end;
  }
}

namespace {

const util::Regex& kStrayTag() {
  static const util::Forever<util::Regex> re(R"((?i)</?(?:en|math)>)");
  return re;
}

}  // namespace

std::vector<TagSpan> en_tag_spans(std::string_view text) { return find_tag_spans(text, kEnTag); }

std::string drop_stray_tags(std::string_view text) { return kStrayTag().replace_all(text, " "); }

}  // namespace lang::vi
