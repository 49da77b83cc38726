#include "util/regex.hpp"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <unicode/uchar.h>
#include <unicode/uset.h>

#include "util/cancel.hpp"
#include "util/error.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace util {

namespace detail {

struct RegexCode {
  std::string pattern;  // as given: for error messages and pattern()
  pcre2_code* code = nullptr;
  bool jit = false;  // JIT-compiled; else matched by the interpreter
  size_t groups = 0;
  RegexLimits limits;
  std::vector<std::pair<std::string, size_t>> names;

  RegexCode() = default;
  RegexCode(const RegexCode&) = delete;
  RegexCode& operator=(const RegexCode&) = delete;
  ~RegexCode() { pcre2_code_free(code); }

  std::optional<size_t> index_of(std::string_view name) const {
    for (const auto& [n, i] : names)
      if (n == name) return i;
    return std::nullopt;
  }
};

}  // namespace detail

namespace {

// A search that ran over this many bytes may have taken a while (a pattern
// that tries many alternatives at every position runs at a few megabytes a
// second): Ctrl-C is asked after it whatever the count of points.
constexpr size_t kLongScan = 64 * 1024;

std::string pcre2_message(int code) {
  PCRE2_UCHAR buf[256];
  const int n = pcre2_get_error_message(code, buf, sizeof buf);
  return n < 0 ? "PCRE2 error " + std::to_string(code) : std::string(reinterpret_cast<const char*>(buf), size_t(n));
}

// ---- Pattern translation ------------------------------------------------

constexpr std::string_view kWordItems = R"(\p{Alphabetic}\p{M}\p{Nd}\p{Pc}\p{Join_Control})";

// "\x{A}-\x{B}" (or "\x{A}" alone), a class item.
void append_range(std::string& out, UChar32 first, UChar32 last) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "\\x{%X}", static_cast<unsigned>(first));
  out += buf;
  if (last == first) return;
  std::snprintf(buf, sizeof buf, "-\\x{%X}", static_cast<unsigned>(last));
  out += buf;
}

// The decimal digits (Nd) as class items, ranges of code points. PCRE2
// finds no first character for \d under UCP, a property, and tries every
// position of the subject; with the same digits written as ranges it skips
// to the bytes that may start one, which makes a pattern that leads with a
// digit (most of the number readers) several times faster on text.
const std::string& digit_items() {
  static const Forever<std::string> items([] {
    std::string out;
    u_enumCharTypes(
        [](const void* context, UChar32 start, UChar32 limit, UCharCategory type) -> UBool {
          if (type == U_DECIMAL_DIGIT_NUMBER) append_range(*static_cast<std::string*>(const_cast<void*>(context)), start, limit - 1);
          return true;
        },
        &out);
    return out;
  }());
  return items;
}

// White_Space as class items, for \s, for the same reason.
const std::string& space_items() {
  static const Forever<std::string> items([] {
    std::string out;
    UErrorCode status = U_ZERO_ERROR;
    const USet* set = u_getBinaryPropertySet(UCHAR_WHITE_SPACE, &status);
    if (U_FAILURE(status) || set == nullptr) return std::string(R"(\p{White_Space})");
    for (int32_t i = 0; i < uset_getItemCount(set); ++i) {
      UChar32 first = 0, last = 0;
      if (uset_getItem(set, i, &first, &last, nullptr, 0, &status) == 0 && U_SUCCESS(status)) append_range(out, first, last);
    }
    return out;
  }());
  return items;
}

std::string word_class(bool negated) {
  return std::string(negated ? "[^" : "[") + std::string(kWordItems) + "]";
}

