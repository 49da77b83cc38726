// The Indonesian phonemizer's reading of normalized text: tokens and words,
// the three reading sources in order, sentence marks glued to readings, and
// empty pieces.
#include "lang/id/mod.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine_fixture.hpp"
#include "table_cases.hpp"
#include "util/error.hpp"
#include "util/unicode.hpp"

namespace {

using core::dict::PhonemeDict;
using lang::id::phonemize_normalized;

std::unique_ptr<PhonemeDict> dict(std::string_view name) {
  auto loaded = PhonemeDict::load(std::string(TARVEK_FIXTURE_DIR) + "/" + std::string(name));
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) {
    throw std::runtime_error(std::string(name) + " failed to load: " + error->message);
  }
  return std::make_unique<PhonemeDict>(std::move(std::get<PhonemeDict>(loaded)));
}

// An English reader that shows which words reached it.
struct English {
  std::vector<std::string> calls;
  lang::id::EnglishReader reader() {
    return [this](std::string_view word) {
      calls.emplace_back(word);
      return "EN[" + std::string(word) + "]";
    };
  }
};

struct Case {
  const char* text;
  const char* expected;
};

void expect_readings(const PhonemeDict& d, std::initializer_list<Case> cases) {
  English english;
  for (const Case& c : cases) {
    EXPECT_EQ(phonemize_normalized(c.text, d, english.reader()), c.expected) << "text: " << c.text;
  }
}

TEST(IdPhonemize, LetterRulesWhenNoTableKnowsTheWord) {
  const auto d = dict("id_no_sections.trvk");
  expect_readings(*d, {
                          {"", ""},
                          {" \t\n\u00a0\u3000 ", ""},
                          {"saya makan", "sa ja ma kan"},
                          {"SAYA", "sa ja"},
                          {"anak-anak", "a na ka nak"},
                          {"instruksi", "ins truk si"},
                          {"mangga", "maŋ ɡa"},
                          {"saya\u00a0makan\u2003enak", "sa ja ma kan ə nak"},
                      });
}

TEST(IdPhonemize, SectionFiveIsReadFirstAndSyllabified) {
  const auto d = dict("id_words.trvk");
  expect_readings(*d, {
                          {"saya", "sa ja"},
                          {"Saya", "sa ja"},
                          {"hm", "hm"},
                          // Looked up with its hyphen; rules would give "a na ka nak".
                          {"anak-anak", "a nak ʔa nak"},
                          // Phones are cut at any run of white space.
                          {"ganda", "ɡan da"},
                          // An ASCII g forms no onset cluster.
                          {"agra", "ag ra"},
                          // Section 5 wins over an English mark.
                          {"both", "boθ"},
                          // Only section 5 counts: the word in section 3 goes to the rules.
                          {"pendek", "pən dək"},
                      });
}

TEST(IdPhonemize, EnglishWhenMergedOrCommonMarksIt) {
  const auto d = dict("id_words.trvk");
  English english;
  const auto read = [&](const char* text) { return phonemize_normalized(text, *d, english.reader()); };
  EXPECT_EQ(read("hello"), "EN[hello]");
  EXPECT_EQ(read("HeLLo"), "EN[hello]");
  EXPECT_EQ(read("enonly"), "EN[enonly]");
  // The common table decides when the merged value is no English mark,
  // even with empty values.
  EXPECT_EQ(read("computer"), "EN[computer]");
  EXPECT_EQ(read("commonly"), "EN[commonly]");
  EXPECT_EQ(read("short"), "EN[short]");
  // Neither marks these English: "<EN>" in upper case, "<en" too short,
  // a plain merged value.
  EXPECT_EQ(read("upper"), "up pər");
  EXPECT_EQ(read("pendek"), "pən dək");
  EXPECT_EQ(read("plain"), "pla in");
  const std::vector<std::string> expected_calls{"hello", "hello", "enonly", "computer", "commonly", "short"};
  EXPECT_EQ(english.calls, expected_calls);

  // The reading is used as it is, blanks included; marks still follow it.
  const lang::id::EnglishReader spaced = [](std::string_view) { return std::string(" x y "); };
  EXPECT_EQ(phonemize_normalized("hello, saya", *d, spaced), " x y , sa ja");
}

