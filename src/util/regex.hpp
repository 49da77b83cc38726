#pragma once
// util::Regex: the one regular-expression type of the module, over PCRE2
// (8-bit, JIT). The rule patterns are written for another dialect; the
// constructor translates the pattern text once so that matching follows it:
//   \w  = [\p{Alphabetic}\p{M}\p{Nd}\p{Pc}\p{Join_Control}], \W its complement
//         (inside classes too), \b and \B are boundaries of that \w;
//   \s  = \p{White_Space}, \S its complement; \d = \p{Nd};
//   \uXXXX and \u{X...} are code point escapes;
//   $ (without (?m)) only at the very end, . stops only at \n,
//   (?m)^ matches after every \n, a final one included.
// Nested classes, POSIX classes and class set operations have no PCRE2
// equivalent and are rejected. No rule pattern uses them.
// Iteration is leftmost-first and non-overlapping; after an empty match the
// search resumes one character later, and an empty match that begins where
// the previous match ended is skipped.
//
// Where the system refuses JIT compilation (executable memory forbidden),
// patterns run on PCRE2's interpreter with explicit depth, heap and match
// limits: slower, same matches.
//
// Subjects need not be valid UTF-8: an invalid byte sequence never matches
// any pattern item and no match crosses it. Every matching error (a limit,
// the JIT stack) throws util::InternalError; there is no partial result.
//
// A const Regex is safe to share between threads. Each rule pattern is a
// process-wide lazily built static that is never destroyed (util::Forever):
//   const util::Regex& RE_FOO() { static const util::Forever<util::Regex> re(R"(...)"); return re; }
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/forever.hpp"

namespace util {

namespace detail {
struct RegexCode;
}

// Per-pattern resource limits. The defaults suit every rule pattern on any
// input they are meant for; a test lowers them to provoke the error path.
struct RegexLimits {
  uint32_t match = 10'000'000;  // backtracking steps per search, or 32 per
                                // subject byte when that is more
  uint32_t depth = 10'000'000;  // only the interpreter counts depth and heap
  uint32_t heap_kib = 65'536;
  // Matching is JIT-compiled where the system allows executable memory, and
  // falls back to the interpreter, under the limits above, where it does
  // not. False forces the interpreter (tests use it to check that path).
  bool jit = true;
};

// The spans of one match: group 0 is the whole match.
class Match {
 public:
  static constexpr size_t npos = std::string_view::npos;

  // Groups, including group 0.
  size_t size() const noexcept { return size_; }
  // Whether group g took part in the match (false for g >= size()).
  bool matched(size_t g = 0) const noexcept { return g < size_ && offsets()[2 * g] != npos; }
  // Byte offsets into the subject; npos when the group did not take part.
  size_t start(size_t g = 0) const noexcept { return g < size_ ? offsets()[2 * g] : npos; }
  size_t end(size_t g = 0) const noexcept { return g < size_ ? offsets()[2 * g + 1] : npos; }
  // The group's text; empty when it did not take part.
  std::string_view group(size_t g = 0) const noexcept {
    return matched(g) ? subject_.substr(start(g), end(g) - start(g)) : std::string_view{};
  }
  // By name; a name the pattern does not have never took part.
  bool matched(std::string_view name) const;
  std::string_view group(std::string_view name) const;

  std::string_view subject() const noexcept { return subject_; }

 private:
  friend class Regex;
  // Most rule patterns have a handful of groups: keep their spans inline.
  static constexpr size_t kInlineGroups = 10;

  const size_t* offsets() const noexcept { return heap_.empty() ? inline_.data() : heap_.data(); }
  size_t* offsets() noexcept { return heap_.empty() ? inline_.data() : heap_.data(); }

  const detail::RegexCode* code_ = nullptr;
  std::string_view subject_;
  size_t size_ = 0;
  std::array<size_t, 2 * kInlineGroups> inline_{};
  std::vector<size_t> heap_;
};

class Regex {
 public:
  using Limits = RegexLimits;

