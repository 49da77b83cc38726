// The unit stages on worst-case inputs, and the linear forms of their
// patterns against the plain forms: each linear form must match exactly
// what its plain form matches.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/num2vi.hpp"
#include "lang/vi/units.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace units = lang::vi::units;
namespace detail = lang::vi::units::detail;

using tests::Case;
using tests::repeat;

constexpr size_t kSize = 100'000;

// Every group span of every match, -1 for a group that did not take part.
using Spans = std::vector<std::vector<long>>;

Spans spans_of(const util::Regex& re, std::string_view text) {
  Spans out;
  re.for_each(text, [&](const util::Match& m) {
    std::vector<long> row;
    for (size_t g = 0; g < m.size(); ++g) {
      row.push_back(m.matched(g) ? static_cast<long>(m.start(g)) : -1);
      row.push_back(m.matched(g) ? static_cast<long>(m.end(g)) : -1);
    }
    out.push_back(row);
  });
  return out;
}

// Short random texts over the characters the unit patterns care about,
// with look-alikes: digits of another script, the Kelvin sign and long s
// that fold to ASCII letters, characters that are no word characters but
// unit characters (² °), line breaks and an invalid byte.
std::vector<std::string> random_texts() {
  static const std::vector<std::string> pieces = {
      "1",  "2",  "0",  "5",  "12", ".",  ",",  " ",      "\n",    "-",  "\u2013", "e",  "E",  "+",
      "%",  "$",  "€",  "₫",  "k",  "m",  "M", "h",      "g",     "s",  "/",  "a",  "x",  "B",
      "K",  "²",  "°",  "µ",  "μ",  "\u212A", "\u017F", "ă", "_", "(", "tỷ", "Triệu", "\u0663", "\xff",
      "L",  "đ",  "km", "v n d",
  };
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<size_t> piece(0, pieces.size() - 1), length(0, 12);
  std::vector<std::string> out;
  for (int i = 0; i < 30'000; ++i) {
    std::string text;
    for (size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    out.push_back(text);
  }
  return out;
}

TEST(ViUnitsLinear, LinearFormsMatchThePlainForms) {
  const std::string number(units::NUMBER_PATTERN), magnitude(units::MAGNITUDE_PATTERN);
  const util::Regex scientific(R"((?i)([-\u2013\u2014])?(\d+(?:[.,]\d+)?e[+-]?\d+))");
  const util::Regex percentage("(?i)" + number + R"(\s*%)");
  const util::Regex suffix("(?i)" + number + magnitude + "([$€¥£₩₫])");
  const util::Regex prefix(R"((?i)([$€¥£₩₫])\s*)" + number + magnitude + R"((?:([MBK])\b)?)");
  const util::Regex with_unit(R"((?i)(?<![a-zA-Z\d.,]))" + number + magnitude + R"(\s*()" +
                              units::UNITS_RE_PATTERN() + R"()\b)");
  const struct {
    const char* name;
    const util::Regex& linear;
    const util::Regex& plain;
  } pairs[] = {
      {"RE_SCIENTIFIC_NOTATION", units::RE_SCIENTIFIC_NOTATION(), scientific},
      {"RE_PERCENTAGE", units::RE_PERCENTAGE(), percentage},
      {"RE_CURRENCY_SUFFIX_SYMBOL", units::RE_CURRENCY_SUFFIX_SYMBOL(), suffix},
      {"RE_CURRENCY_PREFIX_SYMBOL", units::RE_CURRENCY_PREFIX_SYMBOL(), prefix},
      {"RE_UNITS_WITH_NUM", units::RE_UNITS_WITH_NUM(), with_unit},
  };
  for (const std::string& text : random_texts()) {
    for (const auto& p : pairs) {
      ASSERT_EQ(spans_of(p.linear, text), spans_of(p.plain, text))
          << p.name << " on " << testing::PrintToString(text);
    }
  }
}

TEST(ViUnitsLinear, CompoundUnitScannerMatchesThePlainForm) {
  const util::Regex plain(R"((?i)\b)" + std::string(units::NUMBER_PATTERN) +
                           R"(?\s*([a-zμµ²³°]+)/([a-zμµ²³°0-9]+)\b)");
  const auto scanned = [](std::string_view text) {
    Spans out;
    size_t from = 0;
    while (const auto m = detail::find_compound_unit(text, from)) {
      const auto offset = [&](std::string_view part) { return static_cast<long>(part.data() - text.data()); };
      std::vector<long> row = {static_cast<long>(m->start), static_cast<long>(m->end)};
      if (m->number) {
        row.push_back(offset(*m->number));
        row.push_back(offset(*m->number) + static_cast<long>(m->number->size()));
      } else {
        row.insert(row.end(), {-1, -1});
      }
      for (const std::string_view unit : {m->first, m->second}) {
        row.push_back(offset(unit));
        row.push_back(offset(unit) + static_cast<long>(unit.size()));
      }
      out.push_back(row);
      from = m->end;
    }
    return out;
  };
  std::vector<std::string> texts = random_texts();
  // Boundaries inside unit runs and numbers, and matches that end inside a
  // run of unit characters.
  for (const char* text : {"x/a²b²/c", "a/b²5ă", "a/b1.5km/h", "²5 km/h", "a1.2km/h", "1.2.3 m/s", "km /h",
                           " km/h", "5 \n km/h", "a²/b_", "kg/m².", "\u0663 km/h", "5\xff km/h", "km/h\xff"}) {
    texts.emplace_back(text);
  }
  for (const std::string& text : texts) {
    ASSERT_EQ(scanned(text), spans_of(plain, text)) << testing::PrintToString(text);
  }
}

void expect_cases(std::string (*read)(std::string_view), const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // The inputs are 100 KB long: report only where the first difference is.
    const std::string got = read(c.input);
    size_t at = 0;
    while (at < got.size() && at < c.expected.size() && got[at] == c.expected[at]) ++at;
    EXPECT_TRUE(got == c.expected) << "first difference at byte " << at << " of an input of "
                                   << c.input.size() << " bytes";
  }
}