std::string word_boundary(bool negated) {
  const std::string w = word_class(false);
  // \b: a word character on exactly one side; \B: on both or on neither.
  return negated ? "(?:(?<=" + w + ")(?=" + w + ")|(?<!" + w + ")(?!" + w + "))"
                 : "(?:(?<=" + w + ")(?!" + w + ")|(?<!" + w + ")(?=" + w + "))";
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// \uXXXX, \UXXXXXXXX, or \u{X...} / \U{X...} at p[i] == '\\' (p[i+1] is 'u'
// or 'U'): writes \x{...} and returns the offset after it, or 0 when the
// escape is malformed.
size_t translate_u(std::string_view p, size_t i, std::string& out) {
  size_t j = i + 2;
  std::string_view digits;
  if (j < p.size() && p[j] == '{') {
    const size_t close = p.find('}', j);
    if (close == std::string_view::npos) return 0;
    digits = p.substr(j + 1, close - j - 1);
    j = close + 1;
  } else {
    const size_t width = p[i + 1] == 'u' ? 4 : 8;
    digits = p.substr(j, width);
    j += width;
    if (digits.size() != width) return 0;
  }
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), is_hex)) return 0;
  out += "\\x{";
  out += digits;
  out += '}';
  return j;
}

[[noreturn]] void unsupported(std::string_view p, size_t offset, std::string_view what) {
  internal_error("regex: " + std::string(what) + " at offset " + std::to_string(offset) + " of \"" + std::string(p) +
                 "\" is not supported");
}

// The escape at p[j] == '\\' stands for a set of characters (\d \w \s \p{..}
// and their complements), which cannot be the end of a range.
bool is_class_escape(std::string_view p, size_t j) {
  return j + 1 < p.size() && std::string_view("dDwWsSpP").find(p[j + 1]) != std::string_view::npos;
}

// The length of the escape or character at p[j].
size_t item_length(std::string_view p, size_t j) {
  if (p[j] != '\\' || j + 1 >= p.size()) return 1;
  const char e = p[j + 1];
  if ((e == 'p' || e == 'P' || e == 'x' || e == 'u' || e == 'U') && j + 2 < p.size() && p[j + 2] == '{') {
    const size_t close = p.find('}', j + 2);
    return close == std::string_view::npos ? p.size() - j : close + 1 - j;
  }
  if (e == 'u') return 6;
  if (e == 'U') return 10;
  if (e == 'x') return 4;
  return 2;
}

// Case properties under (?i) fold in the source dialect (\p{Lu} matches "a"
// there) but not in PCRE2.
bool is_case_property(std::string_view p, size_t j) {
  if (j + 2 >= p.size() || (p[j + 1] != 'p' && p[j + 1] != 'P')) return false;
  std::string_view name;
  if (p[j + 2] == '{') {
    const size_t close = p.find('}', j + 3);
    if (close == std::string_view::npos) return false;
    name = p.substr(j + 3, close - j - 3);
  } else {
    name = p.substr(j + 2, 1);
  }
  if (!name.empty() && name[0] == '^') name.remove_prefix(1);
  static constexpr std::string_view kCased[] = {"Lu", "Ll", "Lt", "LC", "L&", "Uppercase", "Lowercase",
                                                "Upper", "Lower", "Uppercase_Letter", "Lowercase_Letter",
                                                "Titlecase_Letter", "Cased_Letter", "Cased"};
  return std::find(std::begin(kCased), std::end(kCased), name) != std::end(kCased);
}

// The flags in effect at a point of the pattern.
struct Flags {
  bool verbose = false;
  bool caseless = false;
};

