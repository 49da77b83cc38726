#include "g2p/tokens.hpp"

#include "util/unicode.hpp"

namespace g2p::tokens {
namespace {

using util::unicode::decode_next;
using util::unicode::is_word_char;

struct Char {
  char32_t cp;
  std::size_t len;
  bool valid;
};

Char char_at(std::string_view s, std::size_t pos) noexcept {
  const auto b = static_cast<unsigned char>(s[pos]);
  if (b < 0x80) return {b, 1, true};
  std::size_t next = pos;
  const char32_t cp = decode_next(s, next);
  // decode_next reads a malformed byte as U+FFFD of length 1; a real
  // U+FFFD takes three bytes.
  return {cp, next - pos, next - pos > 1};
}

bool lower_ascii_is(char c, char lower) noexcept { return c == lower || c == lower - 'a' + 'A'; }

// "<en>" (slash false) or "</en>" (slash true) at `pos`, in any case.
bool tag_at(std::string_view s, std::size_t pos, bool slash) noexcept {
  const std::size_t len = slash ? 5 : 4;
  if (s.size() - pos < len || s[pos] != '<') return false;
  std::size_t i = pos + 1;
  if (slash && s[i++] != '/') return false;
  return lower_ascii_is(s[i], 'e') && lower_ascii_is(s[i + 1], 'n') && s[i + 2] == '>';
}

bool is_apostrophe(char32_t c) noexcept { return c == U'\'' || c == U'\u2019'; }

// The end of the run of word characters that starts at `pos` (`pos` itself
// when none does).
std::size_t run_end(std::string_view s, std::size_t pos) noexcept {
  while (pos < s.size()) {
    const Char c = char_at(s, pos);
    if (!c.valid || !is_word_char(c.cp)) break;
    pos += c.len;
  }
  return pos;
}

}  // namespace

std::size_t Scanner::word_end(std::size_t pos) const noexcept {
  // Greedy runs leave a non-word character next, so the first path the
  // backtracking engine finds is this one: take an apostrophe only when a
  // word character follows it.
  pos = run_end(text_, pos);
  while (pos < text_.size()) {
    const Char c = char_at(text_, pos);
    if (!c.valid || !is_apostrophe(c.cp)) break;
    const std::size_t end = run_end(text_, pos + c.len);
    if (end == pos + c.len) break;
    pos = end;
  }
  return pos;
}

std::size_t Scanner::find_close(std::size_t from) noexcept {
  if (!searched_ || from > stop_) {
    searched_ = true;
    close_found_ = false;
    std::size_t pos = from;
    while (pos < text_.size()) {
      if (text_[pos] == '\n') break;
      if (tag_at(text_, pos, true)) {
        close_found_ = true;
        break;
      }
      const Char c = char_at(text_, pos);
      if (!c.valid) break;
      pos += c.len;
    }
    stop_ = pos;
  }
  return close_found_ ? stop_ : std::string_view::npos;
}

bool Scanner::next(Raw& out) noexcept {
  while (pos_ < text_.size()) {
    const std::size_t start = pos_;
    const Char c = char_at(text_, start);
    if (!c.valid) {
      ++pos_;
      continue;
    }
    if (spans_ && c.cp == U'<' && tag_at(text_, start, false)) {
      if (const std::size_t close = find_close(start + 4); close != std::string_view::npos) {
        pos_ = close + 5;
        out = {Kind::span, start, pos_};
        return true;
      }
    }
    if (is_word_char(c.cp)) {
      pos_ = word_end(start);
      out = {Kind::word, start, pos_};
      return true;
    }
    pos_ += c.len;
    if (util::unicode::is_white_space(c.cp)) continue;
    out = {Kind::mark, start, pos_};
    return true;
  }
  return false;
}

std::string strip_en_tags(std::string_view span) {
  std::string out;
  out.reserve(span.size());
  for (std::size_t pos = 0; pos < span.size();) {
    if (tag_at(span, pos, false)) {
      pos += 4;
    } else if (tag_at(span, pos, true)) {
      pos += 5;
    } else {
      out += span[pos++];
    }
  }
  return out;
}

}  // namespace g2p::tokens