  // Throws InternalError (with PCRE2's message and the pattern) when the
  // pattern does not compile or uses a construct whose meaning would differ
  // here: white space in a class under (?x), a case property under (?i), a
  // {,n} quantifier, a range with a class escape at one end. A pattern that
  // cannot be JIT-compiled runs on the interpreter instead.
  explicit Regex(std::string_view pattern, Limits limits = {});
  ~Regex();
  Regex(Regex&&) noexcept;
  Regex& operator=(Regex&&) noexcept;
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  // A pattern matching `key` literally: a backslash before every ASCII
  // character that is not a letter or digit.
  static std::string escape(std::string_view key);

  // One literal key with what must follow it (a guard such as "(?!\\w)",
  // or nothing).
  struct KeyAlternative {
    std::string_view key;
    std::string tail;
  };

  // An alternation of `keys` that matches what the flat alternation of
  // every key and its tail, ordered longest key first, matches, written
  // with the keys that share leading characters under one branch. A flat
  // alternation of hundreds of keys tries each of them at every position
  // that may start one, and in Thai, whose characters all start with the
  // same byte, that is every position; the factored one follows only the
  // branch of the text's next character. Two keys can both match at one
  // position only if one is the start of the other, and the longer is
  // tried first, as in the flat order. Under (?i) the keys must be in
  // their case folding (util::unicode::fold_case), no two alike. A space
  // of a key is written as `space` where that is given.
  static std::string factored_keys(std::vector<KeyAlternative> keys, std::string_view space = {});

  // `start` is a byte offset at a character boundary; look-behind and \b
  // still see the subject before it.
  bool is_match(std::string_view subject, size_t start = 0) const;
  std::optional<Match> find(std::string_view subject, size_t start = 0) const;

  // Calls f(const Match&) for each match, in order.
  template <class F>
    requires std::invocable<F&, const Match&>
  void for_each(std::string_view subject, F&& f) const;
  std::vector<Match> find_all(std::string_view subject) const;

  // Replaces each match by the template expanded: $N, ${N}, $name, ${name},
  // $$ for a dollar. A bare name is the longest run of [0-9A-Za-z_], so $1a
  // names group "1a"; an unknown or non-participating group expands to
  // nothing; a $ that starts no reference stays as it is.
  std::string replace_all(std::string_view subject, std::string_view templ) const;
  // Replaces each match by what f(const Match&, std::string& out) appends.
  template <class F>
    requires std::invocable<F&, const Match&, std::string&>
  std::string replace_all(std::string_view subject, F&& f) const;

  // The pattern text as given to the constructor, before translation.
  std::string_view pattern() const noexcept;

  // Capture groups, not counting group 0.
  size_t group_count() const noexcept;
  std::optional<size_t> group_index(std::string_view name) const;

 private:
  // One search from `start`; fills `m` (when given) on a match.
  bool search(std::string_view subject, size_t start, Match* m) const;
  // The offset one character after `pos` (one byte over invalid UTF-8).
  static size_t next_char(std::string_view s, size_t pos) noexcept;

  std::unique_ptr<const detail::RegexCode> code_;
};

template <class F>
  requires std::invocable<F&, const Match&>
void Regex::for_each(std::string_view subject, F&& f) const {
  Match m;
  size_t pos = 0;
  size_t last_end = Match::npos;
  while (pos <= subject.size() && search(subject, pos, &m)) {
    const size_t end = m.end();
    if (m.start() == end) {
      pos = next_char(subject, end);
      if (end == last_end) continue;
    } else {
      pos = end;
    }
    last_end = end;
    f(std::as_const(m));
  }
}

template <class F>
  requires std::invocable<F&, const Match&, std::string&>
std::string Regex::replace_all(std::string_view subject, F&& f) const {
  std::string out;
  size_t copied = 0;
  bool any = false;
  for_each(subject, [&](const Match& m) {
    if (!any) {
      out.reserve(subject.size() + subject.size() / 8);
      any = true;
    }
    out.append(subject, copied, m.start() - copied);
    f(m, out);
    copied = m.end();
  });
  if (!any) return std::string(subject);
  out.append(subject, copied);
  return out;
}

}  // namespace util
