// The normalizer's own marks (the placeholder of a caller's <en> span, the
// mask keys, the English-span markers of the readings) against callers who
// write their ASCII spelling: what a caller writes is read as the words it
// is, beside every kind of mark, and never as a mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/text/audit.hpp"
#include "table_cases.hpp"

namespace {

namespace vi = lang::vi;

std::string normalize(const std::string& text) { return vi::Normalizer::normalize(text, false); }

size_t count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

// The spellings of the marks a caller can write: the placeholder, keys of
// the mask store and the English-span markers, in several letter cases
// (the Kelvin sign and the long s among them), glued to words and digits.
const std::vector<std::string> kSpellings = {
    "ENTOKEN0", "entoken0", "EnToken12", "ENTOKEN1", "ENTO\u212AEN0", "ENTOKEN99999999999999999999999",
    "ENTOKEN0abc", "abcENTOKEN0", "7ENTOKEN0", "maskaaaamask", "MASKaaaaMASK", "Maskaaaamask",
    "maskaaabmask", "maskbaaaamask", "1maskaaaamask2", "xmaskaaaamasky", "__start_en__", "__end_en__",
    "__START_EN__", "__End_En__", "__\u017Ftart_en__", "x__start_en__y", "5__end_en__", "__start_en__x__end_en__",
    "__start_en__t-shirt__end_en__", "maskaaaamask__start_en__", "__end_en__ENTOKEN0",
};

// Texts that make the pipeline write marks of every kind: a kept span
// (placeholder 0), an address (mask key 0), a table reading with English
// markers, a spelled code, an exception masked early.
const std::vector<std::string> kNeighbours = {
    "<en>Hi</en>", "a@b.com", "JSON", "B2B", "Bộ GD&ĐT", "<en>a</en> <en>b</en> gửi x@y.vn",
};

TEST(ViMarks, CallersSpellingsOfTheMarksReadTheirWords) {
  EXPECT_EQ(normalize("<en>hello</en> ENTOKEN0"), "<en>hello</en> e nờ tê ô ca e nờ không");
  EXPECT_EQ(normalize("maskaaaamask a@b.com"), "maskaaaamask " + normalize("a@b.com"));
  EXPECT_EQ(count(normalize("maskaaaamask a@b.com"), "a còng"), 1u);
  EXPECT_EQ(normalize("__end_en__ x __start_en__"), "end en ích start en");
  EXPECT_EQ(normalize("__START_EN__ x __END_EN__"), "start en ích end en");
}

// Alone, a spelling gives no tag and nothing of any mark; beside the marks
// of a neighbour it reads as it does alone, and the neighbour as it does
// alone.
TEST(ViMarks, ASpellingReadsAsItDoesAloneBesideEveryMark) {
  for (const std::string& spelling : kSpellings) {
    const std::string alone = normalize(spelling);
    EXPECT_EQ(alone.find('<'), std::string::npos) << spelling << " -> " << alone;
    EXPECT_EQ(alone.find("\u0138"), std::string::npos) << spelling << " -> " << alone;
    EXPECT_FALSE(alone.empty()) << spelling;
    for (const std::string& neighbour : kNeighbours) {
      const std::string reading = normalize(neighbour);
      EXPECT_EQ(normalize(neighbour + " " + spelling), reading + " " + alone) << neighbour << " + " << spelling;
      EXPECT_EQ(normalize(spelling + " " + neighbour), alone + " " + reading) << spelling << " + " << neighbour;
    }
  }
}

TEST(ViMarks, SpansAndAddressesComeBackOnceEach) {
  const std::string out = normalize("<en>One</en> entoken0 ENTOKEN1 <en>Two</en> maskaaaamask maskaaabmask a@b.com");
  EXPECT_EQ(count(out, "<en>One</en>"), 1u) << out;
  EXPECT_EQ(count(out, "<en>Two</en>"), 1u) << out;
  EXPECT_EQ(count(out, "a còng"), 1u) << out;
}

TEST(ViMarks, TheAuditReportsNoMark) {
  for (const std::string& spelling : kSpellings) {
    for (const std::string& neighbour : kNeighbours) {
      EXPECT_TRUE(vi::audit::audit_unmapped(neighbour + " " + spelling).empty()) << neighbour << " + " << spelling;
    }
  }
  // The kra a caller writes is folded before anything reads it.
  EXPECT_EQ(normalize("\u0138maskaaaamask a@b.com"), "kmaskaaaamask " + normalize("a@b.com"));
  EXPECT_TRUE(vi::audit::audit_unmapped("\u0138ENTOKEN0 \u0138__start_en__").empty());
}

}  // namespace
