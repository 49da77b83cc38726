// The outer normalization around the cleaning pipeline: the opening
// rewrites, the caller's <en> spans set aside and put back, stray tags, the
// space clean-up and the optional punctuation settling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/text/sanitize.hpp"
#include "table_cases.hpp"
#include "util/unicode.hpp"

namespace {

namespace vi = lang::vi;

using tests::expect_cases;

// Runs the whole outer normalization with punctuation settling off, so only the reading itself is
// compared.
std::string normalize(const std::string& text) { return vi::Normalizer::normalize(text, false); }
// Stops after the opening rewrites and the setting-aside of spans, giving the text the cleaning
// pipeline would receive.
std::string prepared(const std::string& text) { return vi::prepare_for_pipeline(text).text; }

TEST(ViOuter, EmptyAndBlank) {
  for (bool punc : {false, true}) {
    EXPECT_EQ(vi::Normalizer::normalize("", punc), "");
    EXPECT_EQ(vi::Normalizer::normalize("   \t ", false), "");
  }
}

// Each one-, two- or three-dot leader becomes a single dot, so two ellipsis characters in a row
// give two dots, not six.
TEST(ViOuter, LeadersBecomeOneDotEach) {
  expect_cases(prepared, {
      {"a\u2024b", "a.b"},
      {"a\u2025b", "a.b"},
      {"a\u2026b", "a.b"},
      {"chờ\u2026\u2026", "chờ.."},
  });
}

// The rewrite to log applies only to "ln" as a whole lower-case word. When it is glued to a letter
// or digit on either side, or written in capitals, it stays as it is. The rewrite also reaches
// inside an <en> span.
TEST(ViOuter, LnIsLog) {
  expect_cases(prepared, {
      {"ln x", "log x"},
      {"ln(x)", "log(x)"},
      {"y = ln", "y = log"},
      {"lnx xln ln2 2ln", "lnx xln ln2 2ln"},
      {"LN x", "LN x"},
  });
  EXPECT_EQ(normalize("<en>ln x</en>"), "<en>log x</en>");
}

// A <math> tag in any letter case sets math_ctx, while the bare word without angle brackets does
// not.
TEST(ViOuter, MathTagSetsTheFlagInAnyCase) {
  EXPECT_TRUE(vi::prepare_for_pipeline("a <MaTh> b").math_ctx);
  EXPECT_TRUE(vi::prepare_for_pipeline("<math>x</math>").math_ctx);
  EXPECT_FALSE(vi::prepare_for_pipeline("math").math_ctx);
}

// Each span becomes a kra-led ENTOKEN placeholder numbered in order of appearance, with a space
// added on each side so it never glues to a neighbouring word. Where a space was already there,
// this gives two spaces. The kept spans hold their exact text, line breaks included.
TEST(ViOuter, SpansAreSetAsideWithASpaceAround) {
  const vi::PreparedText p = vi::prepare_for_pipeline("xin<EN>Hi</EN>chào <en>a\nb</en>!");
  EXPECT_EQ(p.text, "xin \u0138ENTOKEN0 chào  \u0138ENTOKEN1 !");
  EXPECT_EQ(p.kept_spans, (std::vector<std::string>{"<EN>Hi</EN>", "<en>a\nb</en>"}));
}

// Spans come back with their letters and case intact. Runs of blanks inside them shrink to one
// space.
TEST(ViOuter, SpansComeBackAsWritten) {
  expect_cases(normalize, {
      {"Xin <EN>Hello World</EN> Bạn", "xin <EN>Hello World</EN> bạn"},
      {"<en>a\nb</en>", "<en>a\nb</en>"},
      {"Một <en>One</en> hai <en>Two</en> ba", "một <en>One</en> hai <en>Two</en> ba"},
      {"<en>a    b\t c</en>", "<en>a b c</en>"},
      // The opening passes run inside spans too.
      {"<en>it\u2019s ok\u2026 ñ</en>", "<en>it's ok. n</en>"},
  });
}

// The caller's words stay as written, case included; its numbers and signs
// are said in English, so that no digit reaches the phonemizer.
TEST(ViOuter, SpanNumbersAndSignsAreReadInEnglish) {
  // A <math> pair inside a span leaves a space where each tag stood.
  expect_cases(normalize, {
      {"<en>I have 2 cats & 3 dogs</en>", "<en>I have two cats and three dogs</en>"},
      {"<en><math>1+1</math></en>", "<en> one plus one </en>"},
      {"<en>1+1</en>", "<en>one plus one</en>"},
      {"<en>x = 2</en>", "<en>x equals two</en>"},
      {"<en>Windows 11</en>", "<en>Windows eleven</en>"},
      {"<en>It costs $5 at 10:30</en>", "<en>It costs five dollars at ten thirty</en>"},
      {"<en>50% off, -5 or +3</en>", "<en>fifty percent off, minus five or plus three</en>"},
      {"<EN>Route 66</EN> số 3", "<EN>Route sixty six</EN> số ba"},
      {"<en>\uFF12 cats</en>", "<en>two cats</en>"},
  });
  // Dots between letters belong to the words.
  expect_cases(normalize, {{"<en>U.S. e.g. Node.js</en>", "<en>U.S. e.g. Node.js</en>"}});
}

// Every code point from U+0300 to U+FE2F that is_combining_block accepts is tried. Kra, then the
// mark, then "a" must read the same as plain k with that mark. Kra with an acute accent must match
// the precomposed k with acute.
TEST(ViOuter, KraReadsAsKBeforeAnyMark) {
  for (char32_t mark = 0x300; mark <= 0xFE2F; ++mark) {
    if (!vi::translit::is_combining_block(mark)) continue;
    std::string with_kra = "\u0138";
    std::string with_k = "k";
    util::unicode::append_utf8(with_kra, mark);
    util::unicode::append_utf8(with_k, mark);
    with_kra += 'a';
    with_k += 'a';
    EXPECT_EQ(normalize(with_kra), normalize(with_k)) << "mark U+" << std::hex << static_cast<unsigned>(mark);
  }
  EXPECT_EQ(normalize("\u0138\u0301a"), normalize("\u1E31a"));
}

// Spans do not nest: the first </en> closes the first <en>, and the inner <en> stays as text of
// the kept span.
TEST(ViOuter, NestedOpeningTagEndsAtTheFirstClosingTag) {
  const vi::PreparedText p = vi::prepare_for_pipeline("<en>a <en>b</en> cd</en>");
  EXPECT_EQ(p.kept_spans, (std::vector<std::string>{"<en>a <en>b</en>"}));
  // The second closing tag is stray mark-up: dropped, not read.
  EXPECT_EQ(normalize("<en>a <en>b</en> cd</en>"), "<en>a <en>b</en> cd");
}

// Unpaired <en>, </en>, <math> and </math> tags are removed. A tag glued between two words leaves
// a space behind, so the words stay apart.
TEST(ViOuter, StrayTagsAreDropped) {
  expect_cases(normalize, {
      {"xin <en> chào", "xin chào"},
      {"xin </EN> chào", "xin chào"},
      {"xin<math>chào", "xin chào"},
      {"xin</math>chào", "xin chào"},
      {"<en>xin", "xin"},
  });
}

// With twelve spans the placeholders reach two-digit numbers. Span 1 followed by the digit "1"
// must come back as span 1 with "một" after it, not as span 11. The final pop_back drops the
// trailing space, which the clean-up trims.
TEST(ViOuter, DigitsGluedToASpanAreReadApart) {
  EXPECT_EQ(normalize("<en>Windows</en>11"), "<en>Windows</en> mười một");
  // Twelve spans: span 1 followed by "1" stays span 1.
  std::string text;
  std::string want;
  for (int i = 0; i < 12; ++i) {
    const std::string word = "s" + std::string(1, static_cast<char>('a' + i));
    text += "<en>" + word + "</en>" + (i == 1 ? "1 " : " ");
    want += "<en>" + word + "</en>" + (i == 1 ? " một " : " ");
  }
  want.pop_back();
  EXPECT_EQ(normalize(text), want);
}

// Twenty-five spans give placeholders numbered 0 to 24, and each must still return at its own
// place.
TEST(ViOuter, ElevenAndMoreSpansComeBackInTheirPlaces) {
  std::string text;
  std::string want;
  for (int i = 0; i < 25; ++i) {
    const std::string word = "w" + std::string(1, static_cast<char>('a' + i));
    text += "từ <en>" + word + "</en> ";
    want += "từ <en>" + word + "</en> ";
  }
  want.pop_back();
  EXPECT_EQ(normalize(text), want);
}

// Within one pass, a span already put back is not scanned again. An index beyond the list stays as
// written, as does a placeholder with no digits. A placeholder glued between letters is still
// replaced.
TEST(ViOuter, RestoreSpansScansOnce) {
  const std::vector<std::string> spans = {"<en>\u0138entoken1</en>", "<en>B</en>"};
  expect_cases([&](const std::string& t) { return vi::restore_spans(t, spans); },
               {
                   {"\u0138entoken0 \u0138entoken1", "<en>\u0138entoken1</en> <en>B</en>"},
                   {"\u0138entoken12 \u0138entoken", "\u0138entoken12 \u0138entoken"},
                   {"x\u0138entoken1y", "x<en>B</en>y"},
                   // Without the kra: a caller's word.
                   {"entoken0 entoken1", "entoken0 entoken1"},
               });
}

// Settling adds a closing full stop to text that lacks one.
TEST(ViOuter, PuncNorm) {
  EXPECT_EQ(vi::Normalizer::normalize("xin chào", true), "xin chào.");
  EXPECT_EQ(vi::Normalizer::normalize("xin chào", false), "xin chào");
}

// The language code given to the constructor is returned unchanged, and defaults to "vi".
TEST(ViOuter, LangIsKeptOnly) {
  EXPECT_EQ(vi::Normalizer().lang(), "vi");
  EXPECT_EQ(vi::Normalizer("th").lang(), "th");
}

}  // namespace
