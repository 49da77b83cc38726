// The Thai phonemizer: token readings and their sources, the repetition and
// abbreviation marks, heteronyms, the English reader, the joins, and whole
// sentences of messages and news.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/dict.hpp"
#include "engine_fixture.hpp"
#include "lang/th/heteronyms.hpp"
#include "lang/th/mod.hpp"
#include "table_cases.hpp"

namespace {

using lang::th::join_phonemes;
using lang::th::Thai;
using lang::th::segment::Token;

// th_phonemize.trvk, section 3 only:
//   กิน kin˧, ข้าว kʰaːw˥˩, คน kʰon˧, ดี diː˧, คนดี "kʰon˧ diː˧", ดีคน diːkʰon˧,
//   เพลา pʰlaw˧, เช้า tɕʰaːw˦˥, แหน hɛːn˩˩˦, บัว bua˧,
//   มา blank, น้ำ empty, ก์ blank (the letter rules read nothing in it).
const core::dict::PhonemeDict& dict() {
  static const core::dict::PhonemeDict d = [] {
    auto loaded = core::dict::PhonemeDict::load(TARVEK_FIXTURE_DIR "/th_phonemize.trvk");
    if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) throw std::runtime_error(error->message);
    return std::move(std::get<core::dict::PhonemeDict>(loaded));
  }();
  return d;
}

// An English reader that brackets what it reads and remembers it; "zz"
// reads as blank.
struct FakeEnglish {
  std::vector<std::string> calls;
  std::string operator()(std::string_view text) {
    calls.emplace_back(text);
    if (text == "zz") return "  ";
    std::string out = "<";  // (GCC 12 warns wrongly about "<" + std::string(...))
    out += text;
    return out += ">";
  }
};

std::string phonemize(std::string_view text, FakeEnglish& english) {
  static const Thai thai = Thai::create(dict());
  return thai.phonemize_with(text, dict(), [&english](std::string_view t) { return english(t); });
}

struct Case {
  std::string_view text, expected;
};

void expect_phonemes(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    FakeEnglish english;
    EXPECT_EQ(phonemize(c.text, english), c.expected) << "text: " << c.text;
    EXPECT_TRUE(english.calls.empty()) << "text: " << c.text;
  }
}

TEST(ThaiPhonemize, WordsAndJoins) {
  expect_phonemes({
      {"", ""},
      {"กิน", "kin˧"},
      {"กินข้าว", "kin˧ kʰaːw˥˩"},
      {"คนดี", "kʰon˧ diː˧"},
      // punctuation attaches to the reading before it
      {"กิน, ข้าว", "kin˧, kʰaːw˥˩"},
      {"กิน!", "kin˧!"},
      {"กิน ข้าว?", "kin˧ kʰaːw˥˩?"},
  });
}

TEST(ThaiPhonemize, ReadingSources) {
  expect_phonemes({
      // a blank or empty section-3 reading falls to the letter rules
      {"มา", "maː˧"},
      {"น้ำ", "nam˦˥"},
      // so does a word the dictionary lacks
      {"ไทย", "tʰaj˧"},
      // a word that no source reads adds no piece
      {"ก์", ""},
      {"กินก์ข้าว", "kin˧ kʰaːw˥˩"},
  });
}

TEST(ThaiPhonemize, RepetitionAndAbbreviationMarks) {
  expect_phonemes({
      {"ๆ", ""},
      {"ๆกิน", "kin˧"},
      // a word too short to split: the last piece again
      {"กินๆ", "kin˧ kin˧"},
      {"กินๆๆ", "kin˧ kin˧ kin˧"},
      // a compound of two section-3 words: the reading of its tail
      {"คนดีๆ", "kʰon˧ diː˧ diː˧"},
      // a blank token between is the previous word, so the last piece repeats
      {"คนดี ๆ", "kʰon˧ diː˧ kʰon˧ diː˧"},
      // ... even when that piece is punctuation
      {"กิน, ๆ", "kin˧,,"},
      // ฯ adds nothing and leaves the previous word alone
      {"กินฯ", "kin˧"},
      {"ฯ", ""},
      {"คนดีฯๆ", "kʰon˧ diː˧ diː˧"},
  });
}

