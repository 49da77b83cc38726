// The symbol clean-up, passes 1 to 12, each run alone, and the context test
// of the Roman numeral passes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace roman = lang::vi::roman;
namespace symbols = lang::vi::symbols;

using tests::expect_cases;
using tests::expect_unchanged;

// Each pair gives drop_title_dots an input and the text it must return, and expect_unchanged needs
// the input back as it was. "PGS. TS. Hà" loses both dots, because the second title is itself a
// capital after white space. "GS.\nAn" shows that a line break counts as that white space.
TEST(ViMiscSymbolsTitles, DotAndWhiteSpaceBeforeACapitalBecomeOneSpace) {
  expect_cases(abbreviations::drop_title_dots, {
      {"TS. Lan", "TS Lan"},
      {"TS. Nguyễn", "TS Nguyễn"},
      {"ThS.  Lê", "ThS Lê"},
      {"PGS. TS. Hà", "PGS TS Hà"},
      {"ĐH. Bách Khoa", "ĐH Bách Khoa"},
      {"GS.\nAn", "GS An"},
  });
  // White space and then a capital must both follow the dot.
  expect_unchanged(abbreviations::drop_title_dots, {"TS. lan", "TS.Nguyễn", "TS. nguyễn", "XTS. Lan", "ts. Lan", ""});
}

TEST(ViMiscSymbolsAddresses, DistrictAndWardBeforeADigitOrAName) {
  expect_cases(abbreviations::expand_district_ward, {
      {"Q.1", "quận 1"},
      {"Q. Tân Bình", "quận Tân Bình"},
      {"P. Bến Nghé", "phường Bến Nghé"},
      {"P.12, Q.3", "phường 12, quận 3"},
  });
  // An all-capital code after the dot ("Q.BT", "P. BN"), a lower-case name, a letter glued in
  // front ("AQ.1") and a lower-case "q" each leave the text as it is.
  expect_unchanged(abbreviations::expand_district_ward, {"Q.BT", "P. BN", "Q. x", "AQ.1", "q.1", ""});
}

TEST(ViMiscSymbolsAbsoluteValues, ContentBetweenBarsWithoutEdgeSpace) {
  // The reading gets one space on each side, so "|a| + |b|" gives two spaces on each side of "+".
  expect_cases(symbols::expand_absolute_values, {
      {"|x|", " giá trị tuyệt đối của x "},
      {"|x - 2|", " giá trị tuyệt đối của x - 2 "},
      {"|x-1|", " giá trị tuyệt đối của x-1 "},
      {"|a| + |b|", " giá trị tuyệt đối của a  +  giá trị tuyệt đối của b "},
  });
  // A space just inside either bar, an empty pair, a bar with no partner and a bar between two
  // words all stay.
  expect_unchanged(symbols::expand_absolute_values, {"| x |", "|x |", "| x|", "||", "|x", "a|b", ""});
}

TEST(ViMiscSymbolsDomains, EachSuffixIsReadLowerCased) {
  // Each suffix becomes " chấm ", then its spelled reading, then a space. In "abc.com.vn" both
  // suffixes are read, so two spaces fall between them. "gov" in "gov.edu" is kept because it
  // comes before the first dot.
  expect_cases(symbols::expand_domain_suffixes, {
      {"Google.COM", "Google chấm com "},
      {"abc.com.vn", "abc chấm com  chấm vê nờ "},
      {"abc.VN", "abc chấm vê nờ "},
      {"x.org.vn", "x chấm o rờ gờ  chấm vê nờ "},
      {"gov.edu", "gov chấm ê đu "},
  });
  // The suffix must end a word.
  expect_unchanged(symbols::expand_domain_suffixes, {"abc.company", "abc.vnx", "abc.co", "com", ""});
}

TEST(ViMiscSymbolsRoman, ListMarkersAtLineStartsBeforeCapitals) {
  // Only the numeral is replaced; the dot, the white space before and after it and the heading are
  // kept.
  expect_cases(roman::expand_roman_list_markers, {
      {"II. NỘI DUNG", "hai. NỘI DUNG"},
      {"I. GIỚI THIỆU", "một. GIỚI THIỆU"},
      {"II. Nội dung", "hai. Nội dung"},
      {"Mở đầu\nIV. KẾT LUẬN", "Mở đầu\nbốn. KẾT LUẬN"},
      {"  III.\tMỤC TIÊU", "  ba.\tMỤC TIÊU"},
      {"XXX. ABC", "ba mươi. ABC"},
  });
  // Above 30, one letter before a single capital, not at a line start.
  expect_unchanged(roman::expand_roman_list_markers,
                   {"XL. ABC", "XXXI. ABC", "I. Giới thiệu", "V. Kết luận", "I. A. Smith", "Xem II. NỘI DUNG",
                    "II.NỘI DUNG", ""});
}

