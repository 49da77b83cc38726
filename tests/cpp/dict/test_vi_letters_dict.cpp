// Letter chunks and the syllable split with the normalization dictionary
// loaded (tests/data/vi_norm_dict.tsv).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/vi/technical/letters.hpp"
#include "lang/vi/technical/technical.hpp"
#include "lang/vi/text/syllable_split.hpp"
#include "table_cases.hpp"

namespace {

namespace technical = lang::vi::technical;
using tests::expect_cases;

TEST(ViLetterChunkDict, WordsTheDictionaryReads) {
  expect_cases([](std::string_view c) { return technical::norm_letter_chunk(c, true, false); },
               {
                   {"xinchao", "xinchao"},   // merged, Vietnamese
                   {"Xinchao", "xinchao"},   // one capital: no mixed-case split
                   {"server", "server"},     // merged, English
                   {"google", "google"},     // common only
                   {"XinChao", "xin chao"},  // the capitals decide first
                   {"pipu", "pip u"},        // not in the dictionary: the split
               });
  expect_cases([](std::string_view c) { return technical::norm_letter_chunk_email(c, true); },
               {
                   {"xinchao", "xinchao"},
                   {"XinChao", "xinchao"},
                   {"google", "google"},
               });
}

TEST(ViTechnicalDict, LetterRunsTheDictionaryReads) {
  EXPECT_EQ(technical::normalize_technical("vào xinchao.vn", true, false), "vào xinchao chấm vê nờ");
  EXPECT_EQ(technical::normalize_technical("vào pipu.vn", true, false), "vào pip u chấm vê nờ");
}

// "pipu", "nipi" and "ceci" each split two ways that tie but for the gain
// of one syllable the dictionary may hold: "pip" is English but also a
// common entry, "nip" only English, "cec" Vietnamese.
TEST(ViSyllableSplitDict, KnownSyllablesGainOne) {
  const auto split = [](std::string_view text) {
    std::string out;
    if (const auto pieces = technical::split_vi_syllables(text)) {
      for (const auto& p : *pieces) out += (out.empty() ? "" : " ") + p.text;
    }
    return out;
  };
  expect_cases(split, {
      {"pipu", "pip u"},
      {"nipi", "ni pi"},
      {"ceci", "cec i"},
  });
}

}  // namespace
