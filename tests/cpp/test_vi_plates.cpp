// Vehicle plates, letter-digit codes, hash identifiers and hotlines.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "lang/vi/codes/plates.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace codes = lang::vi::codes;
namespace detail = lang::vi::codes::detail;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

TEST(ViPlateSpelling, SerieCharactersByDigitWordOrLetterName) {
  expect_cases(codes::spell_plate_serie, {
      {"A1", "a một"},
      {"AB", "a bê"},
      {"F", "ép"},
      {"W", "vê kép"},
      {"F1", "ép một"},
      {"H", "hát"},
      // A digit of another script has no word and stays, a word of its own.
      {"A\u0663", "a \u0663"},
      {"", ""},
  });
}

TEST(ViPlateSpelling, TailCharactersByDigitWordOrChamForTheDot) {
  expect_cases(codes::spell_plate_tail, {
      {"123.45", "một hai ba chấm bốn năm"},
      {"12345", "một hai ba bốn năm"},
      {"12", "một hai"},
      {"1\u0662", "một \u0662"},
  });
}

TEST(ViPlates, PlateWithATailReadsProvinceSerieAndTail) {
  expect_cases(detail::read_plates, {
      {"Xe 30A-123.45 vượt đèn đỏ", "Xe ba mươi a một hai ba chấm bốn năm vượt đèn đỏ"},
      {"29A1 - 12345", "hai mươi chín a một một hai ba bốn năm"},
      {"09C–999", "không chín xê chín chín chín"},
      {"29A-123.45", "hai mươi chín a một hai ba chấm bốn năm"},
      {"51F1 - 12345", "năm mươi mốt ép một một hai ba bốn năm"},
      {"05A-123", "không năm a một hai ba"},
      {"30A-12", "ba mươi a một hai"},
      {"29A-12", "hai mươi chín a một hai"},
      {"30A - 123.45", "ba mươi a một hai ba chấm bốn năm"},
      {"30A\n-\n123.45", "ba mươi a một hai ba chấm bốn năm"},
      {"10AB-678", "mười a bê sáu bảy tám"},
      // The dotted tail needs a boundary after its two digits; the tail then
      // falls back to the plain digits before the dot.
      {"30A-123.456", "ba mươi a một hai ba.456"},
      // Digits of another script have no words: the province number stays
      // as written, each tail digit stays as a word of its own.
      {"\u0663\u0660A-\u0661\u0662\u0663", "\u0663\u0660 a \u0661 \u0662 \u0663"},
  });
}

TEST(ViPlates, NotAPlate) {
  expect_unchanged(detail::read_plates, {
      "30a-12345",
      "30A12-345",
      "129A-12345",
      "x30A-12345",
      "30A-123456",
      "29A-123456",
      "30A—12345",
      "59-X1 123.45",
      "30A-1",
      "30ABC-123",
  });
}

TEST(ViPlates, LeadWordsThenProvinceAndSerie) {
  expect_cases(detail::read_lead_plates, {
      {"BKS 51F 678.90", "BKS năm mươi mốt ép 678.90"},
      {"biển kiểm soát 30AB", "biển kiểm soát ba mươi a bê"},
      {"biển số 30H", "biển số ba mươi hát"},
      {"Biển 29A1 đỗ sai", "Biển hai mươi chín a một đỗ sai"},
      // The white space before the number becomes one space; white space
      // inside the lead words stays as written.
      {"Biển\nsố\n  29A", "Biển\nsố hai mươi chín a"},
  });
  expect_unchanged(detail::read_lead_plates, {"BIỂN SỐ 30A", "bks 30A", "Biển số: 30A", "biển số 30A1B", "BKS 30a"});
}

TEST(ViPlates, LetterDigitCodes) {
  expect_cases(detail::read_codes, {
      {"Mã ABC-1234", "Mã ABC một hai ba bốn"},
      {"AB-1234", "AB một hai ba bốn"},
      {"ABCDEF-123456", "ABCDEF một hai ba bốn năm sáu"},
  });
  expect_unchanged(detail::read_codes,
                   {"VN-12", "AB-12", "abc-1234", "A-1234", "ABCDEFG-1234", "AB–1234", "AB-1234567", "xAB-1234"});
}

TEST(ViPlates, HashIdentifiers) {
  expect_cases(detail::read_hash_ids, {
      {"Đơn hàng #123", "Đơn hàng một hai ba"},
      {"#12345", "một hai ba bốn năm"},
      {"Mã#123", "Mãmột hai ba"},
      {"#12345678.", "một hai ba bốn năm sáu bảy tám."},
  });
  expect_unchanged(detail::read_hash_ids, {"#12", "#123456789", "#123a"});
}

TEST(ViPlates, HotlineNumbersDigitByDigit) {
  expect_cases(detail::read_hotlines, {
      {"Gọi tổng đài 1900.1234 ngay", "Gọi tổng đài một chín không không một hai ba bốn ngay"},
      {"hotline 1900.1234", "hotline một chín không không một hai ba bốn"},
      {"HOTLINE 1900", "HOTLINE một chín không không"},
      {"Tổng đài 1800.12.345", "Tổng đài một tám không không một hai ba bốn năm"},
      {"TỔNG ĐÀI 1800.1", "TỔNG ĐÀI một tám không không.1"},
      {"hotline 1900.", "hotline một chín không không."},
      {"hotline\n1900", "hotline một chín không không"},
      // A dotted group that a letter follows is given back with its dot.
      {"hotline 1900.12a", "hotline một chín không không.12a"},
  });
  expect_unchanged(detail::read_hotlines, {"Hotline: 1900", "hotline 0912345678", "hotline 12", "xhotline 1900"});
}

