// Words the dictionary lacks: the lowest-cost split and the letter-by-letter
// reading.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include "g2p/mod.hpp"

namespace {

using g2p::G2PEngine;

std::unique_ptr<G2PEngine> split_engine() {
  auto loaded = G2PEngine::load(TARVEK_FIXTURE_DIR "/g2p_split.trvk");
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) throw std::runtime_error(error->message);
  return std::move(std::get<0>(loaded));
}

TEST(G2PSplit, LowestCostSplits) {
  const auto e = split_engine();
  const struct {
    const char* word;
    const char* lang;
    std::optional<std::string> expected;
  } cases[] = {
      {"", "en", ""},
      {"b", "en", "b"},
      // nothing known and no piece in EN_TOP_WORDS (none can be: each holds a
      // letter outside a to z): threes from the end, the remainder first
      {"đšžč", "en", "đ šžč"},
      {"đšžo", "en", "đ šžo"},
      {"đšžčř", "en", "đš žčř"},
      {"đšžčřłñ", "en", "đ šžč řłñ"},
      {"đšžčřłñçßģ", "en", "đ šžč řłñ çßģ"},
      // two dictionary words beat any spelling
      {"kitkat", "en", "kɪt kæt"},
      // an empty reading keeps its blanks
      {"kitvatkat", "en", "kɪt  kæt"},
      // stress marks: a 4-character piece with ˈ and ˌ costs 8, with ˈ alone 1;
      // a 5-character piece with ˈ and ˌ costs 1, with two ˈ 9
      {"bota", "en", "bɔ tɑ"},
      {"boti", "en", "bɔ ti"},
      {"bote", "en", "ˈbote"},
      {"botan", "en", "ˈboˌtan"},
      {"botax", "en", "bɔ tæks"},
      // 8 loses to a dictionary piece and a spelled pair (1 + 6)
      {"bưđš", "en", "ɓɯ đš"},
      // equal cost: more pieces in EN_TOP_WORDS ("vietnam") wins over the longer last piece ...
      {"vietnamơn", "en", "viətnam əːn"},
      // ... and at equal counts the longer last piece wins
      {"bơnbơn", "en", "ɓəːn ɓəːn"},
      // a common entry: English reading if there is one for English, else the
      // Vietnamese one, trimmed but not cleaned
      {"tôm", "en", "tom˧˧"},
      {"ku", "en", "<en>ku"},
      // spelled pieces use the language's letter readings
      {"xz", "en", "ɛkszed"},
      {"xz", "vi", "íchzed"},
      {"qz", "en", "quyzed"},
      // the last letters read as nothing and no dictionary piece ends there
      {"bwww", "en", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(e->segment_oov(c.word, c.lang), c.expected) << c.word << " " << c.lang;
}

TEST(G2PSplit, PiecesWithoutVowelOrConsonantAreNeverLookedUp) {
  const struct {
    const char* word;
    const char* expected;
    unsigned searches;  // two per letter: merged and common
  } cases[] = {{"str", "str", 6}, {"ng", "ng", 4}, {"ai", "ai", 4}, {"ao", "ao", 4}};
  for (const auto& c : cases) {
    const auto e = split_engine();
    EXPECT_EQ(e->segment_oov(c.word, "en"), c.expected) << c.word;
    EXPECT_EQ(e->dict_searches(), c.searches) << c.word;
  }
}

TEST(G2PSplit, LongWordCostsWorkBoundedByTheLongestKey) {
  const auto e = split_engine();
  // 10,000 characters, every piece of two or more holding a vowel and a
  // consonant, no piece known: spelled in threes from the end.
  std::string word, expected = "ơ";
  for (int i = 0; i < 5'000; ++i) word += "ơb";
  for (int i = 0; i < 3'333; ++i) expected += i % 2 == 0 ? " bơb" : " ơbơ";
  EXPECT_TRUE(e->segment_oov(word, "en") == expected);  // too long to print
  // Only pieces up to the longest key (7 characters) are looked up: a dozen
  // distinct ones, plus the two letters, each in both tables.
  EXPECT_LE(e->dict_searches(), 2u * (12 + 2));
  const auto sizes = e->cache_sizes();
  EXPECT_LE(sizes.merged_misses + sizes.common_misses, 2u * (12 + 2));
}

TEST(G2PSplit, UnknownLongestKeyLimitsNothing) {
  // The dictionary's longest key cannot be read, so pieces of any length are
  // tried; the results are the same. (Such a file is refused at load: the
  // engine is made over it as a file rewritten under a loaded engine.)
  auto loaded = core::dict::PhonemeDict::load(TARVEK_FIXTURE_DIR "/g2p_unbounded.trvk");
  ASSERT_TRUE(std::holds_alternative<core::dict::PhonemeDict>(loaded));
  const auto e = G2PEngine::over(std::get<core::dict::PhonemeDict>(std::move(loaded)));
  EXPECT_EQ(e->segment_oov("12345", "en"), "12 345");
  EXPECT_EQ(e->segment_oov("1234567", "en"), "1 234 567");
  EXPECT_EQ(e->phonemize("12345"), "12 345");
}

// A small hostile file: 100,000 merged keys, half of them one 2 MB string
// that runs to the end of the file without a NUL, half starting at other
// offsets inside it. Each key read must stop near the length of the key
// sought (and of the scan for the longest key), or the first unknown word
// reads gigabytes.
TEST(G2PSplit, HugeKeysWithoutEndCostBoundedReads) {
  constexpr std::uint32_t kEntries = 100'000;
  constexpr std::uint32_t kStrings = 1'000;
  constexpr std::size_t kPool = 2u << 20;
  const auto u32 = [](std::string& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(v >> shift & 0xFF);
  };
  const std::uint32_t index_offset = 32;
  const std::uint32_t merged_offset = index_offset + 4 * kStrings;
  const std::uint32_t pool_offset = merged_offset + 8 * kEntries;
  std::string file = "TRVK";
  for (std::uint32_t v : {1u, kStrings, kEntries, 0u, index_offset, merged_offset, pool_offset}) u32(file, v);
  for (std::uint32_t id = 0; id < kStrings; ++id) u32(file, pool_offset - 32 + (id == 0 ? 0 : id * 997));
  for (std::uint32_t i = 0; i < kEntries; ++i) {
    u32(file, i % 2 == 0 ? 0 : i % kStrings);  // key
    u32(file, 0);                                // reading
  }
  file.append(kPool, 'a');
  const std::string path = testing::TempDir() + "tarvek-hostile-keys.trvk";
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(file.data(), 1, file.size(), out), file.size());
    std::fclose(out);
  }
  auto loaded = G2PEngine::load(path);
  ASSERT_TRUE(std::holds_alternative<std::unique_ptr<G2PEngine>>(loaded));
  const auto& e = std::get<0>(loaded);
  EXPECT_EQ(e->dict().longest_table_key_chars(), std::nullopt);  // a key longer than any scan
  EXPECT_EQ(e->dict().lookup_merged("aaa"), std::nullopt);      // every key is longer
  EXPECT_EQ(e->dict().lookup_merged("b"), std::nullopt);
  // Unknown words are split and spelled as in any other dictionary.
  EXPECT_EQ(e->phonemize("xyzzy"), "xy zzy");
  std::remove(path.c_str());
}

TEST(G2PSplit, LetterByLetter) {
  const auto e = split_engine();
  const struct {
    const char* word;
    const char* lang;
    const char* expected;
  } cases[] = {
      {"Ab", "en", "ab"},
      {"x", "en", "ɛks"},
      {"x", "vi", "ích"},
      {"q", "en", "quy"},  // no English reading: the Vietnamese one
      {"p", "en", "pê"},   // a chosen Vietnamese reading is cleaned here
      {"Z", "en", "zed"},
      {"w", "en", ""},
      {"XwZ", "vi", "íchzed"},
      {"", "en", ""},
      // invalid UTF-8 (C++ callers only) reads as U+FFFD, and nothing breaks
      {"x\xff", "en", "ɛks\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(e->char_fallback(c.word, c.lang), c.expected) << c.word << " " << c.lang;
}

TEST(G2PSplit, PhonemizeSpellsWhatCannotBeSplit) {
  const auto e = split_engine();
  EXPECT_EQ(e->phonemize("bwww"), "b");
  EXPECT_EQ(e->phonemize("KitKat"), "kɪt kæt");
  EXPECT_EQ(e->phonemize("ĐŠŽČ."), "đ šžč.");
}

}  // namespace
