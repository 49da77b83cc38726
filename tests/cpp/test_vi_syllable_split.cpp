// The split of unspaced letter runs into syllables, English words and
// spelled chunks: the stated cases, the fast table against a plain
// transcription of the covering search on random runs, and long runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lang/en/top_words.hpp"
#include "lang/vi/text/bigrams.hpp"
#include "lang/vi/text/syllable_split.hpp"
#include "lang/vi/text/top_syllables.hpp"
#include "table_cases.hpp"

namespace lang::vi::technical {
void PrintTo(const SplitPiece& piece, std::ostream* os) { *os << piece.text << (piece.is_vietnamese ? "/vi" : "/x"); }
}  // namespace lang::vi::technical

namespace {

namespace technical = lang::vi::technical;
using technical::SplitPiece;
using technical::detail::SplitLexicon;
using Pieces = std::vector<SplitPiece>;

SplitPiece vi(std::string text) { return {std::move(text), true}; }
SplitPiece other(std::string text) { return {std::move(text), false}; }

std::string show(const std::optional<Pieces>& pieces) {
  if (!pieces) return "(none)";
  std::string out;
  for (const SplitPiece& p : *pieces) out += (out.empty() ? "" : " ") + p.text + (p.is_vietnamese ? "/vi" : "/x");
  return out;
}

// --- Onsets and rhymes ---

TEST(ViSyllableSplit, OnsetRhymeSyllables) {
  for (const char* yes : {"a", "anh", "ba", "gia", "gi", "nguyen", "van", "nghieng", "quy", "khuya", "oong", "yeu"}) {
    EXPECT_TRUE(technical::is_onset_rhyme_syllable(yes)) << yes;
  }
  // "mail": no rhyme "ail"; "nghiengs": past the longest syllable;
  // "Ba": the test is case-sensitive; "đa": bytes, not letters.
  for (const char* no : {"", "mail", "str", "b", "ngh", "nghiengs", "Ba", "đa", "ba ", "wa", "fa"}) {
    EXPECT_FALSE(technical::is_onset_rhyme_syllable(no)) << no;
  }
  for (std::string_view rhyme :
       {"a",    "ac",   "ach",  "ai",   "am",   "an",   "ang",  "anh",  "ao",   "ap",   "at",  "au",  "ay",
        "e",    "ec",   "ech",  "em",   "en",   "eng",  "enh",  "eo",   "ep",   "et",   "eu",  "i",   "ia",
        "ich",  "iec",  "iem",  "ien",  "ieng", "iep",  "iet",  "ieu",  "im",   "in",   "inh", "ip",  "it",
        "iu",   "o",    "oa",   "oac",  "oach", "oai",  "oan",  "oang", "oanh", "oap",  "oat", "oay", "oc",
        "oe",   "oen",  "oeo",  "oi",   "om",   "on",   "ong",  "ooc",  "oong", "op",   "ot",  "u",   "ua",
        "uan",  "uat",  "uay",  "uc",   "ue",   "uech", "uenh", "ui",   "um",   "un",   "ung", "uo",  "uoc",
        "uoi",  "uom",  "uon",  "uong", "uot",  "uou",  "up",   "ut",   "uu",   "uy",   "uya", "uych", "uyen",
        "uyet", "uynh", "uyt",  "uyu",  "y",    "yem",  "yen",  "yet",  "yeu"}) {
    EXPECT_TRUE(technical::VI_RHYMES().contains(rhyme)) << rhyme;
  }
  EXPECT_FALSE(technical::VI_RHYMES().contains(""));
}

// --- Stated cases, with the module's own lists (no dictionary here) ---

TEST(ViSyllableSplit, StatedCases) {
  const struct {
    const char* text;
    std::optional<Pieces> want;
  } cases[] = {
      {"", std::nullopt},
      {"bàn", std::nullopt},    // outside ASCII
      {"tp", std::nullopt},     // two consonants: no covering at all
      {"str", std::nullopt},    // covered without any syllable
      {"ba", Pieces{vi("ba")}},
      {"a", Pieces{vi("a")}},
      {"anh", Pieces{vi("anh")}},  // one rhyme, not "a" and more
      {"xinchao", Pieces{vi("xin"), vi("chao")}},
      {"vietnam", std::nullopt},  // one English word beats every split into syllables
      {"whyban", Pieces{other("why"), vi("ban")}},
      // Digits are covered only by spelled chunks.
      {"ba123", Pieces{vi("ba"), other("123")}},
      {"ba12", std::nullopt},
      {"nguyenvan", Pieces{vi("nguyen"), vi("van")}},
      // One spelled chunk loses to any covering without one, and then the
      // fewest spelled letters win.
      {"tynyty", Pieces{vi("ty"), vi("ny"), vi("ty")}},
      {"anhbcd", Pieces{vi("anh"), other("bcd")}},
  };
  ASSERT_TRUE(lang::en::top_words::contains("vietnam"));
  ASSERT_TRUE(lang::en::top_words::contains("why"));
  for (const auto& c : cases) {
    EXPECT_EQ(show(technical::split_vi_syllables(c.text)), show(c.want)) << c.text;
  }
}

// The module's pair list holds "tieng anh", whose bonus decides the split.
TEST(ViSyllableSplit, PairBonusDecidesTheSplit) {
  const auto& pairs = lang::vi::vi_bigrams::VI_BIGRAMS();
  ASSERT_TRUE(pairs.contains("tieng anh"));
  ASSERT_FALSE(pairs.contains("tien ganh"));
  EXPECT_EQ(show(technical::split_vi_syllables("tienganh")), show(Pieces{vi("tieng"), vi("anh")}));
}

// Small lists, so that the rules show without the module's data.
bool in(const std::set<std::string, std::less<>>& set, std::string_view s) { return set.contains(s); }

SplitLexicon small_lexicon(std::set<std::string, std::less<>> top, std::set<std::string, std::less<>> known,
                           std::set<std::string, std::less<>> pairs, std::set<std::string, std::less<>> english) {
  size_t longest = 0;
  for (const std::string& w : english) longest = std::max(longest, w.size());
  return SplitLexicon{
      [top](std::string_view s) { return in(top, s); },
      [known](std::string_view s) { return in(known, s); },
      [pairs](std::string_view s) { return in(pairs, s); },
      [english](std::string_view s) { return in(english, s); },
      longest,
  };
}

TEST(ViSyllableSplit, TiesKeepTheLongerLastPiece) {
  // "tien", "ganh", "tieng" and "anh" all gain 2 and no pair is listed.
  const SplitLexicon lexicon = small_lexicon({"tien", "ganh", "tieng", "anh"}, {}, {}, {});
  EXPECT_EQ(show(technical::detail::split_vi_syllables("tienganh", lexicon)), show(Pieces{vi("tien"), vi("ganh")}));
  const SplitLexicon paired = small_lexicon({"tien", "ganh", "tieng", "anh"}, {}, {"tieng anh"}, {});
  EXPECT_EQ(show(technical::detail::split_vi_syllables("tienganh", paired)), show(Pieces{vi("tieng"), vi("anh")}));
}

TEST(ViSyllableSplit, GainsOfListedAndKnownSyllables) {
  // "pipu" is "pi pu" or "pip u": equal but for the gains.
  const auto split = [](const SplitLexicon& lexicon) {
    return show(technical::detail::split_vi_syllables("pipu", lexicon));
  };
  EXPECT_EQ(split(small_lexicon({}, {}, {}, {})), "pi/vi pu/vi");
  EXPECT_EQ(split(small_lexicon({}, {"pip"}, {}, {})), "pip/vi u/vi");
  EXPECT_EQ(split(small_lexicon({"pip"}, {"pi"}, {}, {})), "pip/vi u/vi");  // 2 beats 1
  // A pair bonus counts whatever the gain: 0 + 3 beats 2.
  EXPECT_EQ(split(small_lexicon({"pi"}, {}, {"pip u"}, {})), "pip/vi u/vi");
  // A syllable and the same English word: the syllable is offered first.
  EXPECT_EQ(show(technical::detail::split_vi_syllables("bangban", small_lexicon({}, {}, {}, {"ban"}))),
            "bang/vi ban/vi");
}

// Piece lengths count up to 255: two coverings whose last spelled chunks
// are both that long tie there, and the pieces before them decide.
TEST(ViSyllableSplit, LengthsTieFrom255Bytes) {
  const SplitLexicon lexicon = small_lexicon({}, {}, {}, {"tab", "abb"});
  // Both best coverings hold 2 spelled chunks, 3 + n spelled letters and 4
  // pieces: ba|kkk|tab|b + n b's and ba|kkkt|abb|n b's. Read from the end,
  // the first one's last piece is one letter longer, which decides until
  // both count as 255.
  const auto split = [&](size_t tail) {
    return technical::detail::split_vi_syllables("bakkktabb" + std::string(tail, 'b'), lexicon);
  };
  EXPECT_EQ(split(100), (Pieces{vi("ba"), other("kkk"), other("tab"), other(std::string(101, 'b'))}));
  EXPECT_EQ(split(254), (Pieces{vi("ba"), other("kkk"), other("tab"), other(std::string(255, 'b'))}));
  // 256 and 255 letters tie, then "tab" and "abb"; "kkkt" is longer.
  EXPECT_EQ(split(255), (Pieces{vi("ba"), other("kkkt"), other("abb"), other(std::string(255, 'b'))}));
  EXPECT_EQ(split(300), (Pieces{vi("ba"), other("kkkt"), other("abb"), other(std::string(300, 'b'))}));
}

// The common English words are never longer than the split looks.
TEST(ViSyllableSplit, NoEnglishWordIsLongerThanTheSplitLooks) {
  std::ifstream in(TARVEK_TEST_DATA_DIR "/../../src/lang/en/top_words_data.inc");
  ASSERT_TRUE(in);
  std::stringstream data;
  data << in.rdbuf();
  const std::string text = data.str();
  size_t longest = 0, words = 0;
  for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open)) {
    const size_t close = text.find('"', open + 1);
    ASSERT_NE(close, std::string::npos);
    longest = std::max(longest, close - open - 1);
    ++words;
    open = close + 1;
  }
  EXPECT_EQ(words, lang::en::top_words::size());
  EXPECT_EQ(longest, technical::detail::default_lexicon().longest_english_word);
}