TEST(ViPlates, EveryDigitGroupOfAHotlineIsRead) {
  expect_cases(detail::read_hotlines, {
      {"tổng đài 1900 6789", "tổng đài một chín không không sáu bảy tám chín"},
      {"đầu số 1900 1234", "đầu số một chín không không một hai ba bốn"},
      {"Hotline 028 3822.1234 (24/7)", "Hotline không hai tám ba tám hai hai một hai ba bốn (24/7)"},
      {"hotline 1900 6789 và 1800 1234", "hotline một chín không không sáu bảy tám chín và 1800 1234"},
      // A group of another shape, or one on the next line, is not part of
      // the number.
      {"hotline 1900 24/7", "hotline một chín không không 24/7"},
      {"hotline 1900 12345a", "hotline một chín không không 12345a"},
      {"hotline 1900\n6789", "hotline một chín không không\n6789"},
      {"hotline 1900 \u0666\u0667\u0668", "hotline một chín không không \u0666\u0667\u0668"},
  });
}

TEST(ViPlates, StageRunsThePassesInOrder) {
  expect_cases(codes::expand_codes_and_plates, {
      // The plate is read by the first pass, so the lead words stay.
      {"Biển số 29A1-12345", "Biển số hai mươi chín a một một hai ba bốn năm"},
      {"BIỂN SỐ 30A-12345", "BIỂN SỐ ba mươi a một hai ba bốn năm"},
      {"xe 30A-12345, mã AB-1234, đơn #123, hotline 1900 6789",
       "xe ba mươi a một hai ba bốn năm, mã AB một hai ba bốn, đơn một hai ba, hotline một chín không không sáu bảy "
       "tám chín"},
      {"", ""},
      {"không có mã nào", "không có mã nào"},
  });
}

constexpr const char* kQuotedHotline = R"((?i)\b(tổng đài|hotline|đầu số)\s+(\d{3,8}(?:\.\d{2,6})*)\b)";

TEST(ViPlatePatterns, MatchAsQuoted) {
  tests::expect_recorded_matches("misc::RE_PLATE", R"(\b(\d{2})([A-Z]{1,2}\d?)\s*[-–]\s*(\d{3}\.\d{2}|\d{2,5})\b)",
                                 codes::RE_PLATE());
  tests::expect_recorded_matches(
      "RE_PLATE_LEAD", R"(\b([Bb]iển(?:\s+số|\s+kiểm\s+soát)?|BKS)\s+(\d{2})([A-Z]{1,2}\d?)\b)", codes::RE_PLATE_LEAD());
  tests::expect_recorded_matches("RE_CODE_DIGITS", R"(\b([A-Z]{2,6})-(\d{3,6})\b)", codes::RE_CODE_DIGITS());
  tests::expect_recorded_matches("RE_HASH_ID", R"(#(\d{3,8})\b)", codes::RE_HASH_ID());
  tests::expect_recorded_matches("misc::RE_HOTLINE", kQuotedHotline, codes::RE_HOTLINE());
}

TEST(ViPlatePatterns, PossessiveHotlineMatchesTheQuotedForm) {
  static const std::vector<std::string> pieces = {
      "1",  "12", "123", "1234", "12345678", "123456789", ".",  "..", " ",  "\n", "a",     "_",     "-",
      "/",  "hotline", "HOTLINE", "tổng đài", "Đầu số", "x", "\u0663", "\xff", "\u0301", ".1", ".12", ".1234567",
  };
  tests::expect_same_matches(codes::RE_HOTLINE(), util::Regex(kQuotedHotline),
                             tests::random_texts(pieces, {.seed = 7106, .prefix = "hotline "}));
}

TEST(ViPlates, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  const std::string digits(kSize, '1');
  const std::string spaces(kSize, ' ');
  expect_unchanged(codes::expand_codes_and_plates, {
      digits,
      repeat("12A ", kSize / 4),
      repeat("12A-", kSize / 4),
      "12A" + spaces + "-" + spaces + "x",
      "biển" + spaces + "x",
      repeat("biển kiểm ", kSize / 10),
      std::string(kSize, 'A') + "-123",
      repeat("AB-", kSize / 3),
      repeat("#", kSize),
      "#" + digits,
      repeat("hotline ", kSize / 8),
      "hotline" + spaces + "x",
  });
  expect_cases(codes::expand_codes_and_plates, {
      // Dotted groups as long as the text; the last one, glued to a word
      // character, is given back.
      {"hotline 123" + repeat(".12", kSize / 3) + "_",
       "hotline một hai ba" + repeat(" một hai", kSize / 3 - 1) + ".12_"},
      // Every hotline looks for a further group only where its number ends.
      {repeat("hotline 123 x ", kSize / 14), repeat("hotline một hai ba x ", kSize / 14)},
      {"hotline 123" + repeat(" 456", kSize / 4), "hotline một hai ba" + repeat(" bốn năm sáu", kSize / 4)},
  });
}

TEST(ViPlates, LongDottedHotlineKeepsTheEngineStackFlat) {
  // 2 MB in one number: a group repeat that kept a backtracking frame per
  // group would run out of engine stack.
  const std::size_t groups = 1'000'000;
  EXPECT_EQ(codes::expand_codes_and_plates("hotline 123" + repeat(".12", groups)),
            "hotline một hai ba" + repeat(" một hai", groups));
}

}  // namespace
