// Weekday abbreviations and size labels: each pass alone, then ranges and
// lists of them through the whole normalizer.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/weekdays.hpp"
#include "lang/vi/codes/code_numbers.hpp"
#include "lang/vi/codes/size_labels.hpp"
#include "lang/vi/mod.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;
namespace codes = lang::vi::codes;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

// Checks the Vietnamese weekday and size passes directly against table cases. expand_weekday_abbr
// turns T2–T7 and CN into spoken weekdays after a lead word, in brackets, in lists and in dashed
// ranges. read_weekday_ranges, expand_weekdays and read_size_ranges read a dash between two days
// or two sizes as "đến", and expand_size_labels spells the size codes. Two regex tests tie each
// pattern object to a quoted source, and long-run tests use inputs of about 100,000 bytes to
// require that work stays linear in length. normalize runs the whole Normalizer with its second
// argument false; the last groups use it to see these passes together with the rest of the
// pipeline.
std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViWeekdays, AfterALeadWord) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"hẹn sáng T2 nhé", "hẹn sáng thứ hai nhé"},
      {"tối CN", "tối chủ nhật"},
      {"Từ T2 đến T6", "Từ thứ hai đến thứ sáu"},
      {"Sáng T2", "Sáng thứ hai"},
      {"Tối cn", "Tối chủ nhật"},
      {"mỗi CN", "mỗi chủ nhật"},
      {"nghỉ   T7", "nghỉ thứ bảy"},
      {"ngày\nT5", "ngày thứ năm"},
      // Any capital T lets the passes run; the lead pattern ignores case.
      {"Tối nay, sáng t2", "Tối nay, sáng thứ hai"},
  });
}

// A lone day in brackets expands. Before an ampersand, only the first day changes and the CN after
// the ampersand is kept.
TEST(ViWeekdays, AloneInBracketsOrJoinedToSundayByAnAmpersand) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"Văn (T2), Toán (T3), Anh (T4).", "Văn (thứ hai), Toán (thứ ba), Anh (thứ tư)."},
      {"họp phụ huynh (T7)", "họp phụ huynh (thứ bảy)"},
      {"áp dụng T7 & CN", "áp dụng thứ bảy & CN"},
      {"áp dụng T6 &CN", "áp dụng thứ sáu &CN"},
  });
  // Not alone in its brackets, or a hormone of a thyroid test.
  expect_unchanged(abbreviations::expand_weekday_abbr, {"(T2-X)", "(AT2)", "(T23)", "xét nghiệm TSH (T3)", "A&T7"});
}

// Once a written weekday such as "thứ hai" appears, each abbreviation after it that is joined by a
// comma, "và", a dash, "đến" or "tới" expands. In the eight-item case, T3 through the second T2
// are six abbreviations and all expand, while the final T3 is the seventh.
TEST(ViWeekdays, ListItemsAfterAWrittenOutWeekday) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"sáng T2, T3 và CN", "sáng thứ hai, thứ ba và chủ nhật"},
      {"sáng T2, T3 và T4", "sáng thứ hai, thứ ba và thứ tư"},
      {"thứ hai, T3", "thứ hai, thứ ba"},
      {"thứ hai,T3", "thứ hai,thứ ba"},
      {"thứ năm – T6", "thứ năm – thứ sáu"},
      {"thứ hai - T3 đến T4 tới CN", "thứ hai - thứ ba đến thứ tư tới chủ nhật"},
      {"thứ hai, T3, T4, T5, T6, T7, CN", "thứ hai, thứ ba, thứ tư, thứ năm, thứ sáu, thứ bảy, chủ nhật"},
      // Six passes reach six items; the seventh stays.
      {"thứ hai, T3, T4, T5, T6, T7, T2, T3", "thứ hai, thứ ba, thứ tư, thứ năm, thứ sáu, thứ bảy, thứ hai, T3"},
      // "chủ nhật" does not start a list.
      {"thứ bảy, CN, T2", "thứ bảy, chủ nhật, T2"},
  });
}

