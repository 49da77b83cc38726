#include "lang/vi/text/audit.hpp"

#include <string>
#include <unordered_set>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "lang/vi/text/sanitize.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/error.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::audit {
namespace {

namespace u = util::unicode;

constexpr char32_t kReadByPass[] = {U'°', U'%', U'@', U'/', U'\\', U':', U'|'};

constexpr char32_t kIntentionallyDropped[] = {
    // sentence punctuation
    U'.', U',', U'!', U'?', U';',
    // quotation marks
    U'\'', U'"', U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u201E', U'\u00AB', U'\u00BB',
    // brackets
    U'(', U')', U'[', U']', U'{', U'}',
    // dashes and low line
    U'-', U'_', U'\u2013', U'\u2014', U'\u2212',
    // invisible characters
    U'\u200B', U'\u200C', U'\u200D', U'\u2060', U'\uFEFF', U'\u034F', U'\u180E', U'\u00AD',
    // leaders
    U'\u2024', U'\u2025', U'\u2026',
};

// The last step before the symbol clean-up, which blanks what is unread.
constexpr int kLastStepBeforeCleanup = 42;

// Read by the passes that see them only where the text around them says so:
// "|" between a pair of bars, "\" inside a path the technical reader takes.
bool read_by_context(char32_t c) { return c == U'|' || c == U'\\'; }

bool is_control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

// Kept to the output, or read, or dropped on purpose, wherever it stands.
bool covered_anywhere(char32_t c) {
  if (util::is_ascii_alnum(c) || u::is_white_space(c) || is_control(c)) return true;
  if (translit::VI_LETTER_SET().contains(c)) return true;
  if (resources::SYMBOLS_MAP().contains(c) || resources::SUPERSCRIPTS_MAP().contains(c) ||
      resources::SUBSCRIPTS_MAP().contains(c)) {
    return true;
  }
  if (READ_BY_PASS().contains(c) && !read_by_context(c)) return true;
  return INTENTIONALLY_DROPPED().contains(c);
}

// A piece of the text as written that the opening passes make into
// characters no table covers.
struct Candidate {
  std::u32string written;
  std::vector<char32_t> prepared;  // the uncovered characters it becomes
};

// Where the symbol clean-up reads a pair of bars as an absolute value.
std::vector<std::pair<size_t, size_t>> absolute_value_spans(std::string_view text) {
  std::vector<std::pair<size_t, size_t>> spans;
  symbols::RE_ABS().for_each(text, [&](const util::Match& m) { spans.emplace_back(m.start(), m.end()); });
  return spans;
}

// The characters of `text`, as it reaches the symbol clean-up, that the
// clean-up blanks: those covered nowhere, and bars outside a pair.
std::unordered_set<char32_t> blanked_by_cleanup(std::string_view text) {
  const auto bars = absolute_value_spans(text);
  size_t next_bar = 0;
  std::unordered_set<char32_t> blanked;
  size_t pos = 0;
  for (std::size_t step = 0; pos < text.size(); ++step) {
    util::cancellation_point(step);
    const size_t at = pos;
    const char32_t c = u::decode_next(text, pos);
    if (covered_anywhere(c)) continue;
    if (c == U'|') {
      while (next_bar < bars.size() && bars[next_bar].second <= at) ++next_bar;
      if (next_bar < bars.size() && bars[next_bar].first <= at) continue;
    }
    blanked.insert(c);
  }
  return blanked;
}

// The working text as the symbol clean-up would receive it. Should a
// look-around pass give up on the way, the judgement falls back on the
// text before the pipeline, where nothing has been read yet.
std::string text_before_cleanup(std::string_view text) {
  PreparedText prepared = prepare_for_pipeline(text);
  try {
    PipelineState state;
    state.math_ctx = prepared.math_ctx;
    return run_steps(prepared.text, state, 0, kLastStepBeforeCleanup);
  } catch (const util::InternalError&) {
    return std::move(prepared.text);
  }
}

}  // namespace

const std::unordered_set<char32_t>& READ_BY_PASS() {
  static const util::Forever<std::unordered_set<char32_t>> set(std::begin(kReadByPass), std::end(kReadByPass));
  return set;
}

const std::unordered_set<char32_t>& INTENTIONALLY_DROPPED() {
  static const util::Forever<std::unordered_set<char32_t>> set(std::begin(kIntentionallyDropped), std::end(kIntentionallyDropped));
  return set;
}

std::vector<char32_t> audit_unmapped(std::string_view text) {
  std::vector<char32_t> result;
  if (text.empty()) return result;
  // The pieces of the text as written that may be reported, in order of
  // first appearance, each with what the opening passes make of it. The
  // caller gets back the characters it wrote, never a composed, decomposed
  // or folded form of them, so a piece is what composition treats as one
  // (a character with the marks it takes) and the opening passes, which
  // work character by character or within such a piece, run on it alone.
  std::vector<Candidate> candidates;
  {
    std::unordered_set<char32_t> seen_single;
    std::unordered_set<std::string> seen_pieces;
    std::size_t step = 0;
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t start = pos;
      u::decode_next(text, pos);
      while (pos < text.size()) {
        std::size_t next = pos;
        if (u::nfc_boundary_before(u::decode_next(text, next))) break;
        pos = next;
        util::cancellation_point(++step);
      }
      util::cancellation_point(++step);
      const std::string_view piece = text.substr(start, pos - start);
      const std::u32string written = u::decode_utf8(piece);
      const bool fresh = written.size() == 1 ? seen_single.insert(written.front()).second
                                             : seen_pieces.emplace(piece).second;
      if (!fresh) continue;
      Candidate candidate{written, {}};
      for (const char32_t c : u::decode_utf8(prepare_text(piece))) {
        if (!covered_anywhere(c)) candidate.prepared.push_back(c);
      }
      if (!candidate.prepared.empty()) candidates.push_back(std::move(candidate));
    }
  }
  if (candidates.empty()) return result;
  const std::unordered_set<char32_t> blanked = blanked_by_cleanup(text_before_cleanup(text));
  std::unordered_set<char32_t> reported;
  for (const Candidate& candidate : candidates) {
    bool dropped = false;
    for (const char32_t c : candidate.prepared) dropped = dropped || blanked.contains(c);
    if (!dropped) continue;
    // The piece's own uncovered characters; when every one of them is
    // covered alone (a base and a mark that compose to a letter nothing
    // reads), all of them.
    bool any_uncovered = false;
    for (const char32_t c : candidate.written) any_uncovered = any_uncovered || !covered_anywhere(c);
    for (const char32_t c : candidate.written) {
      if ((!any_uncovered || !covered_anywhere(c)) && reported.insert(c).second) result.push_back(c);
    }
  }
  return result;
}

}  // namespace lang::vi::audit
