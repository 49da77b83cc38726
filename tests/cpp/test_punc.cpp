#include "punc/punc.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
  std::string in;
  std::string out;
};

struct CountCase {
  std::string in;
  std::size_t words;
};

TEST(WordCount, CountsWhiteSpaceSeparatedPiecesWithAnAlphanumeric) {
  const std::vector<CountCase> cases = {
      {"", 0},
      {" \t\n ", 0},
      {"xin ch\u00E0o", 2},
      {"  xin   ch\u00E0o  ", 2},
      {"\u2014 ... !? \u2026", 0},          // marks alone are no words
      {"3", 1},
      {"x\u00B2", 1},
      {"(a)", 1},
      {"\u00B2", 1},                        // No
      {"\u216B", 1},                        // Nl: Roman numeral twelve
      {"\u0E01\u0E32\u0E23", 1},            // Thai letters
      {"a\tb\nc\rd\fe\vf", 6},
      {"a\u0085b\u00A0c\u1680d\u2000e\u200Af\u2028g\u2029h\u202Fi\u205Fj\u3000k", 11},
      {"a\u200Bb a\u180Eb", 2},             // not White_Space: no split
      {"e-mail don't", 2},
      // Invalid UTF-8 reads as U+FFFD: neither white space nor alphanumeric.
      {"\xFF\xFE \xE1\xBA", 0},
      {"\xFF" "a \xC3", 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(punc::word_count(c.in), c.words) << testing::PrintToString(c.in);
  }
}

TEST(ApplyPuncNorm, SettlesTheFinalMark) {
  const std::vector<Case> cases = {
      {"", ""},
      {"  \n\t \n", ""},
      // Fewer than five words: exactly one final full stop.
      {"xin ch\u00E0o", "xin ch\u00E0o."},
      {"xin ch\u00E0o!!", "xin ch\u00E0o."},
      {"xin ch\u00E0o...", "xin ch\u00E0o."},
      {"xin ch\u00E0o\u2026", "xin ch\u00E0o."},
      {"xin ch\u00E0o ;:\u2024\u2025\u00A0, ", "xin ch\u00E0o."},
      {"?!", "."},
      {"\u2014", "\u2014."},                // the dash is not stripped
      {"  hello  ", "  hello."},            // leading white space stays
      {"a.b c", "a.b c."},
      // Five words or more: a full stop only where no final mark is.
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m", "m\u1ED9t hai ba b\u1ED1n n\u0103m."},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m!", "m\u1ED9t hai ba b\u1ED1n n\u0103m!"},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m?", "m\u1ED9t hai ba b\u1ED1n n\u0103m?"},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m,", "m\u1ED9t hai ba b\u1ED1n n\u0103m,"},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m.", "m\u1ED9t hai ba b\u1ED1n n\u0103m."},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m;", "m\u1ED9t hai ba b\u1ED1n n\u0103m;."},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m\u2026", "m\u1ED9t hai ba b\u1ED1n n\u0103m\u2026."},
      {"m\u1ED9t hai ba b\u1ED1n n\u0103m! \n\u3000", "m\u1ED9t hai ba b\u1ED1n n\u0103m!"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(punc::apply_punc_norm(c.in), c.out) << testing::PrintToString(c.in);
  }
}

