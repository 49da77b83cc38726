#include "lang/vi/text/standalone_letters.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::spelling {

// Constant work per start position (one letter, a look of two characters on
// either side), so the pass stays linear on any text.
const util::Regex& RE_STANDALONE_LETTER() {
  static const util::Forever<util::Regex> re(R"((?<![\''])\b([a-zA-Z])(?!['’]\w)\b(\.?))");
  return re;
}

namespace {

// The byte length of `text` without its trailing White_Space.
std::size_t length_without_trailing_space(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t prev = end;
    if (!util::unicode::is_white_space(util::unicode::decode_prev(text, prev))) break;
    end = prev;
  }
  return end;
}

}  // namespace

std::string expand_standalone_letters(std::string_view text) {
  if (!has_lone_ascii_letter(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) return std::string(text);
  const std::size_t content_end = length_without_trailing_space(text);
  const auto& names = resources::VI_LETTER_NAMES();
  return RE_STANDALONE_LETTER().replace_all(text, [&](const util::Match& m, std::string& out) {
    const char letter = m.group(1).front();
    const bool upper = util::is_ascii_upper(letter);
    const char lower = upper ? static_cast<char>(letter - 'A' + 'a') : letter;
    const auto name = names.get(std::string_view(&lower, 1));
    if (!name) {
      out += m.group();
      return;
    }
    // An initial inside the text loses its full stop; at the end the full
    // stop also closes the sentence, so it stays.
    const bool initial = upper && m.group(2) == "." && m.end() < content_end;
    out += ' ';
    out += *name;
    if (!initial) out += m.group(2);
    out += ' ';
  });
}

}  // namespace lang::vi::spelling
