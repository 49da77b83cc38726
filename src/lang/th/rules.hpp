#pragma once
// Thai letter-to-sound rules: read a word that the dictionary lacks as the
// cheapest chain of syllables, each syllable in IPA ending in Chao tone
// letters.
//
// Positions and ends count characters (code points), never bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lang::th::rules {

// ---------------------------------------------------------------------------
// Letter and vowel tables. Each is built on first use and only read after.

// Onset of every consonant letter; a character that is not a key starts no
// syllable.
const std::unordered_map<char32_t, std::string_view>& INIT();
// Coda of the letters that may close a syllable.
const std::unordered_map<char32_t, std::string_view>& FINAL();

// One written vowel pattern around a consonant.
struct Frame {
  std::string_view pre;    // vowel letter written before the consonant, or empty
  std::string_view above;  // vowel sign over or under the consonant, or empty
  std::string_view post;   // vowel letters after the consonant and its tone mark, or empty
  std::string_view vowel;  // IPA vowel; "am", "aw" and "aj" carry their glide
  bool needs_final;        // applies only before a FINAL letter, read as the coda
};
// In row order: readings come out in this order and the earlier of two
// equally cheap readings wins, so the order is part of the rules.
const std::vector<Frame>& FRAMES();

// Two-letter onsets sounded as both letters, in written order.
const std::vector<std::string_view>& TRUE_CLUSTERS();
// Two-letter onsets read as one other sound.
const std::unordered_map<std::string_view, std::string_view>& PSEUDO();

inline constexpr std::string_view LEADING_VOWELS = "เแโใไ";
inline constexpr std::string_view SONORANTS = "งญนมยรลวฬณ";
inline constexpr std::string_view MID_CLASS = "กจฎฏดตบปอ";
inline constexpr std::string_view HIGH_CLASS = "ขฃฉฐถผฝศษสห";

// True when `c` is one of the letters of `letters` (one of the strings above).
bool has_letter(std::string_view letters, char32_t c);

// The tables above indexed by a character's place in the Thai block, for the
// readers that ask them at every character of a word. `onset_of` and
// `coda_of` give INIT's and FINAL's value, or an empty view for a character
// that is not a key (no value of either map is empty).
std::string_view onset_of(char32_t c);
std::string_view coda_of(char32_t c);
bool is_leading_vowel(char32_t c);  // in LEADING_VOWELS
bool is_sonorant(char32_t c);       // in SONORANTS

// Consonant classes; kNoClass as an override means the letter's own class.
inline constexpr std::uint8_t kMid = 0;
inline constexpr std::uint8_t kHigh = 1;
inline constexpr std::uint8_t kLow = 2;
inline constexpr std::uint8_t kNoClass = 255;

// Mid when in MID_CLASS, else high when in HIGH_CLASS, else low.
std::uint8_t consonant_class(char32_t c);

// The vowel signs and marks (U+0E30..U+0E3A, U+0E47..U+0E4E): a letter
// before one of them opens the next syllable instead of closing this one.
bool is_vowel_sign_or_mark(char32_t c);

// ---------------------------------------------------------------------------
// Syllable readings.

inline constexpr std::string_view TONE_MID = "˧";
inline constexpr std::string_view TONE_LOW = "˨˩";
inline constexpr std::string_view TONE_FALLING = "˥˩";
inline constexpr std::string_view TONE_HIGH = "˦˥";
inline constexpr std::string_view TONE_RISING = "˩˩˦";

// One candidate reading of a stretch of a word.
struct Reading {
  std::vector<std::string> syllables;
  std::size_t end = 0;     // just past the last character consumed
  std::uint32_t cost = 0;  // lower is preferred
};

// True for the long vowels and the three diphthongs.
bool is_long(std::string_view vowel);

// Tone letters for a syllable. `cls` is kMid, kHigh or anything else for
// low; `mark` is one of U+0E48..U+0E4B, anything else counting as none.
std::string_view tone(std::uint8_t cls, std::string_view vowel, std::string_view coda,
                      std::optional<char32_t> mark);

// One reading per frame of FRAMES that matches at `pos`, in row order; empty
// at or past the end. `cls` overrides the class unless it is kNoClass.
std::vector<Reading> frame_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls);

// The readings with an unwritten vowel at `pos`: the "ɔːn" form of a
// following ร, the "o" closed by the next letter (also across a tone mark,
// which then gives the tone) and the open "a", or the single double-ร
// reading. Empty when `pos` holds no consonant letter or is
// not below the length.
std::vector<Reading> inherent_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls);

// The readings of the vowel letter ฤ at `pos`, "rɯ" ("rɯː" as ฤๅ), or of a
// consonant and the ฤ after it, read together as one onset with the "r"
// (พฤ, ทฤ, กฤ), in the consonant's class: first closed by a following final
// letter, then open. Empty at any other position. Each costs what a written
// vowel costs.
std::vector<Reading> ru_readings(std::u32string_view chars, std::size_t pos);

// The same three, appending to `out`: the word reader gathers them at every
// character into one vector that it reuses.
void append_frame_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls, std::vector<Reading>& out);
void append_inherent_readings(std::u32string_view chars, std::size_t pos, std::uint8_t cls, std::vector<Reading>& out);
void append_ru_readings(std::u32string_view chars, std::size_t pos, std::vector<Reading>& out);

// ---------------------------------------------------------------------------
// Words.

// The characters that the mark U+0E4C leaves sounded: the mark silences
// itself, the nearest consonant letter before it and everything between.
std::string strip_silent(std::string_view word);

// The IPA syllables of the cheapest reading of `word`, in order; empty when
// nothing is readable. The loanword members below are read from their table,
// the rest of the word around them by the letters.
std::vector<std::string> g2p_word(std::string_view word);

// When a loanword member that the letter rules misread starts at byte `at`
// of `word`, appends its syllables (with the linking syllable of a
// compound's first member) and returns its length in bytes; else 0.
std::size_t loan_member_at(std::string_view word, std::size_t at, std::vector<std::string>& syllables);

}  // namespace lang::th::rules
