// Mark-up inside mark-up: <en> spans inside <math> blocks, blocks inside
// blocks and inside spans, tags without partners, in any letter case. No
// tag is ever read aloud as symbols.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace vi = lang::vi;

std::string normalize(const std::string& text) { return vi::Normalizer::normalize(text, false); }

TEST(ViMarkup, NestedMarkupIsNoSymbol) {
  tests::expect_cases(normalize, {
      // An English span inside a block stays an English span.
      {"<math>x<en>y</en>z</math>", "ích <en>y</en> dét"},
      {"<MATH>x<EN>y</EN>z</Math>", "ích <EN>y</EN> dét"},
      // A nested block is part of the outer one.
      {"<math><math>x^2</math></math>", "ích mũ hai"},
      {"<Math><MATH>x^2</math></MATH>", "ích mũ hai"},
      {"<math><math>x^2</math>", "ích mũ hai"},
      {"<math>x^2</math></math>", "ích mũ hai"},
      // A math tag inside a caller's span is dropped, not kept for the
      // phonemizer to read.
      {"<en>a <math>b</en>", "<en>a b</en>"},
      {"<en>a </MATH> b</en>", "<en>a b</en>"},
  });
  // A block read in its place whatever tags stand inside it.
  const std::string plain = normalize("<math>a+b=c</math>");
  for (const char* text : {"<math>a<math>+</math>b=c</math>", "<math>a+b<en>=c</math>", "<math>a+</en>b=c</math>",
                           "<math><math><math>a+b=c</math></math></math>"}) {
    EXPECT_EQ(normalize(text), plain) << text;
  }
}

// Every mix of the four tags, in several letter cases, with and without
// partners, nested to any depth: the output holds no tag outside the
// phonemizer's English spans, nothing but <en> tags inside them, and no
// reading of a tag's symbols or letters.
TEST(ViMarkup, NoTagIsReadWhateverTheMix) {
  const std::vector<std::string> pieces = {"<math>", "</math>", "<en>", "</en>", "<MATH>", "</Math>", "<EN>",
                                           "</En>",  "x",       "y2",   "+",     " ",      "=",      "a b"};
  const util::Regex span("(?si)<en>.*?</en>");
  const util::Regex en_tag("(?i)</?en>");
  for (const std::string& text : tests::random_texts(pieces, {.count = 4'000, .max_pieces = 10, .seed = 22})) {
    const std::string out = normalize(text);
    std::string outside;
    size_t copied = 0;
    span.for_each(out, [&](const util::Match& m) {
      outside.append(out, copied, m.start() - copied);
      const std::string inner = en_tag.replace_all(m.group(), "");
      EXPECT_EQ(inner.find_first_of("<>"), std::string::npos) << testing::PrintToString(text) << " -> " << out;
      copied = m.end();
    });
    outside.append(out, copied);
    EXPECT_EQ(outside.find_first_of("<>"), std::string::npos) << testing::PrintToString(text) << " -> " << out;
    for (const char* reading : {"nhỏ hơn", "lớn hơn", "math", "m a t h", "mờ a tê hát", "e nờ"}) {
      EXPECT_EQ(out.find(reading), std::string::npos) << testing::PrintToString(text) << " -> " << out;
    }
  }
}

}  // namespace
