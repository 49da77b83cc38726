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
    if (lower.size() > 1 && !english(lower)) return false;
    all_own = all_own && own_word(lower);
    all_same = all_same && util::unicode::to_lower(parts.front()) == lower;
  }
  return !all_own && !all_same;
}

std::size_t compound_end(std::string_view text, std::size_t pos) noexcept {
  const auto letters_end = [&](std::size_t at) {
    while (at < text.size() && util::is_ascii_letter(text[at])) ++at;
    return at;
  };
  std::size_t end = letters_end(pos);
  if (end == pos) return pos;
  bool long_part = end - pos >= 2;
  std::size_t parts = 1;
  while (end + 1 < text.size() && text[end] == '-' && util::is_ascii_letter(text[end + 1])) {
    const std::size_t next = letters_end(end + 1);
    long_part = long_part || next - end - 1 >= 2;
    end = next;
    ++parts;
  }
  return parts >= 2 && long_part ? end : pos;
}

}  // namespace core::latin_tokens