TEST(IdPhonemize, NoSectionsMeansEnglishThenRules) {
  const auto d = dict("id_no_sections.trvk");
  expect_readings(*d, {
                          {"hello saya", "EN[hello] sa ja"},
                          {"OK.", "EN[ok]."},
                      });
}

TEST(IdPhonemize, WordCharacters) {
  const auto d = dict("id_words.trvk");
  expect_readings(*d, {
                          // Everything but letters, digits, numbers, "'" and "-" is dropped, wherever it stands.
                          {"sa(ya)", "sa ja"},
                          {"«saya»", "sa ja"},
                          {"a.b", "ab"},
                          {"jum'at", "d͡ʒum ʔat"},
                          // The typographic apostrophe is no word character: "jumat" by rule.
                          {"jum\u2019at", "d͡ʒu mat"},
                          // Letter numbers (full lower case: Ⅻ to ⅻ), decimal digits of
                          // other scripts and other numbers stay in the word.
                          {"Ⅻ", "du a bə las"},
                          {"(๓)", "ti ɡa"},
                          {"M².", "mə tər."},
                          // "İ" lower-cases to "i" and a combining dot above.
                          {"\u0130ni", "i ni"},
                          // Invalid UTF-8 is dropped like any other non-word character.
                          {"sa\xffya", "sa ja"},
                          {"sa\xe2\x82ya", "sa ja"},
                      });
}

TEST(IdPhonemize, MarksGlueToTheReadingBefore) {
  const auto d = dict("id_words.trvk");
  expect_readings(*d, {
                          {"Halo?", "ha lo?"},
                          {"halo!?", "ha lo!?"},
                          {"saya, hello.", "sa ja, EN[hello]."},
                          {"saya ?", "sa ja?"},
                          {"saya ?! .", "sa ja?!."},
                          {"?", "?"},
                          {"? saya", "? sa ja"},
                          {"?! . saya", "?!. sa ja"},
                          // Only a run that ends the token counts, and only "!,.?".
                          {"ya.-", "ja"},
                          {"halo?)", "ha lo"},
                          {"halo\u2026", "ha lo"},
                          {"saya;", "sa ja"},
                          {"saya:", "sa ja"},
                          {"sa.ya.", "sa ja."},
                          // A mark in front stays out of the reading and the marks.
                          {"?saya", "sa ja"},
                      });
}

TEST(IdPhonemize, EmptyReadingsStillMakePieces) {
  const auto d = dict("id_words.trvk");
  expect_readings(*d, {
                          {"saya kosong saya", "sa ja  sa ja"},
                          {"saya spasi saya", "sa ja  sa ja"},
                          {"saya 123 saya", "sa ja  sa ja"},
                          {"saya kosong.", "sa ja ."},
                          {"kosong", ""},
                          {"kosong kosong", " "},
                          {"123!", "!"},
                      });
}

// Capitals that no Indonesian syllables carry, one to six of them, and any
// two or three that are no Indonesian word, are spelled with the
// Indonesian letter names, each "e" of a name a full /e/, never by the
// English reader.
TEST(IdPhonemize, AcronymsWithoutSyllablesAreSpelled) {
  const auto d = dict("id_words.trvk");
  English english;
  const auto read = [&](const char* text) { return phonemize_normalized(text, *d, english.reader()); };
  EXPECT_EQ(read("NPWP"), "en pe we pe");
  EXPECT_EQ(read("BPJS"), "be pe d͡ʒe es");
  EXPECT_EQ(read("OJK"), "o d͡ʒe ka");
  EXPECT_EQ(read("UMR"), "u em er");
  EXPECT_EQ(read("LTE"), "el te e");
  EXPECT_EQ(read("KTP, NPWPQX."), "ka te pe, en pe we pe ki eks.");
  // English in the merged table, yet an Indonesian acronym.
  EXPECT_EQ(read("HP"), "ha pe");
  // A lone capital consonant is a letter too.
  EXPECT_EQ(read("Vitamin C, Blok B"), "vi ta min t͡ʃe, blok be");
  EXPECT_TRUE(english.calls.empty());
  // Read as words: said as a word (SIM), syllables carry a longer one,
  // section 5 holds it, or it is no acronym of two to six capitals; a
  // short one that syllables could carry is still spelled (WIB).
  EXPECT_EQ(read("SIM WIB PAUD"), "sim we i be pa ud");
  EXPECT_EQ(read("MPR"), "mpr");
  EXPECT_EQ(read("NPWPQXZ"), "npwpkksz");  // q is k, x is k s
  EXPECT_EQ(read("A n"), "a n");  // a vowel reads as its name anyway; a lone small letter is no acronym
  EXPECT_EQ(read("M²"), "mə tər");
  EXPECT_EQ(read("HELLO"), "EN[hello]");
}

