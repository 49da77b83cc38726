// Written Vietnamese syllables taken apart, which is how the phonemizer
// reads a syllable its dictionary lacks by analogy with those it holds (the
// readings themselves: tests/python/test_unknown_syllables.py).
#include "g2p/syllables.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using g2p::syllables::parse;

struct Parts {
  const char* word;
  const char* onset;
  const char* second;
  const char* rhyme;
  int tone;
};

TEST(WrittenSyllables, OnsetRhymeAndTone) {
  for (const Parts& p : std::initializer_list<Parts>{
           {"huế", "h", "", "uê", 2},
           {"thuột", "th", "", "uôt", 5},
           {"buôn", "b", "", "uôn", 0},
           {"năng", "n", "", "ăng", 0},
           {"nghiêng", "ngh", "", "iêng", 0},
           {"ngoằn", "ng", "", "oăn", 1},
           {"khuya", "kh", "", "uya", 0},
           {"anh", "", "", "anh", 0},
           {"ước", "", "", "ươc", 2},
           // «gi» and «qu» before a vowel; «gi» with no vowel after it
           // lends its i to the rhyme.
           {"giữ", "gi", "", "ư", 4},
           {"gì", "gi", "", "i", 1},
           {"gìn", "gi", "", "in", 1},
           {"quan", "qu", "", "an", 0},
           {"quốc", "qu", "", "ôc", 2},
           // One spelling for each sound: the tone mark in either place,
           // y or i, «yê» or «iê», the i of «gi» before «ê».
           {"hoà", "h", "", "oa", 1},
           {"hòa", "h", "", "oa", 1},
           {"thuý", "th", "", "uy", 2},
           {"thúy", "th", "", "uy", 2},
           {"kỹ", "k", "", "i", 4},
           {"kĩ", "k", "", "i", 4},
           {"quý", "qu", "", "i", 2},
           {"ý", "", "", "i", 2},
           {"yêu", "", "", "iêu", 0},
           {"quyền", "qu", "", "iên", 1},
           {"khuyên", "kh", "", "uyên", 0},
           {"giếng", "gi", "", "iêng", 2},
           {"tiếng", "t", "", "iêng", 2},
           // «tr» is an onset; the pairs of the highland languages are two.
           {"trông", "tr", "", "ông", 0},
           {"krông", "k", "r", "ông", 0},
           {"plei", "p", "l", "ei", 0},
           {"đrăng", "đ", "r", "ăng", 0},
           {"srê", "s", "r", "ê", 0},
           {"blao", "b", "l", "ao", 0},
           // «k» after the vowel as the highland names write it
           {"đắk", "đ", "", "ăc", 2},
           {"pốk", "p", "", "ôc", 2},
           // the glides that do take a final
           {"huỳnh", "h", "", "uynh", 1},
           {"boong", "b", "", "oong", 0},
           {"khuyết", "kh", "", "uyêt", 2},
       }) {
    SCOPED_TRACE(p.word);
    const auto s = parse(p.word);
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->onset, p.onset);
    EXPECT_EQ(s->second, p.second);
    EXPECT_EQ(s->rhyme, p.rhyme);
    EXPECT_EQ(s->tone, p.tone);
  }
}

TEST(WrittenSyllables, WordsThatAreNoOneSyllable) {
  for (const char* word : {
           "", "b", "str", "stream", "ng", "xyz", "hello", "thanhs", "pleiku", "đắklắk",
           // two tone marks, a letter outside the alphabet, a «q» without «u»
           "hóà", "fa", "wi", "zê", "qa",
           // a glide and then a final consonant
           "máyp", "caun", "ẹom", "tuôit",
           // upper case and digits: callers lower-case first
           "HUẾ", "a1", "h'mông",
       }) {
    EXPECT_EQ(parse(word), std::nullopt) << word;
  }
}

TEST(WrittenSyllables, OtherIYSpelling) {
  for (const auto& [word, other] : std::initializer_list<std::pair<const char*, const char*>>{
           {"kĩ", "kỹ"}, {"sỹ", "sĩ"}, {"lí", "lý"}, {"mĩ", "mỹ"}, {"tí", "tý"}, {"hi", "hy"},
           {"quí", "quý"},
           // case kept
           {"Kĩ", "Kỹ"}, {"LÍ", "LÝ"}, {"QUÍ", "QUÝ"},
       }) {
    EXPECT_EQ(g2p::syllables::other_i_y_spelling(word), other) << word;
    EXPECT_EQ(g2p::syllables::other_i_y_spelling(other), word) << other;
  }
  for (const char* word : {
           // another rhyme: «ai», «ay», «uy», «ui»
           "tai", "tay", "tuy", "tui", "khuy",
           // onsets written with i only or with neither, and no onset
           "gì", "ghi", "nghĩ", "chi", "nhì", "ci", "xí", "y", "ý",
           // no open i or y
           "kìa", "kim", "ký2", "",
       }) {
    EXPECT_EQ(g2p::syllables::other_i_y_spelling(word), std::nullopt) << word;
  }
}

}  // namespace

namespace {

TEST(WrittenSyllables, OnsetsSpelledForTheirVowel) {
  for (const auto& [word, right] : std::initializer_list<std::pair<const char*, bool>>{
           {"ki", true}, {"kem", true}, {"kê", true}, {"ky", true}, {"ca", true}, {"cô", true}, {"ghe", true},
           {"nghi", true}, {"ngô", true}, {"ga", true}, {"gì", true}, {"krông", true}, {"klang", true},
           {"ci", false}, {"ce", false}, {"ka", false}, {"kom", false}, {"ge", false}, {"gha", false},
           {"nghe", true}, {"ngi", false}, {"ngha", false},
       }) {
    const auto s = parse(word);
    ASSERT_TRUE(s.has_value()) << word;
    EXPECT_EQ(g2p::syllables::spelled_right(*s), right) << word;
  }
}

}  // namespace
