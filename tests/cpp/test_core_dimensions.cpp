// The shared readers of sizes and ratings with a small record of their own:
// chains of side letters, the times sign between a count and a number, "~"
// after a voltage and "A" after a current. Each beside the forms that keep
// their reading.
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "core/dimensions.hpp"
#include "core/electrical.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

constexpr core::DimensionLetter kLetters[] = {
    {"L", "length"}, {"W", "width"}, {"H", "height"}, {"ก", "กว้าง"}, {"ส", "สูง"}, {"deep", "deep"},
};
constexpr core::DimensionWords kWords = {kLetters, "times"};

std::string chains(const std::string& text) { return core::dimensions::read_letter_chains(text, kWords); }
std::string counted(const std::string& text) { return core::dimensions::read_counted_times(text, "times"); }

constexpr std::string_view kCurrentWords[] = {"current", "fuse box"};
constexpr core::ElectricWords kElectric = {
    .ampere = "amp", .current_words = kCurrentWords, .whole_words = true, .alternating = ","};
constexpr core::ElectricWords kElectricGlued = {
    .ampere = "amp", .current_words = kCurrentWords, .whole_words = false, .alternating = ""};

std::string electric(const std::string& text) { return core::electrical::read(text, kElectric); }
std::string electric_glued(const std::string& text) { return core::electrical::read(text, kElectricGlued); }

TEST(CoreDimensions, AChainOfSideLettersReadsTheirWords) {
  expect_cases(chains, {
      {"Size (L x W x H): 60 x 40", "Size (length times width times height): 60 x 40"},
      {"L x W", "length times width"},
      {"LxWxH", "length times width times height"},
      {"L × H", "length times height"},
      {"L X W", "length times width"},
      {"L  x\tW.", "length times width."},
      {"ขนาด (กxส) 20", "ขนาด (กว้าง times สูง) 20"},
      // A word key matches in any case.
      {"L x Deep", "length times deep"},
      {"DEEP x H", "deep times height"},
      // The chain ends where a size starts.
      {"L x W XL", "length times width XL"},
      {"LxW XL", "length times width XL"},
  });
}

TEST(CoreDimensions, LettersThatAreNoChainStay) {
  expect_unchanged(chains, {
      "",
      "L",            // one letter is no chain
      "L x 20",       // a number is no side letter
      "l x w",        // a single letter matches in its own case only
      "XL x W",       // glued to another letter
      "L x W2",       // a digit continues the last letter
      "HLW",          // no sign between them
      "LXH",          // a capital X glued between letters makes an acronym
      "WXH",
      "Lx Wall",      // a word that starts with a side letter
      "ขนาดกxส",      // glued to the word before it
      "L x",
      "x W",
      // A letter x spaced on one side only starts a size.
      "size S M L XL",
      "L XL",
      "H XL",
      "L Xx W",
      "LX W",
  });
}

TEST(CoreDimensions, TheSignBetweenACountAndANumberIsTheTimesWord) {
  expect_cases(counted, {
      {"1 tab x 3 times a day", "1 tab times 3 times a day"},
      {"box 10 strips x 10 tabs", "box 10 strips times 10 tabs"},
      {"1 tab x 3 doses/day x 5 days", "1 tab times 3 doses/day times 5 days"},
      {"1,5 tabs X 2", "1,5 tabs times 2"},
      {"2 sachets × 3", "2 sachets times 3"},
      {"2 sachets×3", "2 sachets times 3"},
      {"70ml x 3", "70ml times 3"},
      {"(22% x 1.500)", "(22% times 1.500)"},
      {"5 x 3", "5 times 3"},
      {"10 เม็ด x 10 แผง", "10 เม็ด times 10 แผง"},
  });
}

TEST(CoreDimensions, ASignWithoutACountOrANumberStays) {
  expect_unchanged(counted, {
      "",
      "Anh x 2",                       // no count before it
      "Mr Smith x 2",                  // two words and no number
      "2 friends x and y",             // no number after it
      "zoom 3x",                       // no number after it
      "1 very long word x 2",          // three words between count and sign
      "5 ưưưưưưưưư x 2",               // a word too long for a noun
      "5 ab/ưưưưưưưưư x 2",
      "5 tabs x2",                     // a letter x glued to the number
      "5 tabsx 2",                     // a letter x glued to the word
      "ax 5",
  });
}

TEST(CoreDimensions, ReadersStayLinearOnLongChains) {
  const std::string letters = tests::repeat("L x ", 25000) + "W";
  const std::string expected = tests::repeat("length times ", 25000) + "width";
  EXPECT_EQ(chains(letters), expected);
  const std::string glued = tests::repeat("Lx", 25000) + "q";
  EXPECT_EQ(chains(glued), glued);
  const std::string signs = tests::repeat("ab x ", 25000) + "1";
  EXPECT_EQ(counted(signs), signs);
}

// Random text of the pieces the readers look for, broken UTF-8 among them:
// what no reading touches is copied byte for byte.
TEST(CoreDimensions, RandomPiecesAreCopiedOrRead) {
  const std::string_view pieces[] = {"L", "W", "x", "X", "×", " ", "1", "/", "%", "ư",
                                     "ab", "\xff", "\xC3", "deep", "A", "V", "~"};
  std::mt19937 random(12345);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const std::string read = chains(counted(text));
    // Only the signs and side letters are rewritten: with no times sign in
    // the text, nothing changes.
    if (text.find_first_of("xX") == std::string::npos && text.find("×") == std::string::npos) {
      EXPECT_EQ(read, text) << testing::PrintToString(text);
    }
    // Every electrical reading needs a number.
    if (text.find('1') == std::string::npos) {
      EXPECT_EQ(electric(text), text) << testing::PrintToString(text);
    }
  }
  expect_unchanged(counted, {"\xff x 1", "1 \xC3 x", "x\xff 1"});
  expect_cases(chains, {{"\xffL x W\xff", "\xfflength times width\xff"}});
}

TEST(CoreElectrical, TheMarkAfterAVoltageIsAlternatingCurrent) {
  expect_cases(electric, {
      {"230V~60Hz", "230V, 60Hz"},
      {"220V ~ 50Hz", "220V, 50Hz"},
      {"220-240VAC~", "220-240VAC, "},
  });
  expect_cases(electric_glued, {{"230V~", "230V "}});
  // "About" elsewhere: no voltage before it.
  expect_unchanged(electric, {"~200k", "khoảng ~5 V", "230 v~", "5V~~"});
}

TEST(CoreElectrical, AnAAfterACurrentIsTheAmpere) {
  expect_cases(electric, {
      {"current 9A", "current 9 amp "},
      {"rated current: 16 A max", "rated current: 16 amp  max"},
      {"Fuse box 2,5A", "Fuse box 2,5 amp "},
      {"220V 10A", "220V 10 amp "},
      {"10A 250V", "10 amp  250V"},
      {"2000W/9A", "2000W/9 amp "},
  });
  expect_cases(electric_glued, {{"ใช้fuse box 16A", "ใช้fuse box 16 amp "}});
  expect_unchanged(electric, {
      "35A Main Street",     // no current nearby
      "current 9Ah",         // a letter after it
      "current 9 a",         // a small letter is no ampere
      "currently 9A",        // the current word inside another word
      "current 1.5.9A",      // part of a dotted code
  });
}

}  // namespace
