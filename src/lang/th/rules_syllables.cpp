#include "lang/th/rules.hpp"

#include "util/forever.hpp"
#include "util/unicode.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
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

namespace {

// A frame's letters decoded once: the readers try the frames at every
// character of a word the dictionary lacks. 0 stands for no letter.
struct FrameLetters {
  std::size_t row = 0;  // in FRAMES
  char32_t above = 0;
  std::array<char32_t, 3> post{};
  std::size_t post_size = 0;
};

// The frames by their leading vowel, each list in row order. A frame
// without one needs a consonant at the reading's start, and a frame with
// one needs that vowel there: at any one character only one list can match.
struct FrameIndex {
  std::vector<FrameLetters> bare;
  std::vector<std::pair<char32_t, std::vector<FrameLetters>>> led;
};

const FrameIndex& frame_index() {
  static const util::Forever<FrameIndex> table = [] {
    FrameIndex index;
    const std::vector<Frame>& frames = FRAMES();
    for (std::size_t row = 0; row < frames.size(); ++row) {
      const std::u32string pre = util::unicode::decode_utf8(frames[row].pre);
      const std::u32string above = util::unicode::decode_utf8(frames[row].above);
      const std::u32string post = util::unicode::decode_utf8(frames[row].post);
      if (pre.size() > 1 || (pre.size() == 1 && !is_leading_vowel(pre[0])) || above.size() > 1 || post.size() > 3)
        throw std::logic_error("a vowel frame outside the shapes the syllable reader indexes");
      FrameLetters letters{row, above.empty() ? 0 : above[0], {}, post.size()};
      std::copy(post.begin(), post.end(), letters.post.begin());
      if (pre.empty()) {
        index.bare.push_back(letters);
        continue;
      }
      auto list = std::find_if(index.led.begin(), index.led.end(), [&](const auto& entry) { return entry.first == pre[0]; });
      if (list == index.led.end()) list = index.led.insert(index.led.end(), {pre[0], {}});
      list->second.push_back(letters);
    }
    return index;
  }();
  return table;
}

// The onset that a consonant at `i` starts, with the letter after it when
// the two are a listed pair, and the position after the onset's letters.
struct Onset {
  bool found = false;
  char32_t consonant = 0;
  std::string sound;
  std::size_t after = 0;
};

Onset onset_at(std::u32string_view chars, std::size_t i) {
  Onset onset;
  const std::size_t n = chars.size();
  if (i >= n) return onset;
  const std::string_view sound = onset_of(chars[i]);
  if (sound.empty()) return onset;
  onset.found = true;
  onset.consonant = chars[i];
  onset.sound = sound;
  onset.after = i + 1;
  // A listed pair is one onset whatever the frame, so a frame whose own
  // letter is the pair's second letter looks for it after the pair.
  const std::size_t w = i + 1;
  if (w < n && (chars[w] == kRoRua || chars[w] == kLoLing || chars[w] == kWoWaen)) {
    const std::string pair = utf8_pair(chars[i], chars[w]);
    const auto& pseudo = PSEUDO();
    if (const auto it = pseudo.find(pair); it != pseudo.end()) {
      onset.sound = it->second;
      onset.after = i + 2;
    } else if (is_true_cluster(pair)) {
      onset.sound.append(onset_of(chars[w]));
      onset.after = i + 2;
    }
  }
  return onset;
}

bool post_at(std::u32string_view chars, std::size_t& pos, const FrameLetters& frame) {
  if (chars.size() < pos || chars.size() - pos < frame.post_size) return false;
  for (std::size_t k = 0; k < frame.post_size; ++k)
    if (chars[pos + k] != frame.post[k]) return false;
  pos += frame.post_size;
  return true;
}

}  // namespace

void append_frame_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls, std::vector<Reading>& readings) {
  const std::size_t n = chars.size();
  if (pos >= n) return;
  // The consonant stands at `pos` for a frame without a leading vowel and
  // after it for one with; its onset is read once for all frames.
  const FrameIndex& index = frame_index();
  const std::vector<FrameLetters>* rows = &index.bare;
  std::size_t consonant_at = pos;
  if (is_leading_vowel(chars[pos])) {
    const auto led = std::find_if(index.led.begin(), index.led.end(),
                                  [&](const auto& entry) { return entry.first == chars[pos]; });
    if (led == index.led.end()) return;
    rows = &led->second;
    consonant_at = pos + 1;
  }
  const Onset onset = onset_at(chars, consonant_at);
  if (!onset.found) return;
  const std::vector<Frame>& frames = FRAMES();
  for (const FrameLetters& frame_chars : *rows) {
    const Frame& frame = frames[frame_chars.row];
    std::size_t w = onset.after;
    if (frame_chars.above != 0) {
      if (w >= n || chars[w] != frame_chars.above) continue;
      ++w;
    }
    std::optional<char32_t> mark;
    if (w < n && is_tone_mark(chars[w])) mark = chars[w++];
    if (!post_at(chars, w, frame_chars)) continue;

    std::string_view vowel = frame.vowel;
    std::string_view coda;
    std::size_t end = w;
    if (frame.needs_final) {
      if (w >= n) continue;
      coda = coda_of(chars[w]);
      if (coda.empty()) continue;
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
               (w + 1 == n || (!is_vowel_sign_or_mark(chars[w + 1]) && !is_leading_vowel(chars[w + 1])))) {
      // Before a vowel sign, a mark or a leading vowel the letter opens the
      // next syllable instead.
      coda = chars[w] == kYoYak ? "j" : "w";
      end = w + 1;
    }

    const std::uint8_t syllable_class = cls != kNoClass ? cls : consonant_class(onset.consonant);
    readings.push_back(make_reading(onset.sound, vowel, coda, tone(syllable_class, vowel, coda, mark), end, 1));
  }
}

