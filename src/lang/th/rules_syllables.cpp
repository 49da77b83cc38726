#include "lang/th/rules.hpp"

#include "util/unicode.hpp"

#include <array>
#include <utility>

namespace lang::th::rules {

namespace {

constexpr char32_t kRoRua = U'ร';
constexpr char32_t kLoLing = U'ล';
constexpr char32_t kWoWaen = U'ว';
constexpr char32_t kYoYak = U'ย';
constexpr char32_t kRu = U'ฤ';
constexpr char32_t kLakkhangyao = U'ๅ';

bool is_tone_mark(char32_t c) { return c >= U'\u0E48' && c <= U'\u0E4B'; }

// Matches the letters of `pattern` against `chars` from `pos`; on success
// moves `pos` past them.
bool match_at(std::u32string_view chars, std::size_t& pos, std::string_view pattern) {
  std::size_t at = pos;
  std::size_t byte = 0;
  while (byte < pattern.size()) {
    if (at >= chars.size() || chars[at] != util::unicode::decode_next(pattern, byte)) return false;
    ++at;
  }
  pos = at;
  return true;
}

std::string utf8_pair(char32_t first, char32_t second) {
  std::string pair;
  util::unicode::append_utf8(pair, first);
  util::unicode::append_utf8(pair, second);
  return pair;
}

bool is_true_cluster(std::string_view pair) {
  for (const std::string_view entry : TRUE_CLUSTERS())
    if (entry == pair) return true;
  return false;
}

// An unmarked live syllable: rising for the high class, mid otherwise.
std::string_view live_tone(std::uint8_t cls) { return cls == kHigh ? TONE_RISING : TONE_MID; }

Reading make_reading(std::string_view onset, std::string_view vowel, std::string_view coda,
                     std::string_view tone_letters, std::size_t end, std::uint32_t cost) {
  std::string syllable;
  syllable.reserve(onset.size() + vowel.size() + coda.size() + tone_letters.size());
  syllable.append(onset).append(vowel).append(coda).append(tone_letters);
  Reading reading;
  reading.syllables.push_back(std::move(syllable));
  reading.end = end;
  reading.cost = cost;
  return reading;
}

}  // namespace

bool is_long(std::string_view vowel) {
  static constexpr std::array<std::string_view, 12> kLong{
      "ia", "ua", "ɯa", "aː", "iː", "uː", "eː", "oː", "ɯː", "ɛː", "ɔː", "ɤː"};
  for (const std::string_view v : kLong)
    if (v == vowel) return true;
  return false;
}

std::string_view tone(std::uint8_t cls, std::string_view vowel, std::string_view coda,
                      std::optional<char32_t> mark) {
  const bool low = cls != kMid && cls != kHigh;
  if (mark) {
    switch (*mark) {
      case U'\u0E48': return low ? TONE_FALLING : TONE_LOW;
      case U'\u0E49': return low ? TONE_HIGH : TONE_FALLING;
      case U'\u0E4A': return TONE_HIGH;
      case U'\u0E4B': return TONE_RISING;
      default: break;
    }
  }
  const bool live = coda.empty() ? is_long(vowel)
                                 : coda == "ŋ" || coda == "m" || coda == "n" || coda == "w" || coda == "j";
  if (live) return live_tone(cls);
  if (!low) return TONE_LOW;
  return is_long(vowel) ? TONE_FALLING : TONE_HIGH;
}

std::vector<Reading> frame_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls) {
  std::vector<Reading> readings;
  const std::size_t n = chars.size();
  if (pos >= n) return readings;
  const auto& init = INIT();
  const auto& finals = FINAL();
  for (const Frame& frame : FRAMES()) {
    std::size_t i = pos;
    if (!match_at(chars, i, frame.pre)) continue;
    if (i >= n) continue;
    const char32_t consonant = chars[i];
    const auto onset_it = init.find(consonant);
    if (onset_it == init.end()) continue;
    std::string onset(onset_it->second);
    std::size_t w = i + 1;

    // A listed pair is one onset whatever the frame, so a frame whose own
    // letter is the pair's second letter looks for it after the pair.
    if (w < n && (chars[w] == kRoRua || chars[w] == kLoLing || chars[w] == kWoWaen)) {
      const std::string pair = utf8_pair(consonant, chars[w]);
      const auto& pseudo = PSEUDO();
      if (const auto it = pseudo.find(pair); it != pseudo.end()) {
        onset = it->second;
        w = i + 2;
      } else if (is_true_cluster(pair)) {
        onset.append(init.at(chars[w]));
        w = i + 2;
      }
    }

    if (!match_at(chars, w, frame.above)) continue;
    std::optional<char32_t> mark;
    if (w < n && is_tone_mark(chars[w])) mark = chars[w++];
    if (!match_at(chars, w, frame.post)) continue;

    std::string_view vowel = frame.vowel;
    std::string_view coda;
    std::size_t end = w;
    if (frame.needs_final) {
      if (w >= n) continue;
      const auto final_it = finals.find(chars[w]);
      if (final_it == finals.end()) continue;
      coda = final_it->second;
      end = w + 1;
    } else if (vowel == "am" || vowel == "aw") {
      coda = vowel.substr(1);
      vowel = "a";
    } else if (vowel == "aj") {
      vowel = "a";
      coda = "j";
      // The ย of ไทย is written but not sounded a second time.
      if (w < n && chars[w] == kYoYak) end = w + 1;
    } else if (w < n && (chars[w] == kYoYak || chars[w] == kWoWaen) &&
               (w + 1 == n || (!is_vowel_sign_or_mark(chars[w + 1]) &&
                               !has_letter(LEADING_VOWELS, chars[w + 1])))) {
      // Before a vowel sign, a mark or a leading vowel the letter opens the
      // next syllable instead.
      coda = chars[w] == kYoYak ? "j" : "w";
      end = w + 1;
    }

    const std::uint8_t syllable_class = cls != kNoClass ? cls : consonant_class(consonant);
    readings.push_back(make_reading(onset, vowel, coda, tone(syllable_class, vowel, coda, mark), end, 1));
  }
  return readings;
}