// Without a lead word, only an upper-case rising pair joined by a hyphen, en dash or em dash
// expands, and each dash comes out as a spaced hyphen. T7-T2 falls, so it stays, and so do pairs
// after "tòa" or "Tầng" and pairs inside a longer dashed code.
TEST(ViWeekdays, DashedRangeWithoutALeadWord) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"T2-T6", "thứ hai - thứ sáu"},
      {"mở cửa T2 – CN", "mở cửa thứ hai - chủ nhật"},
      {"T3—T7.", "thứ ba - thứ bảy."},
  });
  // A falling pair, a tower or a floor, a longer code, lower case, a
  // lone day: as before.
  expect_unchanged(abbreviations::expand_weekday_abbr, {"T7-T2", "tòa T2-T5", "Tầng T2-T4", "A-T2-T7", "T2-T7-X", "t2-t6", "T2"});
}

// A dash between two codes after "size" or "Cỡ" becomes "đến". Slashed lists, percentages, a
// longer word such as XLarge and a pair with no size word all stay.
TEST(ViSizes, DashedRangeReadsDen) {
  expect_cases(codes::read_size_ranges, {
      {"size M-XL", "size M đến XL"},
      {"Cỡ S – L", "Cỡ S đến L"},
      {"size XS-XXL", "size XS đến XXL"},
  });
  expect_unchanged(codes::read_size_ranges, {"size M", "cỡ S/M/L", "giảm 10-20%", "size M-XLarge", "áo M-L"});
}

// Each of these stays: digits outside 2–7, a trailing letter, lower-case t or cn with no capital T
// anywhere, a capitalised "Thứ" (no chain starts from it), a colon as joiner, and a lead word
// glued to a letter before it.
TEST(ViWeekdays, OtherTsStay) {
  expect_unchanged(abbreviations::expand_weekday_abbr, {
      "",
      "sáng T8",
      "sáng T1",
      "sáng T2B",
      "sáng t2",
      "hôm cn",
      "Thứ hai, T3",
      "thứ hai: T3",
      "xsáng T2",
  });
}

// A weekday written with its digit 2–7 also starts a list, and its digit form is kept, so only the
// abbreviation after it changes. A digit 8 or 22, a missing joiner, or T8 after the day leave the
// text as it is.
TEST(ViWeekdays, ListAfterAWeekdayWrittenWithItsDigit) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"thứ 2 – CN", "thứ 2 – chủ nhật"},
      {"Thứ 2, T4, T6", "Thứ 2, thứ tư, thứ sáu"},
      {"thứ 7 và CN", "thứ 7 và chủ nhật"},
      {"thứ 2 — T5", "thứ 2 — thứ năm"},
  });
  expect_unchanged(abbreviations::expand_weekday_abbr, {"thứ 8, CN", "thứ 2 CN", "thứ 2, T8", "thứ 22, CN"});
}

// A dash between two weekdays, spelled or written with a digit and in any case, becomes "đến", and
// both days keep their spelling. expand_weekdays does the abbreviation expansion and this range
// reading together, so "T2-T6" ends as "thứ hai đến thứ sáu".
TEST(ViWeekdays, ADashBetweenTwoWeekdaysIsARange) {
  expect_cases(abbreviations::read_weekday_ranges, {
      {"thứ hai - thứ sáu", "thứ hai đến thứ sáu"},
      {"Thứ 2 – Chủ nhật", "Thứ 2 đến Chủ nhật"},
      {"thứ 2-thứ 7", "thứ 2 đến thứ 7"},
      {"THỨ HAI — THỨ BẢY", "THỨ HAI đến THỨ BẢY"},
  });
  expect_unchanged(abbreviations::read_weekday_ranges, {"thứ 2 - 3", "thứ hai - ngày hội", "thứ 8 - thứ 9", "chủ nhà - thứ hai"});
  expect_cases(abbreviations::expand_weekdays, {
      {"Mở cửa thứ 2 – CN", "Mở cửa thứ 2 đến chủ nhật"},
      {"sáng T2-T6", "sáng thứ hai đến thứ sáu"},
  });
}

