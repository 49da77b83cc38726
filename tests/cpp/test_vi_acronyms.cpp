// Acronym reading without the normalization dictionary: the reading of one
// token, the sentence split with its headline rule, the exception pattern,
// the patterns against their recorded matches, and long runs of capitals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
using tests::Case;
using tests::repeat;
using tests::expect_long;

const auto read_vi = [](const std::string& m) { return abbreviations::read_acronym_match(m, false); };
const auto read_en = [](const std::string& m) { return abbreviations::read_acronym_match(m, true); };
const auto normalize_vi = [](const std::string& t) { return abbreviations::normalize_acronyms(t, false); };
const auto normalize_en = [](const std::string& t) { return abbreviations::normalize_acronyms(t, true); };

TEST(ViAcronymRead, NoDictionaryInThisBinary) { ASSERT_EQ(lang::vi::technical::NORM_DICT(), nullptr); }

TEST(ViAcronymRead, TableKindsDecideFirst) {
  // Read the same in and out of English context.
  const std::vector<Case> both = {
      {"UNESCO", "unesco"},
      {"NASA", "nasa"},
      {"ReLU", "relu"},
      {"GDP", "\u0138__start_en__g d p\u0138__end_en__"},
      {"AI", "\u0138__start_en__a i\u0138__end_en__"},
      {"MoE", "\u0138__start_en__m o e\u0138__end_en__"},
  };
  tests::expect_cases(read_vi, both);
  tests::expect_cases(read_en, both);
  // Vietnamese letter names, or English letters in English context.
  tests::expect_cases(read_vi, {{"VTV", "vê tê vê"}, {"QĐ", "qui đê"}, {"EU", "e u"}, {"VAT", "vê a tê"}});
  tests::expect_cases(read_en, {{"VTV", "\u0138__start_en__v t v\u0138__end_en__"}, {"QĐ", "\u0138__start_en__q đ\u0138__end_en__"}});
}

TEST(ViAcronymRead, KeysWithAFixedTextAreReadByTheirShape) {
  tests::expect_cases(read_vi, {{"UBND", "u bê nờ đê"}, {"ĐHQG", "đê hát qui gờ"}, {"ThS", "tê hát ét"}});
  tests::expect_cases(read_en, {{"UBND", "\u0138__start_en__u b n d\u0138__end_en__"}, {"ĐHQG", "đê hát qui gờ"}});
}

TEST(ViAcronymRead, VietnameseLettersMixedCaseAndDigits) {
  const std::vector<Case> both = {
      // A Vietnamese letter: one syllable is a word, anything else spelled.
      {"TÔI", "tôi"},
      {"ĂN", "ăn"},
      {"ĐX", "đê ích"},
      {"ĐT", "đê tê"},
      {"ĐĂK", "đê ă ca"},  // not a syllable; ă has no name and stays
      // Mixed case is spelled.
      {"PhD", "phê hát đê"},
      {"CaCO3", "xê a xê ô ba"},
      {"CO2e", "xê ô hai e"},
      {"MiG29", "mờ i gờ hai chín"},
      // Capitals with digits.
      {"H2O", "hát hai ô"},
      {"CO2", "xê ô hai"},
      {"MP3", "mờ phê ba"},
      {"VN2", "vê nờ hai"},
  };
  tests::expect_cases(read_vi, both);
  tests::expect_cases(read_en, both);
}

TEST(ViAcronymRead, PlainCapitalsAreSpelled) {
  tests::expect_cases(read_vi, {
      {"XYZ", "ích y dét"},
      // Syllables too, while no dictionary knows them.
      {"HOA", "hát ô a"},
      {"TOAN", "tê ô a nờ"},
      // A digit of another script has no digit word: it is kept.
      {"AB\u0663", "a bê \u0663"},
  });
  tests::expect_cases(read_en, {
      {"XYZ", "\u0138__start_en__x y z\u0138__end_en__"},
      {"HOA", "\u0138__start_en__h o a\u0138__end_en__"},
      {"AB\u0663", "\u0138__start_en__a b \u0663\u0138__end_en__"},
  });
}

TEST(ViAcronymNormalize, EmptyTextsAndDelimitersOnly) {
  tests::expect_unchanged(normalize_vi, {"", "...", "\n\n", "?! ", " ", "Giá 100", "xe F1, giấy A4, mạng 4G"});
}

