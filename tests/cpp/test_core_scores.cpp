#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "core/scores.hpp"
#include "table_cases.hpp"

namespace {

std::string fake_n2w(std::string_view digits) { return "N" + std::string(digits); }

bool fake_unit(std::string_view after) {
  after = core::detail::trim_white_space(after);
  return after.starts_with("km") || after.starts_with("giờ");
}

constexpr std::array<std::string_view, 4> kMatchWords = {"thắng", "tỷ số", "vs", "hòa"};
constexpr core::ScoreWords kSpaced{kMatchWords, true, "", fake_unit};

constexpr std::array<std::string_view, 2> kThaiLike = {"ชนะ", "นัด"};
constexpr core::ScoreWords kUnspaced{kThaiLike, false, "ต่อ", nullptr};

TEST(Scores, ReadInASentenceWithAMatchWord) {
  tests::expect_cases([](const std::string& t) { return core::scores::read(t, kSpaced, fake_n2w); },
                      {
                          {"Sinner thắng 6-3, 4-6, 7-6 (7-2)", "Sinner thắng N6 N3, N4 N6, N7 N6 (N7 N2)"},
                          {"Tỷ Số 2 - 1", "Tỷ Số N2 N1"},          // any case, spaced dash
                          {"MU vs Chelsea 2–1.", "MU vs Chelsea N2 N1."},  // en dash, sentence end after
                          // The full stop of "vs." ends no sentence.
                          {"MU vs. Chelsea 2-1", "MU vs. Chelsea N2 N1"},
                          {"MU VS. Chelsea 2-1", "MU VS. Chelsea N2 N1"},
                          {"Hòa 0-0 ở phút 90", "Hòa N0 N0 ở phút 90"},
                          // Only the sentence with the match word.
                          {"Giá 3-5 nghìn. Đội nhà thắng 3-5.", "Giá 3-5 nghìn. Đội nhà thắng N3 N5."},
                          {"Thắng 2-1\nnghỉ 3-4 ngày", "Thắng N2 N1\nnghỉ 3-4 ngày"},
                      });
}

TEST(Scores, NearbyFormsStayAsWritten) {
  tests::expect_unchanged([](const std::string& t) { return core::scores::read(t, kSpaced, fake_n2w); },
                          {
                              "Nghỉ 3-4 ngày",                  // no match word
                              "thắngcuộc 2-1",                  // not a whole word
                              "thắng 2-3 km",                   // a unit after
                              "thắng 2-3giờ",                   // a letter glued
                              "thắng 10-20%",                   // a sign after
                              "thắng ngày 12-3-2024",           // a date chain
                              "thắng lúc 7:30-8:00",            // times
                              "thắng 1.5-2",                    // a decimal
                              "thắng 100-200",                  // three digits
                              "thắng 2-100",
                              "thắng 2-1/2",
                              "thắng U23-1",
                          });
}

// The in-place form reads the same scores and leaves a text with none as
// it stands.
TEST(Scores, ReadInPlace) {
  const auto in_place = [](const std::string& t) {
    std::string text = t;
    core::scores::read_in_place(text, kSpaced, fake_n2w);
    return text;
  };
  tests::expect_cases(in_place, {
                                    {"Sinner thắng 6-3, 4-6", "Sinner thắng N6 N3, N4 N6"},
                                    {"Giá 3-5 nghìn. Đội nhà thắng 3-5.", "Giá 3-5 nghìn. Đội nhà thắng N3 N5."},
                                    {"Thắng 2-1\nnghỉ 3-4 ngày", "Thắng N2 N1\nnghỉ 3-4 ngày"},
                                    {"ชนะ 3-2", "ชนะ 3-2"},  // not a word of this record
                                });
  tests::expect_unchanged(in_place, {"", "Nghỉ 3-4 ngày", "thắng 10-20%", "thắng ngày 12-3-2024", "\xFF 2-1"});
}

TEST(Scores, UnspacedScriptsTakeGluedWordsAndPadThem) {
  tests::expect_cases([](const std::string& t) { return core::scores::read(t, kUnspaced, fake_n2w); },
                      {
                          {"เชลซีชนะ 3-2 ในนัดนี้", "เชลซีชนะ N3 ต่อ N2 ในนัดนี้"},
                          {"เชลซีชนะ3-2ในนัดนี้", "เชลซีชนะ N3 ต่อ N2 ในนัดนี้"},
                          {"ราคา 3-2 บาท", "ราคา 3-2 บาท"},
                      });
}

TEST(Scores, EachScoreWrittenByTheCaller) {
  const auto bracketed = [](const std::string& t) {
    return core::scores::read_each(t, kSpaced, [](std::string_view a, std::string_view b, std::string& out) {
      out += "[" + std::string(a) + "|" + std::string(b) + "]";
    });
  };
  tests::expect_cases(bracketed, {
                                     {"thắng 6-3, 4-6 (7-2)", "thắng [6|3], [4|6] ([7|2])"},
                                     {"Nghỉ 3-4 ngày", "Nghỉ 3-4 ngày"},
                                 });
}

TEST(Scores, CapitalisedMatchWordAfterAWordIsAName) {
  static constexpr std::array<std::string_view, 2> kWords = {"hòa", "thắng"};
  static constexpr core::ScoreWords kNames{kWords, true, "", nullptr, true};
  const auto read = [&](const std::string& t) { return core::scores::read(t, kNames, fake_n2w); };
  tests::expect_cases(read, {
                                // At the start of a sentence, or written in lower case, it counts.
                                {"Hòa 1-1 sau 90 phút", "Hòa N1 N1 sau 90 phút"},
                                {"Hai đội hòa nhau 2-2", "Hai đội hòa nhau N2 N2"},
                                {"Khánh Hòa. Thắng 2-1", "Khánh Hòa. Thắng N2 N1"},
                                // A headline in capitals is no name.
                                {"ĐỘI NHÀ HÒA 1-1", "ĐỘI NHÀ HÒA N1 N1"},
                            });
  tests::expect_unchanged(read, {"Bão vào Khánh Hòa, gió cấp 8-9", "Anh Thắng mua 2-3"});
  // Without the flag a name counts as the word.
  EXPECT_EQ(core::scores::read("Anh Thắng mua 2-3", {kWords, true, "", nullptr}, fake_n2w), "Anh Thắng mua N2 N3");
}

// A match word that is a syllable of another word ("hướng dẫn", a guide;
// "điều hòa", air conditioning) makes no sentence one about a match; the
// same word beside it still does.
TEST(Scores, MatchWordInsideAnotherWordDoesNotCount) {
  static constexpr std::array<std::string_view, 2> kWords = {"dẫn", "hòa"};
  static constexpr std::array<std::string_view, 3> kOther = {"hướng dẫn", "điều hòa", "dẫn chương trình"};
  static constexpr core::ScoreWords kWithOther{
      .match_words = kWords, .whole_words = true, .joiner = "", .unit_after = nullptr, .other_phrases = kOther};
  const auto read = [&](const std::string& t) { return core::scores::read(t, kWithOther, fake_n2w); };
  tests::expect_unchanged(read, {"Hướng dẫn 2-3.", "Xem hướng dẫn mục 2-3", "Máy điều hòa giảm 5-10",
                                 "người dẫn chương trình 2-3", "HƯỚNG DẪN 2-3"});
  tests::expect_cases(read, {
                                {"Đội nhà dẫn 2-1", "Đội nhà dẫn N2 N1"},
                                // The phrase must be whole words: "dẫnhướng" is not "hướng dẫn".
                                {"hòa 1-1 dù điều hòa hỏng", "hòa N1 N1 dù điều hòa hỏng"},
                                {"hướng dẫnx dẫn 2-1", "hướng dẫnx dẫn N2 N1"},
                                {"Theo hướng dẫn, đội dẫn 2-1", "Theo hướng dẫn, đội dẫn N2 N1"},
                            });
}

TEST(Scores, PartOfAnotherPhraseByOffset) {
  static constexpr std::array<std::string_view, 1> kWords = {"hòa"};
  static constexpr std::array<std::string_view, 2> kOther = {"điều hòa", "hòa bình"};
  static constexpr core::ScoreWords kWithOther{
      .match_words = kWords, .whole_words = true, .joiner = "", .unit_after = nullptr, .other_phrases = kOther};
  const std::string_view text = "Máy ĐIỀU HÒA chạy; đội hòa 1-1; Hòa Bình";
  const auto at = [&](std::string_view needle, size_t from = 0) { return text.find(needle, from); };
  EXPECT_TRUE(core::scores::part_of_other_phrase(text, at("HÒA"), std::string_view("HÒA").size(), kWithOther));
  EXPECT_FALSE(core::scores::part_of_other_phrase(text, at("hòa"), std::string_view("hòa").size(), kWithOther));
  EXPECT_TRUE(core::scores::part_of_other_phrase(text, at("Hòa"), std::string_view("Hòa").size(), kWithOther));
  // At either end of the text, and past it.
  EXPECT_FALSE(core::scores::part_of_other_phrase("hòa", 0, std::string_view("hòa").size(), kWithOther));
  EXPECT_FALSE(core::scores::part_of_other_phrase("hòa", 2, 10, kWithOther));
}

TEST(Scores, SentenceEndScansForwardOnly) {
  const std::string_view text = "Một câu. Hai 3.5 câu! Ba";
  const size_t first = core::scores::sentence_end(text, 0);
  EXPECT_EQ(text.substr(0, first), "Một câu.");
  const size_t second = core::scores::sentence_end(text, first);
  EXPECT_EQ(text.substr(first, second - first), " Hai 3.5 câu!");
  EXPECT_EQ(core::scores::sentence_end(text, second), text.size());
  EXPECT_EQ(core::scores::sentence_end(text, text.size()), text.size());
  // "vs." joins two sides; a word that only ends in "vs" ends its sentence.
  const std::string_view versus = "vs. MU vs. Chelsea. Devs. Ba";
  const size_t match = core::scores::sentence_end(versus, 0);
  EXPECT_EQ(versus.substr(0, match), "vs. MU vs. Chelsea.");
  EXPECT_EQ(versus.substr(match, core::scores::sentence_end(versus, match) - match), " Devs.");
}

// A language that reads its colon clock times first may let a colon join a
// score; without the option a colon joins nothing.
TEST(Scores, ColonWhereTheLanguageAsks) {
  constexpr core::ScoreWords colon{kMatchWords, true, "", fake_unit, false, true};
  tests::expect_cases([&](const std::string& t) { return core::scores::read(t, colon, fake_n2w); },
                      {
                          {"thắng 2:1", "thắng N2 N1"},
                          {"Tỷ số 0 : 0.", "Tỷ số N0 N0."},
                          {"thắng 2-1", "thắng N2 N1"},
                          {"thắng 2:1:3", "thắng 2:1:3"},
                          {"thắng 2:1 km", "thắng 2:1 km"},
                      });
  EXPECT_EQ(core::scores::read("thắng 2:1", kSpaced, fake_n2w), "thắng 2:1");
}

TEST(Scores, SentenceAround) {
  const std::string_view text = "Một câu. Hai 3.5 câu! Ba\nBốn";
  EXPECT_EQ(core::scores::sentence_around(text, 2), (std::pair<size_t, size_t>{0, text.find('.') + 1}));
  const size_t two = text.find("Hai");
  const auto [b, e] = core::scores::sentence_around(text, two + 5);
  EXPECT_EQ(text.substr(b, e - b), " Hai 3.5 câu!");
  const size_t four = text.find("Bốn");
  const auto [b4, e4] = core::scores::sentence_around(text, four);
  EXPECT_EQ(text.substr(b4, e4 - b4), "Bốn");
}

TEST(Scores, InvalidUtf8AndLongInputs) {
  const std::string bad = "thắng \xff 2-1 \xc3";
  EXPECT_EQ(core::scores::read(bad, kSpaced, fake_n2w), "thắng \xff N2 N1 \xc3");
  // One sentence of a hundred thousand candidates stays linear: each is asked once.
  const std::string many = "thắng " + tests::repeat("1-2 ", 100000);
  const std::string read = core::scores::read(many, kSpaced, fake_n2w);
  EXPECT_EQ(read, "thắng " + tests::repeat("N1 N2 ", 100000));
}

}  // namespace