// The lead pattern starts with (?i) and the chain pattern does not, which is why "Thứ hai, T3"
// stays unchanged above while "Tối nay, sáng t2" expands.
TEST(ViWeekdayPatterns, MatchAsQuoted) {
  tests::expect_recorded_matches(
      "RE_WEEKDAY_LEAD", R"((?i)\b(sáng|trưa|chiều|tối|đêm|hôm|ngày|từ|đến|tới|vào|mỗi|hằng|nghỉ)\s+(?:T([2-7])|CN)\b)",
      abbreviations::RE_WEEKDAY_LEAD());
  tests::expect_recorded_matches("RE_WEEKDAY_CHAIN",
                                 R"((thứ (?:hai|ba|tư|năm|sáu|bảy))(\s*(?:,|và|-|–|đến|tới)\s*)(?:T([2-7])|CN)\b)",
                                 abbreviations::RE_WEEKDAY_CHAIN());
}

// Each unit's byte length sets its divisor, which keeps every input near kSize. For example, "sáng
// T" is 7 bytes because "á" takes 2, "thứ hai, T" is 12 because "ứ" takes 3, and "thứ 2 - " is 10.
// A pass that rescanned the long runs of spaces from every start would be quadratic on these
// near-misses.
TEST(ViWeekdays, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  const std::string spaces(kSize, ' ');
  expect_unchanged(abbreviations::expand_weekday_abbr, {
      "sáng" + spaces + "x T",
      "thứ hai" + spaces + "x T",
      "thứ hai," + spaces + "x T",
      repeat("sáng T", kSize / 7),
      repeat("thứ hai, T", kSize / 12),
  });
  expect_cases(abbreviations::expand_weekday_abbr, {
      {repeat("sáng T2 ", kSize / 9), repeat("sáng thứ hai ", kSize / 9)},
      {repeat("thứ hai, T3 ", kSize / 14), repeat("thứ hai, thứ ba ", kSize / 14)},
      {repeat("thứ 2, CN ", kSize / 12), repeat("thứ 2, chủ nhật ", kSize / 12)},
  });
  expect_unchanged(abbreviations::read_weekday_ranges, {"thứ" + spaces + "2 -", repeat("thứ 2 -x ", kSize / 11), "thứ 2" + spaces + "-" + spaces + "x"});
  expect_cases(abbreviations::read_weekday_ranges, {{repeat("thứ 2 - ", kSize / 10) + "thứ 3", repeat("thứ 2 đến ", kSize / 10) + "thứ 3"}});
}

// The second argument picks the reading. false spells codes with Vietnamese letter names, and true
// wraps each code in the kra-prefixed English-span markers.
std::string sizes_vi(std::string_view text) { return codes::expand_size_labels(text, false); }
std::string sizes_en(std::string_view text) { return codes::expand_size_labels(text, true); }

// Slashed codes, with or without spaces around the slash, are read as one run of names joined by
// single spaces, and the slashes are dropped. A run of spaces or a newline after the size word
// shrinks to one space.
TEST(ViSizeLabels, SpelledWithVietnameseLetterNames) {
  expect_cases(sizes_vi, {
      {"áo size M", "áo size mờ"},
      {"cỡ XL", "cỡ ích lờ"},
      {"size xxxl", "size ích ích ích lờ"},
      {"cỡ XXL", "cỡ ích ích lờ"},
      {"size S / M / L", "size ét mờ lờ"},
      {"size S / xl", "size ét ích lờ"},
      {"size M/L", "size mờ lờ"},
      {"Size s/m", "Size ét mờ"},
      {"CỠ xs", "CỠ ích ét"},
      {"size   M", "size mờ"},
      {"size\nM", "size mờ"},
      {"size XS.", "size ích ét."},
      // A last code glued to a word character is left, with its "/".
      {"size S/M2", "size ét/M2"},
  });
}

