// Thai segmentation: the canonical written form, runs and marks, clusters,
// the lowest-cost cut and its ties.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lang/th/mod.hpp"
#include "lang/th/segment.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"
#include "util/text.hpp"

namespace lang::th::segment {
// Readable failures: the text and the flag (T, F or -).
void PrintTo(const Token& t, std::ostream* os) {
  *os << "{\"" << t.text << "\" " << (t.known ? (*t.known ? 'T' : 'F') : '-') << "}";
}
}  // namespace lang::th::segment

namespace {

using lang::th::Thai;
using lang::th::segment::normalize_spelling;
using lang::th::segment::piece_end;
using lang::th::segment::segment;
using lang::th::segment::Token;
using lang::th::segment::WordTrie;
using Tokens = std::vector<Token>;

Thai word_list(std::initializer_list<std::string_view> words) {
  return Thai(WordTrie::from_words(std::vector<std::string_view>(words)));
}

std::string joined(const Tokens& tokens) {
  std::string out;
  for (const Token& t : tokens) out += t.text;
  return out;
}

TEST(ThaiSpelling, CanonicalForm) {
  struct Case {
    std::string_view text, expected;
  };
  const Case cases[] = {
      {"", ""},
      {"abc 123", "abc 123"},
      {"นํ้า", "น้ำ"},        // nikhahit, tone mark, sara aa
      {"ํา", "ำ"},            // a lone nikhahit with sara aa
      {"กํา", "กำ"},
      {"เเก", "แก"},          // two sara e
      {"เเเก", "แเก"},        // pairs taken from the left
      {"เเเเ", "แแ"},
      {"กา่", "ก่า"},         // a tone mark after sara aa moves before it
      {"กำ้", "ก้ำ"},         // ... and after sara am
      {"ก่ิ", "กิ่"},         // a tone mark before an above vowel moves after it
      {"กุ้", "กุ้"},         // ... and before a below vowel
      {"ก๋็", "ก็๋"},
      {"กา่่", "ก่า่"},       // one swap per match, never rescanned
      {"ก่า", "ก่า"},         // already canonical
  };
  for (const Case& c : cases) EXPECT_EQ(normalize_spelling(c.text), c.expected) << "text: " << c.text;
}

TEST(ThaiSpelling, SurvivesInvalidUtf8) {
  EXPECT_EQ(normalize_spelling("\xff\xe0\xb8กา่\xe0"), "\xff\xe0\xb8ก่า\xe0");
}

// The reorderings are scans; the patterns that name them are the reference.
TEST(ThaiSpelling, ScansAgreeWithThePatternsOnRandomText) {
  namespace seg = lang::th::segment;
  const std::vector<std::string_view> pieces = {"า", "ำ", "่", "้", "๊", "๋", "ิ", "ั", "็", "ู", "ฺ",
                                                "ก", "ํ", "เ", "a", " ", "\xe0", "\xb8"};
  std::mt19937 rng(7);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (std::size_t k = rng() % 12; k > 0; --k) text += pieces[rng() % pieces.size()];
    std::string expected = text;
    if (expected.find("ํ") != std::string::npos) {
      expected = seg::RE_SARA_AM_TONE().replace_all(expected, "${1}ำ");
      expected = util::replace_literal(expected, "ํา", "ำ");
    }
    expected = util::replace_literal(expected, "เเ", "แ");
    expected = seg::RE_TONE_AFTER_AA().replace_all(expected, "$2$1");
    expected = seg::RE_TONE_BEFORE_VOWEL().replace_all(expected, "$2$1");
    ASSERT_EQ(normalize_spelling(text), expected) << text;
  }
}