// A character class starting at p[i] == '['. Returns the offset after it.
size_t translate_class(std::string_view p, size_t i, std::string& out, Flags flags) {
  size_t j = i + 1;
  const bool negated = j < p.size() && p[j] == '^';
  if (negated) ++j;
  std::string body;
  bool has_non_word = false;  // \W: the complement of a union is no class item
  if (j < p.size() && p[j] == ']') body += p[j++];  // a leading ] is literal
  while (j < p.size() && p[j] != ']') {
    const char c = p[j];
    if (flags.verbose && (c == ' ' || (c >= '\t' && c <= '\r'))) {
      unsupported(p, j, "white space inside a class of a verbose pattern");
    }
    const size_t first_item = i + 1 + (negated ? 1 : 0);
    if (c == '-' && j > first_item && j + 1 < p.size() && p[j + 1] != ']') {
      // A range: neither end may be a set of characters.
      size_t prev = first_item;
      for (size_t at = first_item; at < j; at += item_length(p, at)) prev = at;
      if (is_class_escape(p, prev) || is_class_escape(p, j + 1)) {
        unsupported(p, j, "a range with a class escape at one end");
      }
    }
    if (c == '\\' && flags.caseless && is_case_property(p, j)) {
      unsupported(p, j, "a case property in a case-insensitive pattern");
    }
    if (c == '\\' && j + 1 < p.size()) {
      const char e = p[j + 1];
      if (e == 'w') {
        body += kWordItems;
      } else if (e == 'd') {
        body += digit_items();
      } else if (e == 'W') {
        has_non_word = true;
      } else if (e == 's') {
        body += space_items();
      } else if (e == 'S') {
        body += R"(\P{White_Space})";
      } else if (e == 'u' || e == 'U') {
        if (const size_t next = translate_u(p, j, body)) {
          j = next;
          continue;
        }
        unsupported(p, j, "a malformed code point escape");
      } else {
        body += c;
        body += e;
      }
      j += 2;
    } else if (c == '[' || ((c == '&' || c == '-' || c == '~') && j + 1 < p.size() && p[j + 1] == c)) {
      // Nested classes, ASCII-only POSIX classes and set operations would
      // silently mean something else to PCRE2.
      internal_error("regex: unsupported class syntax at offset " + std::to_string(j) + " of \"" + std::string(p) +
                     "\"");
    } else {
      body += c;
      ++j;
    }
  }
  if (j >= p.size()) {  // unterminated: let PCRE2 report it
    out += p.substr(i);
    return p.size();
  }
  ++j;  // the closing ]
  if (!has_non_word) {
    out += negated ? "[^" : "[";
    out += body;
    out += ']';
  } else if (body.empty()) {
    out += word_class(!negated);
  } else if (!negated) {  // [x\W] = x or a non-word character
    out += "(?:[" + body + "]|" + word_class(true) + ")";
  } else {  // [^x\W] = a word character that is not x
    out += "(?:(?![" + body + "])" + word_class(false) + ")";
  }
  return j;
}

// ---- Where \b can be one look-behind ------------------------------------

// The end of the group that opens at p[j] == '(' (the offset after its
// ")"), and the offsets where its top-level alternatives start; npos when
// the group does not close.
size_t group_end(std::string_view p, size_t j, std::vector<size_t>* alternatives) {
  int depth = 0;
  for (size_t i = j; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '\\') {
      ++i;
    } else if (c == '[') {
      size_t k = i + 1;
      if (k < p.size() && p[k] == '^') ++k;
      if (k < p.size() && p[k] == ']') ++k;
      while (k < p.size() && p[k] != ']') k += p[k] == '\\' ? 2 : 1;
      i = k;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0) return i + 1;
    } else if (c == '|' && depth == 1 && alternatives != nullptr) {
      alternatives->push_back(i + 1);
    }
  }
  return std::string_view::npos;
}

bool is_word_letter_property(std::string_view name) {
  static constexpr std::string_view kLetters[] = {"L", "Lu", "Ll", "Lt", "Lm", "Lo", "L&", "Letter", "Alphabetic", "Nd"};
  return std::find(std::begin(kLetters), std::end(kLetters), name) != std::end(kLetters);
}

