// Acronym reading once the normalization dictionary is loaded: a capital
// word that is one syllable and known as a non-English word is read as the
// word, and in English context a word the dictionary has as English too.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "table_cases.hpp"

namespace {

namespace abbreviations = lang::vi::abbreviations;

using tests::Case;

const auto read_vi = [](const std::string& m) { return abbreviations::read_acronym_match(m, false); };
const auto read_en = [](const std::string& m) { return abbreviations::read_acronym_match(m, true); };

TEST(ViAcronymReadWithDict, KnownSyllablesAreWordsInEveryContext) {
  const std::vector<Case> both = {
      {"HOA", "hoa"},
      {"TOAN", "toan"},
      {"ANH", "anh"},
      {"XIN", "xin"},
      // A common entry counts as known.
      {"BAN", "ban"},
      // Rules before the dictionary still decide first.
      {"NASA", "nasa"},
      {"GDP", "\u0138__start_en__g d p\u0138__end_en__"},
      {"ĂN", "ăn"},
      {"H2O", "hát hai ô"},
  };
  tests::expect_cases(read_vi, both);
  tests::expect_cases(read_en, both);
}

TEST(ViAcronymReadWithDict, EnglishWordsOnlyInEnglishContext) {
  // A syllable known only as English is no Vietnamese word.
  tests::expect_cases(read_vi, {
      {"TOP", "tê ô phê"},
      {"SERVER", "ét e rờ vê e rờ"},
      {"HELLO", "hát e lờ lờ ô"},
      {"GOOGLE", "gờ ô ô gờ lờ e"},
      {"XYZ", "ích y dét"},
  });
  tests::expect_cases(read_en, {
      {"TOP", "top"},
      {"SERVER", "server"},
      {"HELLO", "hello"},
      // A common entry counts as English as well.
      {"GOOGLE", "google"},
      {"XYZ", "\u0138__start_en__x y z\u0138__end_en__"},
      {"UBND", "\u0138__start_en__u b n d\u0138__end_en__"},
  });
}

TEST(ViAcronymNormalizeWithDict, KnownWordsInRunningText) {
  tests::expect_cases([](const std::string& t) { return abbreviations::normalize_acronyms(t, false); },
                      {
                          {"Tôi học TIẾNG ANH", "Tôi học TIẾNG anh"},
                          {"Hoa: HOA và XYZ.", "Hoa: hoa và ích y dét."},
                          // A headline stays, dictionary or not.
                          {"HOA HỒNG", "HOA HỒNG"},
                      });
}

}  // namespace