TEST(ThaiPhonemize, Heteronyms) {
  expect_phonemes({
      {"เพลา", "pʰlaw˧"},
      {"เพลาเช้า", "pʰeː˧ laː˧ tɕʰaːw˦˥"},
      {"เช้าเพลา", "tɕʰaːw˦˥ pʰeː˧ laː˧"},
      // with blanks between words the window reaches the nearest word only
      {"เช้า เพลา", "tɕʰaːw˦˥ pʰeː˧ laː˧"},
      {"เพลา เช้า", "pʰeː˧ laː˧ tɕʰaːw˦˥"},
      {"เช้า กิน เพลา", "tɕʰaːw˦˥ kin˧ pʰlaw˧"},
      {"เพลา กิน เช้า", "pʰlaw˧ kin˧ tɕʰaːw˦˥"},
      {"แหน", "hɛːn˩˩˦"},
      {"บัวแหน", "bua˧ nɛː˩˩˦"},
  });
}

TEST(ThaiPhonemize, LatinRunsGoToTheEnglishReader) {
  struct EnglishCase {
    std::string_view text, expected;
    std::vector<std::string> calls;
  };
  const EnglishCase cases[] = {
      {"กิน hello world ข้าว", "kin˧ <hello world> kʰaːw˥˩", {"hello world"}},
      {"hello", "<hello>", {"hello"}},
      {"OK กิน", "<OK> kin˧", {"OK"}},
      // a blank reading adds nothing
      {"กิน zz ข้าว", "kin˧ kʰaːw˥˩", {"zz"}},
  };
  for (const EnglishCase& c : cases) {
    FakeEnglish english;
    EXPECT_EQ(phonemize(c.text, english), c.expected) << "text: " << c.text;
    EXPECT_EQ(english.calls, c.calls) << "text: " << c.text;
  }
}

// With the engine's English reading as the reader: Latin words are
// English even when the dictionary also holds them as Vietnamese, short
// capital acronyms without an English reading are spelled, and the Thai
// words around them read as before.
TEST(ThaiPhonemize, LatinRunsAreEnglish) {
  const auto loaded = tests::fixture_engine("latin.trvk");
  const g2p::G2PEngine& engine = *loaded;
  const Thai thai = Thai::create(engine.dict());
  const lang::th::EnglishReader english = [&engine](std::string_view t) { return engine.phonemize_english(t); };
  const Case cases[] = {
      {"กิน Day ข้าว", "kin˧ deɪ kʰaːw˥˩"},
      {"กินRAMข้าว", "kin˧ ræm kʰaːw˥˩"},
      {"Go กิน", "ɡoʊ kin˧"},
      {"ข้าว gan", "kʰaːw˥˩ ɡæn"},
      {"กิน CPU", "kin˧ siː piː juː"},
      {"กิน PC ข้าว", "kin˧ piː siː kʰaːw˥˩"},
      // the Thai normalizer leaves a blank for the hyphen
      {"check-in กิน", "tʃɛk ɪn kin˧"},
      {"กิน xin tin", "kin˧ sin˧˧ tɪn"},
      {"กินข้าว", "kin˧ kʰaːw˥˩"},
  };
  for (const Case& c : cases) EXPECT_EQ(thai.phonemize_with(c.text, engine.dict(), english), c.expected) << c.text;
}

TEST(ThaiPhonemize, InvalidUtf8) {
  FakeEnglish english;
  // What becomes of the broken bytes is the normalizer's business; the
  // words around them are still read.
  const std::string out = phonemize("กิน\xff\xe0\xb8ข้าว\xe0", english);
  EXPECT_EQ(out.rfind("kin˧", 0), 0u) << out;
  EXPECT_NE(out.find("kʰaːw˥˩"), std::string::npos) << out;
}