// --- The covering search as written: one full copy of the best covering
// per position, every piece length tried ---

struct Covering {
  std::vector<uint8_t> lens;
  Pieces pieces;
  uint32_t spelled_chunks = 0, spelled_letters = 0, score = 0;
};

bool better(const Covering& c, const Covering& held) {
  if (c.spelled_chunks != held.spelled_chunks) return c.spelled_chunks < held.spelled_chunks;
  if (c.spelled_letters != held.spelled_letters) return c.spelled_letters < held.spelled_letters;
  if (c.pieces.size() != held.pieces.size()) return c.pieces.size() < held.pieces.size();
  if (c.score != held.score) return c.score > held.score;
  for (size_t k = c.lens.size(); k-- > 0;) {
    if (c.lens[k] != held.lens[k]) return c.lens[k] > held.lens[k];
  }
  return false;
}

std::optional<Pieces> plain_split(std::string_view text, const SplitLexicon& lexicon) {
  const size_t n = text.size();
  if (n == 0) return std::nullopt;
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
  }
  std::vector<std::optional<Covering>> slots(n + 1);
  slots[0] = Covering{};
  const auto offer = [&](size_t j, Covering c) {
    if (!slots[j] || better(c, *slots[j])) slots[j] = std::move(c);
  };
  const auto extend = [](const Covering& cur, std::string_view piece, bool is_vi) {
    Covering c = cur;
    c.pieces.push_back({std::string(piece), is_vi});
    c.lens.push_back(static_cast<uint8_t>(std::min<size_t>(piece.size(), 255)));
    return c;
  };
  for (size_t i = 0; i < n; ++i) {
    if (!slots[i]) continue;
    const Covering cur = *slots[i];
    for (size_t j = i + 1; j <= std::min(i + 7, n); ++j) {
      const std::string_view piece = text.substr(i, j - i);
      if (!technical::is_onset_rhyme_syllable(piece)) continue;
      uint32_t gain = lexicon.top_syllable(piece) ? 2 : lexicon.known_syllable(piece) ? 1 : 0;
      if (!cur.pieces.empty() && cur.pieces.back().is_vietnamese &&
          lexicon.syllable_pair(cur.pieces.back().text + " " + std::string(piece))) {
        gain += 3;
      }
      Covering c = extend(cur, piece, true);
      c.score += gain;
      offer(j, std::move(c));
    }
    if (i + 3 > n) continue;
    for (size_t j = i + 3; j <= n; ++j) {
      const std::string_view piece = text.substr(i, j - i);
      if (lexicon.english_word(piece)) offer(j, extend(cur, piece, false));
    }
    for (size_t j = i + 3; j <= n; ++j) {
      const std::string_view piece = text.substr(i, j - i);
      if (piece.find_first_of("aeiou") != std::string_view::npos) continue;
      Covering c = extend(cur, piece, false);
      c.spelled_chunks += 1;
      c.spelled_letters += static_cast<uint32_t>(j - i);
      offer(j, std::move(c));
    }
  }
  if (!slots[n]) return std::nullopt;
  for (const SplitPiece& p : slots[n]->pieces) {
    if (p.is_vietnamese) return slots[n]->pieces;
  }
  return std::nullopt;
}