// Whether a class at p[j] == '[' holds word characters only: letters,
// digits, "_", the ASCII ranges a-z, A-Z and 0-9 (or parts of them), \d
// and \w. The offset after it in `end`.
bool class_of_word_chars(std::string_view p, size_t j, size_t& end) {
  const auto same_kind = [](char a, char b) {
    return (a >= 'a' && b <= 'z' && a <= b) || (a >= 'A' && b <= 'Z' && a <= b) || (a >= '0' && b <= '9' && a <= b);
  };
  size_t k = j + 1;
  if (k >= p.size() || p[k] == '^' || p[k] == ']') return false;
  while (k < p.size() && p[k] != ']') {
    if (p[k] == '\\') {
      if (k + 1 >= p.size() || (p[k + 1] != 'd' && p[k + 1] != 'w')) return false;
      k += 2;
      continue;
    }
    if (k + 2 < p.size() && p[k + 1] == '-' && p[k + 2] != ']') {
      if (!same_kind(p[k], p[k + 2])) return false;
      k += 3;
      continue;
    }
    size_t next = k;
    if (!unicode::is_word_char(unicode::decode_next(p, next))) return false;
    k = next;
  }
  if (k >= p.size()) return false;
  end = k + 1;
  return true;
}

// Whether every match of the pattern from p[j] on starts with a word
// character: a word character, \d, \w, a letter property, a class of them,
// or a group each of whose alternatives does, none of them optional.
// Before such an item \b needs only that no word character precede it.
bool starts_with_word_char(std::string_view p, size_t j, int depth = 0) {
  if (j >= p.size() || depth > 8) return false;
  const char c = p[j];
  size_t end = j + 1;
  if (c == '\\') {
    if (j + 1 >= p.size()) return false;
    const char e = p[j + 1];
    end = j + 2;
    if (e == 'p' && j + 2 < p.size() && p[j + 2] == '{') {
      const size_t close = p.find('}', j + 3);
      if (close == std::string_view::npos || !is_word_letter_property(p.substr(j + 3, close - j - 3))) return false;
      end = close + 1;
    } else if (e != 'd' && e != 'w') {
      return false;
    }
  } else if (c == '[') {
    if (!class_of_word_chars(p, j, end)) return false;
  } else if (c == '(') {
    size_t body = j + 1;
    if (p.substr(j, 2) == "(?") {
      if (p.substr(j, 3) == "(?:") {
        body = j + 3;
      } else if (p.substr(j, 3) == "(?P" || (p.substr(j, 3) == "(?<" && j + 3 < p.size() && p[j + 3] != '=' && p[j + 3] != '!')) {
        body = p.find('>', j);
        if (body == std::string_view::npos) return false;
        ++body;
      } else if (p.substr(j, 3) == "(?=" || p.substr(j, 3) == "(?!" || p.substr(j, 4) == "(?<=" ||
                 p.substr(j, 4) == "(?<!") {
        // A look-around takes no character: what follows it starts the match.
        const size_t after = group_end(p, j, nullptr);
        if (after == std::string_view::npos || (after < p.size() && std::string_view("?*+{").find(p[after]) != std::string_view::npos)) {
          return false;
        }
        return starts_with_word_char(p, after, depth + 1);
      } else {
        return false;  // flags, atomic groups and the rest: not looked into
      }
    }
    std::vector<size_t> alternatives{body};
    end = group_end(p, j, &alternatives);
    if (end == std::string_view::npos) return false;
    for (const size_t alternative : alternatives) {
      if (!starts_with_word_char(p, alternative, depth + 1)) return false;
    }
  } else {
    size_t next = j;
    if (!unicode::is_word_char(unicode::decode_next(p, next))) return false;
    end = next;
  }
  // Not when the item may be left out.
  if (end < p.size() && (p[end] == '?' || p[end] == '*')) return false;
  if (end + 1 < p.size() && p[end] == '{' && (p[end + 1] == '0' || p[end + 1] == ',')) return false;
  return true;
}

