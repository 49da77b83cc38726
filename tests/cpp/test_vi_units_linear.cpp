// The unit stages on worst-case inputs, and the linear forms of their
// patterns against the plain forms: each linear form must match exactly
// what its plain form matches.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/units/units.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"
#include "util/regex.hpp"

namespace {

namespace units = lang::vi::units;
namespace detail = lang::vi::units::detail;

using tests::Case;
using tests::repeat;

// Length of every long-run input below: 100,000 characters, so any pass whose work grows faster
// than linearly on these runs becomes very slow.
constexpr size_t kSize = 100'000;

using tests::Spans;
using tests::spans_of;

// Short random texts over the characters the unit patterns care about,
// with look-alikes: digits of another script, the Kelvin sign and long s
// that fold to ASCII letters, characters that are no word characters but
// unit characters (² °), line breaks and an invalid byte.
std::vector<std::string> random_texts() {
  // Each text is built by joining pieces drawn from this list, so digits, marks, dashes, currency
  // signs, unit letters and their look-alikes show up next to each other in many orders.
  static const std::vector<std::string> pieces = {
      "1",  "2",  "0",  "5",  "12", ".",  ",",  " ",      "\n",    "-",  "\u2013", "e",  "E",  "+",
      "%",  "$",  "€",  "₫",  "k",  "m",  "M", "h",      "g",     "s",  "/",  "a",  "x",  "B",
      "K",  "²",  "°",  "µ",  "μ",  "\u212A", "\u017F", "ă", "_", "(", "tỷ", "Triệu", "\u0663", "\xff",
      "L",  "đ",  "km", "v n d",
  };
  // 30,000 texts of at most 12 pieces each, drawn with a fixed seed.
  return tests::random_texts(pieces, {.count = 30'000, .max_pieces = 12, .seed = 20240611});
}

// Each linear pattern from the units module must give the same spans on every random text as a
// plain pattern built from the same number, magnitude and unit pieces.
TEST(ViUnitsLinear, LinearFormsMatchThePlainForms) {
  // Copied into strings so they can be joined with + to build the plain patterns below.
  const std::string number(units::NUMBER_PATTERN), magnitude(units::MAGNITUDE_PATTERN);
  // Plain scientific form: an optional hyphen, en dash or em dash, a mantissa with at most one
  // mark, then e, an optional sign and the exponent digits.
  const util::Regex scientific(R"((?i)([-\u2013\u2014])?(\d+(?:[.,]\d+)?e[+-]?\d+))");
  const util::Regex percentage("(?i)" + number + R"(\s*%)");
  const util::Regex suffix("(?i)" + number + magnitude + "([$€¥£₩₫])");
  const util::Regex prefix(R"((?i)([$€¥£₩₫])\s*)" + number + magnitude + R"((?:([MBK])\b)?)");
  // The lookbehind refuses a number right after an ASCII letter, a digit, a dot or a comma, and
  // the unit has to end at a word boundary.
  const util::Regex with_unit(R"((?i)(?<![a-zA-Z\d.,]))" + number + magnitude + R"(\s*()" +
                              units::UNITS_RE_PATTERN() + R"()\b)");
  // Each entry holds references, so it relies on the local plain regexes staying alive for the
  // whole loop, which they do.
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
      // ASSERT stops at the first mismatch, and the message names the pattern and the text that
      // caused it.
      ASSERT_EQ(spans_of(p.linear, text), spans_of(p.plain, text))
          << p.name << " on " << testing::PrintToString(text);
    }
  }
}

// The compound-unit pattern is read by a scanner: on random texts and on the
// recorded subjects it finds what the quoted pattern finds.
TEST(ViUnitsLinear, CompoundUnitScannerMatchesTheQuotedPattern) {
  const util::Regex quoted(tests::quoted_pattern("RE_COMPOUND_UNIT"));
  // Builds the same span list that spans_of builds from a regex, but by calling find_compound_unit
  // again from the end of each match.
  const auto scanned = [](std::string_view text) {
    Spans out;
    size_t from = 0;
    while (const auto m = detail::find_compound_unit(text, from)) {
      const auto span = [&](std::string_view part) {
        // The offset comes from pointer arithmetic, so this only works while each part returned is
        // a view into text itself.
        const auto at = static_cast<size_t>(part.data() - text.data());
        return tests::Span{std::pair{at, at + part.size()}};
      };
      // An absent number becomes nullopt, in the position where spans_of records an unmatched
      // group.
      out.push_back({std::pair{m->start, m->end}, m->number ? span(*m->number) : std::nullopt, span(m->first),
                     span(m->second)});
      from = m->end;
    }
    return out;
  };
  std::vector<std::string> texts = random_texts();
  // Boundaries inside unit runs and numbers, and matches that end inside a
  // run of unit characters.
  for (const char* text : {"x/a²b²/c", "a/b²5ă", "a/b1.5km/h", "²5 km/h", "a1.2km/h", "1.2.3 m/s", "km /h",
                           " km/h", "5 \n km/h", "a²/b_", "kg/m².", "\u0663 km/h", "5\xff km/h", "km/h\xff"}) {
    // Hand-picked texts sit next to the random ones and go through the same comparison.
    texts.emplace_back(text);
  }
  for (const std::string& text : texts) {
    ASSERT_EQ(scanned(text), spans_of(quoted, text)) << testing::PrintToString(text);
  }
  // EXPECT rather than ASSERT, so every recorded subject that differs is reported.
  for (const tests::GoldenCase& c : tests::recorded_cases("RE_COMPOUND_UNIT")) {
    EXPECT_EQ(scanned(c.subject), c.matches) << testing::PrintToString(c.subject);
  }
}

// kDots is "1.1.…1": 50,000 pairs plus a final 1, so 100,001 characters; kCommas is built the same
// way.
const std::string kDigits = repeat("1", kSize);
const std::string kDots = repeat("1.", kSize / 2) + "1";
const std::string kCommas = repeat("1,", kSize / 2) + "1";
const std::string kSpaces(kSize, ' ');
// The marked English reading that the currency passes put after a dollar amount.
const std::string kUsd = "\u0138__start_en__u s d\u0138__end_en__";

TEST(ViUnitsLinear, SeparatedNumberStagesOnLongRuns) {
  // Most inputs almost match and then fail at the end, so they must come back unchanged. In the
  // fourth case the mantissa takes at most one mark, so only the last "1.1e5" is read and 49,999
  // "1." pairs stay in front.
  tests::expect_long_cases(units::expand_scientific_notation, {
      {kDigits + " e5", kDigits + " e5"},
      {"-" + kDigits + "e", "-" + kDigits + "e"},
      {kDigits + "." + kDigits + " e5", kDigits + "." + kDigits + " e5"},
      {repeat("1.", kSize / 2) + "1e5", repeat("1.", kSize / 2 - 1) + " một chấm một nhân mười mũ năm "},
      {repeat("-", kSize) + "x", repeat("-", kSize) + "x"},
  });
  tests::expect_long_cases(units::expand_power_of_ten, {
      {kDigits + "x10^5a", kDigits + "x10^5a"},
      {"1x10^" + kDigits + "a", "1x10^" + kDigits + "a"},
      {kDots + kSpaces + "x", kDots + kSpaces + "x"},
      {repeat("1 x 10^1a ", kSize / 10), repeat("1 x 10^1a ", kSize / 10)},
      {kDigits + " 2 x 10^3", kDigits + "  hai nhân mười mũ ba "},
      {kDigits + ".10^3a", kDigits + ".10^3a"},
      {repeat("1.", kSize / 2) + "10^3", repeat("1.", kSize / 2) + "10^3"},
      {repeat("1,1.10^x ", kSize / 9), repeat("1,1.10^x ", kSize / 9)},
  });
  tests::expect_long_cases(units::fix_english_style_numbers, {
      {"1" + repeat(",234", kSize / 4) + "." + kDigits + "a", "1" + repeat("234", kSize / 4) + "." + kDigits + "a"},
      {kCommas, kCommas},
      {repeat("1,1234", kSize / 6), repeat("1,1234", kSize / 6)},
  });
}

TEST(ViUnitsLinear, CurrencyAndPercentPassesOnLongRuns) {
  tests::expect_long_cases(detail::read_prefix_currency, {
      {"$" + kSpaces + "x", "$" + kSpaces + "x"},
      {repeat("$", kSize), repeat("$", kSize)},
      {repeat("$ ", kSize / 2) + "5", repeat("$ ", kSize / 2 - 1) + "năm " + kUsd},
  });
  tests::expect_long_cases(detail::read_suffix_currency, {
      {kDots + " x$", kDots + " x$"},
      {kCommas + " x$", kCommas + " x$"},
      {kDigits + " $", kDigits + " $"},
      {"1" + kSpaces + "x$", "1" + kSpaces + "x$"},
      {"1" + kSpaces + "tỷ x$", "1" + kSpaces + "tỷ x$"},
      {kDots + " 5$", kDots + " năm " + kUsd},
  });
  tests::expect_long_cases(detail::read_percentages, {
      {kDots + " x%", kDots + " x%"},
      {kCommas + " x%", kCommas + " x%"},
      {kDigits + " x%", kDigits + " x%"},
      {"1" + kSpaces + "x%", "1" + kSpaces + "x%"},
      {kDots + " 5%", kDots + " năm phần trăm"},
  });
}

TEST(ViUnitsLinear, UnitPassesOnLongRuns) {
  tests::expect_long_cases(detail::read_units_with_number, {
      {kDots + " x km", kDots + " x km"},
      {"1" + kSpaces + "x km", "1" + kSpaces + "x km"},
      {"1" + kSpaces + "tỷ" + kSpaces + "x km", "1" + kSpaces + "tỷ" + kSpaces + "x km"},
      {repeat("1 ", kSize / 2) + "x km", repeat("1 ", kSize / 2) + "x km"},
      // Every capital L looks for the word before it, in one long piece.
      {"x" + repeat("(5L", kSize / 3), "x" + repeat("(năm lít", kSize / 3)},
      {repeat("(", kSize) + "size(5L", repeat("(", kSize) + "size(5L"},
      // Only the first L follows the size word itself.
      {"size" + repeat("(5L", kSize / 3), "size(5L" + repeat("(năm lít", kSize / 3 - 1)},
      // Every one-letter unit looks for the word after it, in one long piece.
      {repeat("5m(", kSize / 3), repeat("năm mét(", kSize / 3)},
  });
  tests::expect_long_cases(detail::read_standalone_units, {
      {repeat("km", kSize / 2), repeat("km", kSize / 2)},
      {repeat("1.km", kSize / 4), repeat("1.km", kSize / 4)},
  });
  tests::expect_long_cases(units::expand_height_weight, {
      {repeat("1kg", kSize / 3), " một ki lô gam một " + repeat("1kg", kSize / 3).substr(4)},
      {repeat("1m", kSize / 2), " một mét một " + repeat("1m", kSize / 2).substr(3)},
      {kDigits + "kg5", kDigits + "kg5"},
  });
  tests::expect_long_cases(units::read_units_after_words, {
      {repeat("a/", kSize / 2), repeat("a/", kSize / 2)},
      {repeat("a/kmx", kSize / 5), repeat("a/kmx", kSize / 5)},
      {repeat("ă/km ", kSize / 6), repeat("ă/ki lô mét ", kSize / 6)},
  });
  tests::expect_long_cases(units::expand_compound_units, {
      {repeat("a²", kSize / 3) + "/" + repeat("b", kSize) + "ă", repeat("a²", kSize / 3) + "/" + repeat("b", kSize) + "ă"},
      {"a" + kDots + "km/", "a" + kDots + "km/"},
      {"a" + kDots + "km/" + repeat("b", kSize) + "_", "a" + kDots + "km/" + repeat("b", kSize) + "_"},
      {repeat("a°", kSize / 3) + "/", repeat("a°", kSize / 3) + "/"},
      {repeat("a²", kSize / 3) + " 5 km/h", repeat("a²", kSize / 3) + " năm ki lô mét trên giờ "},
  });
}

// ones has 1,000,001 digits; dots has 1,000,000 "1." pairs plus a final 1, which is 2,000,001
// characters.
TEST(ViUnitsLinear, LongDottedNumbersKeepTheEngineStackFlat) {
  // 2 MB: each repetition of a number group must not cost the engine a
  // stack frame.
  const std::string ones(kSize * 10 + 1, '1');
  const std::string dots = repeat("1.", kSize * 10) + "1";
  // The prefix pass reads the dotted run as thousands groups, so the expected reading is n2w of
  // the same digits with the dots removed.
  tests::expect_long_cases(detail::read_prefix_currency, {{"$" + dots, lang::vi::num2vi::n2w(ones) + " " + kUsd}});
  tests::expect_long_cases(detail::read_suffix_currency, {{dots + " x$", dots + " x$"}});
  tests::expect_long_cases(detail::read_percentages, {{dots + " x%", dots + " x%"}});
  // The other three passes never find a unit or symbol after the run, so they must come back
  // unchanged.
  tests::expect_long_cases(detail::read_units_with_number, {{dots + " x", dots + " x"}});
}

}  // namespace
