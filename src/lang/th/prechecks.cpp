#include "lang/th/prechecks.hpp"

#include <algorithm>
#include <array>

#include "core/clean_up.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "util/chars.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

// A set of ASCII bytes, asked once for every byte of a text.
class ByteSet {
 public:
  constexpr explicit ByteSet(std::string_view bytes) {
    for (const char c : bytes) in_[static_cast<unsigned char>(c)] = true;
  }
  constexpr bool operator()(char c) const { return in_[static_cast<unsigned char>(c)]; }

 private:
  std::array<bool, 256> in_{};
};

// Two bytes of `set` side by side; ASCII sets only, so that a byte of a
// multi-byte character never counts.
bool pair_of(std::string_view text, const ByteSet& set) {
  for (size_t pos = 1; pos < text.size(); ++pos)
    if (set(text[pos]) && set(text[pos - 1])) return true;
  return false;
}

bool is_ascii_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool contains_any_word(std::string_view text, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [text](std::string_view w) { return util::contains(text, w); });
}

// Only an all-ASCII numeral of two letters or more is read.
bool may_hold_roman_numeral(std::string_view text) {
  static constexpr ByteSet kRomanLetters("IVXLCDMivxlcdm");
  return pair_of(text, kRomanLetters);
}

bool may_hold_span(std::string_view text) {
  if (util::find_any_byte(text, "<@:") != std::string_view::npos) return true;
  return text.find('.') != std::string_view::npos && util::find_any_byte(text, "wW") != std::string_view::npos;
}

// Every multi-byte space starts with a byte other than the Thai block's
// lead byte 0xE0 (U+0085 and U+00A0 with 0xC2, the others with 0xE1 to
// 0xE3), and no character from U+0800 to U+0FFF is a space.
void settle_spaces(std::string& text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || (byte >= 0xC0 && byte != 0xE0)) {
      text = core::clean_up::RE_SPACES().replace_all(text, " ");
      return;
    }
  }
  const auto end = std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; });
  text.erase(end, text.end());
}

// A Thai letter or mark is U+0E01 to U+0E4E: 0xE0 0xB8 0x81-0xBF or
// 0xE0 0xB9 0x80-0x8E. Anything else outside ASCII counts, white space of
// other blocks included: the clean-up then runs and keeps it.
bool may_hold_unreadable(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      const char c = text[pos];
      const bool kept = util::is_ascii_alnum(c) || is_ascii_space(c) || c == ',' || c == '.' || c == '!' || c == '?';
      if (!kept) return true;
      ++pos;
      continue;
    }
    if (byte != 0xE0 || pos + 2 >= text.size()) return true;
    const auto second = static_cast<unsigned char>(text[pos + 1]);
    const auto third = static_cast<unsigned char>(text[pos + 2]);
    const bool thai = (second == 0xB8 && third >= 0x81 && third <= 0xBF) || (second == 0xB9 && third >= 0x80 && third <= 0x8E);
    if (!thai) return true;
    pos += 3;
  }
  return false;
}

bool may_hold_markup_run(std::string_view text) {
  static constexpr ByteSet kMarkupSigns("=-*_#");
  return pair_of(text, kMarkupSigns);
}

bool may_hold_pause(std::string_view text) { return util::find_any_byte(text, ";:") != std::string_view::npos; }

bool may_hold_ellipsis(std::string_view text) {
  return util::contains(text, "..") || util::contains(text, "\u2026") || util::contains(text, "\u2025") ||
         util::contains(text, "\u2024");
}

bool may_hold_punct_run(std::string_view text) {
  static constexpr ByteSet kMarks(".,!?;:");
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (!kMarks(text[pos])) continue;
    const size_t next = util::skip_blanks(text, pos + 1);
    if (next < text.size() && kMarks(text[next])) return true;
  }
  return false;
}

namespace {

constexpr std::string_view kShortening = "\u0E2F";  // ฯ

bool holds(const std::vector<char32_t>& sorted, char32_t c) { return std::ranges::binary_search(sorted, c); }

// Whether a character of `before` stands right before an occurrence of
// `mark` in `text`.
bool marked_after(std::string_view text, std::string_view mark, const std::vector<char32_t>& before) {
  if (before.empty()) return false;
  for (size_t pos = text.find(mark); pos != std::string_view::npos; pos = text.find(mark, pos + mark.size())) {
    size_t start = pos;
    if (pos > 0 && holds(before, util::unicode::decode_prev(text, start))) return true;
  }
  return false;
}

}  // namespace

KeyFilter::KeyFilter(std::span<const std::string_view> keys) {
  for (const std::string_view key : keys) {
    const size_t dot = key.find('.');
    const size_t shortening = key.find(kShortening);
    const size_t mark = std::min(dot, shortening);
    if (mark == std::string_view::npos || mark == 0) {  // "ฯลฯ" starts with its mark
      unmarked_.push_back(key);
      continue;
    }
    size_t start = mark;
    (mark == dot ? before_dot_ : before_shortening_).push_back(util::unicode::decode_prev(key, start));
  }
  for (std::vector<char32_t>* set : {&before_dot_, &before_shortening_}) {
    std::sort(set->begin(), set->end());
    set->erase(std::unique(set->begin(), set->end()), set->end());
  }
}

bool KeyFilter::may_hold(std::string_view text) const {
  if (contains_any_word(text, unmarked_)) return true;
  return marked_after(text, ".", before_dot_) || marked_after(text, kShortening, before_shortening_);
}

std::string read_plates(std::string text) {
  if (!contains_any_word(text, resources::PLATE_KEYWORDS_TH)) return text;
  return core::spans::expand_identifiers(text, TH_SPAN_WORDS, num2th::n2w_single, resources::PLATE_KEYWORDS_TH);
}

std::string read_roman_numerals(std::string text) {
  if (!may_hold_roman_numeral(text) || !contains_any_word(text, resources::ROMAN_CONTEXT_TH.context)) return text;
  return core::roman::expand(text, resources::ROMAN_CONTEXT_TH, num2th::n2w);
}

}  // namespace lang::th::normalizer
