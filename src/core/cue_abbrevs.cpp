#include "core/cue_abbrevs.hpp"

#include <algorithm>

#include <unicode/uchar.h>

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::cue_abbrevs {
namespace {

namespace uc = util::unicode;

// The cue words of `row`. A list shared by several rows may name the key
// of one of them ("kt|km" for a house): a key is no cue for itself.
std::vector<std::string_view> split_cues(const CueRow& row) {
  const std::string own = uc::to_lower(row.abbreviation);
  std::string_view cues = row.cues;
  std::vector<std::string_view> out;
  while (!cues.empty()) {
    const size_t bar = cues.find('|');
    const std::string_view word = cues.substr(0, bar);
    if (!word.empty() && word != own) out.push_back(word);
    if (bar == std::string_view::npos) break;
    cues.remove_prefix(bar + 1);
  }
  return out;
}

// The Thai mark of a shortened word ("กรุงเทพฯ").
constexpr std::string_view kShortening = "\u0E2F";

bool ends_in_word_char(std::string_view key) {
  size_t pos = key.size();
  return pos != 0 && uc::is_word_char(uc::decode_prev(key, pos));
}

bool starts_with_word_char(std::string_view key) {
  size_t pos = 0;
  return !key.empty() && uc::is_word_char(uc::decode_next(key, pos));
}

// Thai words touch each other: a key of three letters or more before its
// first full stop ("ผจก.") may follow a word directly. A shorter one
// ("สธ.") may as well be the end of a word, and needs a space or a sign
// before it.
bool may_follow_a_letter(std::string_view key, const Script& script) {
  if (!script.unspaced) return false;
  size_t letters = 0;
  for (size_t pos = 0; pos < key.size() && key[pos] != '.';) {
    if (!uc::is_mark(uc::decode_next(key, pos))) ++letters;
  }
  return letters >= 3;
}

// What may not touch a key that begins or ends with a letter or a digit
// (before it, as a class of one character).
// In spaced scripts a slash or a dash before it, or a dash and a letter
// after it, join the parts of a document code ("1234/QĐ-TTg"), which is
// read as a code and not as its words; "ck/phút" is a rate.
std::string_view before_guard(const Script& script) { return script.unspaced ? "[\\w.]" : "[\\w/\\-]"; }
std::string_view after_guard(const Script& script) { return script.unspaced ? "(?!\\w)" : "(?!\\w|-\\p{L})"; }

// One alternative per key, longest first so that "BVĐK" is tried before
// "BV". A key that ends in a letter or digit must not run on into another;
// one that ends in a full stop may run on into Thai ("ผจก.ฝ่ายขาย"), which
// is written without spaces, and into a number.
std::string alternatives(const std::vector<std::string_view>& keys, const Script& script) {
  // In a spaced script every key that starts with a letter or a digit has
  // the same guard before it, asked once per position ahead of all of them:
  // inside a word the position fails at once. Such a key and one that starts
  // with a sign never start alike, so the two groups need no order.
  std::vector<util::Regex::KeyAlternative> guarded;
  std::vector<util::Regex::KeyAlternative> others;
  for (std::string_view key : keys) {
    const bool shared_guard = !script.unspaced && starts_with_word_char(key);
    std::string tail;
    const std::string escaped = util::Regex::escape(key);
    // In Thai the guard on what stands before the key is asked after its
    // letters matched: asked first, it is asked of every key at every
    // position of a long text.
    if (!shared_guard && starts_with_word_char(key)) {
      tail += "(?<!";
      tail += may_follow_a_letter(key, script) ? "[A-Za-z0-9.]" : before_guard(script);
      tail += escaped;
      tail += ')';
    }
    if (script.unspaced && key.ends_with(kShortening)) {
      // "ฯ" closes a shortened word as a full stop closes an abbreviation,
      // and Thai runs on after it ("ผู้ว่าฯสั่งการ").
    } else if (ends_in_word_char(key)) {
      tail += after_guard(script);
    } else if (!script.unspaced) {
      tail += "(?!\\p{L})";  // "pg.x" is no page
    } else {
      tail += "(?!\\p{Thai}{1,3}\\.)";  // "ส.ต." of "ส.ต.ท." is a piece of a longer chain
    }
    (shared_guard ? guarded : others).push_back({key, std::move(tail)});
  }
  std::string out;
  if (!guarded.empty()) {
    out = "(?<!" + std::string(before_guard(script)) + ")(?:" + util::Regex::factored_keys(std::move(guarded)) + ")";
  }
  if (!others.empty()) {
    if (!out.empty()) out += '|';
    out += "(?:" + util::Regex::factored_keys(std::move(others)) + ")";
  }
  return "(?:" + out + ")";
}

// Whether a decimal digit stands right before byte `start`, past spaces.
bool digit_before(std::string_view text, size_t start) {
  start = util::skip_spaces_back(text, start);
  return start > 0 && uc::is_decimal_digit(uc::decode_prev(text, start));
}

// Whether what follows byte `end`, past spaces, is what `next` asks for
// (for `kBesideNumber`, or what precedes byte `start`).
bool next_fits(std::string_view text, size_t start, size_t end, Next next) {
  if (next == Next::kAnything) return true;
  if (next == Next::kBesideNumber) {
    // A key written without its full stop, found with one after it
    // ("10 Jan. 2027"), is the dotted form, another row's or reader's.
    if (end < text.size() && text[end] == '.') return false;
    return digit_before(text, start) || next_fits(text, start, end, Next::kNumber);
  }
  end = util::skip_spaces(text, end);
  if (end >= text.size()) return false;
  const char32_t c = uc::decode_next(text, end);
  if (next == Next::kNumber) return uc::is_decimal_digit(c);
  // A name: a capital and a small letter ("Ahmad"), not another title
  // ("H. H.") nor an acronym.
  return u_isUUppercase(static_cast<UChar32>(c)) && end < text.size() &&
         u_isULowercase(static_cast<UChar32>(uc::decode_next(text, end)));
}

// The key's leading run of word characters.
std::string_view first_word(std::string_view key) {
  size_t pos = 0;
  for (size_t next = 0; next < key.size(); pos = next) {
    if (!uc::is_word_char(uc::decode_next(key, next))) break;
  }
  return key.substr(0, pos);
}

}  // namespace

CueReader::CueReader(std::span<const CueRow> rows, Script script) : rows_(rows), script_(script) {
  cue_words_.reserve(rows.size());
  for (const CueRow& row : rows) cue_words_.push_back(split_cues(row));
  cue_sets_.reserve(rows.size());
  const WordEdge edge = script.unspaced ? WordEdge::kLatinWhole : WordEdge::kWholeWord;
  for (const std::vector<std::string_view>& words : cue_words_) cue_sets_.push_back({words, edge});
  std::vector<std::string_view> keys;
  for (size_t i = 0; i < rows.size(); ++i) {
    auto& of_key = rows_of_key_[rows[i].abbreviation];
    if (of_key.empty()) keys.push_back(rows[i].abbreviation);
    of_key.push_back(i);
  }
  bool filtered = !script.unspaced;
  for (std::string_view key : keys) {
    const std::string_view word = first_word(key);
    if (word.empty()) filtered = false;
    first_words_.insert(word);
    if (!word.empty()) first_bytes_.set(static_cast<unsigned char>(word[0]));
    longest_first_word_ = std::max(longest_first_word_, word.size());
  }
  if (!filtered) first_words_.clear();
  if (keys.empty()) return;
  const std::string pattern = alternatives(keys, script);
  pattern_.emplace_back(pattern);
  if (!first_words_.empty()) anchored_.emplace_back("\\G" + pattern);
}

std::vector<size_t> CueReader::key_starts(std::string_view text) const {
  std::vector<size_t> starts;
  size_t start = std::string_view::npos;
  for (size_t pos = 0, next = 0; pos <= text.size(); pos = next) {
    const bool word = pos < text.size() && uc::is_word_char(uc::decode_next(text, next));
    if (word && start == std::string_view::npos) start = pos;
    if (!word && start != std::string_view::npos) {
      if (first_bytes_.test(static_cast<unsigned char>(text[start])) && pos - start <= longest_first_word_ &&
          first_words_.contains(text.substr(start, pos - start))) {
        starts.push_back(start);
      }
      start = std::string_view::npos;
    }
    if (pos == text.size()) break;
  }
  return starts;
}

bool CueReader::holds(const CueRow& row, size_t index, SentenceContext& context, size_t start, size_t end) const {
  if (!next_fits(context.text(), start, end, row.next)) return false;
  if (row.fits != nullptr && !row.fits(context, start, end)) return false;
  if (cue_words_[index].empty()) return true;
  const WordSet& cues = cue_sets_[index];
  // The full stop of an abbreviation ends no sentence ("ธ. ออมสิน"): a key
  // that ends in one looks into the sentence after it as well.
  const size_t after = end != 0 && context.text()[end - 1] == '.' ? end : start;
  switch (row.side) {
    case CueSide::kAnywhere:
      return context.holds(start, cues) || (after != start && context.holds(after, cues));
    case CueSide::kBefore: {
      const size_t cue = context.last_word_before(start, cues);
      return cue != std::string_view::npos && cue >= context.around(start).first;
    }
    case CueSide::kAfter: {
      // The latest cue of the sentence starts after the key: one does.
      const size_t cue = context.last_word_before(context.around(after).second, cues);
      return cue != std::string_view::npos && cue >= end;
    }
  }
  return false;
}

bool CueReader::key_holds(std::string_view key, SentenceContext& context, size_t start, size_t end) const {
  const auto found = rows_of_key_.find(key);
  if (found == rows_of_key_.end()) return false;
  for (const size_t index : found->second) {
    if (holds(rows_[index], index, context, start, end)) return true;
  }
  return false;
}

void CueReader::append_reading(const util::Match& m, SentenceContext& context, std::string& out) const {
  const auto found = rows_of_key_.find(m.group());
  if (found != rows_of_key_.end()) {
    for (size_t index : found->second) {
      const CueRow& row = rows_[index];
      if (!holds(row, index, context, m.start(), m.end())) continue;
      out += script_.pad;
      out += row.expansion;
      out += script_.pad;
      return;
    }
  }
  out += m.group();
}

std::string CueReader::read(std::string_view text) const {
  if (pattern_.empty()) return std::string(text);
  if (anchored_.empty()) {
    SentenceContext context(text);
    return pattern_.front().replace_all(text, [&](const util::Match& m, std::string& out) { append_reading(m, context, out); });
  }
  // A match starts only where a key's first word does; tried there alone,
  // in order, each after the end of the last, they are the matches a scan
  // of the whole text finds.
  const std::vector<size_t> starts = key_starts(text);
  if (starts.empty()) return std::string(text);
  SentenceContext context(text);
  std::string out;
  size_t copied = 0;
  bool any = false;
  for (const size_t start : starts) {
    if (start < copied) continue;
    const std::optional<util::Match> m = anchored_.front().find(text, start);
    if (!m) continue;
    any = true;
    out.append(text, copied, m->start() - copied);
    append_reading(*m, context, out);
    copied = m->end();
  }
  if (!any) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::cue_abbrevs
