#include "lang/vi/math/math.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/tags.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

namespace {

constexpr std::array<std::string_view, 35> kMathFuncs = {
    "sin", "cos",  "tan",    "cot",    "sec",    "csc",  "sinh", "cosh", "tanh", "coth", "arcsin", "arccos",
    "arctan", "asin", "acos", "atan", "log",  "ln",   "lg",   "exp",  "lim",  "max",  "min",    "sup",
    "inf",  "det",  "dim",    "deg",    "gcd",    "lcm",  "mod",  "arg",  "sgn",  "rank", "tr",
};

constexpr std::array<std::string_view, 6> kMathDiffs = {"dx", "dy", "dz", "du", "dv", "dt"};

// Signs beyond the script characters that make a formula a formula.
constexpr std::u32string_view kStrongSigns = U"=±√∫≠≤≥";

const std::u32string& token_chars() {
  static const util::Forever<std::u32string> chars = uc::decode_utf8(MATH_TOKEN_CHARS);
  return chars;
}

const std::u32string& sign_chars() {
  static const util::Forever<std::u32string> chars = uc::decode_utf8(MATH_SIGN_CHARS);
  return chars;
}

const std::u32string& operator_chars() {
  static const util::Forever<std::u32string> chars = uc::decode_utf8(MATH_OPERATOR_CHARS);
  return chars;
}

bool is_greek(char32_t c) { return (c >= 0x391 && c <= 0x3A9) || (c >= 0x3B1 && c <= 0x3C9); }

bool is_script_char(char32_t c) {
  return resources::SUPERSCRIPTS_MAP().contains(c) || resources::SUBSCRIPTS_MAP().contains(c);
}

std::string ascii_lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = util::ascii_lower(c);
  return out;
}

bool has_ascii_digit(std::string_view s) { return s.find_first_of("0123456789") != std::string_view::npos; }

bool has_operator(std::string_view token) {
  size_t pos = 0;
  while (pos < token.size()) {
    if (operator_chars().find(uc::decode_next(token, pos)) != std::u32string::npos) return true;
  }
  return false;
}

std::string split_runs(std::string_view text, bool keep_units) {
  return RE_MATH_WORD().replace_all(text, [keep_units](const util::Match& m, std::string& out) {
    const std::string_view run = m.group();
    const std::string lower = ascii_lower(run);
    if (run.size() == 1 || MATH_FUNCS().contains(lower) ||
        (keep_units && resources::MEASUREMENT_KEY_VI().contains(lower))) {
      out += run;
      return;
    }
    for (size_t i = 0; i < run.size(); ++i) {
      if (i > 0) out += ' ';
      out += run[i];
    }
  });
}

// The next piece of `line` between runs of white space, from byte `pos`
// on; empty at the end. A line is read token by token, never as a list of
// its tokens: a line may be megabytes long.
std::string_view next_token(std::string_view line, size_t& pos) {
  size_t start = std::string_view::npos;
  while (pos < line.size()) {
    const size_t at = pos;
    if (uc::is_white_space(uc::decode_next(line, pos))) {
      if (start != std::string_view::npos) return line.substr(start, at - start);
    } else if (start == std::string_view::npos) {
      start = at;
    }
  }
  return start == std::string_view::npos ? std::string_view{} : line.substr(start);
}

// The tokens of `text` joined by single spaces, appended to `out`.
void append_joined(std::string_view text, std::string& out) {
  size_t pos = 0;
  bool first = true;
  for (std::string_view token = next_token(text, pos); !token.empty(); token = next_token(text, pos)) {
    if (!first) out += ' ';
    first = false;
    out += token;
  }
}

// Whether a run of marked tokens, joined, is a formula. A pair of bars
// (absolute value, norm) counts like a strong sign: "|x - 3|" is a formula
// however it is spaced. White space between the tokens is neither.
bool is_formula(std::string_view text, size_t token_count) {
  size_t bars = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = uc::decode_next(text, pos);
    if (c == U'|') ++bars;
    if (is_strong_math_char(c) && (token_count >= 2 || c != U'=')) return true;
  }
  return bars >= 2;
}