TEST(ThaiSpelling, LongInputsStayLinear) {
  // 100 KB of each pattern's near misses and of back-to-back matches.
  auto times = [](std::string_view unit, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += unit;
    return out;
  };
  EXPECT_EQ(normalize_spelling(times("ํ่", 17'000)), times("ํ่", 17'000));
  EXPECT_EQ(normalize_spelling(times("ํ", 34'000) + "า"), times("ํ", 33'999) + "ำ");
  EXPECT_EQ(normalize_spelling(times("ํ่าก", 8'500)), times("่ำก", 8'500));
  EXPECT_EQ(normalize_spelling(times("า่", 17'000)), times("่า", 17'000));
  EXPECT_EQ(normalize_spelling(times("่ิ", 17'000)), times("ิ่", 17'000));
  EXPECT_EQ(normalize_spelling(times("่", 34'000) + "ิ"), times("่", 33'999) + "ิ่");
}

TEST(ThaiSegment, RunsAndMarks) {
  const Thai thai = word_list({"กิน", "ดี", "ไป", "มา"});
  struct Case {
    std::string_view text;
    Tokens expected;
  };
  const Case cases[] = {
      {"", {}},
      {"Hello world, 12 ok!", {{"Hello world, 12 ok!", std::nullopt}}},
      {"  \t", {{"  \t", std::nullopt}}},
      {"abc กิน", {{"abc ", std::nullopt}, {"กิน", true}}},
      {"กิน.", {{"กิน", true}, {".", std::nullopt}}},
      // ๆ and ฯ stand alone, also inside a run and twice in a row
      {"ดีๆ", {{"ดี", true}, {"ๆ", true}}},
      {"ดีๆๆ", {{"ดี", true}, {"ๆ", true}, {"ๆ", true}}},
      {"กขๆคง", {{"กข", false}, {"ๆ", true}, {"คง", false}}},
      {"ฯ", {{"ฯ", true}}},
      {"a ฯb", {{"a ", std::nullopt}, {"ฯ", true}, {"b", std::nullopt}}},
      {"ไปฯลฯ", {{"ไป", true}, {"ฯ", true}, {"ล", false}, {"ฯ", true}}},
      // Thai digits, ๏ and the signs after ๙ are no Thai run characters
      {"ไป๑๒มา", {{"ไป", true}, {"๑๒", std::nullopt}, {"มา", true}}},
      {"๏ไป๚๛", {{"๏", std::nullopt}, {"ไป", true}, {"๚๛", std::nullopt}}},
      // the written form is fixed first
      {"กา่", {{"ก่า", false}}},
  };
  for (const Case& c : cases) {
    const Tokens tokens = segment(c.text, thai);
    EXPECT_EQ(tokens, c.expected) << "text: " << c.text;
    EXPECT_EQ(joined(tokens), normalize_spelling(c.text)) << "text: " << c.text;
  }
}

TEST(ThaiSegment, InvalidUtf8StaysInNonThaiRuns) {
  const Thai thai = word_list({"ไป"});
  const std::string text = "\xe0\xb8ไป\xff\xe0\xb8\x81\xe0";  // the middle bytes spell ก
  const Tokens tokens = segment(text, thai);
  EXPECT_EQ(tokens, (Tokens{{"\xe0\xb8", std::nullopt}, {"ไป", true}, {"\xff", std::nullopt}, {"ก", false},
                            {"\xe0", std::nullopt}}));
  EXPECT_EQ(joined(tokens), text);
}

// Clusters are seen through the cut: a word can only start and end where a
// cluster does.
TEST(ThaiSegment, Clusters) {
  struct Case {
    std::initializer_list<std::string_view> words;
    std::string_view text;
    Tokens expected;
  };
  const Case cases[] = {
      // เกี่ยว is เกี่ + ย + ว
      {{"เกี่", "ย", "ว"}, "เกี่ยว", {{"เกี่", true}, {"ย", true}, {"ว", true}}},
      {{"เก", "ยว"}, "เกี่ยว", {{"เกี่", false}, {"ยว", true}}},
      // the walk goes on past a word end inside a cluster
      {{"เก", "เกี่ยว"}, "เกี่ยว", {{"เกี่ยว", true}}},
      // น้ำ is one cluster, and so is กา
      {{"น", "น้"}, "น้ำ", {{"น้ำ", false}}},
      {{"ก"}, "กา", {{"กา", false}}},
      {{"ก"}, "กาก", {{"กา", false}, {"ก", true}}},
      // trailing leading vowels form a cluster of their own
      {{"ก", "เ"}, "กเ", {{"ก", true}, {"เ", true}}},
      {{"ก"}, "กเแ", {{"ก", true}, {"เแ", false}}},
      // a mark at the start of a run is a cluster's one character
      {{"ิ", "ก"}, "ิก", {{"ิ", true}, {"ก", true}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(segment(c.text, word_list(c.words)), c.expected) << "text: " << c.text;
  }
}

TEST(ThaiSegment, LowestCostCut) {
  struct Case {
    std::initializer_list<std::string_view> words;
    std::string_view text;
    Tokens expected;
  };
  const Case cases[] = {
      {{"ไป", "มา"}, "ไปมา", {{"ไป", true}, {"มา", true}}},
      {{}, "กขค", {{"กขค", false}}},
      // uncovered stretches split by a word stay apart
      {{"ไป"}, "กขไปคง", {{"กข", false}, {"ไป", true}, {"คง", false}}},
      // one word beats two
      {{"ไป", "มา", "ไปมา"}, "ไปมา", {{"ไปมา", true}}},
      // ties: A + BCD and AB + CD both cost 2; the earliest predecessor wins
      {{"ก", "กข", "ขคง", "คง"}, "กขคง", {{"ก", true}, {"ขคง", true}}},
      {{"กข", "คง", "ก", "ขคง"}, "กขคง", {{"ก", true}, {"ขคง", true}}},
      // words found in a run that ends uncovered
      {{"ไป"}, "ไปกข", {{"ไป", true}, {"กข", false}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(segment(c.text, word_list(c.words)), c.expected) << "text: " << c.text;
  }
}

TEST(ThaiSegment, FrequencyCostsChooseTheCut) {
  // Frequent single letters beat a rare pair (about 1.1 × 3 against
  // 5.7 + 1.1); a frequent pair beats rare letters (0.7 × 2 against 5.3 × 2 + 0.7).
  using Pairs = std::vector<std::pair<std::string_view, std::uint64_t>>;
  const Thai frequent(WordTrie::from_frequencies(Pairs{{"ก", 100}, {"กข", 1}, {"ข", 100}, {"คง", 100}}));
  EXPECT_EQ(segment("กขคง", frequent), (Tokens{{"ก", true}, {"ข", true}, {"คง", true}}));
  const Thai rare(WordTrie::from_frequencies(Pairs{{"ก", 1}, {"กข", 100}, {"ข", 1}, {"คง", 100}}));
  EXPECT_EQ(segment("กขคง", rare), (Tokens{{"กข", true}, {"คง", true}}));
}

TEST(ThaiSegment, UncoveredTextCostsPerCharacter) {
  // The clusters กี่ (3 characters) and ข (1): uncovered they cost 4 × 30 =
  // 120. A word over both wins below that, loses above it, and wins a tie.
  struct Case {
    float word_cost;
    bool word_wins;
  };
  for (const Case c : {Case{119.0f, true}, Case{120.0f, true}, Case{121.0f, false}}) {
    WordTrie trie;
    trie.insert_with_cost("กี่ข", c.word_cost);
    const Tokens expected = c.word_wins ? Tokens{{"กี่ข", true}} : Tokens{{"กี่ข", false}};
    EXPECT_EQ(segment("กี่ข", Thai(std::move(trie))), expected) << c.word_cost;
  }
  // A one-cluster word at exactly the uncovered cost is still a word.
  WordTrie trie;
  trie.insert_with_cost("ก", 30.0f);
  trie.insert_with_cost("ข", 30.5f);
  EXPECT_EQ(segment("กข", Thai(std::move(trie))), (Tokens{{"ก", true}, {"ข", false}}));
}

TEST(ThaiSegment, NonFiniteCostsStillCutTheWholeRun) {
  // Costs no builder gives; the cut must still cover every character.
  WordTrie trie;
  trie.insert_with_cost("ก", -std::numeric_limits<float>::infinity());
  trie.insert_with_cost("ข", std::numeric_limits<float>::quiet_NaN());
  trie.insert_with_cost("ค", 3e38f);
  trie.insert_with_cost("คง", 3e38f);
  const Thai thai(std::move(trie));
  for (const std::string_view text : {"กขค", "ขกค", "คคงคง", "กกก"}) {
    EXPECT_EQ(joined(segment(text, thai)), text);
  }
}

TEST(ThaiSegment, LongRunsStayLinear) {
  // 100,000 characters in one run: a word list walk from every cluster, and
  // a run that no word covers.
  std::string text;
  for (int i = 0; i < 25'000; ++i) text += "ไปมา";
  const Thai thai = word_list({"ไป", "มา", "ไปมาไปมา"});
  const Tokens words = segment(text, thai);
  ASSERT_EQ(words.size(), 12'500u);
  EXPECT_EQ(words.front(), (Token{"ไปมาไปมา", true}));
  std::string uncovered;
  for (int i = 0; i < 100'000; ++i) uncovered += "ก";
  EXPECT_EQ(segment(uncovered, word_list({"กข"})), (Tokens{{uncovered, false}}));
}

TEST(ThaiPieces, EndWhereThaiLettersMeetOtherCharacters) {
  struct Case {
    std::string_view text;
    size_t from, at_least, expected;
  };
  // Thai letters are three bytes each.
  const Case cases[] = {
      {"กขค abc", 0, 1, 9},    // inside the Thai run: on to its end
      {"กขค abc", 0, 9, 9},    // already at the edge
      {"กขค abc", 0, 10, 13},  // inside the other run: on to the end of the text
      {"abc กข", 0, 1, 4},     // a run of other characters ends before the Thai one
      {"abc กข", 0, 4, 4},
      {"ab กข cd", 3, 1, 9},   // counted from `from`
      {"กขๆค", 0, 1, 6},       // on either side of a repetition mark
      {"กขๆค", 0, 7, 9},
      {"ๆๆๆ", 0, 1, 3},
      {"a ฯb", 0, 1, 2},       // ... or of the abbreviation mark
      {"a ฯb", 0, 3, 5},
      {"กขค", 0, 1, 9},        // no edge: the end of the text
      {"กขค", 0, 100, 9},
      {"", 0, 1, 0},
      {"ab", 2, 1, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(piece_end(c.text, c.from, c.at_least), c.expected) << c.text << " from " << c.from << " " << c.at_least;
  }
}

TEST(ThaiPieces, SegmentingPieceByPieceGivesTheTokensOfTheWhole) {
  // Letters, tone marks and vowels that the spelling rewrites move, the two
  // marks, Latin letters, digits and spaces.
  const std::vector<std::string> pieces = {"ไป", "มา", "ก", "ข", "น", "ํ", "้", "า", "่", "ิ", "เ", "ำ", "ๆ",
                                           "ฯ", " ", "  ", "a", "bc", "1", ".", "ไปมา", "มาไป"};
  const Thai thai = word_list({"ไป", "มา", "ไปมา", "น้ำ", "เก", "แก"});
  for (const std::string& text : tests::random_texts(pieces, {.count = 3'000, .max_pieces = 30, .seed = 2914})) {
    for (const size_t at_least : {1, 2, 5, 11}) {
      Tokens by_pieces;
      for (size_t from = 0; from < text.size();) {
        const size_t end = piece_end(text, from, at_least);
        ASSERT_GT(end, from) << text;
        for (Token& t : segment(std::string_view(text).substr(from, end - from), thai)) by_pieces.push_back(std::move(t));
        from = end;
      }
      EXPECT_EQ(by_pieces, segment(text, thai)) << text << " in pieces of at least " << at_least;
    }
  }
}

}  // namespace
