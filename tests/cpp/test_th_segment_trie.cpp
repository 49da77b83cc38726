// The Thai word trie: word costs from frequencies or a plain word list, the
// frequency-text grammar, and which dictionary section Thai::create reads.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/dict.hpp"
#include "lang/th/mod.hpp"
#include "lang/th/segment.hpp"
#include "util/error.hpp"
#include "util/unicode.hpp"

namespace {

using lang::th::Thai;
using lang::th::segment::Node;
using lang::th::segment::WordTrie;
using Pairs = std::vector<std::pair<std::string_view, std::uint64_t>>;

core::dict::PhonemeDict dict(std::string_view name) {
  auto loaded = core::dict::PhonemeDict::load(std::string(TARVEK_FIXTURE_DIR) + "/" + std::string(name));
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) {
    throw std::runtime_error(std::string(name) + " failed to load: " + error->message);
  }
  return std::move(std::get<core::dict::PhonemeDict>(loaded));
}

// The cost stored at the node that `word` leads to; nothing when the path
// is missing or no word ends there.
std::optional<float> cost_of(const WordTrie& trie, std::string_view word) {
  const Node* node = &trie.root();
  for (const char32_t c : util::unicode::decode_utf8(word)) {
    node = node->child(c);
    if (node == nullptr) return std::nullopt;
  }
  return node->cost();
}

TEST(ThaiTrie, NewTrieIsEmpty) {
  const WordTrie trie;
  EXPECT_FALSE(trie.root().cost());
  EXPECT_FALSE(trie.root().has_children());
  EXPECT_EQ(trie.unmatched_cost(), 30.0f);
}

TEST(ThaiTrie, FromWordsCostsOneEach) {
  const std::vector<std::string_view> words = {"ไป", "ไปมา", "ไป", "มา"};
  const WordTrie trie = WordTrie::from_words(words);
  EXPECT_EQ(cost_of(trie, "ไป"), 1.0f);
  EXPECT_EQ(cost_of(trie, "ไปมา"), 1.0f);
  EXPECT_EQ(cost_of(trie, "มา"), 1.0f);
  EXPECT_EQ(cost_of(trie, "ไปม"), std::nullopt);  // a path, but no word ends there
  EXPECT_EQ(cost_of(trie, "ไ"), std::nullopt);
  EXPECT_EQ(trie.unmatched_cost(), 30.0f);
  EXPECT_FALSE(trie.root().cost());
}

TEST(ThaiTrie, FrequencyCosts) {
  {  // counts 1 and 3: total 4
    const WordTrie trie = WordTrie::from_frequencies(Pairs{{"ก", 1}, {"ข", 3}});
    EXPECT_FLOAT_EQ(*cost_of(trie, "ก"), 1.3862944f);
    EXPECT_FLOAT_EQ(*cost_of(trie, "ข"), 0.2876821f);
    EXPECT_FLOAT_EQ(trie.unmatched_cost(), 2.0794415f);
  }
  {  // a single word takes the whole total
    const WordTrie trie = WordTrie::from_frequencies(Pairs{{"ก", 1000}});
    EXPECT_EQ(*cost_of(trie, "ก"), 0.0f);
    EXPECT_FLOAT_EQ(trie.unmatched_cost(), 10.361633f);
  }
  {  // a count of 0 weighs 1, in the total and in its cost
    const WordTrie trie = WordTrie::from_frequencies(Pairs{{"ก", 0}, {"ข", 3}});
    EXPECT_FLOAT_EQ(*cost_of(trie, "ก"), 1.3862944f);
    EXPECT_FLOAT_EQ(*cost_of(trie, "ข"), 0.2876821f);
  }
  {  // the total wraps modulo 2^64: here to 1, so L is 0
    const WordTrie trie = WordTrie::from_frequencies(Pairs{{"ก", UINT64_MAX}, {"ข", 2}});
    EXPECT_FLOAT_EQ(*cost_of(trie, "ข"), -0.6931472f);
    EXPECT_EQ(trie.unmatched_cost(), 0.0f);
  }
  {  // no pairs: L is 0 without a logarithm
    const WordTrie trie = WordTrie::from_frequencies(Pairs{});
    EXPECT_EQ(trie.unmatched_cost(), 0.0f);
    EXPECT_FALSE(trie.root().has_children());
  }
}

