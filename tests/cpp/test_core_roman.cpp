#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/roman.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

using core::RomanWords;

// Recording fake for the cardinal reader.
std::vector<std::string> g_calls;

std::string fake_n2w(std::string_view digits) {
  g_calls.emplace_back(digits);
  return "N(" + std::string(digits) + ")";
}

// The Indonesian-like list.
constexpr std::array<std::string_view, 11> kContext = {"perang dunia", "abad",   "abad ke-", "bab",    "jilid", "ke-",
                                                       "kelas",        "periode", "seri",     "bagian", "pasal"};
constexpr RomanWords kWords = {kContext};

std::string expand(std::string_view text) { return core::roman::expand(text, kWords, fake_n2w); }

struct Case {
  std::string in;
  std::string out;
};

TEST(RomanExpand, NumeralsAfterAContextWord) {
  const std::vector<Case> cases = {
      {"", ""},
      {"Abad XXI", "Abad N(21) "},
      {"abad xxi", "abad N(21) "},
      {"abad ke-XXI", "abad ke-N(21) "},  // a boundary between "-" and "X"
      {"Perang Dunia II", "Perang Dunia N(2) "},
      {"BAB XL", "BAB N(40) "},
      {"abad\nXXI", "abad\nN(21) "},
      {"abad \t XIX.", "abad \t N(19) ."},
      {"subbab IV", "subbab N(4) "},  // a plain suffix test
      {"jilid MMMMCMXCIX", "jilid N(4999) "},
      {"bab CDXLIV", "bab N(444) "},
      // In capitals any standard form is a numeral; in small letters only
      // one of I, V and X, since "di", "mi", "mix" are words.
      {"bab DI", "bab N(501) "},
      {"bab MIX", "bab N(1009) "},
      {"bab xiv", "bab N(14) "},
      {"Bab Xiv", "Bab N(14) "},
      // The context is the input text: after the first reading, "dan" ends it.
      {"bab II dan III", "bab N(2)  dan III"},
  };
  for (const Case& c : cases) EXPECT_EQ(expand(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(RomanExpand, WhatStaysAsWritten) {
  for (const std::string in : {
           "Perang Dunia I",  // a single letter is never read
           "XXI",             // no text before it
           "Bab, II",
           "bab IIII",  // not standard forms, and no standard part between word boundaries
           "bab IC",
           "abad XXIa",
           "bab MMMMM",
           "seribu II",  // "seribu" does not end with "seri"
           "kelas di sekolah",  // small letters beyond I, V and X spell words
           "bab mix",
           "kelas Mi",
           "bab cd",
       })
    EXPECT_EQ(expand(in), in) << in;
}

TEST(RomanExpand, AThaiLetterOrMarkBeforeANumeralIsNoBoundary) {
  constexpr std::array<std::string_view, 1> thai = {"\u0E17\u0E35\u0E48"};  // ends with a tone mark
  const RomanWords words = {thai};
  EXPECT_EQ(core::roman::expand("\u0E04\u0E23\u0E31\u0E49\u0E07\u0E17\u0E35\u0E48 II", words, fake_n2w),
            "\u0E04\u0E23\u0E31\u0E49\u0E07\u0E17\u0E35\u0E48 N(2) ");
  EXPECT_EQ(core::roman::expand("\u0E04\u0E23\u0E31\u0E49\u0E07\u0E17\u0E35\u0E48II", words, fake_n2w),
            "\u0E04\u0E23\u0E31\u0E49\u0E07\u0E17\u0E35\u0E48II");
  EXPECT_EQ(core::roman::expand("\u0E17\u0E35\u0E48XX", words, fake_n2w), "\u0E17\u0E35\u0E48XX");
}

TEST(RomanExpand, TheReaderReceivesTheValueInDecimalDigits) {
  g_calls.clear();
  expand("bab MMMMCMXCIX, abad xxi dan kelas VI");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"4999", "21", "6"}));
}

TEST(RomanExpand, EmptyContextReadsNothing) {
  EXPECT_EQ(core::roman::expand("abad XXI", RomanWords{}, fake_n2w), "abad XXI");
}