// Rewrites the source dialect into PCRE2 syntax. Tracks (?x) scopes so that
// text in verbose comments is not mistaken for classes or escapes.
std::string translate(std::string_view p) {
  std::string out;
  out.reserve(p.size() * 2);
  Flags flags;
  std::vector<Flags> saved;  // the flags outside each open group
  size_t i = 0;
  while (i < p.size()) {
    const char c = p[i];
    if (c == '\\' && i + 1 < p.size()) {
      const char e = p[i + 1];
      if (e == 'w' || e == 'W') {
        out += word_class(e == 'W');
      } else if (e == 'd' || e == 'D') {
        out += e == 'D' ? "[^" : "[";
        out += digit_items();
        out += ']';
      } else if (e == 'b' && !flags.verbose && starts_with_word_char(p, i + 2)) {
        // The same test, and one that lets PCRE2 find where a match may
        // start: the alternation of look-arounds of \b hides that.
        out += "(?<!" + word_class(false) + ")";
      } else if (e == 'b' || e == 'B') {
        out += word_boundary(e == 'B');
      } else if (e == 's' || e == 'S') {
        out += e == 'S' ? "[^" : "[";
        out += space_items();
        out += ']';
      } else if (e == 'u' || e == 'U') {
        if (const size_t next = translate_u(p, i, out)) {
          i = next;
          continue;
        }
        unsupported(p, i, "a malformed code point escape");
      } else {
        if (flags.caseless && is_case_property(p, i)) {
          unsupported(p, i, "a case property in a case-insensitive pattern");
        }
        out += c;
        out += e;
      }
      i += 2;
    } else if (c == '[') {
      i = translate_class(p, i, out, flags);
    } else if (c == '#' && flags.verbose) {
      const size_t nl = p.find('\n', i);
      const size_t stop = nl == std::string_view::npos ? p.size() : nl + 1;
      out += p.substr(i, stop - i);
      i = stop;
    } else if (c == '{' && i + 1 < p.size() && p[i + 1] == ',') {
      // {,n}: a quantifier in the source dialect, a literal to PCRE2 10.42.
      size_t j = i + 2;
      while (j < p.size() && p[j] >= '0' && p[j] <= '9') ++j;
      if (j > i + 2 && j < p.size() && p[j] == '}') unsupported(p, i, "a quantifier without a lower bound");
      out += c;
      ++i;
    } else if (c == '(') {
      saved.push_back(flags);
      if (p.substr(i, 2) == "(?") {
        // Flags: (?flags) changes the enclosing group, (?flags:...) its own.
        size_t j = i + 2;
        bool on = true;
        Flags changed = flags;
        while (j < p.size() && (std::isalpha(static_cast<unsigned char>(p[j])) || p[j] == '-')) {
          if (p[j] == '-') on = false;
          if (p[j] == 'x') changed.verbose = on;
          if (p[j] == 'i') changed.caseless = on;
          ++j;
        }
        if (j < p.size() && (p[j] == ')' || p[j] == ':')) {
          if (p[j] == ')') saved.pop_back();
          flags = changed;
          out += p.substr(i, j + 1 - i);
          i = j + 1;
          continue;
        }
      }
      out += c;
      ++i;
    } else {
      if (c == ')' && !saved.empty()) {
        flags = saved.back();
        saved.pop_back();
      }
      out += c;
      ++i;
    }
  }
  return out;
}

// ---- Per-thread match state ---------------------------------------------

// PCRE2's default JIT stack (32 KiB on the machine stack) fails on long
// tokens; each thread gets its own heap stack that grows on demand.
constexpr size_t kJitStackStart = 32 * 1024;
constexpr size_t kJitStackMax = 8 * 1024 * 1024;

struct ThreadState {
  pcre2_jit_stack* stack = nullptr;
  pcre2_match_context* context = nullptr;
  pcre2_match_data* data = nullptr;
  size_t pairs = 0;

  ThreadState() {
    stack = pcre2_jit_stack_create(kJitStackStart, kJitStackMax, nullptr);
    context = pcre2_match_context_create(nullptr);
    if (stack == nullptr || context == nullptr) {
      release();
      internal_error("regex: cannot create the per-thread match state");
    }
    pcre2_jit_stack_assign(context, nullptr, stack);
  }
  ThreadState(const ThreadState&) = delete;
  ThreadState& operator=(const ThreadState&) = delete;
  ~ThreadState() { release(); }

  void release() {
    pcre2_match_data_free(data);
    pcre2_match_context_free(context);
    pcre2_jit_stack_free(stack);
  }

