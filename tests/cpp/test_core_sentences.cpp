#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "core/sentences.hpp"
#include "util/regex.hpp"

namespace {

using Bounds = std::pair<size_t, size_t>;
constexpr size_t kNone = std::string_view::npos;

// The sentence around the first byte of `needle` in `text`, as the text it
// spans.
std::string_view sentence_of(core::SentenceContext& context, std::string_view needle) {
  const std::string_view text = context.text();
  const auto [begin, end] = context.around(text.find(needle));
  return text.substr(begin, end - begin);
}

TEST(SentenceContext, OneDefinitionOfASentence) {
  struct Case {
    std::string_view text, needle, sentence;
  };
  const Case cases[] = {
      {"Một. Hai", "Hai", " Hai"},                          // a full stop and a space end one
      {"Một. Hai", "Một", "Một."},
      {"Một!Hai? Ba", "Hai", "Một!Hai?"},                   // a mark glued to a letter ends none
      {"Hỏi? Đáp", "Đáp", " Đáp"},
      {"Ồ… thế à", "thế", " thế à"},                        // an ellipsis character
      {"dòng một\ndòng hai", "hai", "dòng hai"},            // a line break, with nothing after it
      {"Màn hình 15.6 inch. Giá", "inch", "Màn hình 15.6 inch."},  // a decimal point ends none
      {"MU vs. Chelsea 2-1", "2-1", "MU vs. Chelsea 2-1"},  // nor does the stop of "vs."
      {"Anh về. ", "Anh", "Anh về."},
      // The quotation marks and brackets that the last mark closes.
      {"Nói: \"Thắng rồi.\" Đội", "Nói", "Nói: \"Thắng rồi.\""},
      {"Nói: \u201CThắng!\u201D) Đội", "Đội", " Đội"},
      {"Nói: \"Thắng.\"Đội", "Đội", "Nói: \"Thắng.\"Đội"},  // no white space after them
      {"Xong.", "Xong", "Xong."},
  };
  for (const Case& c : cases) {
    core::SentenceContext context(c.text);
    EXPECT_EQ(sentence_of(context, c.needle), c.sentence) << c.text;
  }
}

TEST(SentenceContext, BoundsAtTheEdgesOfTheText) {
  core::SentenceContext empty("");
  EXPECT_EQ(empty.around(0), (Bounds{0, 0}));
  EXPECT_EQ(empty.index_of(0), 0u);

  core::SentenceContext two("A. B");
  EXPECT_EQ(two.around(2), (Bounds{2, 4}));    // the byte right after a sentence starts the next
  EXPECT_EQ(two.around(4), (Bounds{2, 4}));    // the end of the text is in the last one
  EXPECT_EQ(two.around(99), (Bounds{2, 4}));   // and so is any byte past it
  EXPECT_EQ(two.index_of(1), 0u);
  EXPECT_EQ(two.index_of(3), 1u);
}

TEST(SentenceContext, LowerCasedViewMapsBackToTheText) {
  // "İ" lower-cases to two characters (three bytes for two), "Đ" keeps its
  // length; an invalid byte stays as it is.
  const std::string text = "Đi İstanbul \xFF THẮNG";
  core::SentenceContext context(text);
  EXPECT_EQ(context.lower(), "đi i\u0307stanbul \xFF thắng");
  EXPECT_FALSE(context.same_offsets());
  const size_t thang = context.lower().find("thắng");
  EXPECT_EQ(context.original(thang), text.find("THẮNG"));
  // Both bytes of the added combining dot come from "İ".
  const size_t dot = context.lower().find("\u0307");
  EXPECT_EQ(context.original(dot), text.find("İ"));
  EXPECT_EQ(context.original(dot + 1), text.find("İ"));
  EXPECT_EQ(context.original(context.lower().size()), text.size());

  core::SentenceContext plain("Đội THẮNG");
  EXPECT_EQ(plain.lower(), "đội thắng");
  EXPECT_TRUE(plain.same_offsets());
  EXPECT_EQ(plain.original(4), 4u);
}

// Text with nothing to lower is its own view; text whose first capital
// comes late keeps every byte before it and maps back through it.
TEST(SentenceContext, LowerCasedViewOfTextMostlyInLowerCase) {
  for (const std::string_view text : {"", "đội thắng 2-1", "ชนะ 3-2", "abc \xFF def"}) {
    core::SentenceContext context(text);
    EXPECT_EQ(context.lower(), text);
    EXPECT_EQ(context.lower().data(), text.data()) << text;
    EXPECT_TRUE(context.same_offsets());
  }

  const std::string late = "ชนะ \xFF thắng İstanbul 2-1";
  core::SentenceContext context(late);
  EXPECT_EQ(context.lower(), "ชนะ \xFF thắng i\u0307stanbul 2-1");
  EXPECT_FALSE(context.same_offsets());
  EXPECT_EQ(context.original(context.lower().find("thắng")), late.find("thắng"));
  EXPECT_EQ(context.original(context.lower().find("stanbul")), late.find("stanbul"));
  EXPECT_EQ(context.original(context.lower().find("2-1")), late.find("2-1"));

  core::SentenceContext capital_last("thắng 2-1 ĐỘI");
  EXPECT_EQ(capital_last.lower(), "thắng 2-1 đội");
  EXPECT_TRUE(capital_last.same_offsets());
}

constexpr std::array<std::string_view, 2> kWords = {"thắng", "tỷ số"};
constexpr std::array<std::string_view, 2> kMixed = {"tv", "จอ"};

TEST(SentenceContext, WholeWordSearchByEdge) {
  struct Case {
    core::WordEdge edge;
    std::span<const std::string_view> words;
    std::string_view text;
    bool held;
  };
  const Case cases[] = {
      {core::WordEdge::kWholeWord, kWords, "Đội nhà THẮNG 2-1", true},
      {core::WordEdge::kWholeWord, kWords, "Tỷ Số 2-1", true},  // a phrase, any case
      {core::WordEdge::kWholeWord, kWords, "thắngcuộc 2-1", false},
      {core::WordEdge::kWholeWord, kWords, "chưathắng 2-1", false},
      {core::WordEdge::kWholeWord, kWords, "(thắng) 2-1", true},
      {core::WordEdge::kWordStart, kWords, "thắnglợi 2-1", true},   // a word that goes on
      {core::WordEdge::kWordStart, kWords, "chưathắng 2-1", false},
      {core::WordEdge::kWordStart, kWords, "_thắng 2-1", false},    // "_" is a word character
      {core::WordEdge::kAnywhere, kWords, "chưathắngcuộc", true},
      {core::WordEdge::kLatinWhole, kMixed, "TV 55 inch", true},
      {core::WordEdge::kLatinWhole, kMixed, "tvbox 55", false},     // a Latin word stands whole
      {core::WordEdge::kLatinWhole, kMixed, "ขนาดจอ 55", true},     // a Thai one anywhere
  };
  for (const Case& c : cases) {
    core::SentenceContext context(c.text);
    const core::WordSet set{.words = c.words, .edge = c.edge};
    EXPECT_EQ(context.holds(0, set), c.held) << c.text;
    EXPECT_EQ(context.text_holds(set), c.held) << c.text;
  }
}

TEST(SentenceContext, AWordCountsOnlyInItsOwnSentence) {
  constexpr core::WordSet set{.words = kWords};
  const std::string text = "Giá 3-5 nghìn. Đội nhà thắng 3-5.\nNghỉ 3-4 ngày";
  core::SentenceContext context(text);
  EXPECT_FALSE(context.holds(text.find("Giá"), set));
  EXPECT_TRUE(context.holds(text.find("Đội"), set));
  EXPECT_TRUE(context.holds(text.find("3-5."), set));
  EXPECT_FALSE(context.holds(text.find("Nghỉ"), set));
  EXPECT_TRUE(context.text_holds(set));
}

// Refuses "thắng" right after "ông": a name, not a win.
bool not_after_title(core::SentenceContext& context, size_t at, size_t, const void* data) {
  const std::string_view title = *static_cast<const std::string_view*>(data);
  return !context.lower().substr(0, at).ends_with(title);
}

TEST(SentenceContext, AnAcceptTestRefusesSomeOccurrences) {
  static constexpr std::string_view kTitle = "ông ";
  constexpr core::WordSet set{.words = kWords, .accept = not_after_title, .data = &kTitle};
  const std::string text = "Ông Thắng đến. Ông Thắng thắng 2-1.";
  core::SentenceContext context(text);
  EXPECT_FALSE(context.holds(0, set));
  EXPECT_TRUE(context.holds(text.rfind("2-1"), set));
}

TEST(SentenceContext, LatestWordBeforeAPosition) {
  constexpr core::WordSet set{.words = kWords};
  const std::string text = "thắng rồi, tỷ số 2-1 và 3-0";
  core::SentenceContext context(text);
  EXPECT_EQ(context.last_word_before(0, set), kNone);
  EXPECT_EQ(context.last_word_before(text.find("rồi"), set), 0u);
  // "tỷ số" ends before "2-1", not before its own last letter.
  EXPECT_EQ(context.last_word_before(text.find("số") + 1, set), 0u);
  EXPECT_EQ(context.last_word_before(text.find("2-1"), set), text.find("tỷ số"));
  EXPECT_EQ(context.last_word_before(text.size(), set), text.find("tỷ số"));
}

TEST(SentenceContext, FirstMatchOfAPatternInEachSentence) {
  static const util::Regex kTeam(R"(\b[A-Z]{2,3}\b)");
  const std::string text = "MU gặp ARS. Không ai. Hôm nay CHE thắng";
  core::SentenceContext context(text);
  EXPECT_EQ(context.first_match(text.find("ARS"), kTeam), (std::optional<Bounds>{{0, 2}}));
  EXPECT_EQ(context.first_match(text.find("ai"), kTeam), std::nullopt);
  const size_t che = text.find("CHE");
  EXPECT_EQ(context.first_match(text.find("thắng"), kTeam), (std::optional<Bounds>{{che, che + 3}}));
}

}  // namespace