std::string random_run(std::mt19937& rng, const std::vector<std::string>& parts, size_t max_parts) {
  std::uniform_int_distribution<size_t> part(0, parts.size() - 1), count(0, max_parts);
  std::string out;
  for (size_t k = count(rng); k > 0; --k) out += parts[part(rng)];
  return out;
}

const std::vector<std::string> kParts = {
    "a",  "e",   "i",  "o",   "u",   "y",    "b",   "c",  "d",   "g",    "h",   "k",   "l",   "m",
    "n",  "p",   "r",  "s",   "t",   "v",    "x",   "w",  "f",   "ng",   "nh",  "ch",  "tr",  "ngh",
    "gi", "qu",  "ieng", "uyen", "oa", "anh", "ban", "the", "why", "str", "tien", "ganh", "1", "7",
    "-",  "xin", "chao", "viet", "nam", "mail", "nguyen", "van", "oong", "yeu", "ba", "pi", "pu", "pip",
};

TEST(ViSyllableSplit, AgreesWithThePlainSearchOnRandomRuns) {
  const SplitLexicon tie_heavy =
      small_lexicon({"ba", "anh", "tien", "ganh", "tieng", "pi"}, {"pip", "gi", "u"},
                    {"tieng anh", "ba ba", "xin chao", "pi pu"}, {"the", "why", "ban", "str", "nam", "mail", "bab"});
  const struct {
    const char* name;
    const SplitLexicon& lexicon;
  } lexicons[] = {{"module lists", technical::detail::default_lexicon()}, {"small lists", tie_heavy}};
  std::mt19937 rng(6103);
  for (int k = 0; k < 10'000; ++k) {
    const std::string text = random_run(rng, kParts, 9);
    for (const auto& l : lexicons) {
      ASSERT_EQ(show(technical::detail::split_vi_syllables(text, l.lexicon)), show(plain_split(text, l.lexicon)))
          << l.name << " on " << text;
    }
  }
}

