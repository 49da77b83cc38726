// Indonesian syllabification: one syllable per vowel, single consonants and
// onset clusters opening the next syllable.
#include "lang/id/syllable.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using lang::id::syllable::syllabify;

struct Case {
  std::vector<std::string_view> phones;
  std::vector<std::string> syllables;
};

TEST(IdSyllable, SplitsAtVowels) {
  const Case cases[] = {
      {{}, {""}},
      {{"h", "m"}, {"hm"}},
      {{"a"}, {"a"}},
      {{"s", "t", "r", "a"}, {"stra"}},
      {{"s", "a", "j", "a"}, {"sa", "ja"}},
      {{"k", "a", "b", "a", "r"}, {"ka", "bar"}},
      {{"b", "a", "i", "k"}, {"ba", "ik"}},
      {{"a", "a"}, {"a", "a"}},
      {{"m", "ə", "ŋ", "a", "p", "a"}, {"mə", "ŋa", "pa"}},
      {{"e", "o", "i", "u"}, {"e", "o", "i", "u"}},
  };
  for (const Case& c : cases) EXPECT_EQ(syllabify(c.phones), c.syllables);
}

TEST(IdSyllable, OnlyTheLastTwoConsonantsCanFormAnOnset) {
  const Case cases[] = {
      {{"i", "n", "s", "t", "r", "u", "k", "s", "i"}, {"ins", "truk", "si"}},
      {{"ə", "k", "s", "t", "r", "a"}, {"əks", "tra"}},
      {{"a", "s", "t", "r", "a"}, {"as", "tra"}},
      {{"a", "s", "w", "a"}, {"a", "swa"}},
      {{"m", "a", "ŋ", "ɡ", "a"}, {"maŋ", "ɡa"}},
      {{"a", "ŋ", "k", "r", "a"}, {"aŋ", "kra"}},
      // Every cluster opens the syllable; a reversed pair does not.
      {{"a", "p", "r", "a", "p", "l", "a", "b", "r", "a", "b", "l", "a"}, {"a", "pra", "pla", "bra", "bla"}},
      {{"a", "t", "r", "a", "d", "r", "a", "k", "r", "a", "k", "l", "a"}, {"a", "tra", "dra", "kra", "kla"}},
      {{"a", "f", "r", "a", "f", "l", "a", "s", "p", "a", "s", "k", "a"}, {"a", "fra", "fla", "spa", "ska"}},
      {{"a", "s", "t", "a", "s", "r", "a", "r", "s", "a"}, {"a", "sta", "srar", "sa"}},
      {{"a", "r", "t", "a"}, {"ar", "ta"}},
  };
  for (const Case& c : cases) EXPECT_EQ(syllabify(c.phones), c.syllables);
}

TEST(IdSyllable, VelarStopMustBeScriptG) {
  // U+0261 forms the clusters ɡr and ɡl; the ASCII letter g is a plain consonant.
  const Case cases[] = {
      {{"a", "ɡ", "r", "a"}, {"a", "ɡra"}},
      {{"a", "ɡ", "l", "a"}, {"a", "ɡla"}},
      {{"a", "g", "r", "a"}, {"ag", "ra"}},
      {{"a", "g", "l", "a"}, {"ag", "la"}},
  };
  for (const Case& c : cases) EXPECT_EQ(syllabify(c.phones), c.syllables);
}

TEST(IdSyllable, NucleiAreWholePhones) {
  const Case cases[] = {
      {{"s", "aj"}, {"saj"}},
      {{"ɛ", "n", "a"}, {"ɛna"}},
      {{"A", "n", "a"}, {"Ana"}},
      {{"ai", "n", "a"}, {"aina"}},
      // Dictionary phones may be anything; they are kept as written.
      {{"a", "", "t", "a"}, {"a", "ta"}},
      {{"b", "a", "tʃ", "a"}, {"ba", "tʃa"}},
  };
  for (const Case& c : cases) EXPECT_EQ(syllabify(c.phones), c.syllables);
}

// At most one consonant or an onset cluster opens a syllable, at most one
// closes it.
TEST(IdSyllable, WhatSplitsIntoSyllables) {
  using Phones = std::vector<std::string_view>;
  const auto splits = [](const Phones& phones) { return lang::id::syllable::splits_into_syllables(phones); };
  for (const Phones& word : {Phones{"s", "i", "m"}, Phones{"p", "a", "u", "d"}, Phones{"s", "t", "o", "p"},
                             Phones{"a", "s", "t", "r", "a"}, Phones{"u", "n", "ə", "s", "k", "o"},
                             Phones{"b", "r", "i"}, Phones{"a"}}) {
    EXPECT_TRUE(splits(word)) << word.size();
  }
  for (const Phones& word : {Phones{}, Phones{"n", "p", "w", "p"}, Phones{"o", "d͡ʒ", "k"}, Phones{"l", "t", "ə"},
                             Phones{"a", "k", "t", "m", "a"}, Phones{"b", "u", "m", "n"}, Phones{"h", "m"}}) {
    EXPECT_FALSE(splits(word)) << word.size();
  }
}

}  // namespace
