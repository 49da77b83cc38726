// The inch marks of screen sizes; see units.hpp.
#include "core/units.hpp"

#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::units {
namespace {

namespace uc = util::unicode;

constexpr std::string_view kQuote = "\"";
constexpr std::string_view kDoublePrime = "\u2033";
constexpr std::string_view kOpeningQuote = "\u201C";
constexpr std::string_view kClosingQuote = "\u201D";


// Whether a quotation is open at a position of its sentence: an odd number
// of straight quotation marks before it, or an opening curly one that no
// closing one follows. A mark right after a digit is no quotation mark to
// count: it may be another inch ("14\" และ 15.6\""). Asked at increasing
// positions, it reads each byte of the text once.
class Quotations {
 public:
  explicit Quotations(std::string_view text) : text_(text) {}

  bool open_at(size_t sentence_begin, size_t pos) {
    if (sentence_begin != begin_) {
      begin_ = scanned_ = sentence_begin;
      straight_ = 0;
      curly_open_ = false;
    }
    while (scanned_ < pos) {
      const std::string_view rest = text_.substr(scanned_);
      if (rest.starts_with(kOpeningQuote)) {
        curly_open_ = true;
        scanned_ += kOpeningQuote.size();
      } else if (rest.starts_with(kClosingQuote)) {
        curly_open_ = false;
        scanned_ += kClosingQuote.size();
      } else {
        straight_ += text_[scanned_] == '"' && (scanned_ == begin_ || !util::is_ascii_digit(text_[scanned_ - 1]));
        ++scanned_;
      }
    }
    return straight_ % 2 == 1 || curly_open_;
  }

 private:
  std::string_view text_;
  size_t begin_ = std::string_view::npos, scanned_ = 0, straight_ = 0;
  bool curly_open_ = false;
};

// The start of the number (digits, with one "." or "," between them) that
// ends at `end`, or `end` when none does.
size_t number_start(std::string_view text, size_t end) {
  size_t start = end;
  while (start > 0 && util::is_ascii_digit(text[start - 1])) --start;
  if (start == end) return end;
  if (start >= 2 && (text[start - 1] == '.' || text[start - 1] == ',') && util::is_ascii_digit(text[start - 2])) {
    --start;
    while (start > 0 && util::is_ascii_digit(text[start - 1])) --start;
  }
  return start;
}

}  // namespace

std::string read_inch_marks(std::string_view text, std::string_view inch, std::span<const std::string_view> screen_words) {
  std::string out;
  size_t copied = 0;
  SentenceContext sentences(text);
  Quotations quotations(text);
  const WordSet screen{.words = screen_words, .edge = WordEdge::kLatinWhole};
  for (size_t pos = 0; pos < text.size(); ++pos) {
    size_t mark = 0;
    if (text[pos] == '"') {
      mark = kQuote.size();
    } else if (text.substr(pos).starts_with(kDoublePrime)) {
      mark = kDoublePrime.size();
    } else {
      continue;
    }
    if (pos == 0 || !util::is_ascii_digit(text[pos - 1])) continue;
    if (mark == kQuote.size() && quotations.open_at(sentences.around(pos).first, pos)) continue;
    if (!sentences.holds(pos, screen)) continue;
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
