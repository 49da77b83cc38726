#include "core/reading_ranges.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "table_cases.hpp"

namespace {

const util::Regex& percent() {
  static const util::Regex re(R"((\d+)%)");
  return re;
}

std::optional<std::string> whole_number(std::string_view token) {
  if (token.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return "F" + std::string(token);
}

constexpr core::RangeWords kWords = {.to = "to", .minus = "minus", .read_from = whole_number};
constexpr core::RangeWords kNoSign = {.to = "to", .minus = {}, .read_from = whole_number};
constexpr core::RangeWords kNoBareStart = {.to = "to", .minus = "minus", .read_from = nullptr};
constexpr core::RangeWords kUnspaced = {.to = "to", .minus = "minus", .sign_after_letters = true, .read_from = whole_number};

std::string read_with(std::string text, const core::RangeWords& words) {
  core::reading_ranges::replace_in(text, percent(), words, [](const util::Match& m, std::string& r) {
    if (m.group(1) == "0") return false;  // a match its reader refuses
    r += " P" + std::string(m.group(1)) + " ";
    return true;
  });
  return text;
}

std::string read(const std::string& text) { return read_with(text, kWords); }

TEST(ReadingRanges, RangesAndSigns) {
  tests::expect_cases(read, {
                                {"5-8%", " F5 to  P8 "},
                                {"5 – 8%", " F5 to  P8 "},    // en dash, spaced
                                {"5 to 8%", " F5 to  P8 "},   // the to word itself
                                {"10%-20%", " P10  to  P20 "},
                                {"10% — 20%", " P10  to  P20 "},
                                {"a -3%", "a  minus  P3 "},
                                {"-3%", " minus  P3 "},
                                {"(\u22123%)", "( minus  P3 )"},  // the minus sign
                                {"x 10% and -3%", "x  P10  and  minus  P3 "},
                                {"-5 – -3%", " minus F5 to  minus  P3 "},  // a sign at either end
                                {"5 - -3%", " F5 to  minus  P3 "},
                            });
}

TEST(ReadingRanges, FormsThatKeepTheirDash) {
  tests::expect_cases(read, {
                                {"x-3%", "x- P3 "},        // a dash glued to a word is no sign
                                {"- 3%", "-  P3 "},        // nor one spaced from the digits
                                {"1-5-8%", "1-5- P8 "},    // a chain is no range
                                {"2/5-8%", "2/5- P8 "},
                                {"1.5.-8%", "1.5.- P8 "},  // the token must end with a digit
                                {"0%-8%", "0%- P8 "},      // the first reading was refused
                                {"5-", "5-"},
                            });
  EXPECT_EQ(read_with("-3%", kNoSign), "- P3 ");
  // After a letter a dash is a hyphen, unless the script has no spaces.
  EXPECT_EQ(read_with("x-3%", kUnspaced), "x- P3 ");
  EXPECT_EQ(read_with("หนาว-3%", kWords), "หนาว- P3 ");
  EXPECT_EQ(read_with("หนาว-3%", kUnspaced), "หนาว minus  P3 ");
  EXPECT_EQ(read_with("5-8%", kNoBareStart), "5- P8 ");
  EXPECT_EQ(read_with("10%-20%", kNoBareStart), " P10  to  P20 ");
}

TEST(ReadingRanges, LongRunsStayLinear) {
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(read("5" + spaces + "-" + spaces + "8%"), " F5 to  P8 ");
  EXPECT_EQ(read(tests::repeat("- ", 50'000) + "3%"), tests::repeat("- ", 50'000) + " P3 ");
  EXPECT_EQ(read(tests::repeat("1%-", 30'000)), " P1 " + tests::repeat(" to  P1 ", 29'999) + "-");
}

}  // namespace