TEST(ViMiscSymbolsRoman, ListMarkersOfUnboundedNumeralsKeepTheirValueTest) {
  // 2,147,484 thousands wrap to a negative value, 4,294,968 thousands to
  // 704: both fall outside 1 to 30.
  for (const std::size_t thousands : {std::size_t{2'147'484}, std::size_t{4'294'968}}) {
    // Each M is worth 1000, so the values are 2,147,484,000 and 4,294,968,000. The second is 704
    // more than 4,294,967,296.
    const std::string marker = std::string(thousands, 'M') + ". ABC";
    // The text must come back untouched, so neither value may be read as a marker from 1 to 30.
    EXPECT_EQ(roman::expand_roman_list_markers(marker), marker);
  }
}

TEST(ViMiscSymbolsRoman, NumeralsOfTwoLettersOrMoreAfterAContextWord) {
  // The reading is padded with one space on each side, hence "Chương  bốn ". "chương V" stays
  // because single letters belong to expand_roman_letters.
  expect_cases(roman::expand_roman_numbers, {
      {"Chương IV", "Chương  bốn "},
      {"thế kỷ XXI", "thế kỷ  hai mươi mốt "},
      {"Thế chiến II", "Thế chiến  hai "},
      {"Vua Louis XIV", "Vua Louis  mười bốn "},
      {"(chương) XII", "(chương)  mười hai "},
      {"lớp XII", "lớp  mười hai "},
      {"Chương IV và chương VI", "Chương  bốn  và chương  sáu "},
  });
  // No context word, not well formed, or not a whole word.
  expect_unchanged(roman::expand_roman_numbers, {"XXI", "đội XIV", "chương IIII", "chương XIVa", "chương V", ""});
}

TEST(ViMiscSymbolsRoman, SingleLettersAfterAContextWord) {
  // Unlike expand_roman_numbers, single letters are replaced with no padding around the reading.
  expect_cases(roman::expand_roman_letters, {
      {"Chương V", "Chương năm"},
      {"vua X", "vua mười"},
      {"phần I", "phần một"},
      {"lớp X", "lớp mười"},
  });
  // "L" stays even after a context word. So does a letter followed by an apostrophe, a hyphen, or
  // a dot and a word.
  expect_unchanged(roman::expand_roman_letters, {"I'm", "I. Giới thiệu", "đội X", "chương I’", "chương L", "V", "",
                                                 "hạng V-League", "hạng V.League"});
}

TEST(ViMiscSymbolsRoman, ContextIsTheLastWordTrimmedAndLowerCased) {
  // The last word is found past trailing tabs, newlines, several spaces, punctuation and brackets
  // around it, or no trailing space at all; upper case is accepted.
  for (const std::string_view prefix : {"Chương ", "(chương) ", "thế kỷ ", "CHƯƠNG\n", "vua", "lớp\t ",
                                        "Điều...  ", "((((chương))) "}) {
    EXPECT_TRUE(roman::has_roman_context(prefix)) << prefix;
  }
  // The test fails when the input is empty or blank, or when only punctuation follows the word. It
  // also fails when the keyword ends a longer word, when a later word follows it, when the word is
  // split, when a digit is glued to it, and on an invalid byte.
  for (const std::string_view prefix : {"", "   ", "chương !!! ", "đội ", "xchương ", "chương x ", "ch ương ",
                                        "chương2 ", "\xff"}) {
    EXPECT_FALSE(roman::has_roman_context(prefix)) << prefix;
  }
}

TEST(ViMiscSymbolsLetters, LetterAfterALetterKeyword) {
  // Upper and lower case give the same reading, followed by one space. A letter already read as
  // itself ("chữ a") still gets the space.
  expect_cases(symbols::expand_named_letters, {
      {"ký tự B", "ký tự bê "},
      {"chữ cái x", "chữ cái ích "},
      {"chữ cái b", "chữ cái bê "},
      {"chữ a", "chữ a "},
      {"Kí tự Z", "Kí tự dét "},
      // The opening quote goes with the match; a closing quote only when a
      // word character follows it.
      {"chữ \"a\" là", "chữ a \" là"},
      {"chữ 'b'c", "chữ bê c"},
  });
  // Two letters, a digit or a keyword glued to more letters block the pass; so does "đ".
  expect_unchanged(symbols::expand_named_letters, {"chữ ab", "chữ 1", "chữa", "chữ đ", ""});
}

TEST(ViMiscSymbolsLetters, DigitsAndALetterAsOneWord) {
  // The digits stay as they are and the letter is spelled after one space, whatever its case.
  expect_cases(symbols::expand_digit_letter, {
      {"5A", "5 a"},
      {"12b", "12 bê"},
      {"12B", "12 bê"},
      {"phòng 3C", "phòng 3 xê"},
  });
  // More than one letter, a letter before the digits or no letter at all leaves the text
  // unchanged.
  expect_unchanged(symbols::expand_digit_letter, {"5AB", "x5A", "5", "A5", ""});

  // In the other order the whole number is read as well, so "B52" reads fifty-two after the
  // letter.
  expect_cases(symbols::expand_letter_digit, {
      {"A4", "a bốn"},
      {"giấy A4", "giấy a bốn"},
      {"B52", "bê năm mươi hai"},
      {"x2", "ích hai"},
  });
  expect_unchanged(symbols::expand_letter_digit, {"A4B", "AB4", "4A", "A", ""});
}

}  // namespace