  // Match data with room for `need` offset pairs, reused across calls.
  // Safe to share between nested searches on one thread: the offsets are
  // copied out before any caller code runs.
  pcre2_match_data* match_data(size_t need) {
    if (need > pairs) {
      pcre2_match_data* grown = pcre2_match_data_create(uint32_t(need), nullptr);
      if (grown == nullptr) internal_error("regex: cannot allocate match data");
      pcre2_match_data_free(data);
      data = grown;
      pairs = need;
    }
    return data;
  }
};

// The limit on backtracking steps grows with the subject: a linear pattern
// spends a few steps per byte, so a long valid text must not reach a limit
// meant to stop runaway backtracking, which grows far faster than that.
constexpr uint64_t kStepsPerByte = 32;

uint32_t match_limit(uint32_t base, size_t subject_size) {
  const uint64_t scaled = std::min<uint64_t>(subject_size, UINT32_MAX / kStepsPerByte) * kStepsPerByte;
  return static_cast<uint32_t>(std::max<uint64_t>(base, scaled));
}

ThreadState& thread_state() {
  thread_local ThreadState state;
  return state;
}

}  // namespace

// ---- Match ----------------------------------------------------------------

bool Match::matched(std::string_view name) const {
  const auto g = code_ ? code_->index_of(name) : std::nullopt;
  return g && matched(*g);
}

std::string_view Match::group(std::string_view name) const {
  const auto g = code_ ? code_->index_of(name) : std::nullopt;
  return g ? group(*g) : std::string_view{};
}

// ---- Regex ----------------------------------------------------------------

Regex::Regex(std::string_view pattern, Limits limits) {
  auto rc = std::make_unique<detail::RegexCode>();
  rc->pattern = std::string(pattern);
  rc->limits = limits;
  const std::string translated = translate(pattern);

  pcre2_compile_context* cc = pcre2_compile_context_create(nullptr);
  if (cc == nullptr) internal_error("regex: cannot create a compile context");
  pcre2_set_newline(cc, PCRE2_NEWLINE_LF);
  // MATCH_INVALID_UTF (implies UTF): subjects from C++ callers may be
  // invalid UTF-8; invalid sequences then never match, instead of an error
  // or undefined behaviour on the JIT fast path.
  constexpr uint32_t kOptions = PCRE2_MATCH_INVALID_UTF | PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY |
                                PCRE2_ALT_CIRCUMFLEX | PCRE2_NEVER_BACKSLASH_C;
  int error = 0;
  PCRE2_SIZE offset = 0;
  rc->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(translated.data()), translated.size(), kOptions, &error,
                           &offset, cc);
  pcre2_compile_context_free(cc);
  if (rc->code == nullptr)
    internal_error("regex: " + pcre2_message(error) + " at offset " + std::to_string(offset) + " of \"" + translated +
                   "\" (from \"" + rc->pattern + "\")");

  // A refusal (no executable memory under the system's policy, or no JIT
  // in this PCRE2 build) leaves the interpreter, which needs nothing more.
  rc->jit = limits.jit && pcre2_jit_compile(rc->code, PCRE2_JIT_COMPLETE) == 0;

  uint32_t groups = 0, name_count = 0, entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(rc->code, PCRE2_INFO_CAPTURECOUNT, &groups);
  pcre2_pattern_info(rc->code, PCRE2_INFO_NAMECOUNT, &name_count);
  pcre2_pattern_info(rc->code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
  pcre2_pattern_info(rc->code, PCRE2_INFO_NAMETABLE, &table);
  rc->groups = groups;
  for (uint32_t k = 0; k < name_count; ++k) {
    // Each entry: the group number in two bytes, then the zero-terminated name.
    const PCRE2_SPTR entry = table + size_t(k) * entry_size;
    rc->names.emplace_back(reinterpret_cast<const char*>(entry + 2), size_t(entry[0]) << 8 | entry[1]);
  }
  code_ = std::move(rc);
}

Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::string Regex::escape(std::string_view key) {
  std::string out;
  out.reserve(key.size() * 2);
  for (const char c : key) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x80 && !std::isalnum(u)) out += '\\';
    out += c;
  }
  return out;
}