TEST(ViAcronymNormalize, SentencesAreReadAndHeadlinesKept) {
  tests::expect_cases(normalize_vi, {
      {"Tôi dùng XYZ.", "Tôi dùng ích y dét."},
      {"CÔNG TY XYZ. HÔM NAY", "CÔNG TY XYZ. HÔM NAY"},
      {"Tôi ở VN2. TRỜI MƯA", "Tôi ở vê nờ hai. TRỜI MƯA"},
      {"Tôi ăn H2O.", "Tôi ăn hát hai ô."},
      {"CẢNH BÁO KHẨN", "CẢNH BÁO KHẨN"},
      // A word without a letter takes no part in the headline test ...
      {"GDP 2024", "GDP 2024"},
      {"BÁO CÁO NĂM 2024", "BÁO CÁO NĂM 2024"},
      {"Năm 2024 GDP tăng", "Năm 2024 \u0138__start_en__g d p\u0138__end_en__ tăng"},
      // ... a lettered word with a number breaks it, a digit or any number
      // character, and then every token of the piece is read.
      {"H2O", "hát hai ô"},
      {"CÔNG TY VN2", "công ty vê nờ hai"},
      {"DIỆN TÍCH KM²", "DIỆN TÍCH ca mờ²"},
      // Capitals with a tone mark are outside the token's letters; a
      // syllable beside such a word is a word of the same heading.
      {"Tôi học TIẾNG ANH", "Tôi học TIẾNG anh"},
      // One capital word alone is a headline.
      {"VNPT.", "VNPT."},
      {"XYZ", "XYZ"},
  });
  tests::expect_cases(normalize_en, {
      {"Tôi dùng XYZ.", "Tôi dùng \u0138__start_en__x y z\u0138__end_en__."},
      {"Tôi ở VN2. TRỜI MƯA", "Tôi ở vê nờ hai. TRỜI MƯA"},
      {"Xem VTV nhé", "Xem \u0138__start_en__v t v\u0138__end_en__ nhé"},
  });
}

TEST(ViAcronymNormalize, DelimitersCutAndPassThroughUnchanged) {
  tests::expect_cases(normalize_vi, {
      {"Xem VTV. Xem HTV!  Hay VTC?\n", "Xem vê tê vê. Xem hát tê vê!  Hay vê tê xê?\n"},
      {". Xem VTV", ". Xem vê tê vê"},
      {"Xem VTV?!. \t", "Xem vê tê vê?!. \t"},
      // A dot that white space does not follow cuts nothing: one piece.
      {"VNPT.Tôi", "vê nờ phê tê.Tôi"},
      {"VNPT. Tôi", "VNPT. Tôi"},
      // A line break alone cuts: a capital first line stays.
      {"CẢNH BÁO XYZ\nGặp XYZ", "CẢNH BÁO XYZ\nGặp ích y dét"},
      {"Gặp XYZ\n\nCẢNH BÁO XYZ", "Gặp ích y dét\n\nCẢNH BÁO XYZ"},
      // A piece's ends are the ends of the searched text.
      {"a\nXYZ!", "a\nXYZ!"},
      {"a XYZ!b", "a ích y dét!b"},
  });
}

TEST(ViAcronymNormalize, InvalidBytesAreNoLetters) {
  tests::expect_cases(normalize_vi, {
      {"a XYZ\xff", "a ích y dét\xff"},
      {"\xff xem XYZ", "\xff xem ích y dét"},
      // U+FFFD is no letter: the capital word alone makes a headline.
      {"\xff XYZ", "\xff XYZ"},
  });
}