// Spelled chunks past 255 letters tie on their counted length; runs of
// consonants that long, with syllables around them.
TEST(ViSyllableSplit, AgreesWithThePlainSearchAcrossLongConsonantRuns) {
  // Without y no piece but a spelled chunk fits inside the run; with it,
  // syllables such as "by" and "ty" do.
  const std::vector<std::string> consonant_sets[] = {{"b", "c", "t", "n", "g", "h", "ng", "ch"},
                                                    {"b", "c", "t", "n", "y", "by", "ty"}};
  std::mt19937 rng(255);
  std::uniform_int_distribution<size_t> length(240, 300);
  // English words that end among consonants, so that several coverings
  // reach into a run.
  const SplitLexicon ending_in_consonants = small_lexicon({"ba"}, {}, {}, {"tab", "abb", "anh", "tabb", "bcd"});
  const std::vector<std::string> parts = {"ba", "kkkt", "tabb", "kkk", "a", "anh", "ta", "bcd", "y"};
  for (int k = 0; k < 12; ++k) {
    const SplitLexicon& lexicon = k < 6 ? technical::detail::default_lexicon() : ending_in_consonants;
    const std::vector<std::string>& consonants = consonant_sets[k % 2];
    const std::vector<std::string>& around = k < 6 ? kParts : parts;
    std::string text = random_run(rng, around, 4);
    for (int run = 0; run < 2; ++run) {
      std::string consonant_run;
      for (size_t n = length(rng); consonant_run.size() < n;) consonant_run += consonants[rng() % consonants.size()];
      text += consonant_run + random_run(rng, around, 4);
    }
    ASSERT_EQ(show(technical::detail::split_vi_syllables(text, lexicon)), show(plain_split(text, lexicon))) << text;
  }
}