std::vector<Reading> frame_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls) {
  std::vector<Reading> readings;
  append_frame_readings(chars, pos, cls, readings);
  return readings;
}

void append_inherent_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls, std::vector<Reading>& readings) {
  const std::size_t n = chars.size();
  if (pos >= n) return;
  const std::size_t p = pos;
  const std::string_view onset = onset_of(chars[p]);
  if (onset.empty()) return;
  const std::uint8_t syllable_class = cls != kNoClass ? cls : consonant_class(chars[p]);

  if (p + 1 < n) {
    const char32_t o = chars[p + 1];
    // The letter after `o`, 0 at the end of the word.
    const bool has_u = p + 2 < n;
    const char32_t u = has_u ? chars[p + 2] : 0;

    if (o == kRoRua && has_u && u == kRoRua) {
      if (p + 3 < n) {
        if (const std::string_view coda = coda_of(chars[p + 3]); !coda.empty()) {
          readings.push_back(make_reading(onset, "a", coda, tone(syllable_class, "a", coda, std::nullopt), p + 4, 1));
          return;
        }
      }
      readings.push_back(make_reading(onset, "an", "", live_tone(syllable_class), p + 3, 1));
      return;
    }

    if (o == kRoRua && (!has_u || (!is_vowel_sign_or_mark(u) && coda_of(u).empty())))
      readings.push_back(make_reading(onset, "ɔːn", "", live_tone(syllable_class), p + 2, 2));

    if (const std::string_view coda = coda_of(o); !coda.empty() && (!has_u || !is_vowel_sign_or_mark(u)))
      readings.push_back(make_reading(onset, "o", coda, tone(syllable_class, "o", coda, std::nullopt), p + 2, 2));

    // A tone mark does not open the syllable: ส้ม is closed like สม, with
    // the tone the mark gives.
    if (is_tone_mark(o) && has_u) {
      const std::string_view coda = coda_of(u);
      if (!coda.empty() && (p + 3 == n || !is_vowel_sign_or_mark(chars[p + 3])))
        readings.push_back(make_reading(onset, "o", coda, tone(syllable_class, "o", coda, o), p + 3, 2));
    }
  }

  // An open "a" is short and dead: high for the low class, low otherwise.
  const std::string_view open_tone = syllable_class == kMid || syllable_class == kHigh ? TONE_LOW : TONE_HIGH;
  readings.push_back(make_reading(onset, "a", "", open_tone, p + 1, 3));
}

std::vector<Reading> inherent_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls) {
  std::vector<Reading> readings;
  append_inherent_readings(chars, pos, cls, readings);
  return readings;
}

void append_ru_readings(std::u32string_view chars, std::size_t pos, std::vector<Reading>& readings) {
  const std::size_t n = chars.size();
  if (pos >= n) return;
  std::string onset;
  std::uint8_t cls = kLow;
  std::size_t w = pos + 1;
  if (chars[pos] != kRu) {
    const std::string_view sound = onset_of(chars[pos]);
    if (sound.empty() || w >= n || chars[w] != kRu) return;
    onset = sound;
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
    const std::string_view coda = coda_of(chars[w]);
    if (!coda.empty() && (w + 1 == n || !is_vowel_sign_or_mark(chars[w + 1])))
      readings.push_back(make_reading(onset, vowel, coda, tone(cls, vowel, coda, std::nullopt), w + 1, 1));
  }
  readings.push_back(make_reading(onset, vowel, "", tone(cls, vowel, "", std::nullopt), w, 1));
}

std::vector<Reading> ru_readings(std::u32string_view chars, std::size_t pos) {
  std::vector<Reading> readings;
  append_ru_readings(chars, pos, readings);
  return readings;
}

}  // namespace lang::th::rules
