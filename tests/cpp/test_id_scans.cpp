// The scans that let an Indonesian stage skip a text must be exact: on
// random text built from what the patterns need, every text a pattern
// matches in is one the scan lets through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "pattern_checks.hpp"

namespace {

namespace norm = lang::id::normalizer;

// Counts how many texts the pattern matches in, failing on one the scan
// turns down.
template <class Scan>
std::size_t expect_scan_lets_matches_through(const util::Regex& re, const Scan& scan,
                                             const std::vector<std::string>& texts) {
  std::size_t matched = 0;
  for (const std::string& text : texts) {
    if (!re.find(text)) continue;
    ++matched;
    EXPECT_TRUE(scan(text)) << testing::PrintToString(text);
  }
  return matched;
}

struct DigitScanCase {
  const char* name;
  const util::Regex& (*pattern)();
  bool (*next)(char);  // what the pattern needs right after its digits
  bool over_gap;
  std::vector<std::string> pieces;
};

TEST(IdScans, DigitBeforeLetsEveryCountedFormThrough) {
  // ASCII digits, a Thai and an Arabic-Indic digit, the letters around them.
  const DigitScanCase cases[] = {
      {"hours and minutes", &norm::kHoursMinutes, [](char c) { return c == 'j' || c == 'h'; }, true,
       {"1", "12", "\u0E53", " ", "\t", "-", "j", "jam", "h", "m", "menit", "a"}},
      {"stay", &norm::kStay, [](char c) { return c == 'D' || c == 'H' || c == 'd'; }, false,
       {"1", "12", "\u0663", " ", "D", "H", "d", "N", "M", "n", "a"}},
      {"team sizes", &norm::kTeamSizes, [](char c) { return c == 'v' || c == 'V'; }, false,
       {"1", "12", "\u0E53", " ", "v", "V", "a", "-"}},
  };
  for (const DigitScanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto scan = [&](const std::string& text) { return norm::digit_before(text, c.next, c.over_gap); };
    const auto texts = tests::random_texts(c.pieces, {.count = 30'000, .max_pieces = 6, .seed = 2817});
    EXPECT_GT(expect_scan_lets_matches_through(c.pattern(), scan, texts), 20U);
  }
}

TEST(IdScans, DigitBeforeLetsEveryOfferPhraseThrough) {
  // "n in 1" in any case; the "B1G1" form is sought after a "B" alone.
  const std::vector<std::string> pieces = {"3", "\u0E53", " ", "\t", "-", "in", "IN", "iN", "\u0130n", "1", "a", "."};
  const auto scan = [](const std::string& text) {
    return norm::digit_before(
        text, [](char c) { return c == 'i' || c == 'I' || static_cast<unsigned char>(c) >= 0x80; }, true);
  };
  EXPECT_GT(expect_scan_lets_matches_through(
                norm::kOfferPhrase(), scan,
                tests::random_texts(pieces, {.count = 30'000, .max_pieces = 8, .seed = 2818})),
            100U);
}

TEST(IdScans, DigitBeforeNeedsTheLetterRightAfterTheDigits) {
  const auto versus = [](char c) { return c == 'v'; };
  EXPECT_TRUE(norm::digit_before("5v5", versus));
  EXPECT_TRUE(norm::digit_before("\u0E53v", versus));  // a Thai digit is a digit
  EXPECT_FALSE(norm::digit_before("5 v 5", versus));
  EXPECT_TRUE(norm::digit_before("5 - v", versus, true));
  EXPECT_FALSE(norm::digit_before("v5", versus, true));
  EXPECT_FALSE(norm::digit_before("", versus, true));
}

TEST(IdScans, AbbreviationScanLetsEveryKeyThrough) {
  // Keys in every case, beside letters, digits and marks that make them
  // no word of their own, and the two characters caseless matching takes
  // for an ASCII letter (the long s, the Kelvin sign).
  const std::vector<std::string> pieces = {"yg",  "YG",   "Yg",  "dgn", "tdk", "TSB", "sdh", "kpd",     "PT",
                                           "ibu", "Prof", "no",  "ASEAN", "dr", "a",  "e",   "\u00E9", "\u0301",
                                           "1",   "_",    " ",   ".",   "-",   "/", "\u017Fdh", "\u212Apd", "td\u212A"};
  const std::vector<std::string> texts = tests::random_texts(pieces, {.count = 30'000, .max_pieces = 6, .seed = 2819});
  EXPECT_GT(expect_scan_lets_matches_through(norm::RE_ABBREV(), norm::may_hold_abbreviation, texts), 1000U);
}

TEST(IdScans, AbbreviationScanTurnsDownTextsWithoutAKeyWord) {
  EXPECT_FALSE(norm::may_hold_abbreviation("Harga cabai rawit melonjak tajam."));
  EXPECT_FALSE(norm::may_hold_abbreviation("ygg dengan tidak"));  // keys only inside longer words
  EXPECT_TRUE(norm::may_hold_abbreviation("Rapat dgn warga"));
  EXPECT_TRUE(norm::may_hold_abbreviation("DGN."));
}

}  // namespace
