/*
 * Holds the Thai letter tables (onset and coda readings per consonant, vowel frames, true and
 * pseudo clusters) as function-local statics built on their first call, and the lookups built over
 * them. block_tables flattens the onset and coda maps and the letter sets into fixed arrays
 * indexed by a code point's offset from U+0E00, so onset_of, coda_of and the class and vowel tests
 * are single array reads after that first build. Any code point outside the 128-wide block reads
 * as an empty view or as no bits. The rules in rules_word.cpp call these lookups.
 */
#include "lang/th/rules.hpp"

#include "util/forever.hpp"
#include "util/unicode.hpp"

#include <array>

namespace lang::th::rules {

namespace {
using LetterMap = std::unordered_map<char32_t, std::string_view>;
}  // namespace

const LetterMap& INIT() {
  static const util::Forever<LetterMap> table{
      {U'ก', "k"},
      {U'ข', "kʰ"},
      {U'ฃ', "kʰ"},
      {U'ค', "kʰ"},
      {U'ฅ', "kʰ"},
      {U'ฆ', "kʰ"},
      {U'ง', "ŋ"},
      {U'จ', "tɕ"},
      {U'ฉ', "tɕʰ"},
      {U'ช', "tɕʰ"},
      {U'ซ', "s"},
      {U'ฌ', "tɕʰ"},
      {U'ญ', "j"},
      {U'ฎ', "d"},
      {U'ฏ', "t"},
      {U'ฐ', "tʰ"},
      {U'ฑ', "tʰ"},
      {U'ฒ', "tʰ"},
      {U'ณ', "n"},
      {U'ด', "d"},
      {U'ต', "t"},
      {U'ถ', "tʰ"},
      {U'ท', "tʰ"},
      {U'ธ', "tʰ"},
      {U'น', "n"},
      {U'บ', "b"},
      {U'ป', "p"},
      {U'ผ', "pʰ"},
      {U'ฝ', "f"},
      {U'พ', "pʰ"},
      {U'ฟ', "f"},
      {U'ภ', "pʰ"},
      {U'ม', "m"},
      {U'ย', "j"},
      {U'ร', "r"},
      {U'ล', "l"},
      {U'ว', "w"},
      {U'ศ', "s"},
      {U'ษ', "s"},
      {U'ส', "s"},
      {U'ห', "h"},
      {U'ฬ', "l"},
      {U'อ', "ʔ"},
      {U'ฮ', "h"},
  };
  return table;
}

// Letters missing here, such as ห, อ and ฮ, leave coda_of empty for them.
const LetterMap& FINAL() {
  static const util::Forever<LetterMap> table{
      {U'ก', "k̚"},
      {U'ข', "k̚"},
      {U'ค', "k̚"},
      {U'ฆ', "k̚"},
      {U'ง', "ŋ"},
      {U'จ', "t̚"},
      {U'ช', "t̚"},
      {U'ซ', "t̚"},
      {U'ญ', "n"},
      {U'ฎ', "t̚"},
      {U'ฏ', "t̚"},
      {U'ฐ', "t̚"},
      {U'ฑ', "t̚"},
      {U'ฒ', "t̚"},
      {U'ณ', "n"},
      {U'ด', "t̚"},
      {U'ต', "t̚"},
      {U'ถ', "t̚"},
      {U'ท', "t̚"},
      {U'ธ', "t̚"},
      {U'น', "n"},
      {U'บ', "p̚"},
      {U'ป', "p̚"},
      {U'พ', "p̚"},
      {U'ฟ', "p̚"},
      {U'ภ', "p̚"},
      {U'ม', "m"},
      {U'ย', "j"},
      {U'ร', "n"},
      {U'ล', "n"},
      {U'ว', "w"},
      {U'ศ', "t̚"},
      {U'ษ', "t̚"},
      {U'ส', "t̚"},
      {U'ฬ', "n"},
  };
  return table;
}

// Entries keep this order. The same three spelling parts may appear under both flag values, as
// entries 12 and 39 do with อ.
const std::vector<Frame>& FRAMES() {
  static const util::Forever<std::vector<Frame>> table{
      {"", "ั", "ว", "ua", false},  // 1
      {"", "ั", "วะ", "ua", false},  // 2
      {"เ", "ี", "ย", "ia", true},  // 3
      {"เ", "ื", "อ", "ɯa", true},  // 4
      {"", "ั", "ว", "ua", true},  // 5
      {"เ", "็", "", "e", true},  // 6
      {"แ", "็", "", "ɛ", true},  // 7
      {"เ", "ิ", "", "ɤː", true},  // 8
      {"เ", "", "", "eː", true},  // 9
      {"แ", "", "", "ɛː", true},  // 10
      {"โ", "", "", "oː", true},  // 11
      {"", "", "อ", "ɔː", true},  // 12
      {"", "ั", "", "a", true},  // 13
      {"", "", "า", "aː", true},  // 14
      {"", "", "ว", "ua", true},  // 15
      {"", "ิ", "", "i", true},  // 16
      {"", "ี", "", "iː", true},  // 17
      {"", "ึ", "", "ɯ", true},  // 18
      {"", "ื", "", "ɯː", true},  // 19
      {"", "ุ", "", "u", true},  // 20
      {"", "ู", "", "uː", true},  // 21
      {"เ", "ี", "ยะ", "ia", false},  // 22
      {"เ", "ี", "ย", "ia", false},  // 23
      {"เ", "ื", "อะ", "ɯa", false},  // 24
      {"เ", "ื", "อ", "ɯa", false},  // 25
      {"เ", "", "อะ", "ɤ", false},  // 26
      {"เ", "ิ", "", "ɤː", false},  // 27
      {"เ", "", "อ", "ɤː", false},  // 28
      {"เ", "", "าะ", "ɔ", false},  // 29
      {"เ", "", "า", "aw", false},  // 30
      {"เ", "", "ะ", "e", false},  // 31
      {"แ", "", "ะ", "ɛ", false},  // 32
      {"โ", "", "ะ", "o", false},  // 33
      {"เ", "", "", "eː", false},  // 34
      {"แ", "", "", "ɛː", false},  // 35
      {"โ", "", "", "oː", false},  // 36
      {"ใ", "", "", "aj", false},  // 37
      {"ไ", "", "", "aj", false},  // 38
      {"", "", "อ", "ɔː", false},  // 39
      {"", "", "ำ", "am", false},  // 40
      {"", "ั", "", "a", false},  // 41
      {"", "", "า", "aː", false},  // 42
      {"", "ิ", "", "i", false},  // 43
      {"", "ี", "", "iː", false},  // 44
      {"", "ึ", "", "ɯ", false},  // 45
      {"", "ื", "อ", "ɯː", false},  // 46
      {"", "ื", "", "ɯː", false},  // 47
      {"", "ุ", "", "u", false},  // 48
      {"", "ู", "", "uː", false},  // 49
      {"", "", "ะ", "a", false},  // 50
  };
  return table;
}

// is_listed_cluster searches this list linearly by the UTF-8 bytes of both letters, so each entry
// must be exactly two letters.
const std::vector<std::string_view>& TRUE_CLUSTERS() {
  static const util::Forever<std::vector<std::string_view>> table{
      "กร", "กล", "กว", "ขร", "ขล", "ขว", "คร", "คล", "คว", "ตร",
      "ปร", "ปล", "ผล", "พร", "พล", "บร", "บล", "ดร", "ฟร", "ฟล",
  };
  return table;
}

// Each pair maps to the single onset reading that replaces both letters, for example ทร to s.
// is_listed_cluster also treats these keys as clusters.
const std::unordered_map<std::string_view, std::string_view>& PSEUDO() {
  static const util::Forever<std::unordered_map<std::string_view, std::string_view>> table{
      {"ทร", "s"}, {"จร", "tɕ"}, {"ซร", "s"}, {"สร", "s"}, {"ศร", "s"},
  };
  return table;
}

// Decodes one whole code point per step, so a multi-byte letter never matches part of another. An
// empty string gives false.
bool has_letter(std::string_view letters, char32_t c) {
  for (std::size_t at = 0; at < letters.size();)
    if (util::unicode::decode_next(letters, at) == c) return true;
  return false;
}

namespace {

// The table covers U+0E00 through U+0E7F. Index 1 holds ก (U+0E01).
constexpr char32_t kBlockStart = U'\u0E00';
constexpr std::size_t kBlockSize = 128;

// Each flag is a distinct power of two, so one letter can carry several flags in its bits entry.
constexpr std::uint8_t kLeadingVowelBit = 1;
constexpr std::uint8_t kSonorantBit = 2;
constexpr std::uint8_t kMidBit = 4;
constexpr std::uint8_t kHighBit = 8;

struct BlockTables {
  std::array<std::string_view, kBlockSize> onset{};
  std::array<std::string_view, kBlockSize> coda{};
  std::array<std::uint8_t, kBlockSize> bits{};
};

// Code points outside the block are skipped without any error, so a letter set may include them
// without effect.
void mark_letters(BlockTables& tables, std::string_view letters, std::uint8_t bit) {
  for (std::size_t at = 0; at < letters.size();) {
    const char32_t c = util::unicode::decode_next(letters, at);
    if (c >= kBlockStart && c - kBlockStart < kBlockSize) tables.bits[c - kBlockStart] |= bit;
  }
}

// Every key of the letter tables lies in the Thai block (a test holds each
// lookup here to its map).
const BlockTables& block_tables() {
  // The lambda runs once. Later calls only return the finished arrays. Entries left unset stay as
  // empty views or zero bits.
  static const util::Forever<BlockTables> tables = [] {
    BlockTables t;
    // The range check comes before indexing. Because the subtraction is unsigned, a code point
    // below U+0E00 already fails the first test.
    for (const auto& [c, onset] : INIT())
      if (c >= kBlockStart && c - kBlockStart < kBlockSize) t.onset[c - kBlockStart] = onset;
    for (const auto& [c, coda] : FINAL())
      if (c >= kBlockStart && c - kBlockStart < kBlockSize) t.coda[c - kBlockStart] = coda;
    mark_letters(t, LEADING_VOWELS, kLeadingVowelBit);
    mark_letters(t, SONORANTS, kSonorantBit);
    mark_letters(t, MID_CLASS, kMidBit);
    mark_letters(t, HIGH_CLASS, kHighBit);
    return t;
  }();
  return tables;
}

// Returns 0 outside the block, so every flag test on such a code point is false.
std::uint8_t bits_of(char32_t c) {
  return c >= kBlockStart && c - kBlockStart < kBlockSize ? block_tables().bits[c - kBlockStart] : 0;
}

}  // namespace

// An empty result means the code point has no onset reading. rules_word.cpp relies on this in
// is_consonant.
std::string_view onset_of(char32_t c) {
  return c >= kBlockStart && c - kBlockStart < kBlockSize ? block_tables().onset[c - kBlockStart] : std::string_view{};
}

std::string_view coda_of(char32_t c) {
  return c >= kBlockStart && c - kBlockStart < kBlockSize ? block_tables().coda[c - kBlockStart] : std::string_view{};
}

bool is_leading_vowel(char32_t c) { return (bits_of(c) & kLeadingVowelBit) != 0; }
bool is_sonorant(char32_t c) { return (bits_of(c) & kSonorantBit) != 0; }

// The mid flag is tested first, so a letter marked both mid and high reads as kMid. A letter with
// neither flag, or outside the block, reads as kLow.
std::uint8_t consonant_class(char32_t c) {
  const std::uint8_t bits = bits_of(c);
  if ((bits & kMidBit) != 0) return kMid;
  if ((bits & kHighBit) != 0) return kHigh;
  return kLow;
}

// Covers U+0E30 to U+0E3A and U+0E47 to U+0E4E. The leading vowels U+0E40 to U+0E44 and ๆ at
// U+0E46 fall in the gap and are not counted.
bool is_vowel_sign_or_mark(char32_t c) {
  return (c >= U'\u0E30' && c <= U'\u0E3A') || (c >= U'\u0E47' && c <= U'\u0E4E');
}

}  // namespace lang::th::rules
