// Acronym reading without the normalization dictionary: the reading of one
// token, the sentence split with its headline rule and the exception
// pattern.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;

using tests::Case;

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

}  // namespace
