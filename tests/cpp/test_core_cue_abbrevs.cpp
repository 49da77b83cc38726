#include <gtest/gtest.h>

#include <string>

#include "core/cue_abbrevs.hpp"
#include "table_cases.hpp"

namespace {

using core::cue_abbrevs::CueReader;
using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;
using core::cue_abbrevs::Script;

// A small table with every kind of row: plain, cued anywhere, before and
// after, a title before a name, two rows of one key, a key that is the
// start of a longer one, a key with a full stop.
constexpr CueRow kRows[] = {
    {"BV", "hospital", "visit|admitted"},
    {"BVDK", "general hospital"},
    {"DL", "solar calendar", "day|month", CueSide::kBefore},
    {"CO", "company", "limited", CueSide::kAfter},
    {"H.", "haji", "", CueSide::kAnywhere, Next::kName},
    {"no.", "number", "", CueSide::kAnywhere, Next::kNumber},
    {"CT", "chairman", "mister", CueSide::kBefore},
    {"CT", "programme", "offer"},
    {"pg.", "page", "visit"},
    {"QD", "decision"},
    {"KT", "bedroom", "house|kt|km"},
    {"KM", "bathroom", "house|kt|km"},
};

std::string read(std::string_view text) {
  static const CueReader reader(kRows, Script{});
  return reader.read(text);
}

TEST(CueAbbrevs, CuesDecideWhereTheyMustStand) {
  tests::expect_cases(read, {
      // Anywhere in the sentence, before or after the key.
      {"visit BV now", "visit hospital now"},
      {"BV after we visit", "hospital after we visit"},
      {"Visit BV", "Visit hospital"},  // the cue in any case
      // Only before it.
      {"day 18 DL", "day 18 solar calendar"},
      {"DL of the day", "DL of the day"},
      // Only after it.
      {"CO limited", "company limited"},
      {"limited CO", "limited CO"},
      // The first row of a key that holds wins; none holding keeps the key.
      {"mister CT spoke", "mister chairman spoke"},
      {"CT offer", "programme offer"},
      {"CT spoke", "CT spoke"},
      // A title before a capitalised name only.
      {"H. Ahmad", "haji Ahmad"},
      {"H. ahmad", "H. ahmad"},
      {"H. H. Ahmad", "H. haji Ahmad"},  // a title is no name
      {"H. AHMAD", "H. AHMAD"},
      {"H.", "H."},
      // A number next, glued or not.
      {"no. 5 and no.6", "number 5 and number6"},
      {"no. more", "no. more"},
      // Plain rows always; a key with its full stop.
      {"QD 12", "decision 12"},
      {"visit pg. 4", "visit page 4"},
  });
}

TEST(CueAbbrevs, ACueCountsOnlyInTheKeysSentence) {
  tests::expect_cases(read, {
      {"We visit. BV is near.", "We visit. BV is near."},
      {"BV is near.\nWe visit.", "BV is near.\nWe visit."},
      {"It is the day. DL", "It is the day. DL"},
      {"CO is here. limited", "CO is here. limited"},
      {"BV visit. BV", "hospital visit. BV"},
      // A list of cues shared by two rows: each key is a cue for the other,
      // never for itself.
      {"KT 3 KM 2", "bedroom 3 bathroom 2"},
      {"5 KM", "5 KM"},
      {"house KM", "house bathroom"},
      // The full stop of a key ends no sentence.
      {"pg. visit", "page visit"},
      {"CT. offer", "CT. offer"},
  });
}

TEST(CueAbbrevs, WholeKeysOnlyAndTheLongestFirst) {
  tests::expect_cases(read, {{"BVDK", "general hospital"},
                             {"QD, QD.", "decision, decision."},
                             {"QD/12", "decision/12"},  // a slash after it joins nothing
                             {"QD/day", "decision/day"},
                             {"(QD)", "(decision)"}});
  tests::expect_unchanged(read, {
      "QDX", "XQD", "QD12", "12QD", "qd", "Qd", "visit BVX", "visit _BV",
      "12/QD-TT", "QD-X", "X-QD", "X/QD",  // parts of a document code
      "visitor BV",  // a cue inside a longer word is none
      "visit pg.x",  // a word runs on past the full stop
  });
}

TEST(CueAbbrevs, UnspacedScriptFindsKeysAfterALetterAndPadsTheReading) {
  constexpr CueRow rows[] = {{"ผจก.", "ผู้จัดการ"}, {"นร.", "นักเรียน", "ชั้น|โรงเรียน"}, {"สธ.", "กระทรวงสาธารณสุข"}};
  const CueReader reader(rows, Script{true, " "});
  EXPECT_EQ(reader.read("เป็นผจก.ฝ่ายขาย"), "เป็น ผู้จัดการ ฝ่ายขาย");
  EXPECT_EQ(reader.read("นร.ชั้นม.4"), " นักเรียน ชั้นม.4");  // a cue inside a run of Thai
  EXPECT_EQ(reader.read("นร.ทุกคน"), "นร.ทุกคน");
  EXPECT_EQ(reader.read("A.ผจก."), "A.ผจก.");  // a piece of a longer dotted chain
  EXPECT_EQ(reader.read("ผจก.ตร.สั่ง"), "ผจก.ตร.สั่ง");
  // Two letters after a word may be its end; after a space they are a key.
  EXPECT_EQ(reader.read("ตามสธ."), "ตามสธ.");
  EXPECT_EQ(reader.read("ตาม สธ."), "ตาม  กระทรวงสาธารณสุข ");
}

TEST(CueAbbrevs, EmptyTableAndEmptyText) {
  const CueReader none({}, Script{});
  EXPECT_EQ(none.read("QD 12"), "QD 12");
  EXPECT_EQ(read(""), "");
}

}  // namespace
