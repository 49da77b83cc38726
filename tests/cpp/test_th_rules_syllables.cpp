#include "lang/th/rules.hpp"

#include "util/unicode.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace rules = lang::th::rules;

struct Expected {
  std::string syllable;
  std::size_t end;
  std::uint32_t cost;
  bool operator==(const Expected&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Expected& e) {
  return os << "(" << e.syllable << ", " << e.end << ", " << e.cost << ")";
}

std::vector<Expected> flatten(const std::vector<rules::Reading>& readings) {
  std::vector<Expected> out;
  for (const rules::Reading& r : readings) {
    // Every reading of a single syllable reader holds exactly one syllable.
    EXPECT_EQ(r.syllables.size(), 1u);
    out.push_back({r.syllables.empty() ? "" : r.syllables.front(), r.end, r.cost});
  }
  return out;
}

struct ReaderCase {
  std::string_view word;
  std::uint8_t cls;
  std::vector<Expected> expected;
};

TEST(ThRulesFrames, ReadingsAtTheStart) {
  const ReaderCase cases[] = {
      // Row 1, then rows 13 and 41 with ว as the coda.
      {"ตัว", 255, {{"tua˧", 3, 1}, {"taw˧", 3, 1}, {"taw˧", 3, 1}}},
      {"เกาะ", 255, {{"kɔ˨˩", 4, 1}, {"kaw˧", 3, 1}, {"keː˧", 2, 1}}},
      // The ย after ไ is consumed, not sounded again.
      {"ไทย", 255, {{"tʰaj˧", 3, 1}}},
      {"น้ำ", 255, {{"nam˦˥", 3, 1}}},
      {"เข้า", 255, {{"kʰaw˥˩", 4, 1}, {"kʰeː˥˩", 3, 1}}},
      // True cluster กล, the mark, row 15 and the final ย.
      {"กล้วย", 255, {{"kluaj˥˩", 5, 1}}},
      // The pseudo-cluster onset with the low class of ท, rows 14 and 42.
      {"ทราย", 255, {{"saːj˧", 4, 1}, {"saːj˧", 4, 1}}},
      // ขว is one onset, so row 15 finds ด where it needs ว.
      {"ขวด", 255, {}},
      {"ชวน", 255, {{"tɕʰuan˧", 3, 1}}},
      // Before ี the ว opens the next syllable.
      {"ราวี", 255, {{"raːw˧", 3, 1}, {"raː˧", 2, 1}}},
      // Before a leading vowel too.
      {"กาวไป", 255, {{"kaːw˧", 3, 1}, {"kaː˧", 2, 1}}},
      {"เรียน", 255, {{"rian˧", 5, 1}, {"ria˧", 4, 1}, {"reː˧", 2, 1}}},
      {"มา", 1, {{"maː˩˩˦", 2, 1}}},
      {"มา", 255, {{"maː˧", 2, 1}}},
  };
  for (const ReaderCase& c : cases) {
    const std::u32string chars = util::unicode::decode_utf8(c.word);
    EXPECT_EQ(flatten(rules::frame_readings(chars, 0, c.cls)), c.expected) << c.word;
  }
}

TEST(ThRulesInherent, ReadingsAtTheStart) {
  const ReaderCase cases[] = {
      {"ก", 255, {{"ka˨˩", 1, 3}}},
      // Double ร: closed by a following final, else "an" with the live tone.
      {"กรรม", 255, {{"kam˧", 4, 1}}},
      {"สรร", 255, {{"san˩˩˦", 3, 1}}},
      {"สรรพ", 255, {{"sap̚˨˩", 4, 1}}},
      {"พร", 255, {{"pʰɔːn˧", 2, 2}, {"pʰon˧", 2, 2}, {"pʰa˦˥", 1, 3}}},
      // ม is a final letter, so no "ɔːn".
      {"พรม", 255, {{"pʰon˧", 2, 2}, {"pʰa˦˥", 1, 3}}},
      {"ชวน", 255, {{"tɕʰow˧", 2, 2}, {"tɕʰa˦˥", 1, 3}}},
      // A tone mark does not open the syllable: the final after it closes
      // the "o", and the mark gives the tone.
      {"ส้ม", 255, {{"som˥˩", 3, 2}, {"sa˨˩", 1, 3}}},
      {"ส่ง", 255, {{"soŋ˨˩", 3, 2}, {"sa˨˩", 1, 3}}},
      {"ต้นไม้", 255, {{"ton˥˩", 3, 2}, {"ta˨˩", 1, 3}}},
      {"ล่น", 1, {{"lon˨˩", 3, 2}, {"la˨˩", 1, 3}}},
      // Not before a vowel sign or mark, nor with a letter that is no final.
      {"ก้มิ", 255, {{"ka˨˩", 1, 3}}},
      {"ก่อน", 255, {{"ka˨˩", 1, 3}}},
      {"น้ำ", 255, {{"na˦˥", 1, 3}}},
      // A vowel sign after the ร rules out both the "ɔːn" and the "o" reading.
      {"พระ", 255, {{"pʰa˦˥", 1, 3}}},
      // The override decides the class of every form.
      {"มร", 1, {{"mɔːn˩˩˦", 2, 2}, {"mon˩˩˦", 2, 2}, {"ma˨˩", 1, 3}}},
      {"มรร", 0, {{"man˧", 3, 1}}},
  };
  for (const ReaderCase& c : cases) {
    const std::u32string chars = util::unicode::decode_utf8(c.word);
    EXPECT_EQ(flatten(rules::inherent_readings(chars, 0, c.cls)), c.expected) << c.word;
  }
}

// ฤ is read "rɯ" ("rɯː" as ฤๅ), after a consonant as one onset with it,
// closed by a final letter that no vowel sign follows.
TEST(ThRulesRu, ReadingsAtTheStart) {
  const ReaderCase cases[] = {
      {"ฤดู", 255, {{"rɯ˦˥", 1, 1}}},
      {"ฤท", 255, {{"rɯt̚˦˥", 2, 1}, {"rɯ˦˥", 1, 1}}},
      {"ฤๅษี", 255, {{"rɯː˧", 2, 1}}},
      {"ฤๅ", 255, {{"rɯː˧", 2, 1}}},
      {"ฤๅก", 255, {{"rɯːk̚˥˩", 3, 1}, {"rɯː˧", 2, 1}}},
      {"พฤษภาคม", 255, {{"pʰrɯt̚˦˥", 3, 1}, {"pʰrɯ˦˥", 2, 1}}},
      {"ทฤษฎี", 255, {{"tʰrɯt̚˦˥", 3, 1}, {"tʰrɯ˦˥", 2, 1}}},
      {"กฤษ", 255, {{"krɯt̚˨˩", 3, 1}, {"krɯ˨˩", 2, 1}}},
      {"สฤ", 255, {{"srɯ˨˩", 2, 1}}},
      // No ฤ, or none right after the consonant.
      {"กา", 255, {}},
      {"กรุ", 255, {}},
      {"aฤ", 255, {}},
      {"ะฤ", 255, {}},
  };
  for (const ReaderCase& c : cases) {
    const std::u32string chars = util::unicode::decode_utf8(c.word);
    EXPECT_EQ(flatten(rules::ru_readings(chars, 0)), c.expected) << c.word;
  }
  // Ends count from the start of the sequence; past the end nothing reads.
  EXPECT_EQ(flatten(rules::ru_readings(U"อังกฤษ", 3)), (std::vector<Expected>{{"krɯt̚˨˩", 6, 1}, {"krɯ˨˩", 5, 1}}));
  EXPECT_EQ(flatten(rules::ru_readings(U"กฤ", 1)), (std::vector<Expected>{{"rɯ˦˥", 2, 1}}));
  EXPECT_TRUE(rules::ru_readings(U"ฤ", 1).empty());
  EXPECT_TRUE(rules::ru_readings(U"", 0).empty());
}

TEST(ThRulesReaders, NothingStartsAtANonConsonant) {
  for (const std::u32string_view chars : {std::u32string_view(U"ะ"), std::u32string_view(U"่ก"),
                                          std::u32string_view(U"ฤก"), std::u32string_view(U"ฦ"),
                                          std::u32string_view(U"aก"), std::u32string_view(U"\uFFFDก"),
                                          std::u32string_view(U"์")}) {
    EXPECT_TRUE(rules::frame_readings(chars, 0, 255).empty());
    EXPECT_TRUE(rules::inherent_readings(chars, 0, 255).empty());
  }
  // At a leading vowel only the frames with that vowel read.
  const std::u32string_view leading = U"เกา";
  EXPECT_FALSE(rules::frame_readings(leading, 0, 255).empty());
  EXPECT_TRUE(rules::inherent_readings(leading, 0, 255).empty());
  // A start at or past the end reads nothing.
  EXPECT_TRUE(rules::frame_readings(U"กา", 2, 255).empty());
  EXPECT_TRUE(rules::frame_readings(U"กา", 9, 255).empty());
  EXPECT_TRUE(rules::inherent_readings(U"กา", 2, 255).empty());
  EXPECT_TRUE(rules::frame_readings(U"", 0, 255).empty());
}

TEST(ThRulesReaders, PositionsCountFromTheSequenceStart) {
  // Read from position 1, the ends still count from the start of the sequence.
  const std::u32string chars = util::unicode::decode_utf8("ขมา");
  EXPECT_EQ(flatten(rules::frame_readings(chars, 1, 255)), (std::vector<Expected>{{"maː˧", 3, 1}}));
  EXPECT_EQ(flatten(rules::inherent_readings(chars, 1, 255)), (std::vector<Expected>{{"ma˦˥", 2, 3}}));
}

TEST(ThRulesTone, Table) {
  struct Case {
    std::optional<char32_t> mark;
    std::string_view vowel;
    std::string_view coda;
    std::string_view mid, high, low;
  };
  const Case cases[] = {
      // Marks decide alone, whatever live or dead.
      {U'\u0E48', "aː", "", "˨˩", "˨˩", "˥˩"},
      {U'\u0E48', "a", "k̚", "˨˩", "˨˩", "˥˩"},
      {U'\u0E49', "aː", "", "˥˩", "˥˩", "˦˥"},
      {U'\u0E4A', "a", "", "˦˥", "˦˥", "˦˥"},
      {U'\u0E4B', "a", "", "˩˩˦", "˩˩˦", "˩˩˦"},
      {U'\u0E4B', "aː", "ŋ", "˩˩˦", "˩˩˦", "˩˩˦"},
      // Live: a long vowel without coda, or a sonorant coda.
      {std::nullopt, "aː", "", "˧", "˩˩˦", "˧"},
      {std::nullopt, "ia", "", "˧", "˩˩˦", "˧"},
      {std::nullopt, "a", "ŋ", "˧", "˩˩˦", "˧"},
      {std::nullopt, "o", "m", "˧", "˩˩˦", "˧"},
      {std::nullopt, "a", "n", "˧", "˩˩˦", "˧"},
      {std::nullopt, "a", "w", "˧", "˩˩˦", "˧"},
      {std::nullopt, "a", "j", "˧", "˩˩˦", "˧"},
      // Dead and long.
      {std::nullopt, "aː", "k̚", "˨˩", "˨˩", "˥˩"},
      {std::nullopt, "uː", "p̚", "˨˩", "˨˩", "˥˩"},
      // Dead and short: a stop, or no coda after a short vowel.
      {std::nullopt, "a", "t̚", "˨˩", "˨˩", "˦˥"},
      {std::nullopt, "a", "", "˨˩", "˨˩", "˦˥"},
      // The glide forms count as short.
      {std::nullopt, "aj", "", "˨˩", "˨˩", "˦˥"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(rules::tone(0, c.vowel, c.coda, c.mark), c.mid) << c.vowel << c.coda;
    EXPECT_EQ(rules::tone(1, c.vowel, c.coda, c.mark), c.high) << c.vowel << c.coda;
    EXPECT_EQ(rules::tone(2, c.vowel, c.coda, c.mark), c.low) << c.vowel << c.coda;
  }
}

TEST(ThRulesTone, IsLong) {
  for (const std::string_view v : {"ia", "ua", "ɯa", "aː", "iː", "uː", "eː", "oː", "ɯː", "ɛː", "ɔː", "ɤː"})
    EXPECT_TRUE(rules::is_long(v)) << v;
  for (const std::string_view v : {"", "a", "i", "u", "e", "o", "ɯ", "ɛ", "ɔ", "ɤ", "aj", "aw", "am", "ː"})
    EXPECT_FALSE(rules::is_long(v)) << v;
}

}  // namespace