TEST(ThaiPhonemize, LongTextsReadAsTheirParts) {
  // A long text is read in pieces of some tens of kilobytes. Words that a
  // heteronym looks at on either side, a repetition mark after a blank and
  // one after a compound repeat over the whole text; a prefix of 0 to 11
  // short words moves the edges of the pieces across every word of the
  // repeated part. Each part must read as it reads alone.
  const std::string_view part = "เช้า เพลา กิน ข้าว เพลา เช้า คนดี ๆ คนดีๆ ";
  const std::string_view reading =
      "tɕʰaːw˦˥ pʰeː˧ laː˧ kin˧ kʰaːw˥˩ pʰeː˧ laː˧ tɕʰaːw˦˥ kʰon˧ diː˧ kʰon˧ diː˧ kʰon˧ diː˧ diː˧";
  constexpr int kParts = 700;  // about 75 KB: one edge at least
  for (int prefix = 0; prefix < 12; ++prefix) {
    std::string text;
    std::string expected;
    for (int i = 0; i < prefix; ++i) {
      text += "ดี ";
      expected += "diː˧ ";
    }
    for (int i = 0; i < kParts; ++i) {
      text += part;
      if (i > 0) expected += ' ';
      expected += reading;
    }
    FakeEnglish english;
    const std::string got = phonemize(text, english);
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
    EXPECT_TRUE(got == expected) << "prefix of " << prefix << " words: first difference at byte " << at;
  }
}

TEST(ThaiJoin, PunctuationAttaches) {
  struct JoinCase {
    std::vector<std::string> pieces;
    std::string_view expected;
  };
  const JoinCase cases[] = {
      {{}, ""},
      {{"a"}, "a"},
      {{"a", ",", "b"}, "a, b"},
      {{"a", "...", "b", "?!"}, "a... b?!"},
      // other marks, and marks with a blank, take a blank before them
      {{"a", ";", "b"}, "a ; b"},
      {{"a", "*"}, "a *"},
      {{"a", ". "}, "a . "},
      // a leading mark, and an empty piece: blanks only once output exists
      {{",", "a"}, ", a"},
      {{"", "a"}, "a"},
      {{"a", "", "b"}, "a  b"},
  };
  for (const JoinCase& c : cases) EXPECT_EQ(join_phonemes(c.pieces), c.expected);
}

TEST(ThaiFinalWord, TailOfATwoWordCompound) {
  struct FinalCase {
    std::string_view word;
    std::optional<std::string_view> expected;
  };
  const FinalCase cases[] = {
      {"คนดี", "diː˧"},
      {"กินดี", "diː˧"},           // head กิน, three characters
      {"คนดีคน", "diːkʰon˧"},      // คน + ดีคน before คนดี + คน: the shortest head
      {"คนมา", "  "},              // a blank tail reading still counts
      {"คน", std::nullopt},        // fewer than four characters
      {"ดีก", std::nullopt},
      {"กินข้", std::nullopt},     // no split into two section-3 words
      {"คนดีก", std::nullopt},
      {"\xff\xff\xff\xff", std::nullopt},
  };
  for (const FinalCase& c : cases) EXPECT_EQ(Thai::final_word(c.word, dict()), c.expected) << c.word;
}