// The tokens of the run `text`, each split, joined by single spaces.
std::string rewrite_formula(std::string_view text) {
  std::string out;
  size_t pos = 0;
  std::string_view previous;
  for (std::string_view token = next_token(text, pos); !token.empty(); token = next_token(text, pos)) {
    if (!previous.empty()) out += ' ';
    out += split_math_token(token, previous.empty() || has_ascii_digit(previous));
    previous = token;
  }
  out = RE_MATH_FACTORIAL().replace_all(out, " giai thừa ");
  return RE_MATH_BIN_MINUS().replace_all(out, " trừ ");
}

std::string rewrite_line(std::string_view line) {
  size_t pos = 0;
  if (next_token(line, pos).empty() || next_token(line, pos).empty()) return std::string(line);
  // Without a strong sign or two bars no run is a formula, and every token
  // goes out as written: the line's tokens joined by single spaces.
  size_t bars = 0;
  bool strong = false;
  for (size_t at = 0; at < line.size() && !strong;) {
    const char32_t c = uc::decode_next(line, at);
    bars += c == U'|';
    strong = is_strong_math_char(c);
  }
  if (!strong && bars < 2) {
    std::string joined;
    append_joined(line, joined);
    return joined;
  }
  // Tokens are judged and rewritten with their minus signs before numbers
  // folded; a token outside any formula goes out as written. Folding keeps
  // the white space, so the two lines hold the same tokens in order.
  const std::string folded_line = fold_minus_signs(line);
  struct Token {
    std::string_view written, folded;
    std::optional<bool> kind;  // classify_math_token
    bool pulls = false;        // a math token with an operator
  };
  size_t written_pos = 0, folded_pos = 0;
  const auto next = [&]() -> std::optional<Token> {
    Token t;
    t.written = next_token(line, written_pos);
    t.folded = next_token(folded_line, folded_pos);
    if (t.written.empty()) return std::nullopt;
    t.kind = classify_math_token(t.folded);
    t.pulls = t.kind.has_value() && has_operator(t.folded);
    return t;
  };
  const auto offset = [](std::string_view whole, std::string_view part) {
    return static_cast<size_t>(part.data() - whole.data());
  };

  std::string out;
  bool first = true;
  // The run of marked tokens being gathered: where it starts and ends in
  // both lines, and how many tokens it holds.
  size_t run_tokens = 0, run_written = 0, run_folded = 0, run_written_end = 0, run_folded_end = 0;
  const auto flush_run = [&] {
    if (run_tokens == 0) return;
    if (!first) out += ' ';
    first = false;
    const std::string_view folded = std::string_view(folded_line).substr(run_folded, run_folded_end - run_folded);
    if (is_formula(folded, run_tokens)) {
      out += rewrite_formula(folded);
    } else {
      append_joined(line.substr(run_written, run_written_end - run_written), out);
    }
    run_tokens = 0;
  };
  std::optional<Token> previous, current = next(), following = next();
  while (current) {
    const bool marked = current->kind && (!*current->kind || (previous && previous->pulls) ||
                                          (following && following->pulls));
    if (marked) {
      if (run_tokens == 0) {
        run_written = offset(line, current->written);
        run_folded = offset(folded_line, current->folded);
      }
      run_written_end = offset(line, current->written) + current->written.size();
      run_folded_end = offset(folded_line, current->folded) + current->folded.size();
      ++run_tokens;
    } else {
      flush_run();
      if (!first) out += ' ';
      first = false;
      out += current->written;
    }
    previous = std::move(current);
    current = std::move(following);
    following = current ? next() : std::nullopt;
  }
  flush_run();
  return out;
}