TEST(ViAcronymExceptions, LongestKeyWinsBetweenWordBoundaries) {
  const util::Regex& re = abbreviations::RE_ACRONYMS_EXCEPTIONS();
  const auto matches = [&re](std::string_view text) {
    std::vector<std::string> out;
    for (const util::Match& m : re.find_all(text)) out.emplace_back(m.group());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(matches("Tại TP.HCM hôm nay"), V{"TP.HCM"});
  EXPECT_EQ(matches("TP. Huế"), V{"TP"});
  EXPECT_EQ(matches("Công ty TNHH MTV ABC"), V{"TNHH MTV"});
  EXPECT_EQ(matches("Công ty TNHH ABC"), V{"TNHH"});
  EXPECT_EQ(matches("Bộ GD&ĐT và LĐ-TB&XH"), (V{"GD&ĐT", "LĐ-TB&XH"}));
  EXPECT_EQ(matches("PGS.TS Nguyễn"), V{"PGS.TS"});
  // Case-sensitive, whole words only.
  EXPECT_EQ(matches("ubnd xã"), V{});
  EXPECT_EQ(matches("XUBNDY"), V{});
  EXPECT_EQ(matches("Cty và CTY"), (V{"Cty", "CTY"}));
}

TEST(ViAcronymExceptions, EveryKeyMatchesItselfWhole) {
  const util::Regex& re = abbreviations::RE_ACRONYMS_EXCEPTIONS();
  const auto& table = lang::vi::resources::COMBINED_EXCEPTIONS();
  ASSERT_GT(table.size(), 0u);
  for (const auto& [key, text] : table) {
    const std::string subject = "(" + key + ")";
    const std::vector<util::Match> found = re.find_all(subject);
    ASSERT_EQ(found.size(), 1u) << key;
    EXPECT_EQ(found[0].group(), key);
  }
}

constexpr size_t kSize = 100'000;

TEST(ViAcronymLinear, LongRunsOfCapitals) {
  const std::string caps = repeat("A", kSize);
  std::string spelled = "a";
  for (size_t i = 1; i < kSize; ++i) spelled += " a";
  expect_long(normalize_vi("x " + caps), "x " + spelled);
  // A word character right after the run: no word boundary, no token.
  expect_long(normalize_vi("x " + caps + "_"), "x " + caps + "_");
  expect_long(normalize_vi("x " + caps + "é"), "x " + caps + "é");
  // All capitals: a headline.
  expect_long(normalize_vi(caps), caps);
  // Capitals and digits that end in a letter the token cannot take.
  const std::string code = repeat("A1", kSize / 2);
  expect_long(normalize_vi("x " + code + "é"), "x " + code + "é");
}

TEST(ViAcronymLinear, LongRunsOfCapitalsAndDots) {
  // Dots that white space never follows cut nothing; single capitals are no
  // tokens.
  const std::string dotted = repeat("A.", kSize / 2);
  expect_long(normalize_vi("x " + dotted + "x"), "x " + dotted + "x");
  expect_long(normalize_vi("x " + repeat("AB.", kSize / 3)), "x " + repeat("a bê.", kSize / 3));
  // Every mark a delimiter of its own: many one-letter headline pieces.
  const std::string pieces = repeat("A. ", kSize / 3);
  expect_long(normalize_vi(pieces), pieces);
  // One long run of marks that a letter follows, and one at the end.
  const std::string marks = repeat(".!?", kSize / 3);
  expect_long(normalize_vi("x XYZ" + marks + "x"), "x ích y dét" + marks + "x");
  expect_long(normalize_vi("x XYZ" + marks), "x ích y dét" + marks);
  expect_long(normalize_vi("XYZ" + marks + "X Y"), "XYZ" + marks + "X Y");
}

TEST(ViAcronymLinear, ExceptionPatternOnLongRuns) {
  const util::Regex& re = abbreviations::RE_ACRONYMS_EXCEPTIONS();
  EXPECT_EQ(re.find_all(repeat("UBND", kSize / 4)).size(), 0u);
  EXPECT_EQ(re.find_all(repeat("TP.", kSize / 3)).size(), kSize / 3);
  EXPECT_EQ(re.find_all(repeat("TNHH ", kSize / 5)).size(), kSize / 5);
}

// The exception pattern as the table's keys give it: longest first, each
// key escaped and between word boundaries, joined by "|".
util::Regex plain_exceptions() {
  std::vector<std::string_view> keys;
  for (const auto& entry : lang::vi::resources::COMBINED_EXCEPTIONS()) keys.emplace_back(entry.first);
  std::stable_sort(keys.begin(), keys.end(), [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  std::string pattern;
  for (const std::string_view key : keys) {
    if (!pattern.empty()) pattern += '|';
    pattern += R"(\b)" + util::Regex::escape(key) + R"(\b)";
  }
  return util::Regex(pattern);
}

TEST(ViAcronymExceptions, PatternMatchesThePlainAlternation) {
  const util::Regex plain = plain_exceptions();
  // Whole keys, their pieces and look-alikes: prefixes of longer keys, the
  // same letters in other cases, word characters that break a boundary.
  std::vector<std::string> pieces = {"TP", ".", "HCM", " ", "&", "-", "Đ", "ĐT", "MTV", "a", "é", "_", "1",
                                     "\n", "\xff", "TS", "GS", "DC", "D.C", "Games", "Index", "0", "2", "v6",
                                     "XH", "TB", "cty", "Cty", "TNHH", "S", "Th"};
  for (const auto& entry : lang::vi::resources::COMBINED_EXCEPTIONS()) pieces.push_back(entry.first);
  for (const std::string& text : tests::random_texts(pieces, {.count = 20'000, .max_pieces = 8, .seed = 20240612})) {
    ASSERT_EQ(tests::spans_of(abbreviations::RE_ACRONYMS_EXCEPTIONS(), text), tests::spans_of(plain, text))
        << testing::PrintToString(text);
  }
}

TEST(ViAcronymPatterns, AgreeWithTheRecordedMatches) {
  tests::expect_recorded_matches({
      {"RE_ACRONYM", abbreviations::RE_ACRONYM},
      {"RE_ACRONYMS_SPLIT", abbreviations::RE_ACRONYMS_SPLIT},
  });
}

}  // namespace