std::vector<Reading> inherent_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls) {
  std::vector<Reading> readings;
  const std::size_t n = chars.size();
  if (pos >= n) return readings;
  const auto& init = INIT();
  const auto& finals = FINAL();
  const std::size_t p = pos;
  const auto onset_it = init.find(chars[p]);
  if (onset_it == init.end()) return readings;
  const std::string_view onset = onset_it->second;
  const std::uint8_t syllable_class = cls != kNoClass ? cls : consonant_class(chars[p]);

  if (p + 1 < n) {
    const char32_t o = chars[p + 1];
    const std::optional<char32_t> u = p + 2 < n ? std::optional<char32_t>(chars[p + 2]) : std::nullopt;

    if (o == kRoRua && u == kRoRua) {
      if (p + 3 < n) {
        if (const auto it = finals.find(chars[p + 3]); it != finals.end()) {
          readings.push_back(make_reading(onset, "a", it->second,
                                          tone(syllable_class, "a", it->second, std::nullopt), p + 4, 1));
          return readings;
        }
      }
      readings.push_back(make_reading(onset, "an", "", live_tone(syllable_class), p + 3, 1));
      return readings;
    }

    if (o == kRoRua && (!u || (!is_vowel_sign_or_mark(*u) && !finals.contains(*u))))
      readings.push_back(make_reading(onset, "ɔːn", "", live_tone(syllable_class), p + 2, 2));

    if (const auto it = finals.find(o); it != finals.end() && (!u || !is_vowel_sign_or_mark(*u)))
      readings.push_back(
          make_reading(onset, "o", it->second, tone(syllable_class, "o", it->second, std::nullopt), p + 2, 2));

    // A tone mark does not open the syllable: ส้ม is closed like สม, with
    // the tone the mark gives.
    if (is_tone_mark(o) && u) {
      const auto it = finals.find(*u);
      if (it != finals.end() && (p + 3 == n || !is_vowel_sign_or_mark(chars[p + 3])))
        readings.push_back(make_reading(onset, "o", it->second, tone(syllable_class, "o", it->second, o), p + 3, 2));
    }
  }

  // An open "a" is short and dead: high for the low class, low otherwise.
  const std::string_view open_tone = syllable_class == kMid || syllable_class == kHigh ? TONE_LOW : TONE_HIGH;
  readings.push_back(make_reading(onset, "a", "", open_tone, p + 1, 3));
  return readings;
}

std::vector<Reading> ru_readings(std::u32string_view chars, std::size_t pos) {
  std::vector<Reading> readings;
  const std::size_t n = chars.size();
  if (pos >= n) return readings;
  std::string onset;
  std::uint8_t cls = kLow;
  std::size_t w = pos + 1;
  if (chars[pos] != kRu) {
    const auto& init = INIT();
    const auto it = init.find(chars[pos]);
    if (it == init.end() || w >= n || chars[w] != kRu) return readings;
    onset = it->second;
    cls = consonant_class(chars[pos]);
    ++w;
  }
  onset += 'r';
  std::string_view vowel = "ɯ";
  if (w < n && chars[w] == kLakkhangyao) {
    vowel = "ɯː";
    ++w;
  }
  // A final letter closes the syllable unless a vowel sign or mark makes it
  // the onset of the next one.
  if (w < n) {
    const auto& finals = FINAL();
    const auto it = finals.find(chars[w]);
    if (it != finals.end() && (w + 1 == n || !is_vowel_sign_or_mark(chars[w + 1])))
      readings.push_back(make_reading(onset, vowel, it->second, tone(cls, vowel, it->second, std::nullopt), w + 1, 1));
  }
  readings.push_back(make_reading(onset, vowel, "", tone(cls, vowel, "", std::nullopt), w, 1));
  return readings;
}

}  // namespace lang::th::rules