// --- 100 KB runs: each result is forced by the rules ---

TEST(ViSyllableSplit, LongRuns) {
  constexpr size_t kSize = 100'000;
  const auto count_pieces = [](const std::optional<Pieces>& pieces, const SplitPiece& piece) {
    size_t n = 0;
    for (const SplitPiece& p : *pieces) n += p == piece;
    return n;
  };

  // "y" is a syllable; the b's can only be one spelled chunk, which would
  // hold one more letter if it took the y as well.
  const auto ybbb = technical::split_vi_syllables("y" + std::string(kSize, 'b'));
  ASSERT_TRUE(ybbb);
  EXPECT_EQ(*ybbb, (Pieces{vi("y"), other(std::string(kSize, 'b'))}));

  // Every b starts a "ba": nothing else covers it.
  const auto baba = technical::split_vi_syllables(tests::repeat("ba", kSize / 2));
  ASSERT_TRUE(baba);
  EXPECT_EQ(baba->size(), kSize / 2);
  EXPECT_EQ(count_pieces(baba, vi("ba")), kSize / 2);

  // No vowel but y: one spelled chunk could cover it all, but the "by"
  // syllables need none.
  const auto byby = technical::split_vi_syllables(tests::repeat("by", kSize / 2));
  ASSERT_TRUE(byby);
  EXPECT_EQ(count_pieces(byby, vi("by")), kSize / 2);

  // "aaa" is a common English word: the fewest pieces are 33,333 of them and
  // one syllable "a", which goes first so that the pieces read from the end
  // are longest first.
  ASSERT_TRUE(lang::en::top_words::contains("aaa"));
  const auto aaa = technical::split_vi_syllables(std::string(kSize, 'a'));
  ASSERT_TRUE(aaa);
  ASSERT_EQ(aaa->size(), 1 + kSize / 3);
  EXPECT_EQ(aaa->front(), vi("a"));
  EXPECT_EQ(count_pieces(aaa, other("aaa")), kSize / 3);

  // A consonant run between two vowels: the last b starts "ba".
  const auto abba = technical::split_vi_syllables("a" + std::string(kSize, 'b') + "a");
  ASSERT_TRUE(abba);
  EXPECT_EQ(*abba, (Pieces{vi("a"), other(std::string(kSize - 1, 'b')), vi("ba")}));
}

}  // namespace
