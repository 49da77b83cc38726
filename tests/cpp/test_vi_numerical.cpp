#include "lang/vi/numbers/numerical.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/vi/mod.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/unicode.hpp"
#include "vi_readings.hpp"

namespace numerical = lang::vi::numerical;
namespace uc = util::unicode;

namespace {

using tests::expect_cases;
using tests::repeat;
using tests::expect_heard;

// Expected texts mark the spaces a replacement adds with "␣", as the
// examples of the number pass do.
std::string spaced(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size();) {
    if (s.substr(i, 3) == "\u2423") {
      out += ' ';
      i += 3;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// The pipeline's arithmetic stage: each product found over the whole text is
// rewritten alone.
std::string read_products(std::string_view text) {
  return numerical::RE_MULTIPLY().replace_all(text, [](const util::Match& m, std::string& out) {
    out += numerical::expand_multiply_number(m.group());
  });
}

// Joins texts front to back (GCC 12 flags a literal + a temporary string
// with a false -Wrestrict at -O3).
template <class... Parts>
std::string cat(const Parts&... parts) {
  std::string out;
  (out += ... += parts);
  return out;
}

// The digit-by-digit reading the number words give a run of more than 36
// digits.
std::string digit_words(std::string_view digits) {
  static const char* const kWords[] = {"không", "một", "hai", "ba",  "bốn",
                                       "năm",   "sáu", "bảy", "tám", "chín"};
  std::string out;
  for (const char d : digits) {
    if (!out.empty()) out += ' ';
    out += kWords[d - '0'];
  }
  return out;
}

constexpr std::string_view kMobileWords = "không chín một hai ba bốn năm sáu bảy tám";

// ---- Numbers in running text ------------------------------------------------

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViNumerical, Ordinals) {
  expect_cases(numerical::normalize_number_vi, {
      {"thứ 1", "thứ nhất"},
      {"hạng 4", "hạng tư"},
      {"Thứ 2", "Thứ hai"},
      {"HẠNG 1", "HẠNG nhất"},
      {"thứ 12", "thứ mười hai"},
      {"thứ 01", "thứ không một"},
      {"thứ 14", "thứ mười bốn"},
      {"thứ\n3", "thứ\nba"},
      {"hạng   3,", "hạng   ba,"},
      {"thứ\t\t4.", "thứ\t\ttư."},
      // No boundary before the lead word.
      {"athứ 1", "athứ nhất"},
      // The 1 is followed by a word character: no ordinal, the number pass reads it.
      {"thứ 1a", "thứ ␣một␣a"},
      {"thứ 1_", "thứ ␣một␣_"},
  }, spaced);
  EXPECT_EQ(numerical::detail::read_ordinals("thứ 1a"), "thứ 1a");
  EXPECT_EQ(numerical::detail::read_ordinals("thứ 1 và hạng 4"), "thứ nhất và hạng tư");
}

TEST(ViNumerical, MobileNumbers) {
  const std::string words(kMobileWords);
  expect_cases(numerical::normalize_number_vi, {
      {"0912345678", words},
      {"+84912345678", words},
      {"0084912345678", "không không tám bốn chín một hai ba bốn năm sáu bảy tám"},
      {"84912345678", "tám bốn chín một hai ba bốn năm sáu bảy tám"},
      {"gọi 0912345678.", "gọi " + words + "."},
      {"abc0912345678", "abc" + words},
      // A mobile shape inside a longer run splits it.
      {"091234567890", words + "␣chín mươi␣"},
      {"10912345678", "␣một␣" + words},
      // 2 is not a mobile network digit.
      {"0212345678", "␣không hai một hai ba bốn năm sáu bảy tám␣"},
  }, spaced);
  EXPECT_EQ(numerical::detail::read_mobile_numbers("091234567890"), words + "90");
}

TEST(ViNumerical, PlainAndDecimalNumbers) {
  expect_cases(numerical::normalize_number_vi, {
      {"5", "␣năm␣"},
      {"05", "␣không năm␣"},
      {"1.5", "␣một chấm năm␣"},
      {"1.2346", "␣một chấm hai ba bốn sáu␣"},
      {"3,2", "␣ba phẩy hai␣"},
      {"0,5", "␣không phẩy năm␣"},
      {"1,234", "␣một phẩy hai ba bốn␣"},
      {"0,123", "␣không phẩy một hai ba␣"},
      {"1,25", "␣một phẩy hai lăm␣"},
      {"1.234,5", "␣một nghìn hai trăm ba mươi bốn␣,␣năm␣"},
      {"abc123def", "abc␣một trăm hai mươi ba␣def"},
      {"v2.3.1", "v␣hai chấm ba␣.␣một␣"},
      // Digits of another script come back as written.
      {"٣٤", "␣٣٤␣"},
      {"x ٣٫٤", "x ␣٣␣٫␣٤␣"},
  }, spaced);
}

TEST(ViNumerical, PaddedCountsBeforeAWordLoseTheirZero) {
  expect_cases(numerical::normalize_number_vi, {
      {"Kèm 04 bản photo, 02 ảnh thẻ", "Kèm ␣bốn␣ bản photo, ␣hai␣ ảnh thẻ"},
      {"lúc 05 giờ", "lúc ␣năm␣ giờ"},
      {"00 người", "␣không␣ người"},
      {"09\tchiếc", "␣chín␣\tchiếc"},
      // No word after it, a code, a sign, more digits: the number as written.
      {"Phòng 05.", "Phòng ␣không năm␣."},
      {"số 05, 06", "số ␣không năm␣, ␣không sáu␣"},
      {"Nhập mã 05 để nhận", "Nhập mã ␣không năm␣ để nhận"},
      {"Mã số 01 của đơn", "Mã số ␣không một␣ của đơn"},
      {"số 02 Lê Lợi", "số ␣hai␣ Lê Lợi"},
      {"-05 độ", "␣âm không năm␣ độ"},
      {"007 là", "␣không không bảy␣ là"},
      {"05\nbản", "␣không năm␣\nbản"},
      {"05 (hai)", "␣không năm␣ (hai)"},
      {"0,5 bản", "␣không phẩy năm␣ bản"},
  }, spaced);
}

TEST(ViNumerical, ThousandsGroups) {
  expect_cases(numerical::normalize_number_vi, {
      {"1.200", "␣một nghìn hai trăm␣"},
      {"1.200.000", "␣một triệu hai trăm nghìn␣"},
      {"10 000", "␣mười nghìn␣"},
      {"2023 100", "␣hai triệu không trăm hai mươi ba nghìn một trăm␣"},
      {"1 2346", "␣một␣ ␣hai nghìn ba trăm bốn mươi sáu␣"},
      {"1.234.5678", "␣một nghìn hai trăm ba mươi bốn␣.␣năm nghìn sáu trăm bảy mươi tám␣"},
      // A lone 0 before one separator is a decimal, whatever the separator.
      {"0.123", "␣không chấm một hai ba␣"},
      {"0.123.456", "␣một trăm hai mươi ba nghìn bốn trăm năm mươi sáu␣"},
      {"12\n345", "␣mười hai␣\n␣ba trăm bốn mươi lăm␣"},
      {"12\r\n345", "␣mười hai␣\r\n␣ba trăm bốn mươi lăm␣"},
  }, spaced);
}

TEST(ViNumerical, ThousandsGroupsTakeHorizontalWhiteSpaceOnly) {
  std::vector<char32_t> separators;
  for (char32_t c = 0; c <= 0x3000; ++c) {
    if (uc::is_white_space(c)) separators.push_back(c);
  }
  separators.push_back(U'\u180E');  // a format character, no longer white space
  // Every character of White_Space is among them.
  for (const char32_t c : std::u32string_view(U"\t\n\v\f\r \u0085\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005"
                                              U"\u2006\u2007\u2008\u2009\u200A\u2028\u2029\u202F\u205F\u3000")) {
    EXPECT_NE(std::find(separators.begin(), separators.end(), c), separators.end()) << "U+" << std::hex << uint32_t(c);
  }
  for (const char32_t c : separators) {
    std::string sep;
    uc::append_utf8(sep, c);
    const bool line_break = c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' || c == U'\u0085' ||
                            c == U'\u2028' || c == U'\u2029';
    const bool joins = uc::is_white_space(c) && !line_break;
    const std::string expected = joins ? " mười hai nghìn ba trăm bốn mươi lăm "
                                       : " mười hai " + sep + " ba trăm bốn mươi lăm ";
    EXPECT_EQ(numerical::normalize_number_vi("12" + sep + "345"), expected) << "U+" << std::hex << uint32_t(c);
  }
}

TEST(ViNumerical, Signs) {
  expect_cases(numerical::normalize_number_vi, {
      {"-5", "␣âm năm␣"},
      {"–5", "␣âm năm␣"},
      {"—5", "␣âm năm␣"},
      {"(-5)", "(␣âm năm␣)"},
      {"a -5", "a ␣âm năm␣"},
      {"a\u00A0-5", "a\u00A0␣âm năm␣"},
      {"a\n-5", "a\n␣âm năm␣"},
      {"a,-5", "a,␣âm năm␣"},
      {"a.-5", "a.␣âm năm␣"},
      {"a;-5", "a;␣âm năm␣"},
      {"[-5]", "[␣âm năm␣]"},
      {"-05", "␣âm không năm␣"},
      {"-1.5", "␣âm một chấm năm␣"},
      {"-1.200", "␣âm một nghìn hai trăm␣"},
      {"-3,2", "␣âm ba phẩy hai␣"},
      // After any other character the dash is kept and no space is added.
      {"x-5", "x-năm"},
      {"x–5", "x–năm"},
      {"x—5", "x—năm"},
      {"Hà-5", "Hà-năm"},
      {"x-05", "x-không năm"},
      {":-5", ":-năm"},
      {"--5", "--năm"},
      // A dash right after a digit starts no match.
      {"5-3", "␣năm␣-␣ba␣"},
      // The minus sign is not a sign here.
      {"\u22125", "\u2212␣năm␣"},
  }, spaced);
}

TEST(ViNumerical, NumberTokens) {
  const std::vector<std::pair<std::pair<std::string, bool>, std::string>> cases = {
      {{"05", false}, "không năm"},
      {{"05", true}, "âm không năm"},
      {{"0", false}, "không"},
      {{"1.5", true}, "âm một chấm năm"},
      {{"1.200", false}, "một nghìn hai trăm"},
      {{"1.200", true}, "âm một nghìn hai trăm"},
      {{"3,2", true}, "âm ba phẩy hai"},
      {{"10 000", false}, "mười nghìn"},
      {{"12", true}, "âm mười hai"},
      // Parts after the second are ignored.
      {{"1,2,3", false}, "một phẩy hai"},
      // Neither one thousands run nor two parts: one integer of all its digits.
      {{"1.2.3", false}, "một trăm hai mươi ba"},
      {{"1.234.5", false}, "mười hai nghìn ba trăm bốn mươi lăm"},
      // Only the ASCII space is removed; the number words skip other white space.
      {{"1\t234", false}, "một nghìn hai trăm ba mươi bốn"},
      {{"0\u00A0123", false}, "không một hai ba"},
  };
  for (const auto& [in, expected] : cases) {
    EXPECT_EQ(numerical::num_to_words(in.first, in.second), expected) << in.first << " " << in.second;
  }
}

TEST(ViNumerical, PassesRunInOrder) {
  // Ordinals first, then mobile numbers, then everything else.
  EXPECT_EQ(numerical::normalize_number_vi("thứ 4 gọi 0912345678 lúc -5 độ, 1.200 người"),
            spaced(cat("thứ tư gọi ", kMobileWords, " lúc ␣âm năm␣ độ, ␣một nghìn hai trăm␣ người")));
  EXPECT_EQ(numerical::normalize_number_vi(""), "");
  EXPECT_EQ(numerical::normalize_number_vi("không có số"), "không có số");
}

TEST(ViNumerical, InvalidUtf8) {
  expect_cases(numerical::normalize_number_vi, {
      // An invalid byte is no white space: the dash stays.
      {"\xFF-5", "\xFF-năm"},
      {"\xE1\xBA-5", "\xE1\xBA-năm"},
      {"\xFF" "12\xFE", "\xFF␣mười hai␣\xFE"},
      {"12\xC3", "␣mười hai␣\xC3"},
  }, spaced);
  EXPECT_EQ(read_products("2\xFFx3\xFE x 4"), "2\xFFx3\xFE x 4");
  EXPECT_EQ(numerical::expand_multiply_number("\x80x3"), "\x80x3");
}

// ---- Products -----------------------------------------------------------------

TEST(ViNumerical, Products) {
  expect_cases(read_products, {
      {"2x3", "2 nhân 3"},
      {"2 x 3", "2 nhân 3"},
      {"2X3", "2 nhân 3"},
      {"2×3", "2 nhân 3"},
      {"10cm x 20cm", "10cm nhân 20cm"},
      {"1920×1080px", "1920 nhân 1080px"},
      {"30° x 2", "30° nhân 2"},
      {"2m² x 3m²", "2m² nhân 3m²"},
      {"5µm x 2μm", "5µm nhân 2μm"},
      {"3x4x5", "3 nhân 4 nhân 5"},
      {"3 × 4 × 5", "3 nhân 4 nhân 5"},
      {"3 x 4 × 5", "3 nhân 4 nhân 5"},
      {"10cm x 20cm x 30cm", "10cm nhân 20cm nhân 30cm"},
      {"3 x 4 cm x 5", "3 nhân 4 cm nhân 5"},
      // After the second number a spaced x is its unit and ends the product.
      {"3 x 4 x 5", "3 nhân 4 x 5"},
      {"2 x 3 x 4 x 5", "2 nhân 3 x 4 nhân 5"},
      {"2 x 3 cm", "2 nhân 3 cm"},
      {"3 lux x 2", "3 lux nhân 2"},
      // The x ending a letter run before digits is the sign.
      {"5 max 3", "5 ma nhân 3"},
      {"0x1F", "0 nhân 1F"},
      // Exactly one space on each side, whatever the horizontal spacing.
      {"2\t\t×\u00A03", "2 nhân 3"},
      {"kích thước 2 x 3 m.", "kích thước 2 nhân 3 m."},
      {"2x", "2x"},
      {"x2", "x2"},
      {"2 x y", "2 x y"},
      // A line break never joins two numbers.
      {"2\nx 3", "2\nx 3"},
      {"2 x\n3", "2 x\n3"},
      {"2\r\n× 3", "2\r\n× 3"},
  }, spaced);
}

TEST(ViNumerical, ExpandMultiplySearchesTheTextAlone) {
  expect_cases(numerical::expand_multiply_number, {
      {"2x3", "2 nhân 3"},
      {"3 x 4 x", "3 nhân 4 x"},
      {"2Μ x 3", "2Μ nhân 3"},
      // No character before the sign inside the text searched.
      {"x2", "x2"},
      {" x 2", " x 2"},
      {"2 x", "2 x"},
      {"2 x\n3", "2 x\n3"},
  }, spaced);
}

// ---- The patterns against the recorded cases ------------------------------------

// The thousands-dot test is a scan: it must answer what the quoted pattern's
// leftmost match answers, on the recorded subjects' number tokens and on
// random tokens, and stay flat on a token of many megabytes.
TEST(ViNumerical, ThousandsDotScanAgreesWithThePattern) {
  const util::Regex quoted(tests::quoted_pattern("numerical::RE_DOT_SEP"));
  const auto by_pattern = [&](std::string_view token) {
    const auto m = quoted.find(token);
    if (!m || m->start() != 0 || m->end() != token.size()) return false;
    return !(token.starts_with("0.") && token.find('.', 2) == std::string_view::npos);
  };
  static const std::vector<std::string> pieces = {"0", "1", "12", "123", "1234", ".", ".000", ".12", "\u0663",
                                                  "a", ",", "\xff", "٠١٢"};
  for (const std::string& token : tests::random_texts(pieces, {.count = 40'000, .max_pieces = 7, .seed = 4242})) {
    EXPECT_EQ(numerical::detail::thousands_dots(token), by_pattern(token)) << testing::PrintToString(token);
  }
  for (const char* token : {"1.000", "0.123", "0.123.456", "1.2345", "1.234,5", "12.345.678", "1..000", ".000"}) {
    EXPECT_EQ(numerical::detail::thousands_dots(token), by_pattern(token)) << token;
  }
  for (const tests::GoldenCase& c : tests::recorded_cases("numerical::RE_DOT_SEP")) {
    EXPECT_EQ(numerical::detail::thousands_dots(c.subject), by_pattern(c.subject)) << testing::PrintToString(c.subject);
  }
  std::string huge = "1";
  while (huge.size() < (16u << 20)) huge += ".000";
  EXPECT_TRUE(numerical::detail::thousands_dots(huge));
  EXPECT_FALSE(numerical::detail::thousands_dots(huge + "0"));
}

TEST(ViNumerical, PatternsAgreeWithRecordedCases) {
  struct Rule {
    const util::Regex& (*re)();
    bool horizontal;  // white space narrowed: subjects with a line break differ on purpose
  };
  const std::map<std::string, Rule> rules = {
      {"numerical::RE_ORDINAL", {numerical::RE_ORDINAL, false}},
      {"numerical::RE_PHONE", {numerical::RE_PHONE, false}},
      {"numerical::RE_NUMBER", {numerical::RE_NUMBER, true}},
      {"numerical::RE_MULTIPLY", {numerical::RE_MULTIPLY, true}},
      {"numerical::RE_EXPAND_MULTIPLY", {numerical::RE_EXPAND_MULTIPLY, true}},
  };
  std::map<std::string, int> checked;
  for (const auto& [name, rule] : rules) {
    for (const tests::GoldenCase& c : tests::recorded_cases(name)) {
      if (rule.horizontal && tests::has_line_break(c.subject)) continue;
      EXPECT_EQ(tests::spans_of(rule.re(), c.subject), c.matches) << name << " on " << testing::PrintToString(c.subject);
      if (name == "numerical::RE_EXPAND_MULTIPLY") {
        EXPECT_EQ(numerical::expand_multiply_number(c.subject), c.replaced.value_or("(none recorded)"));
      }
      ++checked[name];
    }
  }
  for (const auto& [name, rule] : rules) EXPECT_GT(checked[name], 5) << name;
}

// ---- Worst-case inputs: each must come back whole, in linear time ---------------

constexpr size_t kLong = 100'000;

// Compares long texts without printing them whole.
void expect_same(const std::string& actual, const std::string& expected) {
  if (actual == expected) return;
  size_t at = 0;
  while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
  const size_t from = at < 40 ? 0 : at - 40;
  ADD_FAILURE() << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at
                << "\n  actual:   " << testing::PrintToString(actual.substr(from, 80))
                << "\n  expected: " << testing::PrintToString(expected.substr(from, 80));
}

TEST(ViNumericalAdversarial, NumberPass) {
  const std::string ones = repeat("1", kLong);
  expect_same(numerical::normalize_number_vi(ones), cat(" ", digit_words(ones), " "));
  // The decimal tail after a long run: the thousands test scans the token.
  expect_same(numerical::normalize_number_vi(ones + ".5"), cat(" ", digit_words(ones), " chấm năm "));
  expect_same(numerical::num_to_words(ones + ".12", false), digit_words(ones) + " chấm một hai");
  // Thousands groups whose last one is followed by a digit: the tail gives
  // back one group and the rest is a second number.
  const std::string groups = repeat("123", kLong / 4 - 1);
  expect_same(numerical::normalize_number_vi(cat("1", repeat(".123", kLong / 4), "4")),
            cat(" ", digit_words(cat("1", groups)), " . một nghìn hai trăm ba mươi bốn "));
  expect_same(numerical::normalize_number_vi(cat("1", repeat(" 123", kLong / 4), "4")),
            cat(" ", digit_words(cat("1", groups)), "   một nghìn hai trăm ba mươi bốn "));
  expect_same(numerical::normalize_number_vi(repeat("-", kLong) + "5"), repeat("-", kLong) + "năm");
  expect_same(numerical::normalize_number_vi(repeat("1.", kLong / 2)), repeat(" một chấm một .", kLong / 4));
  expect_same(numerical::normalize_number_vi(repeat("1,", kLong / 2)), repeat(" một phẩy một ,", kLong / 4));
  expect_same(numerical::normalize_number_vi(repeat("1 ", kLong / 2)), repeat(" một  ", kLong / 2));
}

TEST(ViNumericalAdversarial, OrdinalAndMobilePasses) {
  const std::string ones = repeat("1", kLong);
  expect_same(numerical::normalize_number_vi("thứ " + ones + "a"), cat("thứ  ", digit_words(ones), " a"));
  const std::string spaces = repeat(" ", kLong);
  expect_same(numerical::normalize_number_vi("thứ" + spaces + "x"), "thứ" + spaces + "x");
  expect_same(numerical::normalize_number_vi(repeat("thứ ", kLong / 4)), repeat("thứ ", kLong / 4));
  expect_same(numerical::normalize_number_vi(repeat("0912345678", kLong / 10)), repeat(kMobileWords, kLong / 10));
  expect_same(numerical::normalize_number_vi(repeat("+84", kLong / 3)), repeat("+ tám mươi bốn ", kLong / 3));
}

TEST(ViNumericalAdversarial, Products) {
  const std::string ones = repeat("1", kLong);
  expect_same(read_products(ones), ones);
  expect_same(read_products(ones + " x"), ones + " x");
  expect_same(read_products(ones + "x y"), ones + "x y");
  expect_same(read_products(repeat("1x", kLong / 2)), cat("1", repeat(" nhân 1", kLong / 2 - 1), "x"));
  expect_same(read_products(cat("1", repeat("x", kLong), "1")), cat("1", repeat("x", kLong - 1), " nhân 1"));
  expect_same(read_products(repeat("1 x 1 x ", kLong / 8) + "1"), repeat("1 nhân 1 x ", kLong / 8) + "1");
  expect_same(read_products(repeat("1a", kLong / 2)), repeat("1a", kLong / 2));
  const std::string spaces = repeat(" ", kLong);
  expect_same(read_products("1" + spaces + "y"), "1" + spaces + "y");
  expect_same(read_products("1 x" + spaces + "y"), "1 x" + spaces + "y");
  expect_same(numerical::expand_multiply_number("1" + spaces + "x" + spaces + "2"), "1 nhân 2");
  expect_same(numerical::expand_multiply_number("1" + spaces + "x" + spaces + "y"), "1" + spaces + "x" + spaces + "y");
  expect_same(numerical::expand_multiply_number(repeat("x ", kLong / 2)), repeat("x ", kLong / 2));
}

TEST(ViPaddedCounts, InRunningText) {
  expect_cases(normalize, {
      {"Kèm 04 bản photo, 02 ảnh thẻ", "kèm bốn bản photo, hai ảnh thẻ"},
      {"Có 05 thí sinh vắng mặt.", "có năm thí sinh vắng mặt."},
      {"Đóng gói 02 kg.", "đóng gói hai ki lô gam."},
      // Phone numbers, codes, dates, times and digit runs as before.
      {"Gọi 0912 345 678 ngay.", "gọi không chín một hai, ba bốn năm, sáu bảy tám ngay."},
      {"Nhập mã 05 để nhận quà.", "nhập mã không năm để nhận quà."},
      {"Hẹn ngày 05/10 lúc 08:05.", "hẹn ngày năm tháng mười lúc tám giờ năm phút."},
      {"Mã 007 là của tôi.", "mã không không bảy là của tôi."},
      {"Phòng 05.", "phòng không năm."},
  });
}

TEST(ViPaddedCounts, RestatedOrAfterACountLabel) {
  expect_heard({
      {"Tiền đặt cọc: 02 (hai) tháng tiền thuê", "tiền đặt cọc hai hai tháng tiền thuê"},
      {"thời hạn 03 (ba) năm", "thời hạn ba ba năm"},
      {"Tổng số kiện: 03;", "tổng số kiện ba"},
      {"Số lượng: 05.", "số lượng năm"},
      // A bracket of other words, a code and a lot number keep their zero.
      {"Phòng 02 (tầng 1)", "phòng không hai tầng một"},
      {"Mã số: 05", "mã số không năm"},
      {"Số lô: 05", "số lô không năm"},
  });
}

TEST(ViDecimals, TwoDecimalDigitsFifteenKeepTheirTensWord) {
  expect_heard({
      {"giá 2,15 tỷ", "giá hai phẩy mười lăm tỷ"},
      {"Phí giao dịch 0,15%", "phí giao dịch không phẩy mười lăm phần trăm"},
      {"dài 3,15 m", "dài ba phẩy mười lăm mét"},
      // Other pairs keep their digit-by-digit reading.
      {"giá 2,25 tỷ", "giá hai phẩy hai lăm tỷ"},
      {"giá 2,14 tỷ", "giá hai phẩy một bốn tỷ"},
      {"giá 2,1 tỷ", "giá hai phẩy một tỷ"},
  });
}

}  // namespace
