// Indonesian letter rules: final diphthongs, multigraph order, single
// letters and skipped characters, and the phone cutter.
#include "lang/id/rules.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using lang::id::rules::g2p_word;
using lang::id::rules::ID_PHONES;
using lang::id::rules::push_phones;
using Phones = std::vector<std::string>;

struct Case {
  const char* word;
  Phones phones;
};

void expect_words(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(g2p_word(c.word), c.phones) << "word: " << c.word;
}

TEST(IdRules, PlainWords) {
  expect_words({
      {"saya", {"s", "a", "j", "a"}},
      {"makan", {"m", "a", "k", "a", "n"}},
      {"enak", {"ə", "n", "a", "k"}},
      {"sate", {"s", "a", "t", "ə"}},
      {"SAYA", {"s", "a", "j", "a"}},
      {"SaTe", {"s", "a", "t", "ə"}},
  });
}

TEST(IdRules, FinalDiphthongsOnlyAtTheEnd) {
  expect_words({
      {"pantai", {"p", "a", "n", "t", "a", "j"}},
      {"pulau", {"p", "u", "l", "a", "w"}},
      {"oi", {"o", "j"}},
      {"ai", {"a", "j"}},
      {"baik", {"b", "a", "i", "k"}},
      {"aiai", {"a", "i", "a", "j"}},
      {"auau", {"a", "u", "a", "w"}},
      {"oioi", {"o", "i", "o", "j"}},
      // Upper case still ends the word in a diphthong.
      {"PANTAI", {"p", "a", "n", "t", "a", "j"}},
      // A skipped character is still a character: "ai" is not the last two.
      {"pantai-", {"p", "a", "n", "t", "a", "i"}},
      {"pantai1", {"p", "a", "n", "t", "a", "i"}},
      // "ia" and "ua" are no diphthongs.
      {"dia", {"d", "i", "a"}},
  });
}

TEST(IdRules, MultigraphsInTableOrder) {
  expect_words({
      {"mangga", {"m", "a", "ŋ", "ɡ", "a"}},
      {"bangun", {"b", "a", "ŋ", "u", "n"}},
      {"mengapa", {"m", "ə", "ŋ", "a", "p", "a"}},
      {"nyanyi", {"ɲ", "a", "ɲ", "i"}},
      {"syarat", {"ʃ", "a", "r", "a", "t"}},
      {"sjarat", {"ʃ", "a", "r", "a", "t"}},
      {"akhir", {"a", "x", "i", "r"}},
      {"djalan", {"d͡ʒ", "a", "l", "a", "n"}},
      {"tjinta", {"t͡ʃ", "i", "n", "t", "a"}},
      {"soekarno", {"s", "u", "k", "a", "r", "n", "o"}},
      {"chairil", {"x", "a", "i", "r", "i", "l"}},
      // "ng" is taken before "ny" could see the "n": ng + y.
      {"ngy", {"ŋ", "j"}},
      // A group longer than the rest of the word is not taken.
      {"ng", {"ŋ"}},
      {"nggg", {"ŋ", "ɡ", "ɡ"}},
      {"n", {"n"}},
      // "oe" at the end of a word is a group, not a diphthong.
      {"sepatoe", {"s", "ə", "p", "a", "t", "u"}},
  });
}

TEST(IdRules, SingleLetters) {
  expect_words({
      {"cinta", {"t͡ʃ", "i", "n", "t", "a"}},
      {"quran", {"k", "u", "r", "a", "n"}},
      {"xenon", {"k", "s", "ə", "n", "o", "n"}},
      {"yogya", {"j", "o", "ɡ", "j", "a"}},
      {"abcdefghijklmnopqrstuvwxyz",
       {"a", "b", "t͡ʃ", "d", "ə", "f", "ɡ", "h", "i", "d͡ʒ", "k", "l", "m", "n", "o", "p", "k", "r", "s",
        "t", "u", "v", "w", "k", "s", "j", "z"}},
  });
}

TEST(IdRules, SkippedCharactersLeaveNoTrace) {
  expect_words({
      {"", {}},
      {"123", {}},
      {"-", {}},
      {"'", {}},
      {"anak-anak", {"a", "n", "a", "k", "a", "n", "a", "k"}},
      {"jum'at", {"d͡ʒ", "u", "m", "a", "t"}},
      {"café", {"t͡ʃ", "a", "f"}},
      // Decomposed: the combining acute is skipped, the e is read.
      {"cafe\u0301", {"t͡ʃ", "a", "f", "ə"}},
      // "İ" lower-cases to i and a combining dot above.
      {"\u0130kan", {"i", "k", "a", "n"}},
      // Letters of other scripts, including the fullwidth forms of a to z.
      {"ไทย", {}},
      {"\uff41", {}},
      // A hyphen between the letters breaks a group.
      {"n-g", {"n", "ɡ"}},
      // Invalid UTF-8 is skipped like any other non-letter.
      {"sa\xff\xc3ya", {"s", "a", "j", "a"}},
      {"\xe2\x82", {}},
  });
}

TEST(IdRules, PushPhonesCutsIntoInventory) {
  struct PushCase {
    const char* phones;
    Phones expected;
  };
  const PushCase cases[] = {
      {"t͡ʃa", {"t͡ʃ", "a"}},
      {"ŋɡ", {"ŋ", "ɡ"}},
      {"ks", {"k", "s"}},
      {"aj", {"a", "j"}},
      {"d͡ʒʔe", {"d͡ʒ", "ʔ", "e"}},
      {"cgq", {}},
      {"1-2", {}},
      {"", {}},
      // A tie bar without its first letter is no phone; "t" then "ʃ".
      {"t\u0361", {"t"}},
      {"\u0361ʃ", {"ʃ"}},
      // Unknown characters of every UTF-8 length are dropped whole.
      {"aɛ中𐍈b", {"a", "b"}},
      {"a\xff" "b", {"a", "b"}},
  };
  for (const PushCase& c : cases) {
    Phones out{"keep"};
    push_phones(out, c.phones);
    Phones expected{"keep"};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(out, expected) << "phones: " << c.phones;
  }
}

TEST(IdRules, EveryInventoryPhoneCutsToItself) {
  for (std::string_view phone : ID_PHONES) {
    Phones out;
    push_phones(out, phone);
    EXPECT_EQ(out, Phones{std::string(phone)}) << phone;
  }
}

}  // namespace
