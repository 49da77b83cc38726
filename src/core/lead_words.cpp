/*
 * Lower-cases the word and asks detail::ContextWords, given it as a one-entry list, whether it
 * precedes end in text.
 */
#include "core/lead_words.hpp"

#include <span>

#include "core/rewrite.hpp"

namespace core::lead_words {

bool said_before(std::string_view text, size_t end, std::string_view word) {
  if (word.empty()) return false;
  const std::string lower = util::unicode::to_lower(word);
  const std::string_view words[] = {lower};
  return detail::ContextWords(std::span<const std::string_view>(words)).precede(text, end);
}

}  // namespace core::lead_words
