#include "g2p/tone_placement.hpp"

#include <array>
#include <cstddef>

#include "util/unicode.hpp"

namespace g2p {
namespace {

namespace u = util::unicode;

// Each row: a vowel without a tone, then with the grave, acute, hook above,
// tilde and dot below.
using Row = std::u32string_view;
constexpr std::array<Row, 10> kToneRows = {
    U"aàáảãạ", U"eèéẻẽẹ", U"oòóỏõọ", U"uùúủũụ", U"yỳýỷỹỵ",
    U"AÀÁẢÃẠ", U"EÈÉẺẼẸ", U"OÒÓỎÕỌ", U"UÙÚỦŨỤ", U"YỲÝỶỸỴ",
};
constexpr std::size_t kCases = kToneRows.size() / 2;

// Where a vowel stands in kToneRows: its row and its tone (0 for none).
struct Place {
  std::size_t row;
  std::size_t tone;
};

std::optional<Place> place_of(char32_t c) {
  for (std::size_t row = 0; row < kToneRows.size(); ++row) {
    const std::size_t tone = kToneRows[row].find(c);
    if (tone != Row::npos) return Place{row, tone};
  }
  return std::nullopt;
}

// The plain lower-case vowel of a row.
char32_t base(const Place& p) { return kToneRows[p.row % kCases][0]; }

// Whether the rhyme's two vowels are oa, oe or uy.
bool movable_pair(char32_t first, char32_t second) {
  return (first == U'o' && (second == U'a' || second == U'e')) || (first == U'u' && second == U'y');
}

// Whether `c` is a Vietnamese vowel letter with any diacritics.
bool is_vowel(char32_t c) {
  std::string one;
  u::append_utf8(one, c);
  const std::string decomposed = u::nfd(one);
  const char first = decomposed.empty() ? '\0' : static_cast<char>(decomposed[0] | 0x20);
  return std::u32string_view(U"aeiouy").find(static_cast<char32_t>(first)) != std::u32string_view::npos;
}

}  // namespace

std::optional<std::string> other_tone_placement(std::string_view syllable) {
  std::u32string letters = u::decode_utf8(syllable);
  const std::size_t n = letters.size();
  if (n < 2) return std::nullopt;
  const std::optional<Place> first = place_of(letters[n - 2]);
  const std::optional<Place> second = place_of(letters[n - 1]);
  if (!first || !second || !movable_pair(base(*first), base(*second))) return std::nullopt;
  if ((first->tone == 0) == (second->tone == 0)) return std::nullopt;  // no mark, or two
  if (n >= 3) {
    const char32_t before = letters[n - 3];
    if (is_vowel(before) || (base(*first) == U'u' && (before == U'q' || before == U'Q'))) return std::nullopt;
  }
  const std::size_t tone = first->tone + second->tone;
  letters[n - 2] = kToneRows[first->row][second->tone == 0 ? 0 : tone];
  letters[n - 1] = kToneRows[second->row][first->tone == 0 ? 0 : tone];
  return u::encode_utf8(letters);
}

}  // namespace g2p