std::string rewrite_block(std::string_view content) {
  std::string text = split_math_letters(fold_minus_signs(content));
  text = RE_MATH_FACTORIAL().replace_all(text, " giai thừa ");
  text = RE_MATH_BIN_MINUS().replace_all(text, " trừ ");
  size_t pos = 0, lead = 0;
  while (pos < text.size() && uc::is_white_space(uc::decode_next(text, pos))) lead = pos;
  text.erase(0, lead);
  if (const auto m = RE_LEAD_NEG().find(text)) {
    text = "âm " + std::string(m->group(1)) + text.substr(m->end());
  }
  return text;
}

// An <en> span inside a block stays an English span, as written; the
// pieces around it are read as math. Tags of nested blocks and tags
// without a partner are mark-up, not symbols: each becomes a space.
std::string rewrite_block_content(std::string_view content) {
  const std::vector<TagSpan> spans = en_tag_spans(content);
  if (spans.empty()) return rewrite_block(drop_stray_tags(content));
  std::string out;
  size_t copied = 0;
  for (const TagSpan& span : spans) {
    out += rewrite_block(drop_stray_tags(content.substr(copied, span.start - copied)));
    out += ' ';
    out += content.substr(span.start, span.end - span.start);
    out += ' ';
    copied = span.end;
  }
  out += rewrite_block(drop_stray_tags(content.substr(copied)));
  return out;
}

// Whether `tag` (ASCII, lower case) stands at byte `at`, ASCII letters
// compared without case.
bool tag_at(std::string_view text, size_t at, std::string_view tag) {
  if (text.size() - at < tag.size()) return false;
  for (size_t i = 0; i < tag.size(); ++i) {
    if (util::ascii_lower(text[at + i]) != tag[i]) return false;
  }
  return true;
}

size_t find_tag(std::string_view text, std::string_view tag, size_t from) {
  for (size_t at = from; at < text.size(); ++at) {
    if (text[at] == '<' && tag_at(text, at, tag)) return at;
  }
  return std::string_view::npos;
}

}  // namespace

const resources::TextSet& MATH_FUNCS() {
  static const util::Forever<resources::TextSet> set(kMathFuncs);
  return set;
}

const resources::TextSet& MATH_DIFFS() {
  static const util::Forever<resources::TextSet> set(kMathDiffs);
  return set;
}

const util::Regex& RE_MATH_TAG() {
  static const util::Forever<util::Regex> re(R"((?si)<math>(.*?)</math>)");
  return re;
}

const util::Regex& RE_MATH_WORD() {
  static const util::Forever<util::Regex> re(R"([a-zA-Z]+)");
  return re;
}

const util::Regex& RE_MATH_FACTORIAL() {
  static const util::Forever<util::Regex> re(R"((?<=[0-9A-Za-z)])!)");
  return re;
}

const util::Regex& RE_MATH_BIN_MINUS() {
  static const util::Forever<util::Regex> re(R"((?<=[0-9A-Za-z)])\s*[-–—]\s*(?=[0-9A-Za-z(∫√]))");
  return re;
}

const util::Regex& RE_LEAD_NEG() {
  static const util::Forever<util::Regex> re(R"(^[-–—]\s*([a-zA-Z0-9]))");
  return re;
}

namespace {

const util::Regex& kMinusSignBeforeNumber() {
  static const util::Forever<util::Regex> re(R"(\u2212(?=\s*\d))");
  return re;
}

}  // namespace

std::string fold_minus_signs(std::string_view text) { return kMinusSignBeforeNumber().replace_all(text, "-"); }

namespace {

bool is_title_word(std::string_view run) {
  if (run.empty() || run.front() < 'A' || run.front() > 'Z') return false;
  for (size_t i = 1; i < run.size(); ++i) {
    if (run[i] < 'a' || run[i] > 'z') return false;
  }
  return true;
}

}  // namespace

