#include "lang/id/refusals.hpp"

#include <algorithm>
#include <iterator>
#include <string>

#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kRefusedAfterNo[] = {"php", "nego", "tipu", "debat", "drama", "hoax",
                                                "spam", "ribet", "tawar", "minus", "bs", "cod"};

}  // namespace

bool is_english_no(std::string_view key, std::string_view text, std::size_t end) {
  if (key != "no" && key != "No" && key != "NO") return false;
  if (end > 0 && text[end - 1] == '.') return false;
  while (end < text.size() && (text[end] == ' ' || text[end] == '\t')) ++end;
  std::size_t word_end = end;
  while (word_end < text.size() && ((text[word_end] | 0x20) >= 'a' && (text[word_end] | 0x20) <= 'z')) ++word_end;
  if (word_end == end) return false;
  if (word_end < text.size()) {
    const auto next = static_cast<unsigned char>(text[word_end]);
    if (next >= 0x80 || (next >= '0' && next <= '9') || next == '-') return false;
  }
  const std::string word = util::unicode::to_lower(text.substr(end, word_end - end));
  return std::find(std::begin(kRefusedAfterNo), std::end(kRefusedAfterNo), word) != std::end(kRefusedAfterNo);
}

}  // namespace lang::id::normalizer