const std::string kDigits = repeat("1", kSize);
const std::string kDots = repeat("1.", kSize / 2) + "1";
const std::string kCommas = repeat("1,", kSize / 2) + "1";
const std::string kSpaces(kSize, ' ');
const std::string kUsd = "__start_en__u s d__end_en__";

TEST(ViUnitsLinear, SeparatedNumberStagesOnLongRuns) {
  expect_cases(units::expand_scientific_notation, {
      {kDigits + " e5", kDigits + " e5"},
      {"-" + kDigits + "e", "-" + kDigits + "e"},
      {kDigits + "." + kDigits + " e5", kDigits + "." + kDigits + " e5"},
      {repeat("1.", kSize / 2) + "1e5", repeat("1.", kSize / 2 - 1) + " một chấm một nhân mười mũ năm "},
      {repeat("-", kSize) + "x", repeat("-", kSize) + "x"},
  });
  expect_cases(units::expand_power_of_ten, {
      {kDigits + "x10^5a", kDigits + "x10^5a"},
      {"1x10^" + kDigits + "a", "1x10^" + kDigits + "a"},
      {kDots + kSpaces + "x", kDots + kSpaces + "x"},
      {repeat("1 x 10^1a ", kSize / 10), repeat("1 x 10^1a ", kSize / 10)},
      {kDigits + " 2 x 10^3", kDigits + "  hai nhân mười mũ ba "},
  });
  expect_cases(units::fix_english_style_numbers, {
      {"1" + repeat(",234", kSize / 4) + "." + kDigits + "a", "1" + repeat("234", kSize / 4) + "." + kDigits + "a"},
      {kCommas, kCommas},
      {repeat("1,1234", kSize / 6), repeat("1,1234", kSize / 6)},
  });
}

