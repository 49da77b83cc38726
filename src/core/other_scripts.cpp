/*
 * Finds runs of letters that no phonemizer of this language reads: a letter of the script the
 * unicode library calls other, or a Thai letter when reads.thai is off. ASCII bytes are skipped
 * without being decoded, since none of them is such a letter.
 */
#include "core/other_scripts.hpp"

#include "util/unicode.hpp"

namespace core::other_scripts {
namespace {

namespace u = util::unicode;

bool is_other(char32_t c, Reads reads) noexcept {
  if (!u::is_letter_or_mark(c)) return false;
  switch (u::script_of(c)) {
    case u::Script::kOther: return true;
    case u::Script::kThai: return !reads.thai;
    default: return false;
  }
}

}  // namespace

Run next_run(std::string_view text, size_t from, Reads reads) noexcept {
  for (size_t pos = from; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t start = pos;
    if (!is_other(u::decode_next(text, pos), reads)) continue;
    // The marks that follow belong to the run, whatever their script (an
    // Arabic vowel sign is "inherited").
    size_t end = pos;
    for (size_t next = end; next < text.size(); end = next) {
      const char32_t c = u::decode_next(text, next);
      // A run stops at the first character that is neither such a letter nor an inherited mark,
      // and end is left at that character's start.
      if (!is_other(c, reads) && !(u::is_mark(c) && u::script_of(c) == u::Script::kInherited)) break;
    }
    return {start, end};
  }
  return {text.size(), text.size()};
}

}  // namespace core::other_scripts
