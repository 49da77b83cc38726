// The cheap tests before the passes of the Thai normalizer: on random text
// built from the characters each pass looks at, a text the test lets by is
// one the pass leaves as it is, and a shared reader run behind its test
// gives what it gives alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codes.hpp"
#include "core/dates.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "lang/th/codes.hpp"
#include "lang/th/everyday_abbrevs.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/prechecks.hpp"
#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "pattern_checks.hpp"
#include "punc/punc.hpp"
#include "util/text.hpp"

namespace thn = lang::th::normalizer;

namespace {

// One row of the skip check. `name` labels failures. `may_change` is the cheap test that lets a
// text by when it returns false. `pass` is the full step that test guards. `pieces` are the
// strings random texts are glued from, chosen around the characters the pass looks at.
struct PassCase {
  const char* name;
  bool (*may_change)(std::string_view);
  std::function<std::string(const std::string&)> pass;
  std::vector<std::string> pieces;
};

// Builds `count` random texts of at most 12 pieces each, using a fixed seed.
std::vector<std::string> texts_of(const std::vector<std::string>& pieces, size_t count) {
  return tests::random_texts(pieces, {.count = count, .max_pieces = 12, .seed = 7351});
}

// For each pass, only texts its cheap test rejects are run through the pass, and each must come
// back byte for byte unchanged. Texts the test lets through are not checked here.
TEST(ThNormalizerPrechecks, APassSkippedOnItsTestWouldHaveChangedNothing) {
  const std::vector<PassCase> cases = {
      {"unreadable", thn::may_hold_unreadable, [](const std::string& t) { return thn::RE_DROP().replace_all(t, " "); },
       {"ก", "ฮ", "฿", "ํ", "๎", "๏", "๙", "\u0E00", "\u0E3A", "\u0E5B", "\u0E80", "a", "Z", "0", "9", ",", ".", "!",
        "?", ";", "-", "/", "@", "~", " ", "\t", "\n", "\u00A0", "\u3000", "é", "€", "\U0001F600"}},
      {"markup runs", thn::may_hold_markup_run,
       [](const std::string& t) { return thn::RE_MARKUP_RUN().replace_all(t, " "); },
       {"=", "-", "*", "_", "#", "ก", " ", "a", "\u2013"}},
      {"ellipses", thn::may_hold_ellipsis, [](const std::string& t) { return thn::RE_ELLIPSIS().replace_all(t, "."); },
       {".", "…", "‥", "․", "ก", " ", ","}},
      {"punctuation runs", thn::may_hold_punct_run, [](const std::string& t) { return punc::collapse_punct_runs(t); },
       {".", ",", "!", "?", ";", ":", " ", "\t", "\u00A0", "ก", "a", "-"}},
      {"spans", thn::may_hold_span, [](const std::string& t) { return core::spans::expand(t, thn::TH_SPAN_WORDS); },
       {"<", ">", "/", "math", "en", "@", "a", ".", "com", "co", "www", "WWW", "wWw", "http", "https", "s", ":", "//",
        " ", "ก", "1"}},
  };
  for (const PassCase& c : cases) {
    size_t skipped = 0;
    // 20,000 texts per pass. The share that gets skipped depends on how often the pieces that
    // trigger the test turn up.
    for (const std::string& text : texts_of(c.pieces, 20'000)) {
      if (c.may_change(text)) continue;
      ++skipped;
      ASSERT_EQ(c.pass(text), text) << c.name << " on " << testing::PrintToString(text);
    }
    // A test that answered true for every text would pass the loop above without proving anything.
    // So more than 1,000 of the 20,000 texts must actually have been skipped.
    EXPECT_GT(skipped, 1'000u) << c.name << ": the random texts hardly ever skip the pass";
  }
}

// `settle_spaces` must give exactly what replacing every `RE_SPACES` match with one space gives.
// The pieces mix ASCII controls, several Unicode space-like code points, a Thai letter and a Thai
// combining mark, so both must agree on each of them.
TEST(ThNormalizerPrechecks, SpacesSettleAsThePatternSettlesThem) {
  const std::vector<std::string> pieces = {" ",      "  ",     "\t",     "\n",     "\r",     "\x0b",   "\x0c",  "\x1c",
                                           "\u0085", "\u00A0", "\u1680", "\u180E", "\u2009", "\u200B", "\u2028",
                                           "\u202F", "\u205F", "\u3000", "\uFEFF", "ก",      "่",      "a",      "1",
                                           ".",      " ",      " "};
  for (const std::string& text : texts_of(pieces, 30'000)) {
    // `settle_spaces` rewrites its argument in place, so it works on a copy and the original text
    // stays for the pattern side.
    std::string settled = text;
    thn::settle_spaces(settled);
    ASSERT_EQ(settled, thn::RE_SPACES().replace_all(text, " ")) << testing::PrintToString(text);
  }
}

// Each reader behind its precheck must equal the general core call it stands for, with the Thai
// resources passed in. Pieces add non-ASCII look-alikes of Roman letters, and "ทะเบีย", a
// cut-short keyword, so near misses are covered.
TEST(ThNormalizerPrechecks, SharedReadersBehindTheirTestsReadAsAlone) {
  const std::vector<std::string> roman_pieces = {"I",   "V",         "X",      "L",    "C", "D", "M", "i", "v", "x",
                                                 "l",   "c",         "d",      "m",    "ที่", "รัชกาลที่", "บทที่", "ภาคที่", " ", "ก",
                                                 "ab",  "\u212A",    "\u017F", "\u216B", "1", "."};
  for (const std::string& text : texts_of(roman_pieces, 10'000)) {
    ASSERT_EQ(thn::read_roman_numerals(text),
              core::roman::expand(text, lang::th::resources::ROMAN_CONTEXT_TH, lang::th::num2th::n2w))
        << testing::PrintToString(text);
  }
  const std::vector<std::string> plate_pieces = {"ทะเบียน", "เลขที่", "รหัส", "หมายเลข", "เที่ยวบิน", "ทะเบีย", " ", "กข",
                                                 "AB",      "a",      "12",   "345",     "ก",         "1",      "-"};
  for (const std::string& text : texts_of(plate_pieces, 10'000)) {
    ASSERT_EQ(thn::read_plates(text),
              core::spans::expand_identifiers(text, thn::TH_SPAN_WORDS, lang::th::num2th::n2w_single,
                                              lang::th::resources::PLATE_KEYWORDS_TH))
        << testing::PrintToString(text);
  }
}

// Builds a `KeyFilter` from each key list. Whenever `may_hold` says no, no key of that list may
// appear anywhere in the text.
TEST(ThNormalizerPrechecks, ATableKeyIsNeverMissed) {
  std::vector<std::string_view> everyday;
  for (const auto& row : lang::th::everyday_abbrev_rows()) everyday.push_back(row.abbreviation);
  std::vector<std::string_view> abbrev = lang::th::resources::TH_ABBREV().replacement_keys();
  // Both lists, the everyday abbreviations and the `TH_ABBREV` replacement keys, go through the
  // same checks.
  for (const std::vector<std::string_view>* keys : {&everyday, &abbrev}) {
    const thn::KeyFilter filter(*keys);
    // Keys, their pieces and what stands around them: a letter before a
    // mark that no key has, a digit before a full stop, the marks alone.
    std::vector<std::string> pieces = {".", "ฯ", "ก", "ส", "น", "1", " ", "ล", "ๆ", "ว่า"};
    // Only every third key feeds the pieces, e.g. indices 0, 3, 6, 9 of ten keys. Each is added
    // whole and cut at its middle byte. With Thai letters three bytes each, "ก." (4 bytes) is cut
    // after byte 2, inside the letter.
    for (size_t i = 0; i < keys->size(); i += 3) {
      const std::string_view key = (*keys)[i];
      pieces.emplace_back(key);
      pieces.emplace_back(key.substr(0, key.size() / 2));
      pieces.emplace_back(key.substr(key.size() / 2));
    }
    size_t skipped = 0;
    for (const std::string& text : texts_of(pieces, 20'000)) {
      if (filter.may_hold(text)) continue;
      ++skipped;
      // Every key of the list is searched, not only the sampled ones.
      for (const std::string_view key : *keys) ASSERT_FALSE(util::contains(text, key)) << key << " in " << text;
    }
    EXPECT_GT(skipped, 1'000u);
  }
}

// `read_code_groups` must equal `core::codes::read` with the same cue words. Pieces vary the case
// of "order", add a non-ASCII look-alike in "s/n", and include cut-short cues like "ห้" and "เลข".
TEST(ThNormalizerPrechecks, CodesBehindTheCueTestReadAsAlone) {
  const std::vector<std::string> pieces = {"รหัส", "เลขที่", "ห้อง", "โทร", "กด", "order", "ORDER", "Order", "s/n", "S/N",
                                           "\u017F/n", "hn", "HN", "ห้", "เลข", "*", "#", " ", ":", "123", "4567", "A",
                                           "b", "-", "ก"};
  for (const std::string& text : texts_of(pieces, 10'000)) {
    ASSERT_EQ(thn::read_code_groups(text), core::codes::read(text, thn::TH_CODE_WORDS()))
        << testing::PrintToString(text);
  }
}

TEST(ThNormalizerPrechecks, CuedDatesWithoutDottedPairsNeedASlash) {
  // The Thai words leave dotted pairs unread, so the reader is run only on
  // a text with a slash.
  constexpr std::string_view kCues[] = {"ราคา", "วันที่"};
  // Thai cue words, matched inside words, with no clock words and dotted day-month pairs left
  // unread.
  const core::DateWords words = {
      .cue_words = kCues, .whole_words = false, .clock_words_before = {}, .dotted_day_month = false};
  // The callbacks append fixed markers, so any date the reader takes shows up as a change whatever
  // the number words would be.
  const auto day_month = [](std::string_view, std::string_view, std::string_view, std::string& out) { out += "DM"; };
  const auto month_year = [](std::string_view, std::string_view, std::string& out) { out += "MY"; };
  const std::vector<std::string> pieces = {"ราคา", "วันที่", " ", ".", "12", "3", "2567", "09", "31", "ก", ":", ","};
  // Proves the reader does read a slashed cued date. Without this, the loop below could pass
  // simply because the reader never changes anything.
  ASSERT_NE(core::dates::read_cued_dates("ราคา 12/03", words, day_month, month_year), "ราคา 12/03");
  // No piece holds a slash, so every text must come back unchanged.
  for (const std::string& text : texts_of(pieces, 20'000)) {
    ASSERT_EQ(core::dates::read_cued_dates(text, words, day_month, month_year), text) << testing::PrintToString(text);
  }
}

}  // namespace