TEST(ThaiTrie, RepeatedWordKeepsItsSmallestCost) {
  // Counts 5 and 50 of one word (total 55): the cost of 50 wins in either order.
  for (const Pairs& pairs : {Pairs{{"ก", 5}, {"ก", 50}}, Pairs{{"ก", 50}, {"ก", 5}}}) {
    EXPECT_FLOAT_EQ(*cost_of(WordTrie::from_frequencies(pairs), "ก"), 0.0953102f);
  }
  WordTrie trie;
  trie.insert_with_cost("กา", 2.0f);
  trie.insert_with_cost("กา", 3.0f);
  EXPECT_EQ(cost_of(trie, "กา"), 2.0f);
  trie.insert_with_cost("กา", -1.0f);
  EXPECT_EQ(cost_of(trie, "กา"), -1.0f);
  trie.insert_with_cost("ก", 7.0f);  // a word inside a longer one keeps both
  EXPECT_EQ(cost_of(trie, "ก"), 7.0f);
  EXPECT_EQ(cost_of(trie, "กา"), -1.0f);
}

TEST(ThaiTrie, ManyChildrenOfOneNode) {
  // Every Thai run character under the root, and under one of them: the
  // child tables grow past several rehashes and still find each letter.
  std::vector<std::string> words;
  for (char32_t c = 0x0E01; c <= 0x0E4E; ++c) {
    std::string w;
    util::unicode::append_utf8(w, c);
    words.push_back(w);
    words.push_back("ก" + w);
  }
  WordTrie trie;
  for (size_t i = 0; i < words.size(); ++i) trie.insert_with_cost(words[i], static_cast<float>(i));
  for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(cost_of(trie, words[i]), static_cast<float>(i)) << i;
  EXPECT_EQ(trie.root().child(U'a'), nullptr);
  EXPECT_EQ(trie.root().child(0x0F01), nullptr);  // the low bits of ก
}

