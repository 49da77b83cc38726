// Latin words inside Thai or Indonesian text are English. The mixed reader
// takes the merged table's reading first, which for a word the dictionary
// holds in both languages is the Vietnamese one («day», «go», «ram»), and
// reads an acronym it lacks as one syllable; here such words get their
// English reading, and short capital acronyms their English letter names.
#include <algorithm>

#include "g2p/mod.hpp"
#include "g2p/reading.hpp"

namespace g2p {
namespace {

// Longer runs of capitals are more often shouted words than acronyms: an
// unknown one is read like any unknown word, not spelled.
constexpr std::size_t kLongestAcronym = 5;

bool is_english_value(std::string_view value) { return value.find("<en>") != std::string_view::npos; }

bool is_acronym(std::string_view word) {
  return word.size() >= 2 && word.size() <= kLongestAcronym &&
         std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace

G2PEngine::Entry G2PEngine::entry_of(std::string_view key) const {
  Entry entry;
  entry.merged = cached_lookup_merged(key);
  // A Vietnamese merged reading does not rule out an English one.
  if (!entry.merged || !is_english_value(*entry.merged)) entry.common = cached_lookup_common(key);
  return entry;
}

std::optional<std::string> G2PEngine::Entry::english() const {
  if (merged && is_english_value(*merged)) return cleaned(*merged);
  // As inside an English span: an English value is there when it is not
  // empty before cleaning, even if only the marker is left.
  if (common && !common->second.empty()) return cleaned(common->second);
  return std::nullopt;
}

std::string G2PEngine::spell_english(std::string_view lowered) const {
  std::string out;
  for (const char letter : lowered) {
    const std::string_view key(&letter, 1);
    const std::optional<std::string> english = entry_of(key).english();
    const std::string reading = english ? *english : char_fallback(key, "en");
    const std::string_view kept = trim_white_space(reading);
    if (kept.empty()) continue;
    if (!out.empty()) out += ' ';
    out += kept;
  }
  return out;
}

std::optional<Token> G2PEngine::english_token(std::string_view word, std::string_view key) const {
  Entry entry = entry_of(key);
  if (std::optional<std::string> english = entry.english()) {
    return Token{"en", std::string(word), std::move(english), false};
  }
  if (is_acronym(word)) return Token{"en", std::string(word), spell_english(key), false};
  // No English reading at all: the only reading the dictionary has.
  if (entry.merged) {
    clean_reading(*entry.merged);
    return Token{"vi", std::string(word), std::move(entry.merged), false};
  }
  if (entry.common) return Token{"vi", std::string(word), std::string(trim_white_space(entry.common->first)), false};
  return std::nullopt;
}

std::string G2PEngine::phonemize_english(std::string_view text) const { return read(text, Road::english); }

}  // namespace g2p
