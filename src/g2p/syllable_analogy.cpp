#include "g2p/syllable_analogy.hpp"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "util/unicode.hpp"

namespace g2p {
namespace {

namespace u = util::unicode;
using syllables::Syllable;

// The rhymes of the language as written after a consonant, without a tone.
constexpr std::u32string_view kRhymes[] = {
    U"a",    U"ai",   U"ao",   U"au",   U"ay",   U"ac",   U"ach",  U"am",   U"an",    U"ang",  U"anh",  U"ap",
    U"at",   U"ăc",   U"ăm",   U"ăn",   U"ăng",  U"ăp",   U"ăt",   U"âu",   U"ây",    U"âc",   U"âm",   U"ân",
    U"âng",  U"âp",   U"ât",   U"e",    U"eo",   U"ec",   U"em",   U"en",   U"eng",   U"ep",   U"et",   U"ê",
    U"êu",   U"êch",  U"êm",   U"ên",   U"ênh",  U"êp",   U"êt",   U"i",    U"ia",    U"iu",   U"ich",  U"im",
    U"in",   U"inh",  U"ip",   U"it",   U"iêu",  U"iêc",  U"iêm",  U"iên",  U"iêng",  U"iêp",  U"iêt",  U"o",
    U"oi",   U"oc",   U"om",   U"on",   U"ong",  U"op",   U"ot",   U"ooc",  U"oong",  U"ô",    U"ôi",   U"ôc",
    U"ôm",   U"ôn",   U"ông",  U"ôp",   U"ôt",   U"ơ",    U"ơi",   U"ơm",   U"ơn",    U"ơp",   U"ơt",   U"u",
    U"ua",   U"ui",   U"uê",   U"uơ",   U"uy",   U"uya",  U"uyu",  U"uôi",  U"uây",   U"uân",  U"uâng", U"uât",
    U"uêch", U"uênh", U"uych", U"uyn",  U"uynh", U"uyp",  U"uyt",  U"uyên", U"uyêt",  U"uc",   U"um",   U"un",
    U"ung",  U"up",   U"ut",   U"uôc",  U"uôm",  U"uôn",  U"uông", U"uôt",  U"oa",    U"oai",  U"oay",  U"oac",
    U"oach", U"oam",  U"oan",  U"oang", U"oanh", U"oap",  U"oat",  U"oăc",  U"oăm",   U"oăn",  U"oăng", U"oăt",
    U"oe",   U"oeo",  U"oen",  U"oet",  U"ư",    U"ưa",   U"ưi",   U"ưu",   U"ươi",   U"ươu",  U"ưc",   U"ưm",
    U"ưn",   U"ưng",  U"ưt",   U"ươc",  U"ươm",  U"ươn",  U"ương", U"ươp",  U"ươt",
};

// The finals a rhyme may add to a shorter one.
constexpr std::u32string_view kFinals[] = {U"c", U"ch", U"m", U"n", U"ng", U"nh", U"p", U"t", U"i", U"y", U"o", U"u"};

std::u32string_view row_of(char32_t vowel) {
  for (const std::u32string_view row : syllables::kVowelRows) {
    if (row[0] == vowel) return row;
  }
  return {};
}

bool checked(std::u32string_view rhyme) {
  for (const std::u32string_view final : {U"c", U"ch", U"p", U"t"}) {
    if (rhyme.size() > final.size() && rhyme.substr(rhyme.size() - final.size()) == final) return true;
  }
  return false;
}

// The ways of writing an onset before a rhyme, without a tone; none where
// the spelling rules forbid the pair.
std::vector<std::u32string> spellings(std::u32string_view onset, std::u32string_view rhyme) {
  if (!syllables::spelled_right(u::encode_utf8(onset), u::encode_utf8(rhyme))) return {};
  if (onset == U"qu" && (rhyme[0] == U'u' || rhyme[0] == U'o' || rhyme[0] == U'ô' || rhyme[0] == U'ư')) return {};
  std::u32string written(onset);
  if (onset == U"gi" && rhyme[0] == U'i') {
    written.pop_back();  // «gì», «giếng»
  } else if (rhyme.substr(0, 2) == U"iê" && (onset.empty() || onset == U"qu")) {
    written += U'y';  // «yên», «quyền»
    rhyme.remove_prefix(1);
  }
  written += rhyme;
  std::vector<std::u32string> out{written};
  if (rhyme == U"i" && onset != U"gi") out.push_back(std::u32string(onset) + U"y");
  return out;
}

// Each placement of a tone mark on the vowels of a written syllable.
template <class Visit>
void marked(const std::u32string& written, std::uint8_t tone, Visit visit) {
  if (tone == 0) return visit(written);
  for (std::size_t k = 0; k < written.size(); ++k) {
    const std::u32string_view row = row_of(written[k]);
    if (row.empty()) continue;
    std::u32string copy = written;
    copy[k] = row[tone];
    visit(copy);
  }
}

struct Met {
  std::string onset;
  std::string rhyme;
  std::uint8_t tone;
  std::u32string reading;
};

std::string rest_key(std::string_view rhyme, std::uint8_t tone) {
  std::string key(rhyme);
  key += static_cast<char>('0' + tone);
  return key;
}

bool starts_with(std::u32string_view s, std::u32string_view prefix) {
  return s.size() > prefix.size() && s.substr(0, prefix.size()) == prefix;
}
bool ends_with(std::u32string_view s, std::u32string_view suffix) {
  return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// The longest beginning all readings share, not cut before a combining mark.
std::u32string common_beginning(const std::vector<const std::u32string*>& readings) {
  std::size_t n = readings.front()->size();
  for (const std::u32string* r : readings) {
    std::size_t k = 0;
    while (k < n && k < r->size() && (*r)[k] == (*readings.front())[k]) ++k;
    n = k;
  }
  const auto mark_after = [&](std::size_t at) {
    return std::any_of(readings.begin(), readings.end(),
                       [at](const std::u32string* r) { return at < r->size() && u::is_mark((*r)[at]); });
  };
  while (n > 0 && mark_after(n)) --n;
  return readings.front()->substr(0, n);
}

// The longest end all readings share, not starting with a combining mark.
std::u32string common_end(const std::vector<const std::u32string*>& readings) {
  std::size_t n = readings.front()->size();
  const std::u32string& first = *readings.front();
  for (const std::u32string* r : readings) {
    std::size_t k = 0;
    while (k < n && k < r->size() && (*r)[r->size() - 1 - k] == first[first.size() - 1 - k]) ++k;
    n = k;
  }
  std::u32string end = first.substr(first.size() - n);
  while (!end.empty() && u::is_mark(end.front())) end.erase(0, 1);
  return end;
}

// The form most votes agree on; at a tie the shorter, then the first in order.
class Votes {
 public:
  void add(const std::string& key, std::u32string form) { ++counts_[key][std::move(form)]; }
  void settle(std::unordered_map<std::string, std::u32string>& into) const {
    for (const auto& [key, forms] : counts_) {
      const std::u32string* best = nullptr;
      int best_count = 0;
      for (const auto& [form, count] : forms) {
        if (count > best_count || (count == best_count && form.size() < best->size())) {
          best = &form;
          best_count = count;
        }
      }
      into.emplace(key, *best);
    }
  }

 private:
  std::map<std::string, std::map<std::u32string, int>> counts_;
};

}  // namespace

SyllableAnalogy::SyllableAnalogy(const ReadingOf& reading_of) {
  std::vector<Met> met;
  const auto look_up = [&](const std::u32string& written) {
    const std::string text = u::encode_utf8(written);
    const std::optional<std::string> reading = reading_of(text);
    if (!reading || reading->empty()) return;
    const std::optional<Syllable> s = syllables::parse(text);
    if (!s || !s->second.empty()) return;
    met.push_back({s->onset, s->rhyme, s->tone, u::decode_utf8(*reading)});
  };
  // Each onset, and none: a syllable that starts with its vowel.
  std::vector<std::u32string_view> onsets{U""};
  onsets.insert(onsets.end(), syllables::kOnsets.begin(), syllables::kOnsets.end());
  for (const std::u32string_view onset : onsets) {
    for (const std::u32string_view rhyme : kRhymes) {
      for (const std::u32string& written : spellings(onset, rhyme)) {
        for (std::uint8_t tone = 0; tone < 6; ++tone) {
          // A rhyme that ends in a stop takes only the acute or the dot below.
          if (checked(rhyme) && tone != 2 && tone != 5) continue;
          marked(written, tone, look_up);
        }
      }
    }
  }

  // Onsets: what their syllables begin with, over rhymes that start with
  // two vowels or more (before «em» and «e» alone, the vowel would be
  // taken for the onset's).
  std::map<std::string, std::vector<const Met*>> by_onset;
  for (const Met& m : met) by_onset[m.onset].push_back(&m);
  for (const auto& [onset, list] : by_onset) {
    std::set<char32_t> vowels;
    std::vector<const std::u32string*> readings;
    for (const Met* m : list) {
      std::size_t at = 0;
      vowels.insert(u::decode_next(m->rhyme, at));
      readings.push_back(&m->reading);
    }
    if (vowels.size() >= 2) onsets_.emplace(onset, common_beginning(readings));
  }
  // Rhymes with their tone: what is left after the onset.
  Votes rest_votes;
  for (const Met& m : met) {
    const auto onset = onsets_.find(m.onset);
    if (onset != onsets_.end() && starts_with(m.reading, onset->second)) {
      rest_votes.add(rest_key(m.rhyme, m.tone), m.reading.substr(onset->second.size()));
    }
  }
  rest_votes.settle(rests_);
  // An onset met before one rhyme only: what is left before that rhyme.
  Votes onset_votes;
  for (const Met& m : met) {
    if (onsets_.contains(m.onset)) continue;
    const auto rest = rests_.find(rest_key(m.rhyme, m.tone));
    if (rest != rests_.end() && ends_with(m.reading, rest->second)) {
      onset_votes.add(m.onset, m.reading.substr(0, m.reading.size() - rest->second.size()));
    }
  }
  onset_votes.settle(onsets_);

  // Tones: what every rhyme with that tone ends with, over rhymes that end
  // in two letters or more (after «an» and «ăn» alone, the «n» would be
  // taken for the tone's).
  std::array<std::vector<const std::u32string*>, 6> by_tone;
  std::array<std::set<char32_t>, 6> ends_of_tone;
  for (const auto& [key, reading] : rests_) {
    const auto tone = static_cast<std::uint8_t>(key.back() - '0');
    by_tone[tone].push_back(&reading);
    std::size_t at = key.size() - 1;
    ends_of_tone[tone].insert(u::decode_prev(key, at));
  }
  for (std::uint8_t tone = 0; tone < 6; ++tone) {
    if (ends_of_tone[tone].size() >= 2) tones_[tone] = common_end(by_tone[tone]);
  }
  // Rhymes without their tone: what is left before it.
  Votes base_votes;
  for (const auto& [key, reading] : rests_) {
    const auto& tone = tones_[static_cast<std::size_t>(key.back() - '0')];
    if (tone && (tone->empty() || ends_with(reading, *tone))) {
      base_votes.add(key.substr(0, key.size() - 1), reading.substr(0, reading.size() - tone->size()));
    }
  }
  base_votes.settle(bases_);
  // Finals: what a rhyme adds to the rhyme without them.
  Votes final_votes;
  for (const auto& [rhyme, reading] : bases_) {
    for (const std::u32string_view final : kFinals) {
      const std::string final_text = u::encode_utf8(final);
      if (rhyme.size() <= final_text.size() || !rhyme.ends_with(final_text)) continue;
      const auto shorter = bases_.find(rhyme.substr(0, rhyme.size() - final_text.size()));
      if (shorter != bases_.end() && starts_with(reading, shorter->second)) {
        final_votes.add(final_text, reading.substr(shorter->second.size()));
      }
    }
  }
  final_votes.settle(finals_);
}

std::optional<std::u32string> SyllableAnalogy::onset_reading(const std::string& onset) const {
  if (const auto it = onsets_.find(onset); it != onsets_.end()) return it->second;
  if (const auto it = onsets_.find(std::string(syllables::same_sound_onset(onset))); it != onsets_.end()) {
    return it->second;
  }
  return std::nullopt;
}

std::optional<std::u32string> SyllableAnalogy::rhyme_reading(const std::string& rhyme, std::uint8_t tone) const {
  if (const auto it = rests_.find(rest_key(rhyme, tone)); it != rests_.end()) return it->second;
  const std::optional<std::u32string>& tone_reading = tones_[tone];
  if (!tone_reading) return std::nullopt;
  if (const auto it = bases_.find(rhyme); it != bases_.end()) return it->second + *tone_reading;
  // The longest known rhyme it starts with, and a known final after it.
  for (std::size_t cut = rhyme.size(); cut-- > 1;) {
    const auto base = bases_.find(rhyme.substr(0, cut));
    const auto final = finals_.find(rhyme.substr(cut));
    if (base != bases_.end() && final != finals_.end()) return base->second + final->second + *tone_reading;
  }
  return std::nullopt;
}

std::optional<std::string> SyllableAnalogy::reading(const Syllable& s) const {
  std::optional<std::u32string> out = onset_reading(s.onset);
  if (!out) return std::nullopt;
  if (!s.second.empty()) {
    const std::optional<std::u32string> second = onset_reading(s.second);
    if (!second) return std::nullopt;
    *out += *second;
  }
  const std::optional<std::u32string> rhyme = rhyme_reading(s.rhyme, s.tone);
  if (!rhyme) return std::nullopt;
  return u::encode_utf8(*out + *rhyme);
}

std::optional<std::string> SyllableAnalogy::consonants_reading(std::string_view letters) const {
  std::u32string out;
  for (std::size_t pos = 0; pos < letters.size();) {
    const char32_t c = u::decode_next(letters, pos);
    if (std::u32string_view(U"bcdđghklmnprstvx").find(c) == std::u32string_view::npos) return std::nullopt;
    std::string onset;
    u::append_utf8(onset, c);
    const std::optional<std::u32string> reading = onset_reading(onset);
    if (!reading) return std::nullopt;
    out += *reading;
  }
  if (out.empty()) return std::nullopt;
  return u::encode_utf8(out);
}

bool SyllableAnalogy::knows_parts(const Syllable& s) const {
  if (!onset_reading(s.onset)) return false;
  if (s.second.empty()) return rests_.contains(rest_key(s.rhyme, s.tone));
  // Such a pair before a rhyme spelt the Vietnamese way is seldom an
  // English word the dictionary lacks: the rhyme may be put together
  // («Plei»).
  return onset_reading(s.second) && rhyme_reading(s.rhyme, s.tone);
}

}  // namespace g2p