TEST(ThaiTrie, LongWordsAndMoves) {
  // A word of 300,000 characters: a teardown that recursed once per
  // character would run out of stack.
  std::string word;
  for (int i = 0; i < 100'000; ++i) word += "กขค";
  {
    WordTrie trie;
    trie.insert_with_cost(word, 2.0f);
    EXPECT_EQ(cost_of(trie, word), 2.0f);
  }
  // Moving hands the nodes over; assigning over a trie drops its old words.
  WordTrie a = WordTrie::from_words(std::vector<std::string_view>{"ไป", word});
  WordTrie b(std::move(a));
  EXPECT_EQ(cost_of(b, "ไป"), 1.0f);
  b = WordTrie::from_words(std::vector<std::string_view>{"มา"});
  EXPECT_EQ(cost_of(b, "มา"), 1.0f);
  EXPECT_EQ(cost_of(b, "ไป"), std::nullopt);
  EXPECT_EQ(cost_of(b, word), std::nullopt);
}

TEST(ThaiTrie, FrequencyTextGrammar) {
  struct Case {
    std::string_view text;
    std::uint64_t count;
  };
  const Case cases[] = {
      {"12", 12},
      {"+12", 12},
      {"0", 0},
      {"+0", 0},
      {"007", 7},
      {"18446744073709551615", UINT64_MAX},
      {"0018446744073709551615", UINT64_MAX},
      // everything else counts 1
      {"", 1},
      {"+", 1},
      {"-", 1},
      {"-3", 1},
      {"++3", 1},
      {"1.5", 1},
      {" 7", 1},
      {"7 ", 1},
      {"12a", 1},
      {"๑๒", 1},  // Thai digits are no ASCII digits
      {"18446744073709551616", 1},
      {"99999999999999999999", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(lang::th::read_frequency(c.text), c.count) << "text: '" << c.text << "'";
}

// ---- Thai::create ----------------------------------------------------------

TEST(ThaiCreate, SectionFourDecidesAlone) {
  const Thai thai = Thai::create(dict("th_freq.trvk"));
  const WordTrie& trie = thai.trie();
  EXPECT_FLOAT_EQ(*cost_of(trie, "ไป"), 1.3862944f);
  EXPECT_FLOAT_EQ(*cost_of(trie, "มา"), 0.2876821f);
  EXPECT_FLOAT_EQ(trie.unmatched_cost(), 2.0794415f);
  EXPECT_EQ(cost_of(trie, "ขา"), std::nullopt);  // in section 3 only
}

TEST(ThaiCreate, SectionFourSingleEntry) {
  const Thai thai = Thai::create(dict("th_freq_single.trvk"));
  EXPECT_EQ(*cost_of(thai.trie(), "ไป"), 0.0f);
  EXPECT_FLOAT_EQ(thai.trie().unmatched_cost(), 10.361633f);
}

TEST(ThaiCreate, SectionFourFrequencyTexts) {
  // +12 and 12 count 12; 0, 1.5 and 1 count 1: total 27.
  const Thai thai = Thai::create(dict("th_freq_texts.trvk"));
  const WordTrie& trie = thai.trie();
  EXPECT_FLOAT_EQ(*cost_of(trie, "กา"), 0.8109302f);  // ln(27 / 12)
  EXPECT_FLOAT_EQ(*cost_of(trie, "ขา"), 0.8109302f);
  for (const std::string_view once : {"คา", "งา", "จา"}) EXPECT_FLOAT_EQ(*cost_of(trie, once), 3.2958369f) << once;
  EXPECT_FLOAT_EQ(trie.unmatched_cost(), 4.9437553f);
}

TEST(ThaiCreate, SectionThreeWhenSectionFourGivesNothing) {
  // Only section 3 (with an empty key), or section 4 present but empty.
  for (const std::string_view name : {"th_lexicon.trvk", "th_freq_empty.trvk"}) {
    const Thai thai = Thai::create(dict(name));
    EXPECT_EQ(cost_of(thai.trie(), "ไป"), 1.0f) << name;
    EXPECT_EQ(cost_of(thai.trie(), "มา"), 1.0f) << name;
    EXPECT_EQ(thai.trie().unmatched_cost(), 30.0f) << name;
  }
  // The empty key marks the root, and segmentation never reads it.
  const Thai thai = Thai::create(dict("th_lexicon.trvk"));
  EXPECT_EQ(thai.trie().root().cost(), 1.0f);
  using lang::th::segment::Token;
  EXPECT_EQ(lang::th::segment::segment("ไปกขมา", thai),
            (std::vector<Token>{{"ไป", true}, {"กข", false}, {"มา", true}}));
}

TEST(ThaiCreate, NoThaiSectionGivesEmptyTrie) {
  const Thai thai = Thai::create(dict("th_no_sections.trvk"));
  EXPECT_FALSE(thai.trie().root().has_children());
  EXPECT_EQ(thai.trie().unmatched_cost(), 30.0f);
  using lang::th::segment::Token;
  EXPECT_EQ(lang::th::segment::segment("ไปมา", thai), (std::vector<Token>{{"ไปมา", false}}));
}

TEST(ThaiCreate, SectionOutsideTheFileIsAnInternalError) {
  for (const std::string_view name : {"th_freq_outside.trvk", "th_lexicon_outside.trvk"}) {
    const auto d = dict(name);
    EXPECT_THROW(Thai::create(d), util::InternalError) << name;
  }
}

}  // namespace