TEST(RomanValue, CapitalLettersOnly) {
  const std::vector<std::pair<char32_t, uint32_t>> values = {{'I', 1},   {'V', 5},   {'X', 10},  {'L', 50},
                                                             {'C', 100}, {'D', 500}, {'M', 1000}};
  for (const auto& [letter, v] : values) EXPECT_EQ(core::roman::value(letter), v);
  for (const char32_t other : {U'i', U'v', U'm', U'A', U'\u2160', U'\u216B', U'0'}) EXPECT_EQ(core::roman::value(other), std::nullopt);
}

// The one value of a numeral every language reads: upper-cased first,
// letters that are no numerals worth 0, a smaller value before a larger one
// subtracted, and no check of the form.
TEST(RomanValue, ValueOfANumeralAsWritten) {
  const struct {
    std::string_view text;
    std::int32_t value;
  } cases[] = {
      {"", 0},
      {"XIV", 14},
      {"xiv", 14},
      {"MCMXCIV", 1994},
      {"IIII", 4},   // not checked for being well formed
      {"IM", 999},   // any smaller value before a larger one is subtracted
      {"I V", 6},    // the space is worth 0, so I is not before V
      {"ABC", 100},  // letters that are no numerals count 0
      {"Z", 0},
      {"MMXXIV", 2024},
      // Upper-casing is the full mapping: the ligature "ﬁ" becomes "FI",
      // the dotless "ı" becomes "I".
      {"\xEF\xAC\x81", 1},
      {"\xC4\xB1v", 4},
      // An invalid byte is a character worth 0, like any other.
      {"X\xFFV", 15},
      {"\xC3", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(core::roman::value_of(c.text), c.value) << testing::PrintToString(c.text);
}

TEST(RomanValue, LongRunsWrapAroundModulo2To32) {
  // 2,147,484 thousands pass the largest signed 32-bit value by 353.
  EXPECT_EQ(core::roman::value_of(std::string(2'147'484, 'M')), -2'147'483'296);
  // 4,294,968 thousands pass 2^32 by 704: only the remainder is left.
  EXPECT_EQ(core::roman::value_of(std::string(4'294'968, 'M')), 704);
}

TEST(RomanValue, StandardFormsOnly) {
  const std::pair<std::string_view, std::int32_t> standard[] = {
      {"I", 1}, {"IV", 4}, {"XXIII", 23}, {"XXXIX", 39}, {"MCMXCIX", 1999}, {"MMMCMXCIX", 3999}, {"MMMDCCCLXXXVIII", 3888},
  };
  for (const auto& [word, v] : standard) {
    EXPECT_EQ(core::roman::standard_value(word), v) << word;
    EXPECT_EQ(core::roman::standard_form(v), word) << v;
  }
  for (const char* word : {"", "IIII", "IC", "VX", "MMMM", "iv", "IVI", "XIIII", "ABC", "XIV "}) {
    EXPECT_EQ(core::roman::standard_value(word), 0) << word;
  }
  for (const std::int32_t v : {0, -1, 4000}) EXPECT_EQ(core::roman::standard_form(v), "") << v;
}

TEST(RomanExpand, InvalidUtf8NeverCrashes) {
  EXPECT_EQ(expand("\xFF" "bab XXI\xC3"), "\xFF" "bab N(21) \xC3");
  EXPECT_EQ(expand("bab\xFF XXI"), "bab\xFF XXI");
}

TEST(RomanExpand, AdversarialInputs) {
  const std::string ms(100'000, 'M');
  EXPECT_EQ(expand("bab " + ms), "bab " + ms);
  // Many candidates: each context test lower-cases only a short tail.
  std::string in;
  std::string want;
  for (int i = 0; i < 12'500; ++i) {
    in += "bab XXI ";
    want += "bab N(21)  ";
  }
  EXPECT_EQ(expand(in), want);
  std::string many;
  for (int i = 0; i < 33'000; ++i) many += "XX ";
  EXPECT_EQ(expand(many), many);
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(expand("abad" + spaces + "XXI"), "abad" + spaces + "N(21) ");
}

}  // namespace

namespace {

std::string after_names(std::string_view text) { return core::roman::expand_after_names(text, fake_n2w); }

// A regnal numeral after a capitalised name, in any script the name is
// written in.
TEST(RomanAfterNames, RegnalNumeralsAreRead) {
  const std::vector<Case> cases = {
      {"Raja Charles III", "Raja Charles N(3) "},
      {"Paus Benediktus XVI.", "Paus Benediktus N(16) ."},
      {"Paus Yohanes Paulus II berkunjung", "Paus Yohanes Paulus N(2)  berkunjung"},
      {"(Louis XIV)", "(Louis N(14) )"},
      {"Henry\tVIII", "Henry\tN(8) "},
      {"Giáo hoàng Phaolô VI", "Giáo hoàng Phaolô N(6) "},
      {"Thánh Gioan XXIII", "Thánh Gioan N(23) "},
      {"Napoleon III, Louis XVIII", "Napoleon N(3) , Louis N(18) "},
  };
  for (const Case& c : cases) EXPECT_EQ(after_names(c.in), c.out) << c.in;
}

TEST(RomanAfterNames, OtherCapitalsStay) {
  for (const std::string text : {
           "Tim X",                   // one letter
           "Kartu XL",                // a letter outside I, V, X
           "Provinsi DI Yogyakarta",  //
           "Charles iii",             // lower case
           "CHARLES III",             // no capitalised name before it
           "charles III",             //
           "Charles\nIII",            // a line between them
           "Charles IIII",            // no standard numeral
           "Charles VX",              //
           "Charles IIX",             //
           "Charles IIIa",            // part of a word
           "Charles-III",             //
       }) {
    EXPECT_EQ(after_names(text), text) << text;
  }
}

TEST(RomanAfterNames, AdversarialInputs) {
  std::string names;
  for (int i = 0; i < 20'000; ++i) names += "Aa ";
  EXPECT_EQ(after_names(names + "XX"), names + "N(20) ");
  const std::string numerals = tests::repeat("XIV ", 25'000);
  EXPECT_EQ(after_names(numerals), numerals);
  const std::string blanks(100'000, ' ');
  EXPECT_EQ(after_names("Louis" + blanks + "II"), "Louis" + blanks + "N(2) ");
}

}  // namespace

namespace {

constexpr std::string_view kRankContext[] = {"abad"};
constexpr std::string_view kRanks[] = {"golongan", "gol.", "kelas", "bab"};
constexpr RomanWords kRankWords = {kRankContext, kRanks, "sampai", {}, true};

std::string ranks(std::string_view text) { return core::roman::expand_ranks(text, kRankWords, fake_n2w); }

TEST(RomanRanks, NumeralsAfterAWordOfRank) {
  tests::expect_cases(ranks, {
      {"kelas X wajib", "kelas N(10)  wajib"},
      {"Kelas V", "Kelas N(5) "},
      {"golongan IIIa", "golongan N(3) a "},
      {"Gol. IVb dan gol. II", "Gol. N(4) b  dan gol. N(2) "},
      {"Bab I–III", "Bab N(1) sampai N(3) "},
      {"bab IV - VI.", "bab N(4) sampai N(6) ."},
      {"kelas XII", "kelas N(12) "},
  });
}

TEST(RomanRanks, WhatStaysAsWritten) {
  tests::expect_unchanged(ranks, {
      "Tim X menang",   // no word of rank
      "abad X",         // a context word of the other list takes no single letter
      "kelas A",        // no numeral
      "kelas VIP",      // a word
      "kelas Xyz",      // a word
      "kelas IIII",     // not a standard numeral
      "kelas x",        // small letters
      "sebab X",        // no word edge before the rank word
      "bab IIX",        // not a standard numeral
      "bab I–IIII",     // a range whose end is no numeral
  });
  EXPECT_EQ(core::roman::expand_ranks("kelas X", kWords, fake_n2w), "kelas X");  // a record without ranks
}

constexpr RomanWords kTitledWords = {.context = {}, .ranks = kRanks, .range_word = "to",
                                     .titled = core::roman::ENGLISH_RANK_WORDS};

std::string titled(std::string_view text) { return core::roman::expand_ranks(text, kTitledWords, fake_n2w); }

TEST(RomanRanks, EnglishWordsCountWithACapital) {
  tests::expect_cases(titled, {
      {"Phase II trial", "Phase N(2)  trial"},
      {"Stage IV", "Stage N(4) "},
      {"Level I.", "Level N(1) ."},
      {"Part I–III", "Part N(1) to N(3) "},
      {"kelas X", "kelas N(10) "},  // the record's own words in any case
      // A year after a dash goes with the numeral: no minus.
      {"kelas II-2024", "kelas N(2) 2024"},
      {"Phase III – 2025", "Phase N(3) 2025"},
      {"Phase II-12", "Phase N(2) -12"},  // a dash before no year stays
      {"kelas IV", "kelas N(4) "},
  });
  tests::expect_unchanged(titled, {
      "the level I expect",  // the pronoun after a small word
      "Multilevel II",       // no word edge
      "kelas Xe",            // a word: the record spells no letter after a numeral
      "Phase IIII",          // no standard numeral
  });
}

TEST(RomanMonths, AMonthInsideADateOrADocumentNumber) {
  tests::expect_cases(core::roman::months_in_codes, {
      {"12/IV/2024", "12/4/2024"},
      {"No. 45/KEP/XII/2024.", "No. 45/KEP/12/2024."},
      {"SK/III/2025", "SK/3/2025"},
      {"số 7/QĐ/IX/2023", "số 7/QĐ/9/2023"},
      {"12.IV.2024 dan 3-XI-1999", "12.4.2024 dan 3-11-1999"},
      {"045/A/I/2024, 046/A/II/2024", "045/A/1/2024, 046/A/2/2024"},
  });
  tests::expect_unchanged(core::roman::months_in_codes, {
      "Quý IV/2024",       // the numeral starts its token
      "12/IV",             // no year
      "12/XIII/2024",      // no month
      "12/IV-2024",        // two different joints
      "12/IIII/2024",      // no standard numeral
      "http://a.id/IV/2024",
      "12 / IV / 2024",    // parts of no one token
  });
}

TEST(RomanMonths, ALongTokenStaysLinear) {
  // 125 KB of one token of months without a year: each month looks at its
  // own neighbourhood only.
  const std::string months = tests::repeat("1/IV/", 25'000);
  EXPECT_EQ(core::roman::months_in_codes(months), months);
  const std::string dated = core::roman::months_in_codes(months + "2024");
  EXPECT_TRUE(dated.ends_with("1/4/2024")) << dated.substr(dated.size() - 20);
  EXPECT_EQ(dated.substr(0, 100), months.substr(0, 100));
}

TEST(RomanRanks, AdversarialInputs) {
  // The last numeral and the "V" after its dash are one range.
  const std::string numerals = tests::repeat("kelas XXXIII-", 10'000) + "V";
  EXPECT_EQ(ranks(numerals), tests::repeat("kelas N(33) -", 9'999) + "kelas N(33) sampai N(5) ");
  const std::string letters(100'000, 'I');
  EXPECT_EQ(ranks("kelas " + letters), "kelas " + letters);
}

// The scan that lets `expand` skip a text finds every numeral it may read:
// two or more Roman letters between word edges, in capitals or made of I,
// V and X alone.
TEST(RomanNumerals, SkipScanMissesNoReadableNumeral) {
  const std::vector<std::string> pieces = {"I", "V", "X", "L", "C", "D", "M", "i", "v", "x", "l", "c", "d", "m",
                                           "a", "é", "\u0130", "1", "_", " ", "-", ".", "bab "};
  std::size_t readable = 0;
  for (const std::string& text : tests::random_texts(pieces, {.count = 30'000, .max_pieces = 8, .seed = 4107})) {
    bool expected = false;
    core::roman::RE_ROMAN().for_each(text, [&](const util::Match& m) {
      const std::string_view numeral = m.group(1);
      const bool capitals = numeral.find_first_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
      const bool ivx = numeral.find_first_not_of("IVXivx") == std::string_view::npos;
      if (numeral.size() >= 2 && (capitals || ivx)) expected = true;
    });
    readable += expected;
    if (expected) {
      ASSERT_TRUE(core::roman::may_hold_readable_numeral(text)) << text;
    }
    if (!core::roman::may_hold_readable_numeral(text)) {
      ASSERT_EQ(expand(text), text) << text;
    }
  }
  EXPECT_GT(readable, 1000U);
}

}  // namespace
