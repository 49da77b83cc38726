#include "core/dimensions.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/neighbours.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace core::dimensions {
namespace {

namespace uc = util::unicode;

// The most characters looked at before a times sign for its count: two
// short words, a slash and the spaces between them.
constexpr size_t kCountWindow = 40;
// The longest word taken for the noun of a count, or for each part of one
// parted by a slash ("lần/ngày").
constexpr size_t kLongestNoun = 8;

// The byte length of a times sign at `pos`: "x", "X" or "×"; 0 for none.
size_t sign_at(std::string_view s, size_t pos) {
  if (pos >= s.size()) return 0;
  if (s[pos] == 'x' || s[pos] == 'X') return 1;
  if (s.substr(pos, 2) == "\u00D7") return 2;
  return 0;
}

size_t skip_horizontal_space(std::string_view s, size_t pos) {
  while (pos < s.size()) {
    size_t next = pos;
    if (!uc::is_blank_or_nbsp(uc::decode_next(s, next))) break;
    pos = next;
  }
  return pos;
}

struct Key {
  size_t length;
  std::string_view word;
};

// The side letter or word that starts at `pos`. A single letter must not be
// followed by another letter, except by a small times sign glued to it
// ("DxR").
std::optional<Key> key_at(std::string_view s, size_t pos, const DimensionWords& words) {
  if (pos >= s.size()) return std::nullopt;
  size_t after_char = pos;
  const char32_t first = uc::decode_next(s, after_char);
  if (!uc::is_word_char(first)) return std::nullopt;
  // The word is read only for a key of several letters, and only as far as
  // such a key could reach: a glued chain ("1x1x1x…") is one long word, and
  // reading it whole from each of its signs would be quadratic.
  size_t longest = 0;
  for (const DimensionLetter& letter : words.letters) longest = std::max(longest, letter.key.size());
  const size_t reach = 4 * longest + 4;  // lower-casing changes a length at most threefold
  size_t word_end = std::string_view::npos;
  std::optional<std::string> lower_word;
  for (const DimensionLetter& letter : words.letters) {
    size_t key_pos = 0;
    const char32_t key_first = uc::decode_next(letter.key, key_pos);
    if (key_pos == letter.key.size()) {
      if (key_first != first) continue;
      // Glued, only a small "x" or "×" joins letters: "SXH" and "HXH" are acronyms.
      if (!neighbours::word_char_at(s, after_char) || (sign_at(s, after_char) != 0 && s[after_char] != 'X')) {
        return Key{after_char - pos, letter.word};
      }
      continue;
    }
    if (!lower_word) {
      word_end = after_char;
      while (word_end < s.size() && word_end - pos <= reach && neighbours::word_char_at(s, word_end))
        uc::decode_next(s, word_end);
      // A word longer than any key matches none.
      lower_word = word_end - pos > reach ? std::string() : uc::to_lower(s.substr(pos, word_end - pos));
    }
    if (!lower_word->empty() && *lower_word == letter.key) return Key{word_end - pos, letter.word};
  }
  return std::nullopt;
}

// The count before a times sign that ends at `end` (the sign's first
// byte, the spaces before it not yet skipped): a number, alone or with up
// to two words after it, within the window.
bool count_before(std::string_view s, size_t end, bool spaced) {
  size_t pos = end, start = 0, looked = 0;
  const auto prev = [&]() -> char32_t {
    start = pos;
    ++looked;
    return uc::decode_prev(s, start);
  };
  size_t spaces = 0;
  while (pos > 0 && uc::is_blank_or_nbsp(prev())) pos = start, ++spaces;
  if (spaced && spaces == 0) return false;
  for (int words = 0; pos > 0 && looked <= kCountWindow; ++words) {
    const char32_t c = prev();
    if (uc::is_decimal_digit(c)) return true;
    if (words == 2) return false;
    size_t letters = 0, part = 0;
    while (pos > 0 && looked <= kCountWindow) {
      const char32_t w = prev();
      if (!(uc::is_letter_or_mark(w) || w == U'/' || w == U'%')) break;
      pos = start;
      part = w == U'/' ? 0 : part + 1;
      if (part > kLongestNoun) return false;
      ++letters;
    }
    if (letters == 0) return false;
    // A unit glued to its number: "70ml x 3".
    if (pos > 0 && uc::is_decimal_digit(prev())) return true;
    size_t gap = 0;
    while (pos > 0 && looked <= kCountWindow && uc::is_blank_or_nbsp(prev())) pos = start, ++gap;
    if (gap == 0) return false;
  }
  return false;
}

}  // namespace

namespace {

// Whether a times sign stands before a side letter or word somewhere, as
// every chain needs: most texts hold an "x" only inside words ("xin").
bool may_hold_chain(std::string_view text, const DimensionWords& words) {
  for (size_t pos = util::find_any_byte(text, "xX\xC3"); pos != std::string_view::npos;
       pos = util::find_any_byte(text, "xX\xC3", pos + 1)) {
    const size_t sign = sign_at(text, pos);
    if (sign != 0 && key_at(text, skip_horizontal_space(text, pos + sign), words)) return true;
  }
  return false;
}

}  // namespace

std::string read_letter_chains(std::string_view text, const DimensionWords& words) {
  if (!may_hold_chain(text, words)) return std::string(text);
  std::string out;
  size_t copied = 0, pos = 0;
  std::vector<std::string_view> chain;
  while (pos < text.size()) {
    if (neighbours::word_char_before(text, pos) || !key_at(text, pos, words)) {
      uc::decode_next(text, pos);
      continue;
    }
    chain.clear();
    size_t at = pos, end = pos;
    while (const std::optional<Key> key = key_at(text, at, words)) {
      chain.push_back(key->word);
      end = at + key->length;
      const size_t sign = skip_horizontal_space(text, end);
      const size_t sign_length = sign_at(text, sign);
      if (sign_length == 0) break;
      const size_t next = skip_horizontal_space(text, sign + sign_length);
      // A letter x spaced on one side only is the first letter of a size
      // ("L XL", "S XS"), not a sign.
      if (sign_length == 1 && (sign > end) != (next > sign + 1)) break;
      if (!key_at(text, next, words)) break;
      at = next;
    }
    // A chain that a letter or digit continues is a word; every chain that
    // starts inside it ends at the same place, so the scan moves past it.
    if (chain.size() >= 2 && !neighbours::word_char_at(text, end)) {
      out.append(text, copied, pos - copied);
      for (size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) {
          out += ' ';
          out += words.times;
          out += ' ';
        }
        out += chain[i];
      }
      copied = end;
    }
    pos = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string read_counted_times(std::string_view text, std::string_view times) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    const size_t length = sign_at(text, pos);
    if (length == 0) continue;
    const bool spaced = length == 1;  // a letter x is a sign only between spaces
    const size_t digit = skip_horizontal_space(text, pos + length);
    if (digit >= text.size() || text[digit] < '0' || text[digit] > '9') continue;
    if (spaced && digit == pos + length) continue;
    if (!count_before(text, pos, spaced)) continue;
    out.append(text, copied, pos - copied);
    size_t before = pos;
    if (pos == 0 || !uc::is_blank_or_nbsp(uc::decode_prev(text, before))) out += ' ';
    out += times;
    if (digit == pos + length) out += ' ';
    copied = pos + length;
    pos = copied - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string read_product_sheet(std::string_view text, const DimensionWords& words, const ElectricWords& electric) {
  std::string out = read_letter_chains(text, words);
  out = electrical::read(out, electric);
  return read_counted_times(out, words.times);
}

}  // namespace core::dimensions