// In English mode each code gets its own marked span with its letters spaced, so XL is read as "x
// l" and a slashed pair becomes two spans separated by a space.
TEST(ViSizeLabels, EnglishContextMarksEachCode) {
  expect_cases(sizes_en, {
      {"size XL", "size \u0138__start_en__x l\u0138__end_en__"},
      {"size S/M", "size \u0138__start_en__s\u0138__end_en__ \u0138__start_en__m\u0138__end_en__"},
      {"size M/L", "size \u0138__start_en__m\u0138__end_en__ \u0138__start_en__l\u0138__end_en__"},
      {"Size xxl", "Size \u0138__start_en__x x l\u0138__end_en__"},
  });
}

// Both readings must leave each of these as it is: a number, a code that is not in the list, a
// plural "sizes", a trailing digit, a size word glued to a letter before it, a plain word after
// "cỡ", and a colon after "size".
TEST(ViSizeLabels, NotASizeCode) {
  for (const auto read : {sizes_vi, sizes_en}) {
    expect_unchanged(read, {"", "size 42", "size MS", "sizes M", "size M2", "xsize M", "cỡ lớn", "size: M"});
  }
}

// The final \b stops a match before a code glued to a word character, and backtracking drops that
// code along with its slash, which gives "size ét/M2" above.
constexpr const char* kQuotedSizeLabel =
    R"((?i)\b(size|cỡ)\s+((?:xxxl|xxl|xl|xs|[sml])(?:\s*/\s*(?:xxxl|xxl|xl|xs|[sml]))*)\b)";

TEST(ViSizeLabelPattern, MatchesAsQuoted) {
  tests::expect_recorded_matches("RE_SIZE_LABEL", kQuotedSizeLabel, codes::RE_SIZE_LABEL());
}

// The fixed seed makes the random texts repeat from run to run. The pieces include case variants,
// a long s, a combining accent, é and a lone 0xff byte that is not valid UTF-8, and every text
// starts with "size ".
TEST(ViSizeLabelPattern, PossessiveFormMatchesTheQuotedForm) {
  static const std::vector<std::string> pieces = {
      "size", "SIZE", "cỡ", "CỠ", " ", "  ", "\n", "/", "x",  "X", "xx", "xxx", "s", "S", "m", "l",
      "L",    "xl",   "xs", "a",  "2", "_", "-", ".", "\u017F", "\u0301", "\xff", "é",
  };
  tests::expect_same_matches(codes::RE_SIZE_LABEL(), util::Regex(kQuotedSizeLabel),
                             tests::random_texts(pieces, {.seed = 7108, .prefix = "size "}));
}

// In the list that ends in "a", the initial s and 49,999 slashed codes are read, which gives
// 50,000 " ét". The last "/s" is glued to "a" and comes back as "/sa".
TEST(ViSizeLabels, LinearOnLongRuns) {
  constexpr std::size_t kSize = 100'000;
  const std::string spaces(kSize, ' ');
  expect_unchanged(sizes_vi, {
      "size" + spaces + "x",
      repeat("size ", kSize / 5),
      repeat("size s", kSize / 6),
  });
  expect_cases(sizes_vi, {
      {"size s" + spaces + "/" + spaces + "x", "size ét" + spaces + "/" + spaces + "x"},
      {"size s" + repeat("/s", kSize / 2) + "a", "size" + repeat(" ét", kSize / 2) + "/sa"},
      {"size s" + repeat(" / xl", kSize / 5), "size ét" + repeat(" ích lờ", kSize / 5)},
  });
  // 2 MB in one list: a repeat that kept a frame per code would run out of
  // engine stack.
  EXPECT_EQ(sizes_en("size s" + repeat("/m", 1'000'000)),
            "size \u0138__start_en__s\u0138__end_en__" + repeat(" \u0138__start_en__m\u0138__end_en__", 1'000'000));
}

}  // namespace

