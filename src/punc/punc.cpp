#include "punc/punc.hpp"

#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace punc {

// Possessive: a run of any length costs the engine no stack per mark.
const util::Regex& RE_PUNCT_RUN() {
  static const util::Forever<util::Regex> re(R"([.,!?;:](?:[ \t]*+[.,!?;:])++)");
  return re;
}

const util::Regex& RE_SENTENCE_DOT() {
  static const util::Forever<util::Regex> re(R"(\.(\s+|$))");
  return re;
}

namespace {

namespace uni = util::unicode;

using uni::is_alnum;

// The character at `pos`, moving `pos` past it. ASCII, nearly all of the
// text these functions see, skips the decoder.
char32_t next_char(std::string_view s, std::size_t& pos) noexcept {
  const auto byte = static_cast<unsigned char>(s[pos]);
  if (byte < 0x80) {
    ++pos;
    return byte;
  }
  return uni::decode_next(s, pos);
}

bool in_strip_set(char32_t c) noexcept {
  switch (c) {
    case '.': case ',': case '!': case '?': case ';': case ':':
    case U'\u2024': case U'\u2025': case U'\u2026':
      return true;
    default:
      return uni::is_white_space(c);
  }
}

// The length of `s` without its trailing characters of the strip set. A
// forward scan, so that invalid UTF-8 splits into characters exactly as the
// decoder reads it.
std::size_t end_without_strip_set(std::string_view s) noexcept {
  std::size_t end = 0;
  for (std::size_t pos = 0; pos < s.size();) {
    if (!in_strip_set(next_char(s, pos))) end = pos;
  }
  return end;
}

bool in_end_set(char c) noexcept { return c == ',' || c == '.' || c == '!' || c == '?'; }

int priority(char mark) noexcept {
  switch (mark) {
    case '?': return 3;
    case '!': return 2;
    case '.': return 1;
    default: return 0;
  }
}

}  // namespace

std::size_t word_count(std::string_view text) {
  std::size_t words = 0;
  bool in_piece = false;
  bool counted = false;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = next_char(text, pos);
    if (uni::is_white_space(c)) {
      in_piece = false;
    } else {
      if (!in_piece) counted = false;
      in_piece = true;
      if (!counted && is_alnum(c)) {
        ++words;
        counted = true;
      }
    }
  }
  return words;
}

std::string apply_punc_norm(std::string_view text) {
  // One pass finds both the end of s (the text without trailing white
  // space) and where its last alphanumeric character starts, so that "does
  // anything readable follow this full stop" costs nothing per full stop.
  std::size_t s_end = 0;
  std::size_t last_alnum = std::string_view::npos;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = next_char(text, pos);
    if (uni::is_white_space(c)) continue;
    s_end = pos;
    if (is_alnum(c)) last_alnum = start;
  }
  const std::string_view s = text.substr(0, s_end);
  if (s.empty()) return {};

  std::string out;
  out.reserve(s.size() + 1);
  std::size_t copied = 0;
  RE_SENTENCE_DOT().for_each(s, [&](const util::Match& m) {
    const std::size_t dot = m.start();
    const std::size_t end = m.end();
    const bool later = last_alnum != std::string_view::npos && last_alnum >= end;
    // The stretches between full stops are disjoint, so counting each one
    // keeps the whole rule linear in the text.
    bool comma = false;
    if (later) {
      const std::size_t n = word_count(s.substr(copied, dot - copied));
      comma = n == 1 || n == 2;
    }
    out.append(s, copied, dot - copied);
    out.push_back(comma ? ',' : '.');
    out.append(s, dot + 1, end - dot - 1);
    copied = end;
  });
  out.append(s, copied);
  // s ends with a character that is not white space and each full stop is
  // replaced by one mark, so the result has no trailing white space to trim.

  if (word_count(out) >= 5) {
    if (!in_end_set(out.back())) out.push_back('.');
    return out;
  }
  out.resize(end_without_strip_set(out));
  out.push_back('.');
  return out;
}

std::string collapse_punct_runs(std::string_view text) {
  return RE_PUNCT_RUN().replace_all(text, [](const util::Match& m, std::string& out) {
    char choice = 0;
    for (const char c : m.group()) {
      if (c == ' ' || c == '\t') continue;
      if (choice == 0 || priority(c) > priority(choice)) choice = c;
    }
    out.push_back(choice);
  });
}

}  // namespace punc
