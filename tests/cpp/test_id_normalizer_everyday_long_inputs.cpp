// The readers of coordinates, currency codes, web domains, engine sizes,
// apertures, tariff classes, dashed month dates and cubes on inputs of
// 100 KB of their worst texts: each answers in one pass, with its result.
#include <gtest/gtest.h>

#include <string>

#include "lang/id/coordinates.hpp"
#include "lang/id/cubic_units.hpp"
#include "lang/id/spec_numbers.hpp"
#include "lang/id/stages.hpp"
#include "lang/id/web_domains.hpp"
#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;
using tests::repeat;

// Adapts a stage that edits its string in place into a text-to-text function, so the table helpers
// can compare its return value against the expected text.
template <void (*Stage)(std::string&)>
std::string run(std::string text) {
  Stage(text);
  return text;
}

// In every case the expected text equals the input, since none of these long inputs holds the
// complete form its stage reads.
TEST(IdEverydayLongInputs, TextsWithoutTheirFormStay) {
  const std::string digits(100000, '1');
  tests::expect_long_cases(run<norm::stage_currency_codes>,
                           {
                               {digits + " USDX", digits + " USDX"},
                               {repeat("1.", 50000) + "x USD", repeat("1.", 50000) + "x USD"},
                               {repeat("USD ", 30000), repeat("USD ", 30000)},
                           });
  tests::expect_long_cases(run<norm::stage_web_domains>, {{repeat("a.", 50000), repeat("a.", 50000)}});
  tests::expect_long_cases(run<norm::stage_engine_sizes>,
                           {{"Toyota " + repeat("1.3 ", 30000), "Toyota " + repeat("1.3 ", 30000)}});
  tests::expect_long_cases(run<norm::stage_apertures>, {{repeat("f/", 50000), repeat("f/", 50000)},
                                                        {"f/" + digits, "f/" + digits}});
  tests::expect_long_cases(run<norm::stage_dashed_month_dates>,
                           {{repeat("1-Jun-", 20000), repeat("1-Jun-", 20000)}});
  const std::string letters(100000, 'a');
  // The cube sign follows letters with no number before them, so it is not the cube of a length
  // and this stage leaves it.
  tests::expect_long_cases(run<norm::stage_cubic_units>, {{letters + "\u00B3", letters + "\u00B3"}});
  tests::expect_long_cases(run<norm::stage_coordinates>, {{repeat("1\u00B0", 50000), repeat("1\u00B0", 50000)}});
}

// Each long run ends in one complete form, which the stage must still find and read after the run
// before it.
TEST(IdEverydayLongInputs, TheOneFormAtTheEndIsRead) {
  // The 50000 "a." pairs become "a" words joined by " titik ", the final "com" joins them, and the
  // whole domain gets a blank on each side.
  tests::expect_long_cases(run<norm::stage_web_domains>,
                           {{repeat("a.", 50000) + "com", " " + repeat("a", 50000, " titik ") + " titik com "}});
  // Of 40000 "R1/" copies, 39999 stay and only the last is read with its "900 VA"; the double
  // blank is part of the expected text.
  tests::expect_long_cases(run<norm::stage_tariff_classes>,
                           {{repeat("R1/", 40000) + "900 VA", repeat("R1/", 39999) + "R satu  900 VA"}});
  tests::expect_long_cases(run<norm::stage_currency_codes>,
                           {{repeat("x ", 50000) + "1 SGD", repeat("x ", 50000) + " satu dolar Singapura "}});
}

}  // namespace
