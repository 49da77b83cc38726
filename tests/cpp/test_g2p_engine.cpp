// The phonemizer engine: tokens, language choice, output, the cached
// look-ups and their bounds, and internal errors from a broken dictionary.
#include "g2p/mod.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine_fixture.hpp"
#include "util/error.hpp"

namespace {

using g2p::G2PEngine;

std::unique_ptr<G2PEngine> engine(std::string_view name) { return tests::fixture_engine(name); }

// "w12" and the like. (GCC 12 warns wrongly about "w" + std::to_string(12).)
std::string key(char prefix, int n) {
  std::string out(1, prefix);
  out += std::to_string(n);
  return out;
}

struct Case {
  const char* input;
  const char* expected;
};

void expect_phonemes(const G2PEngine& e, std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(e.phonemize(c.input), c.expected) << "input: " << c.input;
}

// ---- output ------------------------------------------------------------------

TEST(G2PPhonemize, WordsMarksAndJoins) {
  const auto e = engine("g2p.trvk");
  expect_phonemes(*e, {
                          {"", ""},
                          {" \t\n\u00a0 ", ""},
                          {"xin chào.", "sin˧˧ caːw˨˩."},
                          {"XIN Chào", "sin˧˧ caːw˨˩"},
                          // marks outside the table give no part
                          {"xin - chào", "sin˧˧ caːw˨˩"},
                          {"xin / ( < 😀 chào", "sin˧˧ caːw˨˩"},
                          {"?!", "?!"},
                          {"xin ?!", "sin˧˧?!"},
                          {"...", "."},
                          {"…", "."},
                          {"xin․ chào‥", "sin˧˧. caːw˨˩."},
                          {"xin : chào", "sin˧˧, caːw˨˩"},
                          {"xin;chào", "sin˧˧, caːw˨˩"},
                          {". .", "."},
                          {", , ,", ","},
                          {". ,", ".,"},
                          {"xin!", "sin˧˧!"},
                          // apostrophes and word characters
                          {"don’t", "doʊnt"},
                          {"don't", "doʊnt"},
                          {"DON‘T", "doʊnt"},
                          {"rock'n'roll", "ɹɒkənɹoʊl"},
                          {"abc_12", "abc12"},
                          // empty readings still take their place
                          {"xin empty chào", "sin˧˧  caːw˨˩"},
                          {"xin enonly chào", "sin˧˧  caːw˨˩"},
                          {"xin empty.", "sin˧˧ ."},
                          {"empty", ""},
                          // the result is not trimmed
                          {"empty xin", " sin˧˧"},
                          // invalid UTF-8 matches nothing and splits nothing it is not in
                          {"xin\xff chào\xff", "sin˧˧ caːw˨˩"},
                          {"\xff\xfe", ""},
                          {"x\xffin", "ɛks in"},
                      });
}

TEST(G2PPhonemize, EnglishSpans) {
  const auto e = engine("g2p.trvk");
  expect_phonemes(*e, {
                          {"<en>hello world</en>", "həˈloʊ wɜːld"},
                          {"<EN>hello</EN>", "həˈloʊ"},
                          {"<en>Hello</En>.", "həˈloʊ."},
                          {"<en></en>", ""},
                          {"<en>  </en>", ""},
                          {"xin<en>hello</en>chào", "sin˧˧ həˈloʊ caːw˨˩"},
                          // a span ends at its line: the tags are marks and words
                          {"<en>hello\nworld</en>", "ɛn həˈloʊ wɜːld ɛn"},
                          // inner tags are stripped
                          {"<en>hello <en>world</en>", "həˈloʊ wɜːld"},
                          {"<en>xin</en>", "sin˧˧"},
                          // inside a span a common word reads its English reading ...
                          {"<en>ok</en>", "oʊˈkeɪ"},
                          // ... or, when that is empty, is split: one piece, the Vietnamese reading
                          {"<en>tôm</en>", "tom˧˧"},
                          {"<en>NỮA</en>", "nɯə˦˥"},
                          {"<en>hello, world!</en>", "həˈloʊ, wɜːld!"},
                          // an invalid byte ends a span like a line feed
                          {"<en>a\xff</en>", "ɛn ɐ ɛn"},
                      });
}

TEST(G2PPhonemize, EnglishArticle) {
  const auto merged = engine("g2p.trvk");  // "a" in the merged table, English
  expect_phonemes(*merged, {
                               {"a", "ɐ"},
                               {"A", "ɐ"},
                               {"hello a world", "həˈloʊ ɐ wɜːld"},
                               {"<en>a</en>", "eɪ"},
                               {"<en>A</en>", "eɪ"},
                           });
  const auto common = engine("g2p_article.trvk");  // "a" in the common table only
  expect_phonemes(*common, {
                               {"hello a", "həˈloʊ ɐ"},
                               {"A", "ɐ"},
                               {"xin a", "sin˧˧ a˧˧"},
                               {"<en>a</en>", "eɪ"},
                           });
  const auto absent = engine("g2p_split.trvk");  // no "a": spelled, no article
  expect_phonemes(*absent, {{"a", "a"}, {"A", "a"}});
}

TEST(G2PPhonemize, LanguageOfCommonWords) {
  const auto e = engine("g2p.trvk");
  expect_phonemes(*e, {
                          // alone: Vietnamese only if the text has a Vietnamese word
                          {"ok", "oʊˈkeɪ"},
                          {"tôm", ""},
                          {"xin tôm", "sin˧˧ tom˧˧"},
                          // next to a Vietnamese and an English word: two characters or more go English ...
                          {"xin ok hello", "sin˧˧ oʊˈkeɪ həˈloʊ"},
                          {"hello ok xin", "həˈloʊ oʊˈkeɪ sin˧˧"},
                          // ... one character follows the right neighbour
                          {"xin x hello", "sin˧˧ ɛks həˈloʊ"},
                          {"hello x xin", "həˈloʊ ʔit˧˦ sin˧˧"},
                          // later common words are counted, marks are not
                          {"xin ok , tin hello", "sin˧˧ ʔɔk˧˦, tɪn həˈloʊ"},
                          {"xin ok , tin , ok hello", "sin˧˧ ʔɔk˧˦, tin˧˧, oʊˈkeɪ həˈloʊ"},
                          {"hello - ok - xin", "həˈloʊ oʊˈkeɪ sin˧˧"},
                          // boundaries stop the walk; a comma is none
                          {"xin . ok .", "sin˧˧. ʔɔk˧˦."},
                          {"hello . ok .", "həˈloʊ. oʊˈkeɪ."},
                          {". ok .", ". oʊˈkeɪ."},
                          {"xin , ok", "sin˧˧, ʔɔk˧˦"},
                          {"hello ( ok xin", "həˈloʊ ʔɔk˧˦ sin˧˧"},
                          {"hello ok ] xin", "həˈloʊ oʊˈkeɪ sin˧˧"},
                          // adjacent common words share one choice
                          {"xin ok tin hello", "sin˧˧ oʊˈkeɪ tɪn həˈloʊ"},
                          {"hello x y xin", "həˈloʊ ʔit˧˦ i˧˧ sin˧˧"},
                          {"xin x y hello", "sin˧˧ ɛks waɪ həˈloʊ"},
                          // a marker anywhere in a merged value makes the word English
                          {"mixed ok", "mikst oʊˈkeɪ"},
                          {"em ok", "ʔɛm˧˧ ʔɔk˧˦"},
                      });
}

// A Vietnamese function word held in both tables is Vietnamese whatever
// its neighbours; a word of content takes their language, and the function
// word still counts in the run it stands in.
TEST(G2PPhonemize, VietnameseFunctionWordsKeepTheirLanguage) {
  const auto e = engine("g2p_function_words.trvk");
  expect_phonemes(*e, {
                          {"hello hay world", "həˈloʊ haj˧˧ wɜːld"},
                          {"hello do world", "həˈloʊ zɔ˧˧ wɜːld"},
                          {"hello ba world", "həˈloʊ ɓaː˧˧ wɜːld"},
                          {"Hello Hay World", "həˈloʊ haj˧˧ wɜːld"},
                          {"hello hay", "həˈloʊ haj˧˧"},
                          {"hay", "haj˧˧"},
                          {"hello , hay . world", "həˈloʊ, haj˧˧. wɜːld"},
                          // Words of content and English ones between English names.
                          {"hello file world", "həˈloʊ faɪl wɜːld"},
                          {"hello to world", "həˈloʊ tuː wɜːld"},
                          // The run's choice for its other words is as before.
                          {"xin file hay hello", "sin˧˧ faɪl haj˧˧ həˈloʊ"},
                          {"xin file hay xin", "sin˧˧ faj˧˧ haj˧˧ sin˧˧"},
                          {"hello to hay file world", "həˈloʊ tuː haj˧˧ faɪl wɜːld"},
                          // A span the caller marks English stays English.
                          {"xin <en>hello hay world</en>", "sin˧˧ həˈloʊ heɪ wɜːld"},
                      });
}

TEST(G2PPhonemize, LongRunOfCommonWordsIsResolvedInOnePass) {
  // Each run's right walk counts every later common word up to "hello", so
  // all but the last are nearer to "xin" on the left; the last ties and,
  // having two characters, goes English.
  const auto e = engine("g2p.trvk");
  std::string text = "xin", expected = "sin˧˧";
  for (int i = 0; i < 20'000; ++i) {
    text += " , ok";
    expected += i + 1 < 20'000 ? ", ʔɔk˧˦" : ", oʊˈkeɪ";
  }
  text += " hello";
  expected += " həˈloʊ";
  EXPECT_TRUE(e->phonemize(text) == expected);  // too long to print
}

TEST(G2PPhonemize, LongTextsReadAsTheirParts) {
  // A long text is read some thousands of tokens at a time. Each case
  // repeats a part whose common word "ok" takes its language from a
  // neighbour, or from the Vietnamese word that the text holds only at its
  // very end; a prefix of 0 to 3 words moves the edges of the batches over
  // every token of the part.
  const auto e = engine("g2p.trvk");
  struct LongCase {
    std::string_view head, part, tail, head_reading, part_reading, tail_reading;
  };
  // Thousands of marks between a common word and its English neighbour.
  std::string far_tail;
  for (int i = 0; i < 5'000; ++i) far_tail += " |";
  far_tail += " ok . xin";
  const LongCase cases[] = {
      // the English word on the left, never the Vietnamese word of the text
      {"xin", " hello ok . xin", "", "sin˧˧", " həˈloʊ oʊˈkeɪ. sin˧˧", ""},
      // the English word on the right
      {"xin .", " ok hello .", "", "sin˧˧.", " oʊˈkeɪ həˈloʊ.", ""},
      // no neighbour: Vietnamese, for the word at the end
      {".", " ok .", " xin", ".", " ʔɔk˧˦.", " sin˧˧"},
      // ... English without it
      {".", " ok .", "", ".", " oʊˈkeɪ.", ""},
      // the English word on the left, far behind a run of marks
      {".", " hello |", far_tail, ".", " həˈloʊ", " oʊˈkeɪ. sin˧˧"},
      // thousands of common words and marks with no neighbour until the
      // word at the very end, which settles them all
      {".", " ok |", " xin", ".", " ʔɔk˧˦", " sin˧˧"},
      {".", " ok |", " hello", ".", " oʊˈkeɪ", " həˈloʊ"},
  };
  for (const LongCase& c : cases) {
    for (int prefix = 0; prefix < 4; ++prefix) {
      std::string text(c.head), expected(c.head_reading);
      for (int i = 0; i < prefix; ++i) {
        text += " hello .";
        expected += " həˈloʊ.";
      }
      for (int i = 0; i < 3'000; ++i) {
        text += c.part;
        expected += c.part_reading;
      }
      text += c.tail;
      expected += c.tail_reading;
      const std::string got = e->phonemize(text);
      std::size_t at = 0;
      while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
      EXPECT_TRUE(got == expected) << c.part << " after " << prefix << ": first difference at byte " << at;
    }
  }
}

TEST(G2PPhonemize, OutOfDictionaryWordsByLanguage) {
  const auto e = engine("g2p.trvk");
  expect_phonemes(*e, {
                          // no Vietnamese letter: English, so "x" reads its English reading
                          {"xz", "ɛksz"},
                          {"X2", "ɛks2"},
                          // a Vietnamese letter in either case makes it Vietnamese
                          {"xđ", "ʔit˧˦đ"},
                          {"XĐ", "ʔit˧˦đ"},
                      });
  // One OOV entry per lower-cased word and language.
  const auto sizes = e->cache_sizes().oov;
  e->phonemize("Xz XZ xz");
  EXPECT_EQ(e->cache_sizes().oov, sizes);
}

TEST(G2PPhonemize, AdversarialInputStaysLinearAndExact) {
  const auto e = engine("g2p.trvk");
  std::string opens, expected;
  for (int i = 0; i < 25'000; ++i) {
    opens += "<en>";
    expected += i == 0 ? "ɛn" : " ɛn";
  }
  EXPECT_TRUE(e->phonemize(opens) == expected);  // too long to print

  // A 200 KB word with no consonant: nothing is looked up, it is spelled in
  // pieces of three characters from its end.
  const auto split = engine("g2p_split.trvk");
  std::string word = "a";
  for (int i = 0; i < 100'001; ++i) word += "'a";
  std::string spelled;
  const size_t head = word.size() % 3;
  for (size_t at = 0; at < word.size(); at = at == 0 && head != 0 ? head : at + 3) {
    if (at != 0) spelled += ' ';
    spelled += word.substr(at, at == 0 && head != 0 ? head : 3);
  }
  EXPECT_TRUE(split->phonemize(word) == spelled);
}

// ---- cached look-ups ---------------------------------------------------------

TEST(G2PLookup, HitsMissesAndKeys) {
  const auto e = engine("g2p_cache.trvk");
  auto searches = e->dict_searches();
  const auto searched = [&] {
    const auto now = e->dict_searches();
    const auto delta = now - searches;
    searches = now;
    return delta;
  };

  EXPECT_EQ(e->cached_lookup_merged("w7"), "m7");
  EXPECT_EQ(searched(), 1u);
  EXPECT_EQ(e->cached_lookup_merged("w7"), "m7");
  EXPECT_EQ(searched(), 0u);

  const auto pair = std::make_pair(std::string("v3"), std::string("e3"));
  EXPECT_EQ(e->cached_lookup_common("c3"), pair);
  EXPECT_EQ(searched(), 1u);
  EXPECT_EQ(e->cached_lookup_common("c3"), pair);
  EXPECT_EQ(searched(), 0u);

  // Absent from both: searched once each, then known.
  EXPECT_EQ(e->cached_lookup_merged("nope"), std::nullopt);
  EXPECT_EQ(e->cached_lookup_common("nope"), std::nullopt);
  EXPECT_EQ(searched(), 2u);
  EXPECT_EQ(e->cached_lookup_merged("nope"), std::nullopt);
  EXPECT_EQ(e->cached_lookup_common("nope"), std::nullopt);
  EXPECT_EQ(searched(), 0u);

  // No case folding: "W7" is another key, and absent.
  EXPECT_EQ(e->cached_lookup_merged("W7"), std::nullopt);
  EXPECT_EQ(searched(), 1u);
  // The empty key is recorded like any other.
  EXPECT_EQ(e->cached_lookup_merged(""), std::nullopt);
  EXPECT_EQ(e->cached_lookup_merged(""), std::nullopt);
  EXPECT_EQ(searched(), 1u);

  const auto sizes = e->cache_sizes();
  EXPECT_EQ(sizes.merged, 1u);
  EXPECT_EQ(sizes.common, 1u);
  EXPECT_EQ(sizes.merged_misses, 3u);
  EXPECT_EQ(sizes.common_misses, 1u);
}

TEST(G2PLookup, MergedCacheEmptiesWhenAnInsertFindsTenThousand) {
  const auto e = engine("g2p_cache.trvk");
  for (int i = 0; i < 10'000; ++i) ASSERT_EQ(e->cached_lookup_merged(key('w', i)), key('m', i));
  EXPECT_EQ(e->cache_sizes().merged, 10'000u);
  const auto before = e->dict_searches();
  for (int i = 0; i < 10'000; ++i) e->cached_lookup_merged(key('w', i));
  EXPECT_EQ(e->dict_searches(), before) << "the 10,000th word was stored without emptying";

  EXPECT_EQ(e->cached_lookup_merged("w10000"), "m10000");
  EXPECT_EQ(e->cache_sizes().merged, 1u);
  EXPECT_EQ(e->dict_searches(), before + 1);
  e->cached_lookup_merged("w10000");
  EXPECT_EQ(e->dict_searches(), before + 1);
  EXPECT_EQ(e->cached_lookup_merged("w0"), "m0");
  EXPECT_EQ(e->dict_searches(), before + 2);
}

TEST(G2PLookup, CommonCacheEmptiesWhenAnInsertFindsFiveThousand) {
  const auto e = engine("g2p_cache.trvk");
  for (int i = 0; i < 5'000; ++i) e->cached_lookup_common(key('c', i));
  EXPECT_EQ(e->cache_sizes().common, 5'000u);
  const auto before = e->dict_searches();
  EXPECT_EQ(e->cached_lookup_common("c4999"), std::make_pair(std::string("v4999"), std::string("e4999")));
  EXPECT_EQ(e->dict_searches(), before);
  e->cached_lookup_common("c5000");
  EXPECT_EQ(e->cache_sizes().common, 1u);
  e->cached_lookup_common("c0");
  EXPECT_EQ(e->dict_searches(), before + 2);
}

TEST(G2PLookup, MissSetsStopRecordingAtFiftyThousand) {
  const auto e = engine("g2p_cache.trvk");
  for (int i = 0; i < 50'000; ++i) {
    e->cached_lookup_merged(key('m', i));
    e->cached_lookup_common(key('m', i));
  }
  EXPECT_EQ(e->cache_sizes().merged_misses, 50'000u);
  EXPECT_EQ(e->cache_sizes().common_misses, 50'000u);
  const auto before = e->dict_searches();
  EXPECT_EQ(e->cached_lookup_merged("m50000"), std::nullopt);
  EXPECT_EQ(e->cached_lookup_merged("m50000"), std::nullopt);
  EXPECT_EQ(e->cached_lookup_common("m50000"), std::nullopt);
  EXPECT_EQ(e->cached_lookup_common("m50000"), std::nullopt);
  EXPECT_EQ(e->dict_searches(), before + 4) << "a full set records nothing more";
  EXPECT_EQ(e->cached_lookup_merged("m0"), std::nullopt);
  EXPECT_EQ(e->cached_lookup_common("m49999"), std::nullopt);
  EXPECT_EQ(e->dict_searches(), before + 4) << "recorded keys still answer without a search";
  EXPECT_EQ(e->cache_sizes().merged_misses, 50'000u);
}

TEST(G2PLookup, OovCacheEmptiesWhenAnInsertFindsFiveThousand) {
  const auto e = engine("g2p_cache.trvk");
  for (int i = 0; i < 5'000; ++i) e->phonemize(key('q', i));
  EXPECT_EQ(e->cache_sizes().oov, 5'000u);
  e->phonemize("q1");  // a hit changes nothing
  EXPECT_EQ(e->cache_sizes().oov, 5'000u);
  EXPECT_EQ(e->phonemize("Q5000"), "q5 000");  // spelled, as 2 + 3 characters
  EXPECT_EQ(e->cache_sizes().oov, 1u);
}

// The caches count entries, not bytes: a megabyte-long word stored in them
// would stay, and be hashed again by look-ups that pass it.
TEST(G2PLookup, LongWordsAreReadButNeverStored) {
  const auto e = engine("g2p_cache.trvk");
  const std::string long_key(1'025, 'w');
  const auto before = e->dict_searches();
  EXPECT_EQ(e->cached_lookup_merged(long_key), std::nullopt);
  EXPECT_EQ(e->cached_lookup_merged(long_key), std::nullopt);
  EXPECT_EQ(e->cached_lookup_common(long_key), std::nullopt);
  EXPECT_EQ(e->dict_searches(), before + 3) << "a long key is searched every time";

  const std::string long_word(5'000, 'q');
  const std::string reading = e->phonemize(long_word);
  EXPECT_FALSE(reading.empty());
  EXPECT_EQ(e->phonemize(long_word), reading);
  // Only the word's short pieces are stored, not the word.
  EXPECT_EQ(e->cache_sizes().oov, 0u);

  // Up to the bound, a key is still stored.
  const auto misses = e->cache_sizes().merged_misses;
  EXPECT_EQ(e->cached_lookup_merged(std::string(1'024, 'w')), std::nullopt);
  EXPECT_EQ(e->cache_sizes().merged_misses, misses + 1);
}

TEST(G2PLookup, ConcurrentLookupsAgreeWhileCachesEmpty) {
  const auto e = engine("g2p_cache.trvk");
  std::vector<std::thread> threads;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      // Strides differ per thread so inserts and clears interleave with hits.
      for (int k = 0; k < 12'000; ++k) {
        const int i = (k * (t + 1) * 7) % 10'001;
        const int c = (k * (t + 3)) % 5'001;
        if (e->cached_lookup_merged(key('w', i)) != key('m', i)) ++wrong[t];
        if (e->cached_lookup_common(key('c', c)) !=
            std::make_pair(key('v', c), key('e', c)))
          ++wrong[t];
        // Five-character words the dictionary lacks: spelled as 2 + 3.
        const std::string n = std::to_string(i);
        const std::string digits = std::to_string(1'000 + (k * (t + 5)) % 9'000);
        std::string text = "w", expected = "m";
        text.append(n).append(" Q").append(digits);
        expected.append(n).append(" q").append(digits, 0, 1).append(" ").append(digits, 1);
        if (e->phonemize(text) != expected) ++wrong[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "thread " << t;
  const auto sizes = e->cache_sizes();
  EXPECT_LE(sizes.merged, 10'000u);
  EXPECT_LE(sizes.common, 5'000u);
  EXPECT_LE(sizes.oov, 5'000u);
}

// ---- internal errors -----------------------------------------------------------

TEST(G2PLookup, AFileWithReadingsPastItsEndIsRefusedAtLoad) {
  auto loaded = G2PEngine::load(std::string(TARVEK_FIXTURE_DIR) + "/g2p_boom.trvk");
  const auto* error = std::get_if<core::dict::LoadError>(&loaded);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->kind, core::dict::LoadError::Kind::invalid_data);
  EXPECT_NE(error->message.find("past the end of the file"), std::string::npos) << error->message;
}

// The same file, mapped without the check at load: what a reader meets when
// its file is rewritten in place under it.
TEST(G2PLookup, ReadingPastTheFileEndsTheCallAndPoisonsNothing) {
  auto unchecked = core::dict::PhonemeDict::load(std::string(TARVEK_FIXTURE_DIR) + "/g2p_boom.trvk");
  ASSERT_TRUE(std::holds_alternative<core::dict::PhonemeDict>(unchecked));
  const auto e = G2PEngine::over(std::get<core::dict::PhonemeDict>(std::move(unchecked)));
  EXPECT_THROW(e->phonemize("xin boom"), util::InternalError);
  EXPECT_THROW(e->phonemize("bang"), util::InternalError);
  EXPECT_THROW(e->phonemize("<en>Boom</en>"), util::InternalError);
  // Nothing was stored for either word, so they fail again.
  EXPECT_THROW(e->phonemize("boom"), util::InternalError);
  EXPECT_THROW(e->cached_lookup_common("bang"), util::InternalError);
  // Every lock still works, for reading and for writing.
  EXPECT_EQ(e->phonemize("xin"), "sin˧˧");
  EXPECT_EQ(e->phonemize("xin zz"), "sin˧˧ zz");
  const auto sizes = e->cache_sizes();
  EXPECT_EQ(sizes.merged, 1u);  // "xin"
  EXPECT_EQ(sizes.oov, 1u);     // "zz_en"
}

}  // namespace