namespace {

using Key = Regex::KeyAlternative;

std::string escape_key_part(std::string_view part, std::string_view space) {
  if (space.empty()) return Regex::escape(part);
  std::string out;
  for (size_t pos = 0; pos <= part.size();) {
    const size_t blank = std::min(part.find(' ', pos), part.size());
    out += Regex::escape(part.substr(pos, blank - pos));
    if (blank < part.size()) out += space;
    pos = blank + 1;
  }
  return out;
}

// The alternation of `keys` (longest first), which all share their first
// `depth` bytes.
std::string factor(const std::vector<const Key*>& keys, size_t depth, std::string_view space) {
  std::vector<std::pair<std::string_view, std::vector<const Key*>>> branches;
  std::vector<const Key*> ending;
  for (const Key* k : keys) {
    if (k->key.size() == depth) {
      ending.push_back(k);
      continue;
    }
    size_t next = depth;
    unicode::decode_next(k->key, next);
    const std::string_view first = k->key.substr(depth, next - depth);
    auto branch = std::find_if(branches.begin(), branches.end(), [&](const auto& b) { return b.first == first; });
    if (branch == branches.end()) branch = branches.insert(branches.end(), {first, {}});
    branch->second.push_back(k);
  }
  std::string out;
  bool first_alternative = true;
  const auto add = [&](const std::string& text) {
    if (!first_alternative) out += '|';
    first_alternative = false;
    out += text;
  };
  for (const auto& [first, under] : branches) {
    const size_t deeper = depth + first.size();
    std::string text = escape_key_part(first, space);
    if (under.size() == 1) {
      text += escape_key_part(under.front()->key.substr(deeper), space);
      text += under.front()->tail;
    } else {
      text += "(?:" + factor(under, deeper, space) + ")";
    }
    add(text);
  }
  // A key that ends here, after every longer key that starts with it.
  for (const Key* k : ending) add(k->tail);
  return out;
}

}  // namespace

std::string Regex::factored_keys(std::vector<KeyAlternative> keys, std::string_view space) {
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.key.size() > b.key.size(); });
  std::vector<const Key*> all;
  all.reserve(keys.size());
  for (const Key& k : keys) all.push_back(&k);
  return factor(all, 0, space);
}

std::string_view Regex::pattern() const noexcept { return code_->pattern; }

size_t Regex::group_count() const noexcept { return code_->groups; }

std::optional<size_t> Regex::group_index(std::string_view name) const { return code_->index_of(name); }

bool Regex::search(std::string_view subject, size_t start, Match* m) const {
  if (start > subject.size()) return false;
  cancellation_point();  // every pass over a long text goes through here, once a match
  const detail::RegexCode& rc = *code_;
  ThreadState& ts = thread_state();
  const size_t pairs = rc.groups + 1;
  pcre2_match_data* data = ts.match_data(pairs);
  pcre2_set_match_limit(ts.context, match_limit(rc.limits.match, subject.size()));
  pcre2_set_depth_limit(ts.context, rc.limits.depth);
  pcre2_set_heap_limit(ts.context, rc.limits.heap_kib);
  // An empty view may carry a null pointer, which PCRE2 does not accept.
  const char* text = subject.data() != nullptr ? subject.data() : "";
  const auto* bytes = reinterpret_cast<PCRE2_SPTR>(text);
  const int n = rc.jit ? pcre2_jit_match(rc.code, bytes, subject.size(), start, 0, data, ts.context)
                       : pcre2_match(rc.code, bytes, subject.size(), start, 0, data, ts.context);
  if (n == PCRE2_ERROR_NOMATCH) {
    if (subject.size() - start >= kLongScan) cancellation_point_after_long_work();
    return false;
  }
  if (n <= 0)
    internal_error("regex: matching failed (" + pcre2_message(n) + ") for \"" + rc.pattern + "\" on a subject of " +
                   std::to_string(subject.size()) + " bytes");
  if (m != nullptr) {
    m->code_ = &rc;
    m->subject_ = subject;
    m->size_ = pairs;
    if (pairs > Match::kInlineGroups)
      m->heap_.resize(2 * pairs);
    else
      m->heap_.clear();
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    size_t* dst = m->offsets();
    // Pairs past the highest group that took part are left stale by PCRE2.
    std::copy(ov, ov + 2 * size_t(n), dst);
    std::fill(dst + 2 * size_t(n), dst + 2 * pairs, Match::npos);
  }
  if (pcre2_get_ovector_pointer(data)[0] - start >= kLongScan) cancellation_point_after_long_work();
  return true;
}

