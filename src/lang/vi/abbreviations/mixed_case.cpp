#include "lang/vi/abbreviations/mixed_case.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "core/sentences.hpp"
#include "lang/en/top_words.hpp"
#include "lang/vi/abbreviations/everyday.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/text/spelling.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbreviations {
namespace {

namespace uc = util::unicode;

// The fewest letters of a key that its small-letter form may stand for.
constexpr std::size_t kFewestLowerLetters = 3;
// Marks that glue a token to a name, a path or an address around it
// ("Ubnd.docx", "hr/ubnd", "@tphcm"): such a token is left as written.
constexpr std::string_view kGlueMarks = "./@_-&\\";

struct Key {
  std::string written;
  // Read the same in every sentence: a fixed text, or a cue row that asks
  // for no cue.
  bool everywhere = false;
};

// Whether `key` starts with a capital and holds another: a key of one
// capital is a word or a title ("Ông"), not letters typed short.
bool capital_key(std::string_view key) {
  std::size_t capitals = 0;
  for (std::size_t pos = 0; pos < key.size();) {
    const bool first = pos == 0;
    const char32_t c = uc::decode_next(key, pos);
    if (!uc::is_alphabetic(c) || (first && !uc::is_uppercase(c))) return false;
    capitals += uc::is_uppercase(c) ? 1 : 0;
  }
  return capitals >= 2;
}

using KeyIndex = std::unordered_map<std::string, Key>;

void add(KeyIndex& index, std::string_view key, bool everywhere) {
  if (!capital_key(key)) return;
  Key& entry = index[uc::to_lower(key)];
  entry.written = std::string(key);
  entry.everywhere = entry.everywhere || everywhere;
}

// The keys by their small letters.
const KeyIndex& KEYS_BY_LOWER() {
  static const util::Forever<KeyIndex> index([] {
    KeyIndex out;
    for (const auto& [key, text] : resources::COMBINED_EXCEPTIONS()) add(out, key, true);
    for (const core::cue_abbrevs::CueRow& row : everyday_abbrev_rows())
      add(out, row.abbreviation, row.cues.empty() && row.fits == nullptr);
    return out;
  }());
  return index;
}

// The letters that start each key as written ("Nxb" of "Nxb. GD"): a
// token written so is a key of its own, read by its own row.
const std::unordered_set<std::string>& WRITTEN_KEYS() {
  static const util::Forever<std::unordered_set<std::string>> keys([] {
    std::unordered_set<std::string> out;
    const auto add_written = [&out](std::string_view key) {
      std::size_t end = 0;
      for (std::size_t pos = 0; pos < key.size() && uc::is_alphabetic(uc::decode_next(key, pos));) end = pos;
      if (end > 0) out.emplace(key.substr(0, end));
    };
    for (const auto& [key, text] : resources::COMBINED_EXCEPTIONS()) add_written(key);
    for (const core::cue_abbrevs::CueRow& row : everyday_abbrev_rows()) add_written(row.abbreviation);
    return out;
  }());
  return keys;
}

// The key that `token` (letters only, not all capitals) stands for, or null.
const Key* key_of(std::string_view token) {
  std::size_t pos = 0;
  const bool capital_first = uc::is_uppercase(uc::decode_next(token, pos));
  bool all_small = !capital_first;
  for (std::size_t at = pos; all_small && at < token.size();) all_small = !uc::is_uppercase(uc::decode_next(token, at));
  if (!capital_first && !all_small) return nullptr;  // "iPhone", "sĐT"
  // Most words of a text are small letters: those too short for a key are
  // passed over before any copy.
  if (all_small && uc::char_count(token) < kFewestLowerLetters) return nullptr;
  const std::string lower = all_small ? std::string(token) : uc::to_lower(token);
  const auto found = KEYS_BY_LOWER().find(lower);
  if (found == KEYS_BY_LOWER().end() || found->second.written == token) return nullptr;
  if (WRITTEN_KEYS().contains(std::string(token))) return nullptr;
  if (all_small && (!found->second.everywhere || uc::char_count(lower) < kFewestLowerLetters)) return nullptr;
  if (spelling::is_vietnamese_syllable(lower) || en::top_words::contains(lower)) return nullptr;
  return &found->second;
}

bool glue_mark(char32_t c) { return c < 0x80 && kGlueMarks.find(static_cast<char>(c)) != std::string_view::npos; }

}  // namespace

std::string restore_key_capitals(std::string_view text) {
  std::optional<core::SentenceContext> context;
  std::string out;
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = uc::decode_next(text, pos);
    if (!uc::is_alphabetic(c)) continue;
    std::size_t end = pos;
    while (end < text.size()) {
      std::size_t next = end;
      if (!uc::is_alphabetic(uc::decode_next(text, next))) break;
      end = next;
    }
    pos = end;
    std::size_t before = start, after = end;
    const char32_t previous = start == 0 ? U' ' : uc::decode_prev(text, before);
    const char32_t following = end >= text.size() ? U' ' : uc::decode_next(text, after);
    if (uc::is_word_char(previous) || glue_mark(previous) || uc::is_word_char(following)) continue;
    if (glue_mark(following) && after < text.size() && uc::is_word_char(uc::decode_next(text, after))) continue;
    const Key* key = key_of(text.substr(start, end - start));
    if (key == nullptr) continue;
    // A key read only beside its cue words takes its capitals only where
    // one of its rows holds: without them, the letters as typed read
    // better than the key spelled.
    if (!key->everywhere) {
      if (!context) context.emplace(text);
      if (!everyday_key_holds(key->written, *context, start, end)) continue;
    }
    out.append(text, copied, start - copied);
    out += key->written;
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::abbreviations