// Letters in lower or mixed case that no vowel can carry, as a domain, an
// e-mail box or a file type leaves them ("bmkg", "cs", "mp"), are spelled
// with the Indonesian letter names like a capital acronym; sounds written
// with letters are said as written.
TEST(IdPhonemize, WordsWithoutVowelsAreSpelled) {
  const auto d = dict("id_words.trvk");
  English english;
  const auto read = [&](const char* text) { return phonemize_normalized(text, *d, english.reader()); };
  EXPECT_EQ(read("titik bmkg titik"), "ti tik be em ka ɡe ti tik");
  EXPECT_EQ(read("cs at"), "t͡ʃe es at");
  EXPECT_EQ(read("mp empat"), "em pe əm pat");
  EXPECT_EQ(read("Npwp npwp."), "en pe we pe en pe we pe.");
  EXPECT_EQ(read("Sp.PD"), "es pe pe de");
  EXPECT_TRUE(english.calls.empty());
  // Held by the dictionary: its reading; marked English: the English reader.
  EXPECT_EQ(read("hm mpr"), "hm mpr");
  EXPECT_EQ(read("hp"), "EN[hp]");
  // Sounds, a lone letter, a word with a vowel or with "y" as its vowel.
  for (const char* kept : {"hmm", "sst", "psst", "zzz", "wkwkwk", "ckck", "n", "gym"}) {
    const std::string reading = read(kept);
    EXPECT_EQ(reading.find(' '), std::string::npos) << kept << ": " << reading;
  }
}

// With the engine's English reading as the reader: a word the dictionary
// holds in both Vietnamese and English reads as English, and a hyphenated
// word whose parts are all English reads as those words.
TEST(IdPhonemize, LatinWordsAreEnglish) {
  const auto loaded = tests::fixture_engine("latin.trvk");
  const g2p::G2PEngine& engine = *loaded;
  std::vector<std::string> calls;
  const lang::id::EnglishReader english = [&](std::string_view word) {
    calls.emplace_back(word);
    return engine.phonemize_english(word);
  };
  const auto read = [&](const char* text) { return phonemize_normalized(text, engine.dict(), english); };
  const Case cases[] = {
      {"Day", "deɪ"},
      {"DAY", "deɪ"},
      {"Gan", "ɡæn"},
      {"RAM", "ræm"},
      {"saya check-in", "sa ja tʃɛk ɪn"},
      {"check-out.", "tʃɛk aʊt."},
      {"CHECK-IN", "tʃɛk ɪn"},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.text), c.expected) << "text: " << c.text;
  const std::vector<std::string> expected_calls{"day", "day", "gan", "ram", "check-in", "check-out", "check-in"};
  EXPECT_EQ(calls, expected_calls);

  // Not English: a part that section 5 holds (even one that is also an
  // English word), a part no table knows, an empty part.
  calls.clear();
  for (const char* text : {"main-main", "check-saya", "check-kan", "check-", "-in"}) {
    const std::string reading = read(text);
    EXPECT_EQ(reading.find("tʃɛk"), std::string::npos) << text << ": " << reading;
  }
  EXPECT_TRUE(calls.empty());
}

TEST(IdPhonemize, AttachGluesToLastPieceOrStartsOne) {
  std::vector<std::string> pieces;
  lang::id::attach(pieces, "?");
  EXPECT_EQ(pieces, std::vector<std::string>{"?"});
  lang::id::attach(pieces, "!.");
  EXPECT_EQ(pieces, std::vector<std::string>{"?!."});
  pieces = {"a", "", "b"};
  lang::id::attach(pieces, ",");
  EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b,"}));
}

