#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/units.hpp"
#include "table_cases.hpp"

namespace {

using core::UnitWords;

std::string square(std::string_view reading) { return std::string(reading) + " persegi"; }
std::string cubic(std::string_view reading) { return std::string(reading) + " kubik"; }

std::optional<std::string_view> lookup(std::string_view unit) {
  static constexpr std::pair<std::string_view, std::string_view> kTable[] = {
      {"km", "kilometer"}, {"m", "meter"}, {"kg", "kilogram"}, {"j", "jam"}, {"s", "detik"}, {"menit", "menit"},
  };
  for (const auto& [key, reading] : kTable)
    if (key == unit) return reading;
  return std::nullopt;
}

// Indonesian-like words.
constexpr UnitWords kWords = {"per", square, cubic, lookup, "kaki", "inci", "menit", "detik", "banding"};

std::string expand(std::string_view text) { return core::units::expand(text, kWords); }

struct Case {
  std::string in;
  std::string out;
};

void expect_all(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(expand(c.in), c.out) << testing::PrintToString(c.in);
}

TEST(UnitsExpand, AnglesFeetAndInchesAndRatios) {
  expect_all({
      {"", ""},
      {"tanpa satuan", "tanpa satuan"},
      {"10\u00B020'30\"", " 10\u00B0 20 menit 30 detik "},
      {"10\u00B0 20\u2032 30\u2033", " 10\u00B0 20 menit 30 detik "},
      {"10\u00B020'", " 10\u00B0 20 menit "},
      {"45\u00B0", "45\u00B0"},
      {"5'6\"", " 5 kaki 6 inci "},
      {"5\u2032 6\u2033", " 5 kaki 6 inci "},
      {"5'", "5'"},
      {"3:2", " 3 banding 2 "},
      {"1234:5", "1234:5"},
      {"12:30:45", " 12 banding 30 :45"},
  });
}

TEST(UnitsExpand, NumbersWithUnits) {
  expect_all({
      {"100km", "100 kilometer "},
      {"5 KM", "5 kilometer "},
      {"5 \u212Am", "5 kilometer "},  // KELVIN SIGN lower-cases to "k"
      {"1.5kg", "1.5 kilogram "},
      {"5 km/j", "5 kilometer per jam "},
      {"10 m2", "10 meter persegi "},
      {"10 m3", "10 meter kubik "},
      {"5 m\u00B2/s", "5 meter persegi per detik "},
      {"2 km\u00B3", "2 kilometer \u00B3"},
      // "²" is no word character: the final boundary only holds before it,
      // so the marker is left for the formula reader, unless a word follows.
      {"10 m\u00B2", "10 meter \u00B2"},
      {"10 m\u00B2.", "10 meter \u00B2."},
      {"10 m\u00B2x", "10 meter persegi x"},
      {"5 abc", "5 abc"},
      {"5 xy/km", "5 xy/km"},
      {"5 km/xy", "5 km/xy"},
      {"5 menit", "5 menit"},  // longer than four letters: never a unit
      {"5 kmh", "5 kmh"},
  });
}

TEST(UnitsExpand, WordsWrittenByEarlierPassesAreLookedUpAndLeft) {
  expect_all({
      {" 5 kaki", " 5 kaki"},
      {"5'6\" 3 kg", " 5 kaki 6 inci  3 kilogram "},
  });
}

TEST(UnitsReadUnit, SquareAndCubeReceiveTheReading) {
  EXPECT_EQ(core::units::read_unit("M", std::nullopt, kWords), "meter");
  EXPECT_EQ(core::units::read_unit("M", "\u00B2", kWords), "meter persegi");
  EXPECT_EQ(core::units::read_unit("km", "3", kWords), "kilometer kubik");
  EXPECT_EQ(core::units::read_unit("xy", "2", kWords), std::nullopt);
}

TEST(UnitsUnhandledPrime, FirstMarkAfterAnAsciiDigitThatNoPassRead) {
  struct PrimeCase {
    std::string in;
    std::optional<char32_t> mark;
  };
  const std::vector<PrimeCase> cases = {
      {"", std::nullopt},
      {"7", std::nullopt},
      {"5'", U'\''},
      {"5\u2033", U'\u2033'},
      {"5\u2032", U'\u2032'},
      {"tinggi 5\" dan 7'", U'"'},
      {"5'6\"", std::nullopt},
      {"10\u00B020'", std::nullopt},
      {"It's", std::nullopt},
      {"\u0E55'", std::nullopt},  // a Thai digit is no ASCII digit
      {"5 '", std::nullopt},
  };
  for (const PrimeCase& c : cases)
    EXPECT_EQ(core::units::unhandled_prime(c.in, kWords), c.mark) << testing::PrintToString(c.in);
}

constexpr std::string_view kScreenWords[] = {"layar", "tv", "จอ"};

std::string inches(std::string_view text) { return core::units::read_inch_marks(text, "inci", kScreenWords); }

TEST(UnitsInchMarks, AfterANumberInASentenceAboutAScreen) {
  const std::vector<Case> cases = {
      {"layar 14\"", "layar  14 inci "},
      {"Layar 6,5\u2033 baru", "Layar  6,5 inci  baru"},
      {"TV 15.6\" dan 17\"", "TV  15.6 inci  dan  17 inci "},
      {"จอ 27\" 4K", "จอ  27 inci  4K"},
      // The word already said: the mark alone goes.
      {"layar 14\" inci", "layar  14  inci"},
      // A line break ends the sentence that speaks of the screen.
      {"layar baru\n14\"", "layar baru\n14\""},
  };
  for (const Case& c : cases) EXPECT_EQ(inches(c.in), c.out) << testing::PrintToString(c.in);
  for (const std::string_view kept : {
           "ukuran 14\"",               // no screen word
           "stv 14\"",                  // a Latin screen word only as a whole word
           "dia bilang \"layar 14\"",   // the mark closes a quotation
           "\u201Clayar 14\" saja",      // after an opening curly quotation mark too
           "layar \"14\"",              // no digit before the opening mark, so it opens one
           "layar x\"",                 // no number before the mark
       }) {
    EXPECT_EQ(inches(kept), kept) << testing::PrintToString(std::string(kept));
  }
}

TEST(UnitsUnhandledPrime, InchMarksOfScreensAreRead) {
  EXPECT_EQ(core::units::unhandled_prime("layar 14\"", kWords, "inci", kScreenWords), std::nullopt);
  EXPECT_EQ(core::units::unhandled_prime("ukuran 14\"", kWords, "inci", kScreenWords), U'"');
  EXPECT_EQ(core::units::unhandled_prime("layar 14\"", kWords), U'"');
}

TEST(UnitsExpand, InvalidUtf8NeverCrashes) {
  expect_all({
      {"\xFF" "5 km\xC3", "\xFF" "5 kilometer \xC3"},
      {"5\xE2\x80'", "5\xE2\x80'"},
  });
  EXPECT_EQ(core::units::unhandled_prime("5\xE2\x80", kWords), std::nullopt);
}

TEST(UnitsExpand, AdversarialInputs) {
  const std::string ones(50'000, '1');
  EXPECT_EQ(expand(ones + "\u00B0" + ones + "'"), " " + ones + "\u00B0 " + ones + " menit ");
  EXPECT_EQ(expand(ones + ones + "\u00B0"), ones + ones + "\u00B0");
  std::string primes;
  for (int i = 0; i < 50'000; ++i) primes += "1'";
  EXPECT_EQ(expand(primes), primes);
  EXPECT_EQ(core::units::unhandled_prime(primes, kWords), U'\'');
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(expand("5" + spaces + "km"), "5 kilometer ");
  EXPECT_EQ(expand("5 km/" + spaces), "5 kilometer /" + spaces);
}

}  // namespace

namespace {

// English-like words for the units every language shares.
constexpr core::UnitNames kNames = {
    .joiner = "",
    .micro = "micro", .milli = "milli", .deci = "deci", .kilo = "kilo", .mega = "mega", .giga = "giga",
    .metre = "metre", .gram = "gram", .volt = "volt", .ampere = "ampere", .watt = "watt",
    .watt_hour = "watt-hour", .volt_ampere = "volt-ampere",
    .parts_per_million = "parts per million", .parts_per_billion = "",
};

std::string square_of(std::string_view reading) { return "square " + std::string(reading); }
std::string cube_of(std::string_view reading) { return "cubic " + std::string(reading); }

constexpr UnitWords kSharedWords = {"per", square_of, cube_of, lookup, "foot", "inch", "minute", "second", "to",
                                    nullptr, &kNames, true};

std::string expand_shared(std::string_view text) { return core::units::expand(text, kSharedWords); }

TEST(UnitsShared, PrefixedUnitsInTheirCasesAndPowersWhereverTheyStand) {
  tests::expect_cases(expand_shared, {
      // Ratings, written in their own case or another where that names
      // nothing else; "MA" is no milliampere.
      {"500 kV", "500 kilovolt "},
      {"500KV", "500 kilovolt "},
      {"250 MVA", "250 megavolt-ampere "},
      {"30 MW, 100 MWh", "30 megawatt , 100 megawatt-hour "},
      {"5 GW", "5 gigawatt "},
      {"500 mA", "500 milliampere "},
      {"500 MA", "500 MA"},
      // Air quality: the micro sign, the Greek mu, or "u".
      {"45 \u00B5g/m\u00B3", "45 microgram per cubic meter "},
      {"45 \u03BCg/m3", "45 microgram per cubic meter "},
      {"60 ug/m3.", "60 microgram per cubic meter ."},
      {"410 ppm", "410 parts per million "},
      // A language without a word for a unit leaves it.
      {"3 ppb", "3 ppb"},
      {"7 dm\u00B2", "7 square decimetre "},
      {"100 Gr", "100 gram "},
      // A square or cube after a length is its power at the end of the text
      // and before a space; a power of another unit and a variable before a
      // formula sign are left.
      {"10 m\u00B2", "10 square meter "},
      {"2 km\u00B3 of water", "2 cubic kilometer  of water"},
      {"9 s\u00B2", "9 detik \u00B2"},
      {"2m\u00B2 - 5m = 0", "2 meter \u00B2 - 5 meter  = 0"},
      // Not after a number: a name, a code, a generation.
      {"MW said so", "MW said so"},
      {"RTX 4090", "RTX 4090"},
  });
}

TEST(UnitsShared, UnitsAfterThePerWord) {
  const auto mixed = [](const std::string& text) { return core::units::read_after_per(text, kSharedWords, true); };
  tests::expect_cases(mixed, {
      {"5 dollars per kg", "5 dollars per kilogram"},
      {"Per m\u00B2 and per m3", "Per square meter and per cubic meter"},
      {"0.2 per kWh", "0.2 per kilowatt-hour"},
      // Capitals only are letters said one by one; a unit of its own word,
      // a longer word, a rate chain and a power of a time stay.
      {"per GB", "per GB"},
      {"4 a per s", "4 a per s"},
      {"per L", "per L"},
      {"per s\u00B2", "per s\u00B2"},
      {"per kg/day", "per kg/day"},
      {"per kilos", "per kilos"},
      {"super kg", "super kg"},
  });
  const auto lower = [](const std::string& text) { return core::units::read_after_per(text, kSharedWords, false); };
  EXPECT_EQ(lower("per kWh, per kg"), "per kWh, per kilogram");
}

TEST(UnitsShared, ManyMicroSignsAndPowersStayLinear) {
  std::string micro, powers;
  for (int i = 0; i < 20'000; ++i) {
    micro += "5\u00B5g ";
    powers += "5 m\u00B2 ";
  }
  EXPECT_EQ(expand_shared(micro).find("\u00B5"), std::string::npos);
  EXPECT_EQ(expand_shared(powers).find("\u00B2"), std::string::npos);
}

}  // namespace
