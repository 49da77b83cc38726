#include "core/at_least.hpp"

#include <optional>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::at_least {
namespace {

namespace uc = util::unicode;


// The counted word that starts `after` (blanks skipped), its length with
// the blanks; 0 when none does.
size_t counted_word(std::string_view after, const AtLeastWords& w) {
  size_t pos = 0;
  while (pos < after.size() && util::is_blank(after[pos])) ++pos;
  // Only the word's own characters are lower-cased: a longest count word
  // is short.
  const std::string window = uc::to_lower(after.substr(pos, 32));
  for (const std::string_view word : w.count_words) {
    if (!std::string_view(window).starts_with(word)) continue;
    // Thai glues the next word to it («3+ ปีขึ้นไป»); a word of a spaced
    // script stands whole.
    size_t first = 0;
    const bool spaced = uc::decode_next(word, first) < 0x0E00;
    size_t end = word.size();
    if (spaced && end < window.size() && uc::is_word_char(uc::decode_next(window, end))) continue;
    return pos + word.size();
  }
  return 0;
}

bool zero_fraction(std::string_view number) {
  const size_t mark = number.find_first_of(".,");
  return mark != std::string_view::npos && number.find_first_not_of('0', mark + 1) == std::string_view::npos;
}

// Each "+" right after a name of two letters or more and before no word
// character or further "+", in a sentence that holds a rank word: the
// phrase for the sign.
std::string read_ranks(std::string text, const AtLeastWords& w) {
  if (w.rank_words.empty()) return text;
  std::optional<SentenceContext> context;
  std::string out;
  size_t copied = 0;
  for (size_t plus = text.find('+'); plus != std::string::npos; plus = text.find('+', plus + 1)) {
    size_t letters = 0, start = plus;
    while (start > 0 && letters < 2) {
      size_t before = start;
      if (!uc::is_alphabetic(uc::decode_prev(text, before))) break;
      start = before;
      ++letters;
    }
    if (letters < 2) continue;
    size_t after = plus + 1;
    if (after < text.size() && (text[after] == '+' || uc::is_word_char(uc::decode_next(text, after)))) continue;
    if (!context) context.emplace(text);
    if (!context->holds(plus, WordSet{.words = w.rank_words, .edge = WordEdge::kWholeWord})) continue;
    out.append(text, copied, plus - copied);
    detail::format_to(out, " {}", {w.phrase});
    copied = plus + 1;
  }
  if (copied == 0) return text;
  out.append(text, copied);
  return out;
}

}  // namespace

const util::Regex& RE_AT_LEAST() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}.,+])(\d++(?:[.,]\d++)?+)\+(?![\p{L}\p{N}+]))");
  return re;
}

std::string read(std::string_view text, const AtLeastWords& w) {
  if (text.find('+') == std::string_view::npos) return std::string(text);
  std::string out;
  size_t copied = 0;
  RE_AT_LEAST().for_each(text, [&](const util::Match& m) {
    if (m.start() < copied) return;
    const size_t counted = counted_word(text.substr(m.end()), w);
    std::string number(m.group(1));
    if (counted > 0) {
      out.append(text, copied, m.start() - copied);
      detail::format_to(out, "{} {} {}", {number, text.substr(m.end(), counted), w.phrase});
      copied = m.end() + counted;
    } else if (neighbours::ends_with_word(text, m.start(), w.score_words, neighbours::Gap::kWhiteSpace)) {
      if (!(w.zero_fraction_as_written && zero_fraction(number)))
        for (char& c : number)
          if (c == '.' || c == ',') c = w.decimal_mark;
      out.append(text, copied, m.start() - copied);
      detail::format_to(out, "{} {}", {number, w.phrase});
      copied = m.end();
    }
  });
  if (copied == 0) return read_ranks(std::string(text), w);
  out.append(text, copied);
  return read_ranks(std::move(out), w);
}

}  // namespace core::at_least
