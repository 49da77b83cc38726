#pragma once
// Mark-up spans found by a linear scan. A lazy regex such as
// `(?si)<en>.*?</en>` restarts at every opening tag and reads to the end of
// the text each time one is never closed, which is quadratic on a text of
// many unclosed tags; the scan below finds the same spans in one pass.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lang::vi {

// An opening and a closing marker: lower-case ASCII, or a mark of marks.hpp
// (whose kra must stand exactly as written).
struct TagPair {
  std::string_view open;
  std::string_view close;
};

struct TagSpan {
  std::size_t start;  // of the opening marker
  std::size_t end;    // one past the closing marker
  std::size_t pair;   // index into the pairs searched
};

// The end of `marker` matched at byte `pos` of `text`, or npos. A character
// outside ASCII matches only itself. Letters match in either case by Unicode simple case folding, so the long s U+017F
// matches "s" and the Kelvin sign U+212A matches "k", as in a
// case-insensitive regex.
std::size_t match_marker(std::string_view text, std::size_t pos, std::string_view marker);

// The spans of `(?is)(open0.*?close0|open1.*?close1|...)`: from left to
// right without overlap, each from an opening marker to the nearest closing
// marker of its pair after it; where two pairs open at one place the first
// listed wins.
std::vector<TagSpan> find_tag_spans(std::string_view text, std::span<const TagPair> pairs);

// The caller's English spans: <en> ... </en>.
inline constexpr std::array<TagPair, 1> kEnTag{{{"<en>", "</en>"}}};

// The spans of `(?si)<en>.*?</en>`: the caller's English spans.
std::vector<TagSpan> en_tag_spans(std::string_view text);

// <en>, </en>, <math> and </math> tags left without a partner: mark-up that
// no reader should read aloud, replaced by a space.
std::string drop_stray_tags(std::string_view text);

}  // namespace lang::vi