TEST(ApplyPuncNorm, FullStopAfterOneOrTwoWordsBecomesACommaWhenTextFollows) {
  const std::vector<Case> cases = {
      {"Ch\u00E0o b\u1EA1n. H\u00F4m nay tr\u1EDDi \u0111\u1EB9p qu\u00E1",
       "Ch\u00E0o b\u1EA1n, H\u00F4m nay tr\u1EDDi \u0111\u1EB9p qu\u00E1."},
      {"M\u1ED9t hai ba. B\u1ED1n n\u0103m s\u00E1u b\u1EA3y",
       "M\u1ED9t hai ba. B\u1ED1n n\u0103m s\u00E1u b\u1EA3y."},
      // "!" starts no stretch: "Hi! Yes" is one stretch of two words.
      {"Hi! Yes. Go on now.", "Hi! Yes, Go on now."},
      // Each stretch counts from the previous full stop.
      {"M\u1ED9t. Hai ba. B\u1ED1n n\u0103m s\u00E1u. B\u1EA3y t\u00E1m",
       "M\u1ED9t, Hai ba, B\u1ED1n n\u0103m s\u00E1u. B\u1EA3y t\u00E1m."},
      // The white space of the match stays, whatever it is.
      {"Ch\u00E0o b\u1EA1n.\n\n H\u00F4m nay tr\u1EDDi \u0111\u1EB9p qu\u00E1",
       "Ch\u00E0o b\u1EA1n,\n\n H\u00F4m nay tr\u1EDDi \u0111\u1EB9p qu\u00E1."},
      {"Ch\u00E0o b\u1EA1n.\u00A0H\u00F4m nay", "Ch\u00E0o b\u1EA1n,\u00A0H\u00F4m nay."},
      // A digit after it is text that follows.
      {"Ch\u00E0o. 3", "Ch\u00E0o, 3."},
      // Nothing alphanumeric follows: the full stop stays.
      {"\u0110\u01B0\u1EE3c r\u1ED3i. ...", "\u0110\u01B0\u1EE3c r\u1ED3i."},
      {"Ch\u00E0o. !! Hi", "Ch\u00E0o, !! Hi."},
      // A stretch of no words keeps its full stop.
      {". H\u00F4m nay", ". H\u00F4m nay."},
      // Not followed by white space or the end: no match.
      {"a.b. c", "a.b, c."},
      {"3.5 l\u00E0 s\u1ED1. Hai ba b\u1ED1n n\u0103m", "3.5 l\u00E0 s\u1ED1. Hai ba b\u1ED1n n\u0103m."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(punc::apply_punc_norm(c.in), c.out) << testing::PrintToString(c.in);
  }
}

TEST(ApplyPuncNorm, SurvivesInvalidUtf8) {
  const std::vector<Case> cases = {
      {"\xFF. abc", "\xFF. abc."},           // "\xFF" is no word: no comma
      {"xin\xE1\xBA", "xin\xE1\xBA."},       // a truncated sequence is not stripped
      {"a\xC3. b", "a\xC3, b."},
      {"\xFF", "\xFF."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(punc::apply_punc_norm(c.in), c.out) << testing::PrintToString(c.in);
  }
}

// Many full stops in one text: every stretch is one word, so each stop but
// the last becomes a comma.
TEST(ApplyPuncNorm, LongTextOfManyShortStretches) {
  constexpr int kStretches = 30000;
  std::string in, out;
  for (int i = 0; i < kStretches; ++i) {
    in += i + 1 < kStretches ? "ab. " : "ab.";
    out += i + 1 < kStretches ? "ab, " : "ab.";
  }
  EXPECT_EQ(punc::apply_punc_norm(in), out);
}

TEST(CollapsePunctRuns, KeepsTheStrongestMarkOfEachRun) {
  const std::vector<Case> cases = {
      {"...", "."},
      {"?!", "?"},
      {"!?", "?"},
      {"!!!", "!"},
      {",.", "."},
      {". ,", "."},
      {";:", ";"},
      {":;", ":"},
      {",;:", ","},
      {"!.!?.", "?"},
      {".,!", "!"},
      {"a , , b", "a , b"},
      {"a .\t\t, \t! b", "a ! b"},
      {".\n,", ".\n,"},                     // a line break ends the run
      {". \u00A0,", ". \u00A0,"},           // so does any other white space
      {".", "."},
      {"a. b, c!", "a. b, c!"},
      {"\u2026?", "\u2026?"},
      {"", ""},
      {"Hi!! How are you?? Fine...", "Hi! How are you? Fine."},
      {"\xFF..\xFF", "\xFF.\xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(punc::collapse_punct_runs(c.in), c.out) << testing::PrintToString(c.in);
  }
}

TEST(CollapsePunctRuns, OneLongRunBecomesOneMark) {
  std::string in = "a";
  for (int i = 0; i < 50000; ++i) in += ". \t";
  in += "! b";
  EXPECT_EQ(punc::collapse_punct_runs(in), "a! b");
}

}  // namespace
