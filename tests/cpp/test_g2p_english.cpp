// The engine's English reading of Latin words from Thai and Indonesian
// text, beside the mixed Vietnamese/English reading of the same words,
// which stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine_fixture.hpp"
#include "util/error.hpp"

namespace {

using tests::fixture_engine;

struct Case {
  const char* text;
  const char* english;  // phonemize_english
  const char* mixed;    // phonemize
};

// latin.trvk: «day», «ram», «go», «gan» with a Vietnamese merged reading
// and both readings in the common table; «tin» and «in» in the common
// table only; «pc» Vietnamese only; letters c, p, a English, u and d in
// both tables, n Vietnamese only, x in none.
const Case kCases[] = {
    {"", "", ""},
    // words in both tables: English on the English road, Vietnamese (the
    // merged reading comes first) on the mixed one
    {"Day", "deɪ", "zaj˧˧"},
    {"day", "deɪ", "zaj˧˧"},
    {"DAY", "deɪ", "zaj˧˧"},
    {"Go", "ɡoʊ", "ɣɔ˧˧"},
    {"gan", "ɡæn", "ɣaːn˧˧"},
    {"Day, Go!", "deɪ, ɡoʊ!", "zaj˧˧, ɣɔ˧˧!"},
    // capitals with an English reading of their own are read as the word
    {"RAM", "ræm", "zaːm˧˧"},
    {"NASA", "ˈnæsə", "ˈnæsə"},
    // a common-table word keeps English beside a Vietnamese word; on the
    // mixed road the neighbour decides
    {"xin tin", "sin˧˧ tɪn", "sin˧˧ tin˧˧"},
    {"tin", "tɪn", "tɪn"},
    // hyphenated: its words, the hyphen silent
    {"check-in", "tʃɛk ɪn", "tʃɛk ɪn"},
    {"Go-in", "ɡoʊ ɪn", "ɣɔ˧˧ ʔin˧˧"},
    // acronyms without an English reading: each letter's English reading,
    // a letter without one by the letter fallback; the mixed road reads
    // the unknown «cpu» as one spelled piece
    {"CPU", "siː piː juː", "siːpiːjuː"},
    {"DNA", "diː nɤ˨˩ eɪ", "zeː˧˧nɤ˨˩eɪ"},
    {"CX", "siː x", "siːx"},
    // a Vietnamese-only reading is no English one
    {"PC", "piː siː", "peː˧˧ seː˧˧"},
    // not all capitals, or not an acronym: read as the word
    {"pc", "peː˧˧ seː˧˧", "peː˧˧ seː˧˧"},
    {"Pc", "peː˧˧ seː˧˧", "peː˧˧ seː˧˧"},
    {"C", "siː", "siː"},
    {"CCCCC", "siː siː siː siː siː", "siːsiː siːsiːsiː"},
    {"CCCCCC", "siːsiːsiː siːsiːsiː", "siːsiːsiː siːsiːsiː"},
    // the English article outside spans, on both roads
    {"a", "ɐ", "ɐ"},
    // a Vietnamese word on its own keeps its reading
    {"xin", "sin˧˧", "sin˧˧"},
    // no English reading at all: the Vietnamese one; on the mixed road a
    // word alone is English, and its English reading is empty
    {"TÔM", "tom˧˧", ""},
    // unknown words are split or spelled as before
    {"xyz", "xyz", "xyz"},
};

TEST(G2PEnglish, LatinWordsAreEnglishAndTheMixedRoadIsUnchanged) {
  const auto e = fixture_engine("latin.trvk");
  // Each road twice, interleaved, so that neither reads the other's
  // answers out of the shared caches.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : kCases) {
      EXPECT_EQ(e->phonemize_english(c.text), c.english) << "text: " << c.text;
      EXPECT_EQ(e->phonemize(c.text), c.mixed) << "text: " << c.text;
    }
  }
}

// Mapped without the check at load: a file rewritten in place under its reader.
TEST(G2PEnglish, ReadingPastTheFileEndsTheCall) {
  auto unchecked = core::dict::PhonemeDict::load(std::string(TARVEK_FIXTURE_DIR) + "/g2p_boom.trvk");
  ASSERT_TRUE(std::holds_alternative<core::dict::PhonemeDict>(unchecked));
  const auto e = g2p::G2PEngine::over(std::get<core::dict::PhonemeDict>(std::move(unchecked)));
  // «boom»'s merged reading and «bang»'s Vietnamese common reading lie
  // past the end of the file.
  EXPECT_THROW(e->phonemize_english("boom"), util::InternalError);
  EXPECT_THROW(e->phonemize_english("bang"), util::InternalError);
  EXPECT_THROW(e->phonemize_english("BANG"), util::InternalError);
  EXPECT_EQ(e->phonemize_english("xin"), "sin˧˧");
}

TEST(G2PLookup, ConcurrentRoadsKeepTheirReadings) {
  const auto e = fixture_engine("latin.trvk");
  constexpr const char* kText = "Day RAM CPU xin tin";
  constexpr const char* kEnglish = "deɪ ræm siː piː juː sin˧˧ tɪn";
  constexpr const char* kMixed = "zaj˧˧ zaːm˧˧ siːpiːjuː sin˧˧ tin˧˧";
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int k = 0; k < 2'000; ++k) {
        if ((k + t) % 2 == 0) {
          if (e->phonemize_english(kText) != kEnglish) ++wrong[t];
        } else if (e->phonemize(kText) != kMixed) {
          ++wrong[t];
        }
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
}

}  // namespace