bool is_strong_math_char(char32_t c) { return kStrongSigns.find(c) != std::u32string_view::npos || is_script_char(c); }

std::optional<bool> classify_math_token(std::string_view token) {
  if (token.empty()) return std::nullopt;
  bool is_signed = false;
  std::vector<std::string_view> runs;
  size_t run_start = std::string_view::npos;
  size_t pos = 0;
  while (pos < token.size()) {
    const size_t at = pos;
    const char32_t c = uc::decode_next(token, pos);
    if (util::is_ascii_letter(c)) {
      if (run_start == std::string_view::npos) run_start = at;
      continue;
    }
    if (run_start != std::string_view::npos) runs.push_back(token.substr(run_start, at - run_start));
    run_start = std::string_view::npos;
    if (util::is_ascii_digit(c) || is_greek(c) || is_script_char(c)) {
      is_signed = true;
    } else if (token_chars().find(c) != std::u32string::npos) {
      is_signed = is_signed || sign_chars().find(c) != std::u32string::npos;
    } else {
      return std::nullopt;
    }
  }
  if (run_start != std::string_view::npos) runs.push_back(token.substr(run_start));
  for (const std::string_view run : runs) {
    if (run.size() >= 4 && !MATH_FUNCS().contains(ascii_lower(run))) return std::nullopt;
  }
  if (runs.size() != 1 || runs[0].size() < 2 || is_signed) return false;
  // A capitalised syllable standing alone is a word of the sentence, a name
  // or a school subject ("Văn 8 + Anh 9 = 17"), not variables to spell.
  if (runs[0].size() == token.size() && is_title_word(runs[0]) && spelling::is_vietnamese_syllable(runs[0]))
    return std::nullopt;
  const std::string lower = ascii_lower(runs[0]);
  return !MATH_FUNCS().contains(lower) && !MATH_DIFFS().contains(lower);
}

std::string split_math_letters(std::string_view text) { return split_runs(text, false); }

std::string split_math_token(std::string_view token, bool keep_units) { return split_runs(token, keep_units); }

namespace detail {

std::optional<MathBlock> find_math_block(std::string_view text, size_t from) {
  constexpr std::string_view kOpen = "<math>", kClose = "</math>";
  size_t open = find_tag(text, kOpen, from);
  while (open != std::string_view::npos) {
    // A block nested in this one is part of it: the content runs to the
    // closing tag that balances the opening ones, or, when none does, to the
    // last closing tag before the scan stops. A match never crosses an
    // invalid byte, so the scan stops there, and without a closing tag
    // before it the search starts again past it.
    size_t depth = 1;
    size_t last_close = std::string_view::npos;
    size_t pos = open + kOpen.size();
    while (pos < text.size()) {
      if (text[pos] == '<' && tag_at(text, pos, kClose)) {
        last_close = pos;
        if (--depth == 0) break;
        pos += kClose.size();
        continue;
      }
      if (text[pos] == '<' && tag_at(text, pos, kOpen)) {
        ++depth;
        pos += kOpen.size();
        continue;
      }
      char32_t c;
      const size_t len = uc::detail::decode_sequence(text, pos, c);
      if (len == 0) break;
      pos += len;
    }
    if (last_close != std::string_view::npos) {
      return MathBlock{open, last_close + kClose.size(), open + kOpen.size(), last_close};
    }
    if (pos >= text.size()) return std::nullopt;
    open = find_tag(text, kOpen, pos + 1);
  }
  return std::nullopt;
}

}  // namespace detail

std::string expand_math_blocks(std::string_view text) {
  std::string out;
  size_t copied = 0;
  while (const auto block = detail::find_math_block(text, copied)) {
    out.append(text, copied, block->start - copied);
    out += ' ';
    out += rewrite_block_content(text.substr(block->content_start, block->content_end - block->content_start));
    out += ' ';
    copied = block->end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string expand_inline_math(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    out += rewrite_line(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace lang::vi
