// Whole normalizations: no ASCII digit is ever left in the output, and the
// worst inputs of each family of the outer passes and the pipeline's own
// steps, 100 KB long, come out as they should.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

namespace vi = lang::vi;

using tests::repeat;

std::string normalize(const std::string& text) { return vi::Normalizer::normalize(text, false); }

// Written forms that hold digits, from plain numbers to codes, units, dates,
// formulas, versions and letter-digit words.
const std::vector<std::string> kDigitForms = {
    "1", "12", "123", "2024", "0", "05", "1.000", "1,5", "3.14", "10^5", "1e5", "2x", "x2", "H2O", "CO2", "A4", "4G",
    "F1", "5%", "$5", "5$", "€10", "10€", "5₫", "5k", "5tr", "5tr2", "15/4/2024", "4/2024", "8:30", "14h30", "8g",
    "1m75", "60kg5", "0912345678", "0912-345-678", "+84912345678", "(028) 3822 1234", "1900 6789", "29A-123.45",
    "51F-12345", "ABC-123", "#1234", "v1.2.3", "192.168.1.1", "1:2:3", "3:1.5", "2000:1", "T2", "A-1", "B52", "12B",
    "5'", "12\"", "3!", "x²", "10³", "x⁻¹", "2¹⁰", "1/2", "3/4kg", "-5", "−5", "5-10", "10-20%", "1,234,567",
    "1,234.56", "1.234,56", "thứ 3", "quý 2/2024", "Q1/2024", "P.5", "Q.10", "ngày 3-4/6", "Việt Nam 2-1 Thái Lan",
    "1234567890123", "MP3", "MiG29", "COVID-19", "iPhone15", "Windows11", "b2b", "G7", "3D", "2FA", "x = -5",
    "5 - 3 = 2", "y = 2x + 1", "sin2x", "log2n", "km2", "m³", "20 x 30 x 15 cm", "3x4", "100°F", "37,5°C",
    "1.2.3.4.5", "a1b2c3", "abc123def", "2n+1", "U23", "Euro 2024", "1st", "12:30:45", "2024-04-05", "007",
    "999999999999999999999999", "5.000.000đ", "5,000 USD", "1-2-3", "1 - 2", "1–2", "[1]", "(2)", "6;7", "10.", ".5",
    "5..6", "720p", "5GHz", "16GB", "30km/h", "10^-3", "≥5", "5±1", "6÷2", "√9", "x_1", "a^2", "x^-1", "Chương 2",
    "phần II", "lớp 10A1", "CMND 012345678", "No.5", "#5", "5@", "5&6", "5+6", "90s", "'90", "24/7", "1/3", "4/3/2",
    "Python3", "HTML5", "IPv4", "USB3.0", "Wi-Fi 6", "iOS 17", "GPT-4", "a.1", "1.a", "1 a", "٣", "x ENTOKEN7",
};
const std::vector<std::string> kLeads = {"", "Tôi có ", "Giá là ", "This is the ", "Ngày ", "Hello world and ", "Số "};

TEST(ViNormalizeOutputs, NoAsciiDigitIsLeftInTheOutput) {
  std::vector<std::string> texts;
  for (const std::string& lead : kLeads) {
    for (const std::string& form : kDigitForms) texts.push_back(lead + form);
  }
  std::mt19937 rng(20240613);
  std::uniform_int_distribution<size_t> form(0, kDigitForms.size() - 1), lead(0, kLeads.size() - 1), count(1, 4);
  for (int i = 0; i < 3000; ++i) {
    std::string spaced = kLeads[lead(rng)];
    std::string glued;
    for (size_t n = count(rng); n > 0; --n) {
      spaced += kDigitForms[form(rng)] + " ";
      glued += kDigitForms[form(rng)];
    }
    texts.push_back(spaced);
    texts.push_back(glued);
  }
  for (const std::string& text : texts) {
    const std::string out = normalize(text);
    EXPECT_EQ(out.find_first_of("0123456789"), std::string::npos)
        << testing::PrintToString(text) << " -> " << testing::PrintToString(out);
  }
}

// The caller's words stay as written; its digits are said in English.
TEST(ViNormalizeOutputs, CallersSpansSayTheirDigits) {
  EXPECT_EQ(normalize("Xem <en>Windows 11</en> nhé"), "xem <en>Windows eleven</en> nhé");
}

constexpr size_t kSize = 100'000;

TEST(ViNormalizeOutputs, LongWorstCases) {
  const std::string spans = repeat("<en>a</en>", kSize / 10);
  std::string spans_back = repeat("<en>a</en> ", kSize / 10);
  spans_back.pop_back();
  tests::expect_long_cases(normalize, {
      // Tags without partners.
      {repeat("<en>", kSize / 4), ""},
      {repeat("</en>x ", kSize / 6), std::string("ích") + repeat(" ích", kSize / 6 - 1)},
      {repeat("<math>", kSize / 6), ""},
      // Ten thousand spans set aside and put back in place.
      {spans, spans_back},
      // The internal markers as a caller writes them are words.
      {repeat("__start_en__", kSize / 12), std::string("start en") + repeat(" start en", kSize / 12 - 1)},
      // White space and punctuation runs.
      {repeat("\n", kSize) + "xin", "xin"},
      {"xin" + repeat(" \t\u00A0", kSize / 4) + "chào", "xin chào"},
      {"xin" + repeat(". ", kSize / 2), "xin."},
      {"xin" + repeat("!?", kSize / 2), "xin!"},
      {"xin" + repeat(",", kSize), "xin"},
      {repeat("\u2026", kSize / 3), "."},
      // Masks by the ten thousand.
      {repeat("ThS ", kSize / 4), std::string("thạc sĩ") + repeat(" thạc sĩ", kSize / 4 - 1)},
      {repeat("\u00ADx\u200B", kSize / 5), std::string("ích") + repeat(" ích", kSize / 5 - 1)},
  });
}

TEST(ViNormalizeOutputs, LongDigitRunIsReadDigitByDigit) {
  const std::string out = normalize(repeat("7", kSize));
  EXPECT_TRUE(out == std::string("bảy") + repeat(" bảy", kSize - 1)) << out.substr(0, 40);
}

}  // namespace
