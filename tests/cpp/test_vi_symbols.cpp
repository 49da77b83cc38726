// The symbol clean-up, passes 1 to 12, each run alone, and the context test
// of the Roman numeral passes; the letter pairs around "&" read in English.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace roman = lang::vi::roman;
namespace symbols = lang::vi::symbols;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;
using tests::expect_long;

// drop_title_dots removes the dot after a title and folds all the white space after it, newline
// included, into one space. In "PGS. TS. Hà" each title in the chain loses its own dot.
TEST(ViSymbolsTitles, DotAndWhiteSpaceBeforeACapitalBecomeOneSpace) {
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

// Q. and P. are read only in capitals and only as a word of their own, so "AQ.1" and "q.1" stay. A
// digit may follow the dot directly. A name must begin with a capital followed by lower case, as
// the kept "Q.BT", "P. BN" and "Q. x" show.
TEST(ViSymbolsAddresses, DistrictAndWardBeforeADigitOrAName) {
  expect_cases(abbreviations::expand_district_ward, {
      {"Q.1", "quận 1"},
      {"Q. Tân Bình", "quận Tân Bình"},
      {"P. Bến Nghé", "phường Bến Nghé"},
      {"P.12, Q.3", "phường 12, quận 3"},
  });
  expect_unchanged(abbreviations::expand_district_ward, {"Q.BT", "P. BN", "Q. x", "AQ.1", "q.1", ""});
}

TEST(ViSymbolsAbsoluteValues, ContentBetweenBarsWithoutEdgeSpace) {
  // The reading is padded with a space on each side. Two values around "+" therefore leave two
  // spaces on each side of the plus.
  expect_cases(symbols::expand_absolute_values, {
      {"|x|", " giá trị tuyệt đối của x "},
      {"|x - 2|", " giá trị tuyệt đối của x - 2 "},
      {"|x-1|", " giá trị tuyệt đối của x-1 "},
      {"|a| + |b|", " giá trị tuyệt đối của a  +  giá trị tuyệt đối của b "},
  });
  // A space just inside either bar, an empty pair or a lone bar blocks the match, so "a|b" is left
  // for a later pass.
  expect_unchanged(symbols::expand_absolute_values, {"| x |", "|x |", "| x|", "||", "|x", "a|b", ""});
}

// Each suffix becomes chấm, its spelled reading and a trailing space. In "abc.com.vn" both
// suffixes are read, with two spaces between them. The name before the dot keeps its case, and
// "gov" before ".edu" is not read as a suffix.
TEST(ViSymbolsDomains, EachSuffixIsReadLowerCased) {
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

// Only values from 1 to 30 are read: XXX gives ba mươi, while XL and XXXI stay. The dot, the
// leading indent and the tab after the dot are kept. A numeral of two letters may stand before
// mixed case, as "II. Nội dung" shows, but a one-letter numeral needs the heading in capitals.
TEST(ViSymbolsRoman, ListMarkersAtLineStartsBeforeCapitals) {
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

// A numeral too long for the counter of its value must not be read from the overflowed result.
TEST(ViSymbolsRoman, ListMarkersOfUnboundedNumeralsKeepTheirValueTest) {
  // 2,147,484 thousands wrap to a negative value, 4,294,968 thousands to
  // 704: both fall outside 1 to 30.
  for (const std::size_t thousands : {std::size_t{2'147'484}, std::size_t{4'294'968}}) {
    // Each M counts a thousand, so these inputs are about 2 and 4 MB of M letters.
    const std::string marker = std::string(thousands, 'M') + ". ABC";
    EXPECT_EQ(roman::expand_roman_list_markers(marker), marker);
  }
}

// The reading is padded with a space on each side, so a space before the numeral gives two. A lone
// V after chương is left here for expand_roman_letters, "đội" gives no context, and IIII is
// rejected as ill formed.
TEST(ViSymbolsRoman, NumeralsOfTwoLettersOrMoreAfterAContextWord) {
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

// Single letters are replaced by their reading with no padding, unlike the numeral pass. L after
// chương stays, and so does a letter followed by a curly apostrophe, as in "chương I’".
TEST(ViSymbolsRoman, SingleLettersAfterAContextWord) {
  expect_cases(roman::expand_roman_letters, {
      {"Chương V", "Chương năm"},
      {"vua X", "vua mười"},
      {"phần I", "phần một"},
      {"lớp X", "lớp mười"},
  });
  expect_unchanged(roman::expand_roman_letters, {"I'm", "I. Giới thiệu", "đội X", "chương I’", "chương L", "V", "",
                                                 "hạng V-League", "hạng V.League"});
}

// has_roman_context looks at the last word of the text before a numeral. Trailing white space and
// dots are trimmed, surrounding brackets are dropped and case is ignored, so "CHƯƠNG\n", "Điều...
// " and "((((chương))) " pass. The word must match whole, so "xchương" and "chương2" fail. "chương
// !!! " fails because its last word is punctuation, and empty, all-space and 0xFF input return
// false.
TEST(ViSymbolsRoman, ContextIsTheLastWordTrimmedAndLowerCased) {
  for (const std::string_view prefix : {"Chương ", "(chương) ", "thế kỷ ", "CHƯƠNG\n", "vua", "lớp\t ",
                                        "Điều...  ", "((((chương))) "}) {
    EXPECT_TRUE(roman::has_roman_context(prefix)) << prefix;
  }
  for (const std::string_view prefix : {"", "   ", "chương !!! ", "đội ", "xchương ", "chương x ", "ch ương ",
                                        "chương2 ", "\xff"}) {
    EXPECT_FALSE(roman::has_roman_context(prefix)) << prefix;
  }
}

// A lone Latin letter after a letter keyword is spelled in lower case with a trailing space, and a
// stays a. Two letters, a digit, "chữa" and đ are not read.
TEST(ViSymbolsLetters, LetterAfterALetterKeyword) {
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
  expect_unchanged(symbols::expand_named_letters, {"chữ ab", "chữ 1", "chữa", "chữ đ", ""});
}

// The number stays in digits, and the single letter ending the word is split off, lower-cased and
// spelled.
TEST(ViSymbolsLetters, DigitsAndALetterAsOneWord) {
  expect_cases(symbols::expand_digit_letter, {
      {"5A", "5 a"},
      {"12b", "12 bê"},
      {"12B", "12 bê"},
      {"phòng 3C", "phòng 3 xê"},
  });
  expect_unchanged(symbols::expand_digit_letter, {"5AB", "x5A", "5", "A5", ""});

  // The reverse order reads both parts, the number as a whole value, so B52 gives năm mươi hai.
  expect_cases(symbols::expand_letter_digit, {
      {"A4", "a bốn"},
      {"giấy A4", "giấy a bốn"},
      {"B52", "bê năm mươi hai"},
      {"x2", "ích hai"},
  });
  expect_unchanged(symbols::expand_letter_digit, {"A4B", "AB4", "4A", "A", ""});
}

// Length of each long run below: 100,000 bytes.
constexpr size_t kSize = 100'000;

// One lambda taking const std::string& wraps the pass for all four ampersand tests.
const auto ampersand = [](const std::string& t) { return abbreviations::expand_english_ampersand(t); };

TEST(ViEnglishAmpersand, ListedPairsReadInEnglish) {
  // Each side of a listed pair is spelled letter by letter in lower case inside the __start_en__
  // and __end_en__ markers, joined by and and padded by a space on each side. Spaces around "&"
  // are taken into the match, as in "r & d", and "H&M, P&G" reads each pair separately.
  expect_cases(ampersand, {
      {"R&D", " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ "},
      {"AT&T", " \u0138__start_en__a t\u0138__end_en__ and \u0138__start_en__t\u0138__end_en__ "},
      {"r & d", " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ "},
      {"Q & A", " \u0138__start_en__q\u0138__end_en__ and \u0138__start_en__a\u0138__end_en__ "},
      {"M&A", " \u0138__start_en__m\u0138__end_en__ and \u0138__start_en__a\u0138__end_en__ "},
      {"Phòng R&D mới", "Phòng  \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__  mới"},
      {"H&M, P&G", " \u0138__start_en__h\u0138__end_en__ and \u0138__start_en__m\u0138__end_en__ ,  \u0138__start_en__p\u0138__end_en__ and "
                   "\u0138__start_en__g\u0138__end_en__ "},
      // The key is upper-cased in full: the long s becomes S, and S&M is
      // listed; each side is spelled by its lower-case letters.
      {"\u017F&M", " \u0138__start_en__\u017F\u0138__end_en__ and \u0138__start_en__m\u0138__end_en__ "},
  });
}

TEST(ViEnglishAmpersand, OtherAmpersandsStay) {
  // Only listed pairs are read, so "A&B" and "GD&ĐT" stay. A doubled "&" stays, and so does a pair
  // followed by a digit, since the match must end a word.
  tests::expect_unchanged(ampersand, {
      "", "không có", "cat & dog", "A&B", "GD&ĐT", "cat & mouse", "&", "a &", "R&&D", "R&D2",
      // The Kelvin sign is taken by the letter class but upper-cases to
      // itself, so the key is no listed pair.
      "\u212A&M",
  });
}

// Each run would take quadratic time if the pattern retried from every position inside it. White
// space of any length around "&" is swallowed whole. In "R", spaces, "D&" the R and D are not one
// pair, so the input stays.
TEST(ViEnglishAmpersand, LinearOnLongRuns) {
  const std::string amps = repeat("&", kSize);
  expect_long(ampersand(amps), amps);
  expect_long(ampersand("R" + amps + "D"), "R" + amps + "D");
  expect_long(ampersand(repeat("R&D ", kSize / 4)),
              repeat(" \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__  ", kSize / 4));
  const std::string spaces(kSize, ' ');
  expect_long(ampersand("R" + spaces + "&" + spaces + "D"), " \u0138__start_en__r\u0138__end_en__ and \u0138__start_en__d\u0138__end_en__ ");
  expect_long(ampersand("R" + spaces + "D&"), "R" + spaces + "D&");
  expect_long(ampersand(repeat("a&", kSize / 2)), repeat("a&", kSize / 2));
}

TEST(ViEnglishAmpersand, PatternAgreesWithTheRecordedMatches) {
  // Compares RE_AMPERSAND_ACRONYM against the matches the helper recorded under that name.
  tests::expect_recorded_matches({{"RE_AMPERSAND_ACRONYM", abbreviations::RE_AMPERSAND_ACRONYM}});
}

}  // namespace
