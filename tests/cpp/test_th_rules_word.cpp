#include "lang/th/rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "table_cases.hpp"

namespace {

namespace rules = lang::th::rules;
using Syllables = std::vector<std::string>;

using tests::repeat;

TEST(ThRulesWord, StripSilent) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"์", ""},
      {"ก์", ""},
      // The mark, the nearest consonant before it and what lies between.
      {"พันธุ์", "พัน"},
      // The walk stops at ร: ท stays.
      {"จันทร์", "จันท"},
      // At the start a mark silences only itself.
      {"์กา", "กา"},
      // With no consonant before it, everything before the mark goes.
      {"าิ์ก", "ก"},
      // Overlapping ranges: the second walk crosses the first mark.
      {"กข์ิ์", "ก"},
      {"กข์คง์", "กค"},
  };
  for (const auto& [word, sounded] : cases) EXPECT_EQ(rules::strip_silent(word), sounded) << word;
}

TEST(ThRulesWord, Readings) {
  const std::pair<std::string_view, Syllables> cases[] = {
      // Nothing left to read.
      {"", {}},
      {"์", {}},
      {"ก์", {}},
      {"พันธุ์", {"pʰan˧"}},
      // ท falls silent with the marked ร after the closed syllable.
      {"จันทร์", {"tɕan˧"}},
      // Silent ห lends the high class to ม; silent อ the mid class to ย.
      {"หมา", {"maː˩˩˦"}},
      {"อยู่", {"juː˨˩"}},
      // The leading vowel stays with the rebuilt sequence.
      {"เหงา", {"ŋaw˩˩˦"}},
      {"เหลือง", {"lɯaŋ˩˩˦"}},
      // The group's unwritten-vowel readings start after the leading vowel:
      // here the double ร reading from the first ร covers the whole word.
      {"เหรรร", {"ran˩˩˦"}},
      // ห before a letter that is no sonorant is read as itself.
      {"หก", {"hok̚˨˩"}},
      // A leading "a" syllable, and its class carried to the next syllable.
      {"สมุด", {"sa˨˩", "mut̚˨˩"}},
      {"อร่อย", {"ʔa˨˩", "rɔːj˨˩"}},
      // No third letter after the pair: no leading syllable.
      {"สม", {"som˩˩˦"}},
      {"กราบ", {"kraːp̚˨˩"}},
      {"สร้าง", {"saːŋ˥˩"}},
      // A pseudo-cluster is never cut into a leading syllable, which would
      // give รด the mid class of จ (rot̚˨˩).
      {"จรด", {"tɕa˨˩", "rot̚˦˥"}},
      // ฤ keeps its r-syllable, alone or with the consonant before it.
      {"อังกฤษ", {"ʔaŋ˧", "krɯt̚˨˩"}},
      // ษ closes the first member and opens the linking "sa".
      {"พฤษภาคม", {"pʰrɯt̚˦˥", "sa˨˩", "pʰaː˧", "kʰom˧"}},
      {"ทฤษฎี", {"tʰrɯt̚˦˥", "diː˧"}},
      {"ฤดู", {"rɯ˦˥", "duː˧"}},
      {"ฤๅษี", {"rɯː˧", "siː˩˩˦"}},
      {"พฤหัส", {"pʰrɯ˦˥", "hat̚˨˩"}},
      // A tone mark between a consonant and a final keeps the syllable closed.
      {"ส้ม", {"som˥˩"}},
      {"ส่ง", {"soŋ˨˩"}},
      {"ต้นไม้", {"ton˥˩", "maj˦˥"}},
      {"หล่น", {"lon˨˩"}},
      {"ก่อน", {"kɔːn˨˩"}},
      {"ข้าว", {"kʰaːw˥˩"}},
      // Unreadable characters are skipped without trace.
      {"123", {}},
      {"ะ", {}},
      {"1กา", {"kaː˧"}},
      {"กา1", {"kaː˧"}},
      {"\xff" "กา", {"kaː˧"}},
      {"ก\xe0\xb8", {"ka˨˩"}},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(rules::g2p_word(word), expected) << word;
}

// ทร of Pali and Sanskrit loanwords, and the linking syllable between the
// members of a compound, against the native words and the compounds that
// keep the rules' reading.
TEST(ThRulesWord, LoanwordMembers) {
  const std::pair<std::string_view, Syllables> cases[] = {
      // ทร sounded as ท: the telephone word alone, before a verb, and as
      // the first member of its compounds, which link with "ra".
      {"โทร", {"tʰoː˧"}},
      {"โทรไป", {"tʰoː˧", "paj˧"}},
      {"โทรมา", {"tʰoː˧", "maː˧"}},
      {"โทรศัพท์", {"tʰoː˧", "ra˦˥", "sap̚˨˩"}},
      {"โทรศัพท์มือถือ", {"tʰoː˧", "ra˦˥", "sap̚˨˩", "mɯː˧", "tʰɯː˩˩˦"}},
      {"โทรทัศน์", {"tʰoː˧", "ra˦˥", "tʰat̚˦˥"}},
      {"โทรเลข", {"tʰoː˧", "ra˦˥", "leːk̚˥˩"}},
      {"โทรสาร", {"tʰoː˧", "ra˦˥", "saːn˩˩˦"}},
      {"ใช้โทรศัพท์", {"tɕʰaj˦˥", "tʰoː˧", "ra˦˥", "sap̚˨˩"}},
      // Native words keep ทร as ส, the same letters in โทรม included.
      {"ทราย", {"saːj˧"}},
      {"ทราบ", {"saːp̚˥˩"}},
      {"ทรัพย์", {"sap̚˦˥"}},
      {"แทรก", {"sɛːk̚˥˩"}},
      {"ทรุด", {"sut̚˦˥"}},
      {"โทรม", {"soːm˧"}},
      {"เสื่อมโทรม", {"sɯam˨˩", "soːm˧"}},
      // ทร as a cluster after a closed syllable, or silent with it.
      {"จันทรา", {"tɕan˧", "tʰraː˧"}},
      {"นิทรา", {"nit̚˦˥", "tʰraː˧"}},
      {"อินทรา", {"ʔin˧", "tʰraː˧"}},
      {"วันจันทร์", {"wan˧", "tɕan˧"}},
      {"พระจันทร์", {"pʰra˦˥", "tɕan˧"}},
      {"สมุทรปราการ", {"sa˨˩", "mut̚˨˩", "praː˧", "kaːn˧"}},
      // A linking syllable only before the members that take one.
      {"ราช", {"raːt̚˥˩"}},
      {"ราชการ", {"raːt̚˥˩", "tɕʰa˦˥", "kaːn˧"}},
      {"ราชดำเนิน", {"raːt̚˥˩", "dam˧", "nɤːn˧"}},
      {"นครราชสีมา", {"na˦˥", "kʰɔːn˧", "raːt̚˥˩", "tɕʰa˦˥", "siː˩˩˦", "maː˧"}},
      {"นนทบุรี", {"non˧", "tʰa˦˥", "bu˨˩", "riː˧"}},
      {"ประวัติ", {"pra˨˩", "wat̚˨˩"}},
      {"ประวัติศาสตร์", {"pra˨˩", "wat̚˨˩", "ti˨˩", "saːt̚˨˩"}},
      {"ภูมิ", {"pʰuːm˧"}},
      {"ภูมิศาสตร์", {"pʰuː˧", "mi˦˥", "saːt̚˨˩"}},
      {"ภูมิใจ", {"pʰuːm˧", "tɕaj˧"}},
      {"ชาติ", {"tɕʰaːt̚˥˩"}},
      {"ชาติพันธุ์", {"tɕʰaːt̚˥˩", "ti˨˩", "pʰan˧"}},
      {"มกราคม", {"mok̚˦˥", "ka˨˩", "raː˧", "kʰom˧"}},
      // The same letters inside other syllables stay with them.
      {"ราชินี", {"raː˧", "tɕʰi˦˥", "niː˧"}},
      {"เราชอบ", {"raw˧", "tɕʰɔːp̚˥˩"}},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(rules::g2p_word(word), expected) << word;
}

TEST(ThRulesWord, TiesKeepTheFirstChain) {
  // Of rows 1, 13 and 41, all ending after ว at cost 1, row 1 stays.
  EXPECT_EQ(rules::g2p_word("ตัว"), Syllables{"tua˧"});
  // The silent-leader reading ŋeː˩˩˦ and the plain heːŋ˩˩˦ both reach the
  // end at cost 1; the earlier group wins.
  EXPECT_EQ(rules::g2p_word("เหง"), Syllables{"ŋeː˩˩˦"});
  // kʰa˨˩ + wot̚˦˥ (last step from position 1) and kʰow˩˩˦ + da˨˩ (last step
  // from position 2) both cost 5; the chain from the earlier position stays.
  // The true cluster ขว is not cut into a leading syllable, which would
  // give วด the high class of ข (wot̚˨˩) at a lower cost.
  EXPECT_EQ(rules::g2p_word("ขวด"), (Syllables{"kʰa˨˩", "wot̚˦˥"}));
}

TEST(ThRulesWord, LongInputsStayLinear) {
  constexpr std::size_t kTimes = 20000;
  // Every mark walks back over the whole run before it.
  const std::string marks = repeat("า", kTimes) + repeat("์", kTimes);
  EXPECT_EQ(rules::strip_silent(marks), "");
  EXPECT_TRUE(rules::g2p_word(marks).empty());
  // A silent leader at every third letter: each rebuilds the rest of the word.
  EXPECT_EQ(rules::g2p_word(repeat("หมา", kTimes)), Syllables(kTimes, "maː˩˩˦"));
  EXPECT_EQ(rules::g2p_word(repeat("เหงา", kTimes)), Syllables(kTimes, "ŋaw˩˩˦"));
  EXPECT_EQ(rules::g2p_word(repeat("เหลือง", kTimes)), Syllables(kTimes, "lɯaŋ˩˩˦"));
  // ฤ and tone-marked closed syllables all along the word.
  EXPECT_EQ(rules::g2p_word(repeat("ฤ", 2 * kTimes)), Syllables(2 * kTimes, "rɯ˦˥"));
  EXPECT_EQ(rules::g2p_word(repeat("ส้ม", kTimes)), Syllables(kTimes, "som˥˩"));
  // A loanword member at every few letters.
  EXPECT_EQ(rules::g2p_word(repeat("โทร", kTimes)), Syllables(kTimes, "tʰoː˧"));
  EXPECT_EQ(rules::g2p_word(repeat("ราชการ", kTimes)).size(), 3 * kTimes);
  // Nothing readable anywhere: one skip per character.
  EXPECT_TRUE(rules::g2p_word(repeat("ะ", 5 * kTimes)).empty());
}

// Words of an ordinary length keep their readings while the chain is built;
// longer ones gather them again at the end: both give the same chain.
TEST(ThRulesWord, ShortAndLongWordsReadAlike) {
  for (const std::size_t times : {80, 90, 100}) {  // 240 to 300 characters, or half as many words of six
    EXPECT_EQ(rules::g2p_word(repeat("หมา", times)), Syllables(times, "maː˩˩˦")) << times;
    EXPECT_EQ(rules::g2p_word(repeat("ส้ม", times)), Syllables(times, "som˥˩")) << times;
    EXPECT_EQ(rules::g2p_word(repeat("เหลือง", times / 2)), Syllables(times / 2, "lɯaŋ˩˩˦")) << times;
  }
}

}  // namespace
