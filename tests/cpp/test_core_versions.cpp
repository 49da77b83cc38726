/*
 * Tests that core::versions tells dotted digit runs that are versions from thousands groupings,
 * and that expand reads each part through the given reader, puts the dot word between parts and
 * leaves other numbers unchanged. Expected strings are built from fake_read's marker, so they show
 * which digit runs reached the reader.
 */
#include "core/versions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "table_cases.hpp"

namespace {

// The "N" prefix makes each reader call visible: "2.3" comes out as "N2 titik N3" inside padding.
std::string fake_read(std::string_view digits) { return "N" + std::string(digits); }

// The space word pads each part and the whole run, so "v2.3" gives "v N2 titik N3 "; kUnspaced
// glues everything, as the Thai check below shows.
constexpr core::VersionWords kSpaced = {.dot = "titik", .space = " "};
constexpr core::VersionWords kUnspaced = {.dot = "จุด", .space = ""};

std::string expand(std::string_view text) { return core::versions::expand(text, kSpaced, fake_read); }

TEST(Versions, ThousandsAreNoVersions) {
  // Each has a first group of one to three digits followed only by three-digit groups, the shape
  // of thousands; "1234.567" and "1.234.56" break that shape and count as versions.
  for (const std::string_view run : {"1.234", "12.345.678", "999.000.000"}) {
    EXPECT_FALSE(core::versions::is_version(run)) << run;
  }
  for (const std::string_view run : {"2.3.1", "2.5", "14.30", "1.2345", "1234.567", "1.234.56", "192.168.1.1"}) {
    EXPECT_TRUE(core::versions::is_version(run)) << run;
  }
  EXPECT_FALSE(core::versions::is_version("123"));
}

TEST(Versions, EveryDotIsRead) {
  tests::expect_cases(expand, {
                                  {"Versi 2.3.1", "Versi  N2 titik N3 titik N1 "},
                                  {"versi 10.0.15.", "versi  N10 titik N0 titik N15 ."},
                                  {"v2.3", "v N2 titik N3 "},  // a letter may touch it
                                  {"(3.12)", "( N3 titik N12 )"},
                                  {"192.168.1.1", " N192 titik N168 titik N1 titik N1 "},
                              });
  EXPECT_EQ(core::versions::expand("17.4.1", kUnspaced, fake_read), "N17จุดN4จุดN1");
  EXPECT_EQ(core::versions::read("2.0.15", kSpaced, fake_read), "N2 titik N0 titik N15");
}

TEST(Versions, NearbyNumbersStay) {
  tests::expect_unchanged(expand, {
                                      "1.234.567 orang",  // thousands
                                      "1.234,5",          // thousands with a decimal comma
                                      "12.5,3",           // joined to a decimal part
                                      "3,14.5",           // joined to a number before it
                                      "Rp 5.000.",        // thousands before a full stop
                                      "2024",             // no dot
                                      "1. Pendahuluan",   // a list number
                                  });
  // Only runs with enough dots.
  EXPECT_EQ(core::versions::expand("2.5 dan 2.3.1", kSpaced, fake_read, 2), "2.5 dan  N2 titik N3 titik N1 ");
}

TEST(Versions, InvalidUtf8AndLongRuns) {
  EXPECT_EQ(expand("\xFF" "1.2\xC3"), "\xFF N1 titik N2 \xC3");
  const std::string run = "1" + tests::repeat(".1", 50'000);
  EXPECT_EQ(expand(run), " N1" + tests::repeat(" titik N1", 50'000) + " ");
  const std::string thousands = "1" + tests::repeat(".000", 25'000);
  EXPECT_EQ(expand(thousands), thousands);
  const std::string dots = tests::repeat("1.", 50'000);
  // The last dot has no digit after it, so it stays a full stop and only 49,999 dots are read.
  EXPECT_EQ(expand(dots), " N1" + tests::repeat(" titik N1", 49'999) + " .");
}

}  // namespace