TEST(ViUnitsLinear, CurrencyAndPercentPassesOnLongRuns) {
  expect_cases(detail::read_prefix_currency, {
      {"$" + kSpaces + "x", "$" + kSpaces + "x"},
      {repeat("$", kSize), repeat("$", kSize)},
      {repeat("$ ", kSize / 2) + "5", repeat("$ ", kSize / 2 - 1) + "năm " + kUsd},
  });
  expect_cases(detail::read_suffix_currency, {
      {kDots + " x$", kDots + " x$"},
      {kCommas + " x$", kCommas + " x$"},
      {kDigits + " $", kDigits + " $"},
      {"1" + kSpaces + "x$", "1" + kSpaces + "x$"},
      {"1" + kSpaces + "tỷ x$", "1" + kSpaces + "tỷ x$"},
      {kDots + " 5$", kDots + " năm " + kUsd},
  });
  expect_cases(detail::read_percentages, {
      {kDots + " x%", kDots + " x%"},
      {kCommas + " x%", kCommas + " x%"},
      {kDigits + " x%", kDigits + " x%"},
      {"1" + kSpaces + "x%", "1" + kSpaces + "x%"},
      {kDots + " 5%", kDots + " năm phần trăm"},
  });
}

TEST(ViUnitsLinear, UnitPassesOnLongRuns) {
  expect_cases(detail::read_units_with_number, {
      {kDots + " x km", kDots + " x km"},
      {"1" + kSpaces + "x km", "1" + kSpaces + "x km"},
      {"1" + kSpaces + "tỷ" + kSpaces + "x km", "1" + kSpaces + "tỷ" + kSpaces + "x km"},
      {repeat("1 ", kSize / 2) + "x km", repeat("1 ", kSize / 2) + "x km"},
      // Every capital L looks for the word before it, in one long piece.
      {"x" + repeat("(5L", kSize / 3), "x" + repeat("(5L", kSize / 3)},
      {repeat("(", kSize) + "chai(5L", repeat("(", kSize) + "chai(năm lít"},
      // Every one-letter unit looks for the word after it, in one long piece.
      {repeat("5m(", kSize / 3), repeat("năm mét(", kSize / 3)},
  });
  expect_cases(detail::read_standalone_units, {
      {repeat("km", kSize / 2), repeat("km", kSize / 2)},
      {repeat("1.km", kSize / 4), repeat("1.km", kSize / 4)},
  });
  expect_cases(units::expand_height_weight, {
      {repeat("1kg", kSize / 3), " một ki lô gam một " + repeat("1kg", kSize / 3).substr(4)},
      {repeat("1m", kSize / 2), " một mét một " + repeat("1m", kSize / 2).substr(3)},
      {kDigits + "kg5", kDigits + "kg5"},
  });
  expect_cases(units::expand_compound_units, {
      {repeat("a²", kSize / 3) + "/" + repeat("b", kSize) + "ă", repeat("a²", kSize / 3) + "/" + repeat("b", kSize) + "ă"},
      {"a" + kDots + "km/", "a" + kDots + "km/"},
      {"a" + kDots + "km/" + repeat("b", kSize) + "_", "a" + kDots + "km/" + repeat("b", kSize) + "_"},
      {repeat("a°", kSize / 3) + "/", repeat("a°", kSize / 3) + "/"},
      {repeat("a²", kSize / 3) + " 5 km/h", repeat("a²", kSize / 3) + " năm ki lô mét trên giờ "},
  });
}

TEST(ViUnitsLinear, LongDottedNumbersKeepTheEngineStackFlat) {
  // 2 MB: each repetition of a number group must not cost the engine a
  // stack frame.
  const std::string ones(kSize * 10 + 1, '1');
  const std::string dots = repeat("1.", kSize * 10) + "1";
  expect_cases(detail::read_prefix_currency, {{"$" + dots, lang::vi::num2vi::n2w(ones) + " " + kUsd}});
  expect_cases(detail::read_suffix_currency, {{dots + " x$", dots + " x$"}});
  expect_cases(detail::read_percentages, {{dots + " x%", dots + " x%"}});
  expect_cases(detail::read_units_with_number, {{dots + " x", dots + " x"}});
}

}  // namespace
