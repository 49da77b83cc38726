// The search for RE_TECHNICAL in linear time.
//
// Searched as one pattern, the token finder is quadratic: at every word
// boundary inside a long run of domain or file-name characters ("1.1.1.…",
// "a..a..a"), the bare-domain and file-name alternatives run to the end of
// the run looking for a top-level domain or an extension, and the slash
// path retries a long run of "/" and "." from every slash. This scanner does
// what the pattern does, position by position and alternative by
// alternative in order, each alternative anchored where the scan stands,
// with two savings that change no match:
// - an alternative is tried only where its first character and, for some,
//   a cheap necessary condition allow it (a "." ahead for a domain or a
//   file name, two separators ahead for an identifier, a ":" within four
//   hexadecimal digits);
// - the domain, file-name and slash-path alternatives fail alike at every
//   later start of the same run of their characters once they fail at one
//   start (a later start has only fewer ends to choose from), so a failure
//   rules out the rest of the run.
#include <optional>
#include <utility>
#include <vector>

#include <unicode/uchar.h>

#include "lang/vi/technical/technical.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::technical {
namespace {

namespace u = util::unicode;

constexpr size_t npos = std::string_view::npos;

enum Alternative : size_t {
  kScheme,
  kWww,
  kDomain,
  kShare,
  kBackslashPath,
  kSlashPath,
  kDrivePath,
  kFileName,
  kIdentifier,
  kHexGroups,
  kAlternatives,
};

// Each alternative alone, anchored at the start of the search.
const std::vector<util::Regex>& anchored() {
  static const util::Forever<std::vector<util::Regex>> res = [] {
    std::vector<util::Regex> out;
    for (std::string_view alternative : detail::technical_alternatives()) {
      out.emplace_back("(?ix)\\G(?:" + std::string(alternative) + ")");
    }
    return out;
  }();
  return res;
}

// [a-zA-Z] as the case-insensitive pattern reads it: the KELVIN SIGN and
// LONG S fold to k and s.
bool is_folded_ascii_letter(char32_t c) {
  return util::is_ascii_letter(c) || c == U'\u212A' || c == U'\u017F';
}
bool is_hex(char c) { return util::is_ascii_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_separator(char32_t c) { return c == '.' || c == '_' || c == '-'; }

// The characters of a bare domain before its top-level domain, of a file
// name, and of a slash path.
bool in_domain(char32_t c) { return is_folded_ascii_letter(c) || util::is_ascii_digit(c) || c == '.' || c == '-'; }
bool in_file_name(char32_t c) { return in_domain(c) || c == '_'; }
bool in_slash_path(char32_t c) { return in_file_name(c) || c == '/'; }

// A run of one class of characters from some start, and what lies in it.
struct Run {
  size_t begin = 0;               // where it was measured from
  size_t end = 0;                 // first position past the run
  size_t last_dot = npos;         // the last "." in the run
  size_t second_last_sep = npos;  // the second-to-last ".", "_" or "-"
};

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<TokenSpan> next(size_t from) {
    size_t back = from;
    bool prev_word = from > 0 && u::is_word_char(u::decode_prev(text_, back));
    for (size_t p = from; p < text_.size();) {
      size_t after = p;
      const char32_t c = u::decode_next(text_, after);
      const bool word = u::is_word_char(c);
      if (const auto end = match_at(p, after, c, prev_word, word != prev_word)) return TokenSpan{p, *end};
      prev_word = word;
      p = after;
    }
    return std::nullopt;
  }

 private:
  // The end of the match at p, the first alternative in order that
  // matches there. `after` is where the character c at p ends.
  std::optional<size_t> match_at(size_t p, size_t after, char32_t c, bool prev_word, bool boundary) {
    if (boundary && (c == 'h' || c == 'H' || c == 'f' || c == 'F')) {
      if (const auto end = attempt(kScheme, p)) return end;
    }
    if (boundary && (c == 'w' || c == 'W')) {
      if (const auto end = attempt(kWww, p)) return end;
    }
    if (boundary && in_domain(c)) {
      if (const auto end = attempt_dotted(kDomain, p, domain_run_, domain_failed_until_, in_domain)) return end;
    }
    if (c == '\\' && !prev_word && !(p > 0 && text_[p - 1] == '\\')) {
      if (const auto end = backslash_path_end(p, 2, 0)) return end;  // a network share
      if (const auto end = backslash_path_end(p, 1, 1)) return end;  // a backslash path
    }
    // Only a slash after no word character passes the look-behind; a
    // failure then holds for the rest of the run.
    if (c == '/' && !prev_word && p >= slash_failed_until_) {
      if (const auto end = attempt(kSlashPath, p)) return end;
      slash_failed_until_ = run_at(slash_run_, p, in_slash_path).end;
    }
    if (boundary && is_folded_ascii_letter(c) && after < text_.size() && text_[after] == ':') {
      if (const auto end = attempt(kDrivePath, p)) return end;
    }
    if (boundary && in_file_name(c)) {
      if (const auto end = attempt_dotted(kFileName, p, file_run_, file_failed_until_, in_file_name)) return end;
    }
    if (boundary && is_folded_ascii_letter(c)) {
      const Run& run = run_at(file_run_, p, in_file_name);
      if (run.second_last_sep != npos && run.second_last_sep > p) {
        if (const auto end = identifier_end(p)) return end;
      }
    }
    if (boundary && c < 0x80 && is_hex(static_cast<char>(c)) && colon_after_hex(p)) {
      if (const auto end = attempt(kHexGroups, p)) return end;
    }
    return std::nullopt;
  }

  // The domain and the file-name alternatives: a top-level domain or an
  // extension starts with a "." further in the run; once the alternative
  // fails at one start, it fails at every later start in the run.
  template <class InClass>
  std::optional<size_t> attempt_dotted(Alternative alternative, size_t p, Run& run_cache, size_t& failed_until,
                                       InClass in_class) {
    if (p < failed_until) return std::nullopt;
    const Run& run = run_at(run_cache, p, in_class);
    if (run.last_dot != npos && run.last_dot > p) {
      if (const auto end = attempt(alternative, p)) return end;
    }
    failed_until = run.end;
    return std::nullopt;
  }

  std::optional<size_t> attempt(Alternative alternative, size_t p) const {
    const auto m = anchored()[alternative].find(text_, p);
    if (!m) return std::nullopt;
    return m->end();
  }

  // The alternatives whose repeated groups a pattern engine would keep a
  // backtracking record of, one per group, which a long token ("a.a.a…",
  // "\\a\\a…") runs out of: matched here by hand, exactly as the engine
  // matches them.

  // The character at `pos` (not past the end) and the offset after it.
  char32_t peek(size_t pos, size_t& after) const {
    after = pos;
    return u::decode_next(text_, after);
  }

  // The end of a run of at least one `in_class` character at pos, or pos.
  template <class InClass>
  size_t run_end(size_t pos, InClass in_class) const {
    while (pos < text_.size()) {
      size_t after;
      if (!in_class(peek(pos, after))) break;
      pos = after;
    }
    return pos;
  }

  // A share or backslash path at p (a backslash, with no word character or
  // backslash before it): `leading` backslashes and a run of path
  // characters, then at least `min_groups` groups of a backslash and a run
  // of letters of any script, digits, ".", "_" and "-", then an optional
  // backslash. Every run is taken whole, as the greedy engine takes it:
  // nothing after a group can fail, so it never gives a character back.
  std::optional<size_t> backslash_path_end(size_t p, size_t leading, size_t min_groups) const {
    const auto in_first = [](char32_t c) { return in_file_name(c); };
    const auto in_group = [](char32_t c) {
      return util::is_ascii_digit(c) || c == '.' || c == '_' || c == '-' ||
             (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0;
    };
    size_t pos = p;
    for (size_t k = 0; k < leading; ++k) {
      if (pos >= text_.size() || text_[pos] != '\\') return std::nullopt;
      ++pos;
    }
    const size_t first_end = run_end(pos, in_first);
    if (first_end == pos) return std::nullopt;
    pos = first_end;
    size_t groups = 0;
    while (pos < text_.size() && text_[pos] == '\\') {
      const size_t group_end = run_end(pos + 1, in_group);
      if (group_end == pos + 1) break;
      pos = group_end;
      ++groups;
    }
    if (groups < min_groups) return std::nullopt;
    if (pos < text_.size() && text_[pos] == '\\') ++pos;
    return pos;
  }

  // An identifier at p (a letter after no word character): letters and
  // digits, then two or more groups of ".", "_" or "-" and letters and
  // digits, ending where a word ends. The engine takes every group it can
  // and then gives back whole groups until the end is a word's end; the
  // longest such end is the match.
  std::optional<size_t> identifier_end(size_t p) const {
    const auto alnum = [](char32_t c) { return is_folded_ascii_letter(c) || util::is_ascii_digit(c); };
    size_t pos = run_end(p, alnum);
    size_t groups = 0;
    std::optional<size_t> best;
    while (pos < text_.size()) {
      size_t after;
      if (!is_separator(peek(pos, after))) break;
      const size_t group_end = run_end(after, alnum);
      if (group_end == after) break;
      pos = group_end;
      if (++groups >= 2 && (pos == text_.size() || !u::is_word_char(peek(pos, after)))) best = pos;
    }
    return best;
  }

  // The run of `in_class` characters that holds p, measured from p the
  // first time and kept for the later positions inside it.
  template <class InClass>
  const Run& run_at(Run& run, size_t p, InClass in_class) const {
    if (p >= run.begin && p < run.end) return run;
    run = Run{p};
    size_t last_sep = npos;
    size_t pos = p;
    while (pos < text_.size()) {
      size_t after = pos;
      const char32_t c = u::decode_next(text_, after);
      if (!in_class(c)) break;
      if (c == '.') run.last_dot = pos;
      if (is_separator(c)) {
        run.second_last_sep = last_sep;
        last_sep = pos;
      }
      pos = after;
    }
    run.end = pos;
    return run;
  }

  // One to four hexadecimal digits at p and then ":".
  bool colon_after_hex(size_t p) const {
    for (size_t k = 1; k <= 4 && p + k < text_.size() && is_hex(text_[p + k - 1]); ++k) {
      if (text_[p + k] == ':') return true;
    }
    return false;
  }

  std::string_view text_;
  // Positions before these are known not to start the alternative.
  size_t domain_failed_until_ = 0;
  size_t file_failed_until_ = 0;
  size_t slash_failed_until_ = 0;
  mutable Run domain_run_, file_run_, slash_run_;
};

}  // namespace

std::vector<TokenSpan> find_technical_tokens(std::string_view text) {
  std::vector<TokenSpan> out;
  Scanner scanner(text);
  while (const auto span = scanner.next(out.empty() ? 0 : out.back().end)) out.push_back(*span);
  return out;
}

std::string replace_technical_tokens(std::string_view text, const std::function<std::string(std::string_view)>& read) {
  Scanner scanner(text);
  std::string out;
  size_t copied = 0;
  while (const auto span = scanner.next(copied)) {
    std::string reading = read(text.substr(span->start, span->end - span->start));
    if (out.empty() && span->start == 0) {
      out = std::move(reading);  // a token at the start, perhaps the whole text: taken, not copied
    } else {
      out.append(text, copied, span->start - copied);
      out += reading;
    }
    copied = span->end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::technical