TEST(IdPhonemize, FailuresPassThrough) {
  const auto words = dict("id_words.trvk");
  const lang::id::EnglishReader failing = [](std::string_view) -> std::string {
    throw util::InternalError("reader failed");
  };
  EXPECT_EQ(phonemize_normalized("saya", *words, failing), "sa ja");
  EXPECT_THROW(phonemize_normalized("saya hello", *words, failing), util::InternalError);

  const auto broken = dict("id_broken.trvk");
  English english;
  EXPECT_THROW(phonemize_normalized("saya rusak", *broken, english.reader()), util::InternalError);
  EXPECT_EQ(phonemize_normalized("saya", *broken, english.reader()), "sa ja");
}

// ---- end to end, through the normalizer --------------------------------------

TEST(IdPhonemizeText, NormalizesThenReads) {
  const auto none = dict("id_no_sections.trvk");
  const auto words = dict("id_words.trvk");
  English english;
  const lang::id::Indonesian indonesian;
  const Case plain[] = {
      {"", ""},
      {" \t\n\u00a0 ", ""},
      {"saya makan", "sa ja ma kan"},
      {"Halo?", "ha lo?"},
      {"?", "?"},
      {"anak-anak", "a na ka nak"},
      {"hello", "EN[hello]"},
      // Numbers and amounts arrive as words, a sentence-final stop kept.
      {"5", "li ma"},
      {"Rp 5.000.", "li ma ri bu ru pi ah."},
  };
  for (const Case& c : plain) {
    EXPECT_EQ(indonesian.phonemize_with(c.text, *none, english.reader()), c.expected) << "text: " << c.text;
  }
  const Case from_words[] = {
      {"SAYA", "sa ja"},
      // Lower-case letters without a vowel left by the normalizer.
      {"di www.bmkg.go.id", "di we we we ti tik be em ka ɡe ti tik ɡo ti tik id"},
      {"Dia PD banget", "di a pe de ba ŋət"},
      {"anak-anak!", "a nak ʔa nak!"},
      {"Saya, hello.", "sa ja, EN[hello]."},
  };
  for (const Case& c : from_words) {
    EXPECT_EQ(indonesian.phonemize_with(c.text, *words, english.reader()), c.expected) << "text: " << c.text;
  }
}

TEST(IdPhonemizeText, InvalidUtf8GivesValidText) {
  const auto words = dict("id_words.trvk");
  English english;
  for (const char* text : {"sa\xffya", "\xe2\x82", "saya\xc3", "\xed\xa0\x80 hello?", "\xf4\x90\x80\x80!"}) {
    const std::string out = lang::id::Indonesian{}.phonemize_with(text, *words, english.reader());
    EXPECT_TRUE(util::unicode::valid_utf8(out)) << out;
  }
}

TEST(IdPhonemizeText, SentencesOfMessagesAndNews) {
  const PhonemeDict& dict = tests::fixture_dict("id_no_sections.trvk");
  // Latin runs come back bracketed, so that a test sees what reached it.
  const auto english = [](std::string_view text) {
    std::string out = "<";  // (GCC 12 warns wrongly about "<" + std::string(...))
    out += text;
    return out += ">";
  };
  const auto phonemize = [&](std::string_view text) { return lang::id::Indonesian().phonemize_with(text, dict, english); };
  tests::expect_cases(phonemize, {
      {"Rapat pukul 14.30 WIB.", "ra pat pu kul əm pat bə las lə wat ti ɡa pu luh mə nit we i be."},
      {"Rp1jt", "sa tu d͡ʒu ta ru pi ah"},
      {"0812-3456", "nol də la pan sa tu du a, ti ɡa əm pat li ma ə nam"},
      {"Gagal \u2014 coba lagi.", "ɡa ɡal, t͡ʃo ba la ɡi."},
      {"Suhu \u22123 derajat", "su hu mi nus ti ɡa də ra d͡ʒat"},
      {"+62 812", "plus ə nam du a, də la pan sa tu du a"},
  });
}

}  // namespace
