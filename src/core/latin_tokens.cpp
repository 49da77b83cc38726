#include "core/latin_tokens.hpp"

#include <algorithm>
#include <string>

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::latin_tokens {

bool is_capitals(std::string_view token) noexcept {
  return !token.empty() && std::all_of(token.begin(), token.end(), util::is_ascii_upper<char>);
}

Reading read_capitals(std::string_view token, const LatinWords& words, const WordTest& own_word) {
  if (std::find(words.said_as_words.begin(), words.said_as_words.end(), token) != words.said_as_words.end())
    return Reading::kWord;
  if (own_word(util::unicode::to_lower(token))) return Reading::kWord;
  return token.size() >= 2 && token.size() <= words.spelled_up_to ? Reading::kSpelled : Reading::kWord;
}

std::vector<std::string_view> compound_parts(std::string_view token) {
  std::vector<std::string_view> parts;
  bool long_part = false;
  for (std::size_t start = 0;;) {
    const std::size_t end = std::min(token.find('-', start), token.size());
    const std::string_view part = token.substr(start, end - start);
    if (part.empty() || !std::all_of(part.begin(), part.end(), util::is_ascii_letter<char>)) return {};
    long_part = long_part || part.size() >= 2;
    parts.push_back(part);
    if (end == token.size()) break;
    start = end + 1;
  }
  if (parts.size() < 2 || !long_part) return {};
  return parts;
}

bool english_compound(std::span<const std::string_view> parts, const WordTest& own_word,
                      const WordTest& english) {
  if (parts.size() < 2) return false;
  bool all_own = true;
  bool all_same = true;
  for (const std::string_view part : parts) {
    const std::string lower = util::unicode::to_lower(part);
    if (part.size() == 1 ? !util::is_ascii_lower(part.front()) : !english(lower)) return false;
    all_own = all_own && own_word(lower);
    all_same = all_same && util::unicode::to_lower(parts.front()) == lower;
  }
  return !all_own && !all_same;
}

namespace {

std::size_t letters_end(std::string_view text, std::size_t at) noexcept {
  while (at < text.size() && util::is_ascii_letter(text[at])) ++at;
  return at;
}

}  // namespace

// Longer runs of letters and hyphens are no word ("a-b-c-d-…"); the bound
// keeps asking at every letter of such a run linear.
constexpr std::size_t kLongestCompound = 48;

std::string_view compound_around(std::string_view text, std::size_t pos) noexcept {
  std::size_t start = pos;
  while (start > 0 && (util::is_ascii_letter(text[start - 1]) ||
                       (text[start - 1] == '-' && start >= 2 && util::is_ascii_letter(text[start - 2])))) {
    if (pos - start >= kLongestCompound) return {};
    --start;
  }
  std::size_t end = letters_end(text, start);
  if (end == start) return {};
  while (end + 1 < text.size() && text[end] == '-' && util::is_ascii_letter(text[end + 1]) &&
         end - start < kLongestCompound)
    end = letters_end(text, end + 1);
  if (end - start > kLongestCompound) return {};
  // A letter or a hyphen glued on either side is some longer token.
  if ((start > 0 && text[start - 1] == '-') || (end < text.size() && text[end] == '-')) return {};
  // The hyphen is looked for inside the token only: a search to the end of
  // the text would make a line of many lone letters quadratic.
  const std::string_view token = text.substr(start, end - start);
  return pos < end && token.find('-') != std::string_view::npos ? token : std::string_view{};
}

}  // namespace core::latin_tokens