size_t Regex::next_char(std::string_view s, size_t pos) noexcept {
  if (pos >= s.size()) return pos + 1;
  unicode::decode_next(s, pos);  // a byte of invalid UTF-8 counts as one character
  return pos;
}

bool Regex::is_match(std::string_view subject, size_t start) const { return search(subject, start, nullptr); }

std::optional<Match> Regex::find(std::string_view subject, size_t start) const {
  std::optional<Match> m(std::in_place);
  if (!search(subject, start, &*m)) m.reset();
  return m;
}

std::vector<Match> Regex::find_all(std::string_view subject) const {
  std::vector<Match> all;
  for_each(subject, [&](const Match& m) { all.push_back(m); });
  return all;
}

namespace {

// A replacement template split once per call into literal runs and group
// references; a reference to a group the pattern lacks is dropped.
struct TemplatePiece {
  std::string_view literal;
  size_t group = Match::npos;  // npos: nothing after the literal
};

bool is_name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::optional<size_t> resolve_group(const detail::RegexCode& rc, std::string_view name) {
  if (!name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    size_t g = 0;
    for (const char c : name) {
      g = g * 10 + size_t(c - '0');
      if (g > rc.groups) return std::nullopt;  // also stops overflow
    }
    return g;
  }
  return rc.index_of(name);
}

std::vector<TemplatePiece> parse_template(const detail::RegexCode& rc, std::string_view t) {
  std::vector<TemplatePiece> pieces;
  size_t literal_start = 0;
  size_t i = 0;
  while ((i = t.find('$', i)) != std::string_view::npos) {
    if (i + 1 < t.size() && t[i + 1] == '$') {  // $$: keep one dollar
      pieces.push_back({t.substr(literal_start, i + 1 - literal_start)});
      literal_start = i += 2;
      continue;
    }
    std::string_view name;
    size_t after = 0;
    if (i + 1 < t.size() && t[i + 1] == '{') {
      const size_t close = t.find('}', i + 2);
      if (close != std::string_view::npos) {
        name = t.substr(i + 2, close - i - 2);
        after = close + 1;
      }
    } else {
      size_t j = i + 1;
      while (j < t.size() && is_name_char(t[j])) ++j;
      if (j > i + 1) {
        name = t.substr(i + 1, j - i - 1);
        after = j;
      }
    }
    if (after == 0) {  // no reference: the $ is literal
      ++i;
      continue;
    }
    const auto g = resolve_group(rc, name);
    pieces.push_back({t.substr(literal_start, i - literal_start), g.value_or(Match::npos)});
    literal_start = i = after;
  }
  pieces.push_back({t.substr(literal_start)});
  return pieces;
}

}  // namespace

std::string Regex::replace_all(std::string_view subject, std::string_view templ) const {
  std::vector<TemplatePiece> pieces;
  bool parsed = false;  // most subjects have no match: parse on the first
  return replace_all(subject, [&](const Match& m, std::string& out) {
    if (!parsed) {
      pieces = parse_template(*code_, templ);
      parsed = true;
    }
    for (const TemplatePiece& p : pieces) {
      out += p.literal;
      out += m.group(p.group);
    }
  });
}

}  // namespace util
