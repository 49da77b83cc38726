// The inch marks of screen sizes; see units.hpp.
#include "core/units.hpp"

#include "core/rewrite.hpp"
#include "util/unicode.hpp"

namespace core::units {
namespace {

namespace uc = util::unicode;

constexpr std::string_view kQuote = "\"";
constexpr std::string_view kDoublePrime = "\u2033";
constexpr std::string_view kOpeningQuote = "\u201C";
constexpr std::string_view kClosingQuote = "\u201D";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Where a sentence ends: a line break or a mark that ends one. A full stop
// is left out: it stands inside numbers ("15.6\"") and abbreviations.
bool ends_sentence(char c) { return c == '\n' || c == '!' || c == '?'; }

size_t sentence_start(std::string_view text, size_t pos) {
  while (pos > 0 && !ends_sentence(text[pos - 1])) --pos;
  return pos;
}

size_t sentence_end(std::string_view text, size_t pos) {
  while (pos < text.size() && !ends_sentence(text[pos])) ++pos;
  return pos;
}

// Whether a quotation is open at the end of `before`: an odd number of
// straight quotation marks, or an opening curly one that no closing one
// follows. A mark right after a digit is no quotation mark to count: it
// may be another inch ("14\" และ 15.6\"").
bool quotation_open(std::string_view before) {
  size_t quotes = 0;
  for (size_t i = 0; i < before.size(); ++i) quotes += before[i] == '"' && (i == 0 || !is_digit(before[i - 1]));
  if (quotes % 2 == 1) return true;
  const size_t opening = before.rfind(kOpeningQuote);
  return opening != std::string_view::npos && before.find(kClosingQuote, opening) == std::string_view::npos;
}

bool has_screen_word(std::string_view sentence, std::span<const std::string_view> words) {
  const std::string lower = uc::to_lower(sentence);
  const std::string_view s = lower;
  for (const std::string_view w : words) {
    const bool latin = !w.empty() && is_ascii_letter(w.front());
    for (size_t at = s.find(w); at != std::string_view::npos; at = s.find(w, at + 1)) {
      if (!latin) return true;
      const size_t end = at + w.size();
      if ((at == 0 || !is_ascii_letter(s[at - 1])) && (end == s.size() || !is_ascii_letter(s[end]))) return true;
    }
  }
  return false;
}

// The start of the number (digits, with one "." or "," between them) that
// ends at `end`, or `end` when none does.
size_t number_start(std::string_view text, size_t end) {
  size_t start = end;
  while (start > 0 && is_digit(text[start - 1])) --start;
  if (start == end) return end;
  if (start >= 2 && (text[start - 1] == '.' || text[start - 1] == ',') && is_digit(text[start - 2])) {
    --start;
    while (start > 0 && is_digit(text[start - 1])) --start;
  }
  return start;
}

}  // namespace

std::string read_inch_marks(std::string_view text, std::string_view inch, std::span<const std::string_view> screen_words) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    size_t mark = 0;
    if (text[pos] == '"') {
      mark = kQuote.size();
    } else if (text.substr(pos).starts_with(kDoublePrime)) {
      mark = kDoublePrime.size();
    } else {
      continue;
    }
    if (pos == 0 || !is_digit(text[pos - 1])) continue;
    const size_t first = sentence_start(text, pos);
    if (mark == kQuote.size() && quotation_open(text.substr(first, pos - first))) continue;
    if (!has_screen_word(text.substr(first, sentence_end(text, pos) - first), screen_words)) continue;
    const size_t number = number_start(text, pos);
    if (out.empty()) out.reserve(text.size() + 16);
    out.append(text, copied, number - copied);
    const size_t after = pos + mark;
    const std::string_view rest = text.substr(after);
    const bool said = util::unicode::trim_white_space(rest).starts_with(inch);
    detail::format_to(out, said ? " {} " : " {} {} ", {text.substr(number, pos - number), inch});
    copied = after;
    pos = after - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::units