namespace {

// A lone abbreviation needs no lead word when "ngày" (in any case) or a day/month date with a
// slash or a dot follows it.
TEST(ViWeekdays, ShortFormBeforeADateOrDayWord) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"T3 ngày 8/10", "thứ ba ngày 8/10"},
      {"T5 ngày 17/10", "thứ năm ngày 17/10"},
      {"T7 Ngày 1/6", "thứ bảy Ngày 1/6"},
      {"họp T2 15/9", "họp thứ hai 15/9"},
      {"CN 12.10", "chủ nhật 12.10"},
      {"(T6 ngày 3/4)", "(thứ sáu ngày 3/4)"},
  });
  expect_unchanged(abbreviations::expand_weekday_abbr, {
      "T3 1,8 nmol/L",        // a hormone and its value
      "T8 ngày 8/10",         // no eighth weekday
      "FT3 ngày 8/10",        // inside a longer token
      "tòa A-T3 ngày 8/10",   // a part of a code
      "T3 ngàyx",             // no whole word
      "T3 8/100",             // no day and month
      "T3 2024",
  });
}

// Two or more abbreviations joined by commas or "và" expand together unless another item in the
// list is a hormone token such as TSH or FT4, or T9, or the list has a single day and a trailing
// comma.
TEST(ViWeekdays, ShortFormsInAListOfDays) {
  expect_cases(abbreviations::expand_weekday_abbr, {
      {"Phụ thu cuối tuần (T7, CN)", "Phụ thu cuối tuần (thứ bảy, chủ nhật)"},
      {"học T2, T4, T6", "học thứ hai, thứ tư, thứ sáu"},
      {"T3 và T5 nghỉ", "thứ ba và thứ năm nghỉ"},
      {"T2,T4", "thứ hai,thứ tư"},
  });
  expect_unchanged(abbreviations::expand_weekday_abbr, {
      // Thyroid hormones in a test's results.
      "Xét nghiệm T3, T4 và TSH bình thường.",
      "T3, FT4",
      "T3, T9",
      "T3,",
  });
}

// The full pipeline lowercases the output and spells digit weekdays. It also reads a dash between
// a weekday and a bare digit as "đến", so "thứ 2-6" becomes "thứ hai đến sáu".
TEST(ViWeekdays, RangesAndListsInRunningText) {
  expect_cases(normalize, {
      {"Mở cửa thứ 2 – CN.", "mở cửa thứ hai đến chủ nhật."},
      {"Làm việc Thứ Hai - Thứ Sáu.", "làm việc thứ hai đến thứ sáu."},
      {"Học thứ 2-thứ 7.", "học thứ hai đến thứ bảy."},
      {"Mở cửa thứ 2-6.", "mở cửa thứ hai đến sáu."},
      {"Thứ 2-3 nghỉ.", "thứ hai đến ba nghỉ."},
      {"Đội xếp thứ 2-3 bảng A.", "đội xếp thứ hai đến ba bảng a."},
      {"Nghỉ thứ 7 và CN.", "nghỉ thứ bảy và chủ nhật."},
      {"Sáng T2 - T6 có lớp.", "sáng thứ hai đến thứ sáu có lớp."},
      // A dash before another word is a pause, as before.
      {"Thứ 7 - ngày hội.", "thứ bảy, ngày hội."},
  });
}

// Weekday, time and size ranges are read together in one sentence. After "Tòa", each T-code is
// spelled as a letter and a number, with "đến" between them.
TEST(ViWeekdays, WeekdayAndSizeRangesInMessages) {
  expect_cases(normalize, {
      {"Phòng khám mở cửa T2-T7, 7h30-11h30.",
       "phòng khám mở cửa thứ hai đến thứ bảy, bảy giờ ba mươi phút đến mười một giờ ba mươi phút."},
      {"Mở cửa T2 – CN.", "mở cửa thứ hai đến chủ nhật."},
      {"Làm việc từ T2-T6.", "làm việc từ thứ hai đến thứ sáu."},
      {"Áo thun size M-XL, giá 129.000đ.", "áo thun size mờ đến ích lờ, giá một trăm hai mươi chín nghìn đồng."},
      {"Áo cỡ S–L.", "áo cỡ ét đến lờ."},
      // A list of days is days too; a single size as before. Towers are
      // no days: the dash between two of them is a range of towers.
      {"Mở T2, T4, T6.", "mở thứ hai, thứ tư, thứ sáu."},
      {"Tòa T2-T5 khu đô thị.", "tòa tê hai đến tê năm khu đô thị."},
      {"Áo size M.", "áo size mờ."},
  });
}

}  // namespace
