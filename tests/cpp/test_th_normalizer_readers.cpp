/*
 * Checks the normalizer's readers one at a time: number reading, clock reading from a match of the
 * time patterns, Latin spelling and digit folding. Each test compares tables of inputs with their
 * expected outputs; the clock tests go through a helper that finds the match first.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "lang/th/readers.hpp"
#include "table_cases.hpp"

namespace thn = lang::th::normalizer;

namespace {

using tests::Case;

// The table fixes the rules. Up to six digits read as a value, "1234567" read digit by digit while
// "1,234,567" reads as a value. A leading zero reads digit by digit, and digits after the point
// are read one by one.
TEST(ThReaders, ReadNumber) {
  const std::vector<Case> cases = {
      {"0", "ศูนย์"},
      {"7", "เจ็ด"},
      {"05", "ศูนย์ ห้า"},
      {"00", "ศูนย์ ศูนย์"},
      {"0,123", "ศูนย์ หนึ่ง สอง สาม"},
      {"123456", "หนึ่งแสนสองหมื่นสามพันสี่ร้อยห้าสิบหก"},
      {"1234567", "หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"1,234,567", "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ด"},
      {"3.14", "สามจุดหนึ่งสี่"},
      {"0.5", "ศูนย์จุดห้า"},
      {"1,234.5", "หนึ่งพันสองร้อยสามสิบสี่จุดห้า"},
      {"12345678.9", "สิบสองล้านสามแสนสี่หมื่นห้าพันหกร้อยเจ็ดสิบแปดจุดเก้า"},
      {"1.05", "หนึ่งจุดศูนย์ห้า"},
      {",", "ศูนย์"},
      {"1,2,3", "หนึ่งร้อยยี่สิบสาม"},
      // Digits of other scripts are read by their value, never as zero.
      {"\u0663", "สาม"},                // Arabic-Indic three
      {"\u0661\u0662", "สิบสอง"},
      {"\u0E52\u0E55", "ยี่สิบห้า"},    // Thai digits
      {"\u0660\u0665", "ศูนย์ ห้า"},
  };
  for (const Case& c : cases) EXPECT_EQ(thn::read_number(c.input), c.expected) << c.input;
}

// Returns `<no match>` when the pattern finds nothing. This keeps a failed find apart from a match
// that `read_clock` gives back as written.
std::string clock(const util::Regex& re, std::string_view text) {
  const std::optional<util::Match> m = re.find(text);
  if (!m) return "<no match>";
  return thn::read_clock(*m);
}

// A read time comes out padded with a space on each side. An hour or minute out of range gives
// back the whole match unchanged.
TEST(ThReaders, ReadClockWithColon) {
  const std::vector<Case> cases = {
      {"8:30", " แปด นาฬิกา สามสิบ นาที "},
      {"08:05 น.", " แปด นาฬิกา ห้า นาที "},
      {"08:05 นาฬิกา", " แปด นาฬิกา ห้า นาที "},
      {"13:00", " สิบสาม นาฬิกา "},
      {"00:00", " ศูนย์ นาฬิกา "},
      {"0:15", " ศูนย์ นาฬิกา สิบห้า นาที "},
      {"23:59", " ยี่สิบสาม นาฬิกา ห้าสิบเก้า นาที "},
      // Midnight at the end of the day, as timetables write it.
      {"24:00", " ยี่สิบสี่ นาฬิกา "},
      {"24:00 น.", " ยี่สิบสี่ นาฬิกา "},
      // Out of range: the whole match as written, suffix and spaces included.
      {"24:01", "24:01"},
      {"25:00", "25:00"},
      {"12:60 น.", "12:60 น."},
      {"\u0668:\u0663\u0660", " แปด นาฬิกา สามสิบ นาที "},
  };
  for (const Case& c : cases) EXPECT_EQ(clock(thn::RE_TIME_COLON(), c.input), c.expected) << c.input;
}

// A dotted time needs its suffix, so a bare "9.45" stays a decimal and no match is found.
TEST(ThReaders, ReadClockWithDot) {
  EXPECT_EQ(clock(thn::RE_TIME_DOT(), "9.45 นาฬิกา"), " เก้า นาฬิกา สี่สิบห้า นาที ");
  EXPECT_EQ(clock(thn::RE_TIME_DOT(), "9.45น."), " เก้า นาฬิกา สี่สิบห้า นาที ");
  EXPECT_EQ(clock(thn::RE_TIME_DOT(), "9.45"), "<no match>");
  EXPECT_EQ(clock(thn::RE_TIME_DOT(), "25.10 น."), "25.10 น.");
}

TEST(ThReaders, SpellLatin) {
  const std::vector<Case> cases = {
      {"ABC", "เอ บี ซี"},
      {"www", "ดับเบิลยู ดับเบิลยู ดับเบิลยู"},
      {"", ""},
      {"xZ", "เอ็กซ์ แซด"},
      // A Thai plate prefix is kept as written, as one item.
      {"กข", "กข"},
      {"aกข", "เอ กข"},
      {"กa", "ก เอ"},
  };
  for (const Case& c : cases) EXPECT_EQ(thn::spell_latin(c.input), c.expected) << c.input;
}

TEST(ThReaders, FoldDigits) {
  EXPECT_EQ(thn::fold_digits("\u0E51\u0E52 \u0663 \uFF17 a1"), "12 3 7 a1");
  // The lone byte 0xFF is no valid UTF-8, so it comes out as U+FFFD while the Thai letter before
  // it is kept.
  EXPECT_EQ(thn::fold_digits("ก\xff"), "ก\uFFFD");
}

}  // namespace