TEST(ThaiHeteronym, ContextWindow) {
  auto tokens = [](std::initializer_list<std::string_view> texts) {
    std::vector<Token> out;
    for (const std::string_view t : texts) out.push_back({std::string(t), true});
    return out;
  };
  const std::string_view kTime = "pʰeː˧ laː˧";
  struct WindowCase {
    std::string_view word;
    std::vector<Token> tokens;
    std::size_t index;
    std::optional<std::string_view> expected;
  };
  const WindowCase cases[] = {
      {"เพลา", tokens({"เพลา", "เช้า"}), 0, kTime},
      {"เพลา", tokens({"เช้า", "x", "เพลา"}), 2, kTime},  // two before
      {"เพลา", tokens({"เช้า", "x", "y", "เพลา"}), 3, std::nullopt},
      {"เพลา", tokens({"เพลา", "x", "ยาม"}), 0, kTime},  // two after
      {"เพลา", tokens({"เพลา", "x", "y", "ยาม"}), 0, std::nullopt},
      {"เพลา", tokens({"x", "เพลา"}), 1, std::nullopt},
      {"เพลา", tokens({"เช้ามืด", "เพลา"}), 1, std::nullopt},  // whole tokens only
      {"แหน", tokens({"บ่อ", "แหน"}), 1, "nɛː˩˩˦"},
      {"กิน", tokens({"กิน", "เช้า"}), 0, std::nullopt},
      // an index past the tokens reads nothing and stays in bounds
      {"เพลา", tokens({"เช้า", "เพลา"}), 5, std::nullopt},
      {"เพลา", tokens({"เช้า", "เพลา"}), SIZE_MAX, std::nullopt},
      {"เพลา", tokens({}), 0, std::nullopt},
  };
  for (const WindowCase& c : cases) {
    EXPECT_EQ(Thai::heteronym(c.word, c.tokens, c.index), c.expected) << c.word << " at " << c.index;
  }
}

TEST(ThaiHeteronym, Table) {
  const auto& table = lang::th::resources::TH_HETERONYMS();
  const auto& phela = table.at("เพลา");
  ASSERT_EQ(phela.size(), 1u);
  EXPECT_EQ(phela[0].reading, "pʰeː˧ laː˧");
  EXPECT_EQ(std::vector<std::string_view>(phela[0].contexts.begin(), phela[0].contexts.end()),
            (std::vector<std::string_view>{"เช้า", "สาย", "บ่าย", "เย็น", "ค่ำ", "กลางวัน", "กลางคืน", "ยาม"}));
  const auto& nae = table.at("แหน");
  ASSERT_EQ(nae.size(), 1u);
  EXPECT_EQ(nae[0].reading, "nɛː˩˩˦");
  EXPECT_EQ(std::vector<std::string_view>(nae[0].contexts.begin(), nae[0].contexts.end()),
            (std::vector<std::string_view>{"จอก", "สาหร่าย", "บัว", "สระ", "บ่อ", "น้ำ"}));
}

TEST(ThaiPhonemize, SentencesOfMessagesAndNews) {
  const core::dict::PhonemeDict& dict = tests::fixture_dict("th_sentences.trvk");
  const Thai thai = Thai::create(dict);
  FakeEnglish english;
  const auto phonemize = [&](std::string_view text) {
    return thai.phonemize_with(text, dict, [&english](std::string_view t) { return english(t); });
  };
  tests::expect_cases(phonemize, {
      {"ฉันชอบกินส้มตำ", "tɕʰan˩˩˦ tɕʰɔːp̚˥˩ kin˧ som˥˩ tam˧"},
      {"ภาษาอังกฤษ", "pʰaː˧ saː˩˩˦ ʔaŋ˧ krɯt̚˨˩"},
      {"เดือนพฤษภาคม", "dɯan˧ pʰrɯt̚˦˥ sa˨˩ pʰaː˧ kʰom˧"},
      {"ทฤษฎีนี้", "tʰrɯt̚˦˥ diː˧ niː˦˥"},
      {"ต้นไม้ใหม่", "ton˥˩ maj˦˥ maj˨˩"},
      {"\u22125", "lop̚˦˥ haː˥˩"},
      {"ไฟล์เสียหาย - กรุณาลองใหม่", "faj˧ sia˩˩˦ haːj˩˩˦, ka˨˩ ru˦˥ naː˧ lɔːŋ˧ maj˨˩"},
      {"฿2", "sɔːŋ˩˩˦ baːt̚˨˩"},
      {"เวลา 14:30 น.", "weː˧ laː˧ sip̚˨˩ siː˨˩ naː˧ li˦˥ kaː˧ saːm˩˩˦ sip̚˨˩ naː˧ tʰiː˧"},
      {"ไฟล์ README เสียหาย", "faj˧ <README> sia˩˩˦ haːj˩˩˦"},
  });
}

}  // namespace
