/*
 * Decides whether "no" is the English refusal rather than short "nomor": only "no", "No" or "NO"
 * qualify, and only when the next Latin word is one of the refused words and no digit, dash or
 * non-ASCII byte goes on right after it.
 */
#include "lang/id/refusals.hpp"

#include "core/neighbours.hpp"
#include "util/chars.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kRefusedAfterNo[] = {"php", "nego", "tipu", "debat", "drama", "hoax",
                                                "spam", "ribet", "tawar", "minus", "bs", "cod"};

}  // namespace

bool is_english_no(std::string_view key, std::string_view text, std::size_t end) {
  constexpr core::neighbours::Look kLatinWord = {.word = core::neighbours::Word::kAsciiLetters,
                                                 .gap = core::neighbours::Gap::kBlanks};
  if (key != "no" && key != "No" && key != "NO") return false;
  if (end > 0 && text[end - 1] == '.') return false;
  // The word after it ends there: no digit, dash or other letter goes on.
  const std::string_view word = core::neighbours::word_after(text, end, kLatinWord);
  // The word's end as a byte offset in `text`, taken from where its view starts.
  const std::size_t word_end = static_cast<std::size_t>(word.data() - text.data()) + word.size();
  if (word_end < text.size()) {
    const auto next = static_cast<unsigned char>(text[word_end]);
    // So "no nego2" or "no tipu-tipu" stays the nomor reading.
    if (next >= 0x80 || util::is_ascii_digit(next) || next == '-') return false;
  }
  return core::neighbours::after_is(text, end, kRefusedAfterNo, kLatinWord);
}

}  // namespace lang::id::normalizer
