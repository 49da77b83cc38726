// The words around a position, and the character tests every reader
// shares.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace {

namespace nb = core::neighbours;
using nb::Gap;
using nb::Look;
using nb::Word;

constexpr std::string_view kBuildingWords[] = {"tòa", "tầng", "block"};
constexpr std::string_view kSkillWords[] = {"kỹ năng", "chiêu cuối", "skill"};

// The byte where `mark` first stands in `text`: the position asked about.
size_t at(std::string_view text, std::string_view mark) { return mark.empty() ? text.size() : text.find(mark); }

TEST(Neighbours, WordBeforeByKindAndGap) {
  struct Case {
    std::string_view text;
    std::string_view from;  // the position: where this first stands (empty: the end)
    Look look;
    std::string_view word;
  };
  const Case cases[] = {
      {"Tòa  T2", "T2", {}, "Tòa"},
      {"Tòa\tT2", "T2", {}, "Tòa"},
      // A line break is no blank: the word of the line before is not a neighbour.
      {"tầng\nT2", "T2", {}, ""},
      {"tầng\nT2", "T2", {.gap = Gap::kWhiteSpace}, "tầng"},
      // The gap of kNone: only a touching word.
      {"mã 05", "05", {.gap = Gap::kNone}, ""},
      {"Core i7", "7", {.gap = Gap::kNone}, "i"},
      {"model A12 x", "x", {.word = Word::kWordChars}, "A12"},
      {"model A12 x", "x", {}, ""},
      {"no. 5", "5", {.word = Word::kToken}, "no."},
      {"no. 5", "5", {}, ""},
      {"Skill (Q)", "Q", {.marks = "("}, "Skill"},
      {"Skill (Q)", "Q", {}, ""},
      {"Ürün 5", "5", {.word = Word::kAsciiLetters}, "n"},
      {"", "", {}, ""},
      {"rasio", "", {.gap = Gap::kNone}, "rasio"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(nb::word_before(c.text, at(c.text, c.from), c.look), c.word) << c.text;
  }
  // A position past the end looks from the end.
  EXPECT_EQ(nb::word_before("rasio", 99, {.gap = Gap::kNone}), "rasio");
}

TEST(Neighbours, WordAfterByKindAndGap) {
  EXPECT_EQ(nb::word_after("BH  sức khỏe", 2), "sức");
  EXPECT_EQ(nb::word_after("BH\nsức", 2), "");
  EXPECT_EQ(nb::word_after("12 km/h", 2, {.word = Word::kToken}), "km/h");
  EXPECT_EQ(nb::word_after("12: nhân", 2, {.marks = ":"}), "nhân");
  EXPECT_EQ(nb::word_after("end", 3), "");
}

TEST(Neighbours, BeforeIsComparesCaseFoldedWordsAndPhrases) {
  const std::span<const std::string_view> buildings = kBuildingWords;
  const std::span<const std::string_view> skills = kSkillWords;
  struct Case {
    std::string_view text;
    std::string_view from;
    std::span<const std::string_view> words;
    bool is;
    Look look = {};
  };
  const Case cases[] = {
      {"TÒA T2", "T2", buildings, true},
      {"tầng 5", "5", buildings, true},
      {"Block C", "C", buildings, true},
      {"phòng T2", "T2", buildings, false},
      // Part of a longer word is not the word.
      {"blocks T2", "T2", buildings, false},
      {"xtòa T2", "T2", buildings, false},
      // An entry of two words names two words before the position, blanks between them.
      {"dùng Kỹ  Năng Q", "Q", skills, true},
      {"chiêu cuối R", "R", skills, true},
      {"năng Q", "Q", skills, false},
      {"kỹ\nnăng Q", "Q", skills, false},
      {"skill (Q)", "Q", skills, true, {.marks = "("}},
      {"skill (Q)", "Q", skills, false},
  };
  for (const Case& c : cases) EXPECT_EQ(nb::before_is(c.text, at(c.text, c.from), c.words, c.look), c.is) << c.text;
}

TEST(Neighbours, AfterIsComparesCaseFoldedWordsAndPhrases) {
  EXPECT_TRUE(nb::after_is("R là chiêu cuối", at("R là chiêu cuối", " chiêu"), kSkillWords));
  EXPECT_FALSE(nb::after_is("R là chiêu cuối", 1, kSkillWords));
  EXPECT_TRUE(nb::after_is("5 Tầng", 1, kBuildingWords));
  EXPECT_FALSE(nb::after_is("5 tầngx", 1, kBuildingWords));
}

TEST(Neighbours, EndsWithWordNeedsAWordEdgeBeforeIt) {
  constexpr std::string_view kDayWords[] = {"hari", "hr."};
  EXPECT_TRUE(nb::ends_with_word("3 Hari ", 7, kDayWords));
  EXPECT_TRUE(nb::ends_with_word("selama 2 hr.", 12, kDayWords));
  EXPECT_FALSE(nb::ends_with_word("sehari", 6, kDayWords));
  EXPECT_TRUE(nb::ends_with_word("hari", 4, kDayWords));
  EXPECT_FALSE(nb::ends_with_word("", 0, kDayWords));
  EXPECT_FALSE(nb::ends_with_word("hari\n", 5, kDayWords));
  EXPECT_TRUE(nb::ends_with_word("hari\n", 5, kDayWords, Gap::kWhiteSpace));
}

TEST(Neighbours, HoldsWordAnywhereOrWhole) {
  constexpr std::string_view kCurrentWords[] = {"dòng", "current"};
  EXPECT_TRUE(nb::holds_word("Dòng điện 5A", kCurrentWords, true));
  EXPECT_TRUE(nb::holds_word("dòngđiện", kCurrentWords, false));
  EXPECT_FALSE(nb::holds_word("dòngđiện", kCurrentWords, true));
  EXPECT_FALSE(nb::holds_word("overcurrents", kCurrentWords, true));
  EXPECT_FALSE(nb::holds_word("", kCurrentWords, false));
}

TEST(Neighbours, ClauseEndsAtItsMarksAndLineBreaks) {
  constexpr std::string_view kRatioWords[] = {"tỉ lệ", "tỷ lệ"};
  EXPECT_TRUE(nb::clause_holds("Tỉ lệ pha 1:1:4", at("Tỉ lệ pha 1:1:4", "1:"), kRatioWords, 40));
  EXPECT_FALSE(nb::clause_holds("Tỉ lệ cao, pha 1:1:4", at("Tỉ lệ cao, pha 1:1:4", "1:"), kRatioWords, 40));
  EXPECT_FALSE(nb::clause_holds("tỉ lệ\npha 1:1:4", at("tỉ lệ\npha 1:1:4", "1:"), kRatioWords, 40));
  // An aside in brackets stays inside its clause.
  EXPECT_TRUE(nb::clause_holds("tỉ lệ (ước tính) 1:1", at("tỉ lệ (ước tính) 1:1", "1:"), kRatioWords, 40));
  // Beyond its reach the word is not looked for.
  EXPECT_FALSE(nb::clause_holds("tỉ lệ của hỗn hợp bê tông mác cao pha 1:1", at("tỉ lệ của hỗn hợp bê tông mác cao pha 1:1", "1:"), kRatioWords, 20));
  // The reach never starts inside a character.
  const std::string_view text = "ờờờ tỉ lệ 1:1";
  for (size_t reach = 0; reach <= text.size(); ++reach) {
    const size_t start = nb::clause_start(text, 14, reach);
    EXPECT_NE(static_cast<unsigned char>(text[start]) & 0xC0, 0x80) << reach;
  }
  for (const char c : std::string_view(".,;!?\n\r")) EXPECT_TRUE(nb::is_clause_mark(c)) << c;
  for (const char c : std::string_view(" :-/'\"()")) EXPECT_FALSE(nb::is_clause_mark(c)) << c;
}

// A cue right before a number, past blanks and a label's colon; and a cue
// a few words back in its clause, with no other number between.
TEST(Neighbours, CuesBeforeANumber) {
  constexpr std::string_view kClock[] = {"lúc", "vào lúc"};
  constexpr std::string_view kThai[] = {"เวลา"};
  const auto before = [&](std::string_view text, std::span<const std::string_view> words, bool glued) {
    return nb::cue_before(text, at(text, "7"), words, glued);
  };
  EXPECT_TRUE(before("Lúc 7:30", kClock, false));
  EXPECT_TRUE(before("vào lúc: 7:30", kClock, false));
  EXPECT_FALSE(before("mọilúc 7:30", kClock, false));
  EXPECT_FALSE(before("lúc ấy 7:30", kClock, false));
  EXPECT_TRUE(before("ประชุมเวลา 7:30", kThai, true));
  EXPECT_FALSE(before("ประชุมเวลา 7:30", kThai, false));

  constexpr std::string_view kLength[] = {"thời lượng", "dài"};
  const auto in_clause = [&](std::string_view text) { return nb::cue_in_clause(text, at(text, "3:"), kLength, 64, false); };
  EXPECT_TRUE(in_clause("Thời lượng của video là 3:45"));
  EXPECT_TRUE(in_clause("Video dài 3:45"));
  EXPECT_FALSE(in_clause("Phim dài 120 phút chiếu 3:45"));
  EXPECT_FALSE(in_clause("Video dài, đăng 3:45"));
  EXPECT_FALSE(in_clause("Áo dàii 3:45"));
}

// A word as long as the text asked about once per position stays linear:
// the scan stops past the longest word of the set.
TEST(Neighbours, LongWordsAreNotScannedPastTheLongestEntry) {
  const std::string text(1 << 20, 'a');
  size_t hits = 0;
  for (size_t pos = 0; pos < text.size(); pos += 97) hits += nb::before_is(text, pos, kBuildingWords) ? 1 : 0;
  EXPECT_EQ(hits, 0u);
}

TEST(Chars, AsciiTestsTakeBytesAndCodePoints) {
  EXPECT_TRUE(util::is_ascii_digit('7'));
  EXPECT_TRUE(util::is_ascii_digit(U'0'));
  EXPECT_FALSE(util::is_ascii_digit(U'٣'));  // an Arabic-Indic digit is no ASCII digit
  EXPECT_TRUE(util::is_ascii_letter('Z'));
  EXPECT_FALSE(util::is_ascii_letter(U'đ'));
  EXPECT_FALSE(util::is_ascii_letter('['));
  EXPECT_FALSE(util::is_ascii_letter('@'));
  EXPECT_TRUE(util::is_blank('\t'));
  EXPECT_FALSE(util::is_blank('\n'));
  EXPECT_FALSE(util::is_blank(U'\u00A0'));
  // A byte of a longer sequence is none of them.
  const std::string_view thai = "๑";
  for (const char c : thai) EXPECT_FALSE(util::is_ascii_alnum(c) || util::is_blank(c));
}

TEST(Chars, TheThreeDashes) {
  for (const char32_t c : {U'-', U'\u2013', U'\u2014'}) EXPECT_TRUE(util::is_dash(c));
  // The minus sign, the hyphen and the figure dash are no dashes of a range.
  for (const char32_t c : {U'\u2212', U'\u2010', U'\u2012', U'_', U'~'}) EXPECT_FALSE(util::is_dash(c));
  for (const std::string_view text : {"a-b", "1\u20132", "x\u2014y"}) EXPECT_TRUE(util::has_dash(text)) << text;
  // Characters that share the dashes' lead byte are none of them.
  for (const std::string_view text : {"", "1\u22122", "a\u2010b", "\xE2\x80", "\u2192"}) {
    EXPECT_FALSE(util::has_dash(text)) << text;
  }
}

TEST(Chars, ScansStopAtTheirEnds) {
  EXPECT_EQ(util::skip_blanks(" \t x", 0), 3u);
  EXPECT_EQ(util::skip_blanks("  ", 0), 2u);
  EXPECT_EQ(util::skip_blanks("a", 5), 5u);
  EXPECT_EQ(util::skip_blanks_back("x \t", 3), 1u);
  EXPECT_EQ(util::skip_digits("123ab", 0), 3u);
  EXPECT_EQ(util::skip_digits_back("ab123", 5), 2u);
  EXPECT_EQ(util::ascii_lower('Q'), 'q');
  EXPECT_EQ(util::ascii_lower('\xC3'), '\xC3');
}

// ---- Words as running text writes them, and cues a few words away ----

TEST(Neighbours, LineSpaceAndNoBreakGaps) {
  const Look line{.gap = Gap::kLineSpace};
  const Look nbsp{.gap = Gap::kBlanksOrNbsp};
  EXPECT_EQ(nb::word_before("phút\u00A0\u2003 5", 10, line), "phút");
  EXPECT_EQ(nb::word_before("phút\n5", 7, line), "");
  EXPECT_EQ(nb::word_before("mã\u00A0 05", 6, nbsp), "mã");
  EXPECT_EQ(nb::word_before("mã\u2003""05", 6, nbsp), "");
  EXPECT_EQ(nb::word_after("5\u00A0tấn", 1, nbsp), "tấn");
}

TEST(Neighbours, TrimmedWordBeforeAndAfter) {
  struct Case {
    std::string_view text;
    std::string_view from;  // the position: where this first stands (empty: the end)
    std::size_t most;
    std::string_view word;
  };
  const Case before[] = {
      {"Chương IV", "IV", 10, "Chương"},
      {"(chương) IV", "IV", 10, "chương"},
      {"vua Lu-i XVI", "XVI", 10, "Lu-i"},
      // Line breaks are white space like any other.
      {"thứ hai\n24/7", "24", 10, "hai"},
      // Inside a piece, its part before the position.
      {"abc(24/7", "24", 10, "abc"},
      {"hai (24/7", "24", 10, ""},
      // Too long, but only the letters and digits count.
      {"chương IV", "IV", 5, ""},
      {"((((chương IV", "IV", 6, "chương"},
      {"", "", 10, ""},
      {"  ", "", 10, ""},
  };
  for (const Case& c : before) {
    EXPECT_EQ(nb::trimmed_word_before(c.text, at(c.text, c.from), c.most), c.word) << c.text;
  }
  EXPECT_EQ(nb::trimmed_word_after("5 m A.", 3, 1), "A");
  EXPECT_EQ(nb::trimmed_word_after("5 m (A-B", 3, 1), "");
  EXPECT_EQ(nb::trimmed_word_after("5 m (A-B", 3, 3), "A-B");
  EXPECT_EQ(nb::trimmed_word_after("5 m ...", 3, 3), "");
}

TEST(Neighbours, TrimmedBeforeIsNamesWordsBackFromEachStart) {
  constexpr std::string_view kStreetWords[] = {"đường", "quảng trường"};
  struct Case {
    std::string_view text;
    bool is;
  };
  const Case cases[] = {
      {"Đường 2/9", true},
      {"Quảng  Trường\n2/9", true},
      // The marks at a piece's ends are no part of its word.
      {"quảng, trường 2/9", true},
      {"(đường) 2/9", true},
      // The piece before "trường" holds only its bracket.
      {"quảng (trường 2/9", false},
      {"trường 2/9", false},
      {"conđường 2/9", false},
  };
  for (const Case& c : cases) EXPECT_EQ(nb::trimmed_before_is(c.text, at(c.text, "2/9"), kStreetWords), c.is) << c.text;
}

TEST(Neighbours, AmongWordsBeforeLooksAFewWordsBack) {
  constexpr std::string_view kGold[] = {"vàng"};
  const std::string_view text = "Vàng nhẫn trơn 9999";
  EXPECT_TRUE(nb::among_words_before(text, at(text, "9999"), kGold, 3));
  EXPECT_FALSE(nb::among_words_before(text, at(text, "9999"), kGold, 2));
  const auto gold_before = [&](std::string_view t, std::size_t count) {
    return nb::among_words_before(t, at(t, "9"), kGold, count);
  };
  EXPECT_TRUE(gold_before("vàng9999", 1));
  // A mark between the words ends the look, and a word is whole.
  EXPECT_FALSE(gold_before("vàng, nhẫn 9999", 3));
  EXPECT_FALSE(gold_before("vàngx 9999", 3));
}

TEST(Neighbours, CharactersPastTheGap) {
  const auto before = [](std::string_view text, Gap gap = Gap::kBlanks) {
    return nb::char_before(text, at(text, "K"), gap);
  };
  EXPECT_EQ(before("15 \tKM"), U'5');
  EXPECT_EQ(before("Đ KM"), U'Đ');
  EXPECT_EQ(before("  KM"), 0);
  EXPECT_EQ(before("ĐT,\u00A0 Kiên", Gap::kLineSpace), U',');
  EXPECT_EQ(before("ĐT,\u00A0 Kiên"), U'\u00A0');
  EXPECT_EQ(before("ĐT\n Kiên", Gap::kLineSpace), U'\n');
  EXPECT_EQ(nb::char_after("KM  15", 2), U'1');
  EXPECT_EQ(nb::char_after("KM ", 2), 0);
}

TEST(Chars, LineSpaceNoBreakAndLetterCase) {
  namespace uc = util::unicode;
  for (const char32_t c : {U' ', U'\t', U'\u00A0', U'\u2003', U'\u3000'}) {
    EXPECT_TRUE(uc::is_horizontal_space(c)) << static_cast<unsigned>(c);
  }
  // Line breaks are white space of their own; a zero-width space is none.
  for (const char32_t c : {U'\n', U'\r', U'\u0085', U'\u2028', U'x', U'\u200B'}) {
    EXPECT_FALSE(uc::is_horizontal_space(c)) << static_cast<unsigned>(c);
  }
  EXPECT_TRUE(uc::is_blank_or_nbsp(U'\u00A0'));
  EXPECT_FALSE(uc::is_blank_or_nbsp(U'\u2003'));
  EXPECT_EQ(uc::skip_horizontal_space(" \u00A0\u2003x", 0), 6u);
  EXPECT_EQ(uc::skip_horizontal_space_back("x\n \u00A0", 5), 2u);
  EXPECT_TRUE(uc::is_uppercase(U'Đ'));
  EXPECT_TRUE(uc::is_lowercase(U'ợ'));
  EXPECT_FALSE(uc::is_uppercase(U'5'));
  EXPECT_FALSE(uc::is_lowercase(U'ก'));  // a Thai letter has no case
}

TEST(Neighbours, TailWordsAreSuffixesOfTheTextBefore) {
  constexpr std::string_view kDateWords[] = {"วันที่", "due"};
  const nb::GluedWords words(kDateWords);
  struct Case {
    std::string_view text;
    std::string_view from;
    bool ends;
  };
  const Case cases[] = {
      // Thai runs its words together: no edge before the word.
      {"ประชุมวันที่ 5/4", "5", true},
      {"DUE\n 5/4", "5", true},
      {"overdue 5/4", "5", true},
      {"วันที่ 5/4 ครับ", "ครับ", false},
      {"ที่ 5/4", "5", false},
      {"", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(words.end_before(c.text, at(c.text, c.from)), c.ends) << c.text;
}

TEST(Neighbours, StartsWithWordThatNoLetterContinues) {
  constexpr std::string_view kClockWords[] = {"pukul", "jam 0"};
  EXPECT_TRUE(nb::starts_with_word("Pukul 10", kClockWords));
  EXPECT_TRUE(nb::starts_with_word("pukul", kClockWords));
  EXPECT_TRUE(nb::starts_with_word("pukul5", kClockWords));
  EXPECT_FALSE(nb::starts_with_word("pukulan", kClockWords));
  EXPECT_FALSE(nb::starts_with_word(" pukul", kClockWords));
  // An entry holds what it holds, a digit too.
  EXPECT_TRUE(nb::starts_with_word("jam 0-1", kClockWords));
  EXPECT_FALSE(nb::starts_with_word("jam 1", kClockWords));
}

TEST(Chars, SpacesAreOnlyU0020) {
  EXPECT_EQ(util::skip_spaces("  \tx", 0), 2u);
  EXPECT_EQ(util::skip_spaces("a", 5), 5u);
  EXPECT_EQ(util::skip_spaces_back("x\t  ", 4), 2u);
  EXPECT_EQ(util::skip_spaces_back("  ", 2), 0u);
}

TEST(Neighbours, SuffixesAndPrefixesPastAStatedGap) {
  constexpr std::string_view kMonths[] = {"มกราคม", "มีนาคม"};
  struct Case {
    std::string_view text;
    std::string_view from;
    Gap gap;
    bool before;  // a month ends the text before the position
    bool after;   // a month starts the text after it
  };
  const Case cases[] = {
      {"5 มกราคม - มีนาคม 6", " - ", Gap::kWhiteSpace, true, false},
      {"5 มกราคม-มีนาคม 6", "-", Gap::kNone, true, false},
      {"จันทร์-มีนาคม", "มีนาคม", Gap::kNone, false, true},
      {"มกราคม  |", "|", Gap::kSpaces, true, false},
      {"มกราคมx |", "|", Gap::kSpaces, false, false},
      // Only U+0020 is a space: a tab parts them.
      {"มกราคม\t|", "|", Gap::kSpaces, false, false},
      {"มกราคม\t|", "|", Gap::kBlanks, true, false},
      {"|\nมีนาคม", "|", Gap::kWhiteSpace, false, false},
  };
  for (const Case& c : cases) {
    const size_t pos = at(c.text, c.from);
    EXPECT_EQ(nb::ends_with_any(c.text, pos, kMonths, c.gap), c.before) << c.text;
    EXPECT_EQ(nb::GluedWords(kMonths, c.gap).end_before(c.text, pos), c.before) << c.text;
    EXPECT_EQ(nb::starts_with_any(c.text, pos, kMonths, c.gap), c.after) << c.text;
  }
  EXPECT_TRUE(nb::starts_with_any("| มีนาคม", 1, kMonths, Gap::kSpaces));
  EXPECT_FALSE(nb::starts_with_any("|\tมีนาคม", 1, kMonths, Gap::kSpaces));
  EXPECT_TRUE(nb::starts_with_any("|\nมีนาคม", 1, kMonths));
  EXPECT_TRUE(nb::starts_with_any("มีนาคมนี้", 0, kMonths, Gap::kNone));
  EXPECT_FALSE(nb::starts_with_any("มีนา", 0, kMonths, Gap::kNone));
  // Latin words compare in any case.
  constexpr std::string_view kUnits[] = {"mbps"};
  EXPECT_TRUE(nb::starts_with_any("500 Mbps", 3, kUnits, Gap::kSpaces));
}

TEST(Neighbours, TailWordIsTheLongestAsWritten) {
  constexpr std::string_view kUnits[] = {"บาท", "ล้านบาท", "usd"};
  const std::string_view text = "5 ล้านบาท / 7 USD";
  const std::string_view million = nb::tail_word(text, at(text, " /"), kUnits, Gap::kNone);
  EXPECT_EQ(million, "ล้านบาท");
  EXPECT_EQ(million.data(), text.data() + at(text, "ล้าน"));
  EXPECT_EQ(nb::tail_word(text, text.size(), kUnits), "USD");
  EXPECT_EQ(nb::tail_word(text, at(text, " 7"), kUnits, Gap::kNone), "");
  EXPECT_EQ(nb::tail_word("บา", 6, kUnits), "");
}

TEST(Neighbours, PhraseBeforeIsTheRunWithoutWhiteSpace) {
  const std::string_view text = "โทร สายด่วนประกันสังคม  1506";
  EXPECT_EQ(nb::phrase_before(text, at(text, "1506")), "สายด่วนประกันสังคม");
  EXPECT_EQ(nb::phrase_before(text, at(text, "ประกัน")), "สายด่วน");
  EXPECT_EQ(nb::phrase_before("", 0), "");
  // A run longer than the look is cut to its last bytes.
  const std::string run(1000, 'x');
  EXPECT_EQ(nb::phrase_before(run, run.size()).size(), 256u);
}

TEST(Neighbours, GapEnds) {
  const Look label = {.gap = Gap::kWhiteSpace, .marks = ":"};
  EXPECT_EQ(nb::skip_gap_back("โทร : 1330", at("โทร : 1330", "1"), label), at("โทร : 1330", " :"));
  EXPECT_EQ(nb::skip_gap("ab :\n x", 2, label), 6u);
  EXPECT_EQ(nb::skip_gap("ab", 1, {.gap = Gap::kNone}), 1u);
}

TEST(Neighbours, WordCharTouchesThePosition) {
  const std::string_view text = "vs. Ép_1";
  EXPECT_TRUE(nb::word_char_before(text, 2));
  EXPECT_FALSE(nb::word_char_before(text, 3));
  EXPECT_FALSE(nb::word_char_before(text, 0));
  EXPECT_TRUE(nb::word_char_at(text, at(text, "Ép")));  // a letter past ASCII
  EXPECT_TRUE(nb::word_char_at(text, at(text, "_")));
  EXPECT_FALSE(nb::word_char_at(text, 2));
  EXPECT_FALSE(nb::word_char_at(text, text.size()));
}

TEST(Neighbours, LoneWordMayFollowADigitButNoLetter) {
  constexpr std::string_view kCueWords[] = {"berlaku", "tgl"};
  struct Case {
    std::string_view text;
    bool ends;
  };
  const Case cases[] = {
      {"Berlaku", true},       {"masa berlaku", true}, {"8011berlaku", true},
      {"diberlaku", false},    {"(tgl", true},         {"", false},
      {"berlaku ", false},  // the gap is the caller's to skip
  };
  for (const Case& c : cases) EXPECT_EQ(nb::ends_with_lone_word(c.text, c.text.size(), kCueWords), c.ends) << c.text;
}

// Thai and ASCII fold byte for byte; any other script folds through the
// full lower-casing, and gives the same answers.
TEST(Neighbours, SuffixesAndPrefixesFoldEveryScript) {
  constexpr std::string_view kTimeWords[] = {"giờ", "phút", "นาที", "min"};
  const nb::GluedWords glued(kTimeWords);
  struct Case {
    std::string_view text;
    bool ends;
    bool starts;
    std::string_view longest;  // the longest word that ends it, as written
  };
  const Case cases[] = {
      {"5 GIỜ", true, false, "GIỜ"},   {"PHÚT 5", false, true, ""},    {"30 นาที", true, false, "นาที"},
      {"นาที 30", false, true, ""},    {"10 MIN", true, false, "MIN"}, {"MINUTE", false, true, ""},
      {"giờ\nphút", true, true, "phút"}, {"x", false, false, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(glued.end_before(c.text, c.text.size()), c.ends) << c.text;
    EXPECT_EQ(glued.start_after(c.text, 0), c.starts) << c.text;
    EXPECT_EQ(nb::tail_word(c.text, c.text.size(), kTimeWords), c.longest) << c.text;
  }
}

}  // namespace
