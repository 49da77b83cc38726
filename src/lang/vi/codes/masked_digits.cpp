#include "lang/vi/codes/masked_digits.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "lang/vi/text/spelling.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::codes {
namespace {

namespace uni = util::unicode;

constexpr std::size_t kLeastWithStars = 6;
constexpr std::size_t kLeastSpaced = 7;
constexpr std::string_view kStarWord = "sao";

bool is_mask(char c) { return c == 'x' || c == 'X' || c == '*'; }
bool is_symbol(char c) { return util::is_ascii_digit(c) || is_mask(c); }
bool is_joiner(char c) { return c == '.' || c == '-' || util::is_blank(c); }

// Whether a masked number may start at `pos`: no word character, "*", "."
// or "-" glued before it.
bool free_before(std::string_view text, std::size_t pos) {
  if (pos == 0) return true;
  const char c = text[pos - 1];
  if (c == '*' || c == '.' || c == '-') return false;
  std::size_t before = pos;
  return !uni::is_word_char(uni::decode_prev(text, before));
}

// Whether the number may end at `pos`: no word character glued after it.
bool free_after(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return true;
  std::size_t next = pos;
  return !uni::is_word_char(uni::decode_next(text, next));
}

struct Shape {
  std::size_t end = 0;  // past the last group
  std::size_t symbols = 0;
  bool digit = false, mask_pair = false, star = false, spaced = false;
};

// The groups from `pos` on: a run of symbols, then any number of joiners
// each followed by another run.
Shape shape_at(std::string_view text, std::size_t pos) {
  Shape s;
  char previous = 0;
  while (true) {
    while (pos < text.size() && is_symbol(text[pos])) {
      const char c = text[pos];
      s.digit = s.digit || util::is_ascii_digit(c);
      s.star = s.star || c == '*';
      s.mask_pair = s.mask_pair || (is_mask(c) && is_mask(previous));
      previous = c;
      ++s.symbols;
      ++pos;
    }
    s.end = pos;
    previous = 0;
    if (pos + 1 >= text.size() || !is_joiner(text[pos]) || !is_symbol(text[pos + 1])) return s;
    s.spaced = s.spaced || util::is_blank(text[pos]);
    ++pos;
  }
}

bool is_masked(const Shape& s) {
  if (!s.digit || !s.mask_pair) return false;
  if (s.star && s.symbols < kLeastWithStars) return false;
  return !s.spaced || s.symbols >= kLeastSpaced;
}

void append_reading(std::string_view number, std::string& out) {
  std::string_view pause = " ";
  for (const char c : number) {
    if (!is_symbol(c)) {
      pause = c == '.' ? " " : ", ";
      continue;
    }
    out += pause;
    pause = " ";
    if (c == '*') {
      out += kStarWord;
    } else if (const auto digit = spelling::digit_word(static_cast<unsigned char>(c))) {
      out += *digit;
    } else {
      // "x" or "X": every ASCII letter has a name.
      out += spelling::letter_name(static_cast<unsigned char>(c)).value_or(std::string_view());
    }
  }
  out += ' ';
}

// Whether two mask characters stand side by side: every masked number
// holds such a pair.
bool has_mask_pair(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (is_mask(text[i]) && is_mask(text[i - 1])) return true;
  }
  return false;
}

// A card's mask of stars or dots: the hidden digits go unsaid, and its
// last digits are read one by one ("****1234", "**** **** 1234", "••••
// 5678"). A mask of "x" keeps its letters ("đuôi xxxx5678"), as a phone's
// does.
constexpr std::size_t kLeastCardMasks = 4;
constexpr std::size_t kFewestCardDigits = 3;
constexpr std::size_t kMostCardDigits = 6;
constexpr std::string_view kCardDots[] = {"\u2022", "\u25CF"};  // • ●

// The bytes of the mask character at `pos`, or 0.
std::size_t card_mask_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  if (text[pos] == '*') return 1;
  for (const std::string_view dot : kCardDots) {
    if (text.compare(pos, dot.size(), dot) == 0) return dot.size();
  }
  return 0;
}

bool may_hold_card_mask(std::string_view text) {
  if (text.find("**") != std::string_view::npos) return true;
  for (const std::string_view dot : kCardDots) {
    if (text.find(dot) != std::string_view::npos) return true;
  }
  return false;
}

// Where the card mask that starts at `pos` ends (past its last digit), and
// where its digits start; nullopt when no card mask starts there.
std::optional<std::pair<std::size_t, std::size_t>> card_mask(std::string_view text, std::size_t pos) {
  std::size_t masks = 0;
  while (true) {
    while (const std::size_t n = card_mask_at(text, pos)) {
      ++masks;
      pos += n;
    }
    if (pos + 1 < text.size() && is_joiner(text[pos]) && card_mask_at(text, pos + 1) != 0) {
      ++pos;
      continue;
    }
    break;
  }
  if (masks < kLeastCardMasks) return std::nullopt;
  if (pos < text.size() && is_joiner(text[pos])) ++pos;
  const std::size_t digits = pos;
  while (pos < text.size() && util::is_ascii_digit(text[pos])) ++pos;
  const std::size_t count = pos - digits;
  if (count < kFewestCardDigits || count > kMostCardDigits || !free_after(text, pos)) return std::nullopt;
  return std::pair{digits, pos};
}

}  // namespace

std::string read_card_masks(std::string_view text) {
  if (!may_hold_card_mask(text)) return std::string(text);
  std::string out;
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t n = card_mask_at(text, pos);
    if (n == 0 || !free_before(text, pos)) {
      pos += n == 0 ? 1 : n;
      continue;
    }
    const auto found = card_mask(text, pos);
    if (!found) {
      while (const std::size_t m = card_mask_at(text, pos)) pos += m;
      continue;
    }
    out.append(text, copied, pos - copied);
    for (std::size_t at = found->first; at < found->second; ++at) {
      out += ' ';
      out += spelling::digit_word(static_cast<unsigned char>(text[at])).value_or(std::string());
    }
    out += ' ';
    copied = pos = found->second;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string read_masked_digits(std::string_view text) {
  if (!has_mask_pair(text)) return std::string(text);
  std::string out;
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (!is_symbol(text[pos]) || !free_before(text, pos)) {
      ++pos;
      continue;
    }
    const Shape s = shape_at(text, pos);
    if (!is_masked(s) || !free_after(text, s.end)) {
      pos = s.end;
      continue;
    }
    out.append(text, copied, pos - copied);
    append_reading(text.substr(pos, s.end - pos), out);
    copied = pos = s.end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::codes
