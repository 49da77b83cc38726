// Products of several factors: every sign of a size like "120 x 60 x 75 cm"
// is the times word, in each language that reads formulas with the shared
// reader.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/numeric.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "table_cases.hpp"

namespace {

using tests::Case;

std::string expand_th(std::string_view text) {
  return core::numeric::expand(text, lang::th::resources::TH_NUMERIC_WORDS, lang::th::num2th::digit_word,
                               lang::th::num2th::n2w);
}

std::string expand_id(std::string_view text) {
  return core::numeric::expand(text, lang::id::resources::ID_NUMERIC_WORDS, &lang::id::num2id::digit_word,
                               &lang::id::num2id::n2w);
}

TEST(NumericProducts, EverySignOfAChainIsTheTimesWord) {
  tests::expect_cases(expand_id, {
      {"120 x 60 x 75", " seratus dua puluh kali enam puluh kali tujuh puluh lima "},
      {"10x20x30", " sepuluh kali dua puluh kali tiga puluh "},
      {"2\u00D73\u00D74", " dua kali tiga kali empat "},
      {"20X15X5", " dua puluh kali lima belas kali lima "},
      {"2 * 3 * 4 = 24", " dua kali tiga kali empat  = 24"},
      {"1x2x3x4", " satu kali dua kali tiga kali empat "},
  });
  tests::expect_cases(expand_th, {
      {"120 x 60 x 75", " หนึ่งร้อยยี่สิบ คูณ หกสิบ คูณ เจ็ดสิบห้า "},
      {"10x20x30", " สิบ คูณ ยี่สิบ คูณ สามสิบ "},
      {"20X15X5", " ยี่สิบ คูณ สิบห้า คูณ ห้า "},
  });
}

// A factor with a decimal or thousands mark is left whole to the language's
// number reader, which alone knows which mark is which.
TEST(NumericProducts, AMarkedFactorStaysWhole) {
  tests::expect_cases(expand_th, {
      {"1.5 x 2", " 1.5 คูณ สอง "},
      {"1,200 x 600 x 400", " 1,200 คูณ หกร้อย คูณ สี่ร้อย "},
  });
  tests::expect_cases(expand_id, {
      {"1,6 x 2 x 3", " 1,6 kali dua kali tiga "},
      {"1.500 x 2", " 1.500 kali dua "},
  });
}

TEST(NumericProducts, FormsThatAreNoChainKeepTheirReadings) {
  tests::expect_cases(expand_id, {
      {"3x4", " tiga kali empat "},
      {"3X4", "3X4"},  // a capital X between only two numbers may be a code's letter
      {"0x1F", "0x1F"},
      {"2x3x4y", "2x3x4y"},  // ends inside a word: no product at all
      {"A2x3x4", "A2x3x4"},
      {"2 x 3\nx 4", " dua kali tiga \nx 4"},  // a line break ends the chain
      {"x 2", "x 2"},
  });
}

TEST(NumericProducts, ThaiAndIndonesianTextReadSizes) {
  tests::expect_cases(lang::th::normalizer::normalize, {
      {"โต๊ะทำงาน ขนาด 120 x 60 x 75 cm", "โต๊ะทำงาน ขนาด หนึ่งร้อยยี่สิบ คูณ หกสิบ คูณ เจ็ดสิบห้า เซนติเมตร"},
      {"กล่อง 10x20x30 ซม.", "กล่อง สิบ คูณ ยี่สิบ คูณ สามสิบ เซนติเมตร"},
      {"ตู้ 1,200 x 600 x 400 mm", "ตู้ หนึ่งพันสองร้อย คูณ หกร้อย คูณ สี่ร้อย มิลลิเมตร"},
      {"แผ่นไม้ 1.5 x 2 ม.", "แผ่นไม้ หนึ่งจุดห้า คูณ สอง เมตร"},
      {"ผ้าขนาด 50x70 ซม.", "ผ้าขนาด ห้าสิบ คูณ เจ็ดสิบ เซนติเมตร"},
  });
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Meja 120 x 60 x 75 cm", "Meja seratus dua puluh kali enam puluh kali tujuh puluh lima sentimeter"},
      {"Kardus 20X15X5 cm", "Kardus dua puluh kali lima belas kali lima sentimeter"},
      {"Lemari 1.200 x 600 x 400 mm", "Lemari seribu dua ratus kali enam ratus kali empat ratus milimeter"},
      {"Dapur 2,5x3 m", "Dapur dua koma lima kali tiga meter"},
      {"Minum 3x sehari", "Minum tiga kali sehari"},
      {"Amoxicillin 3 x 500 mg", "Amoxicillin tiga kali lima ratus miligram"},
  });
}

// A digit of another script after the sign is no factor of a product with a
// decimal comma: the reader once stepped past the chain's end there and threw.
TEST(NumericProducts, ADigitOfAnotherScriptEndsADecimalProduct) {
  for (const std::string text : {"2,5X1112,5X\u07C3 m", "ukuran 2,5x\u0663 cm", "2,5 x 3 x \u07C3"}) {
    SCOPED_TRACE(text);
    std::string out;
    EXPECT_NO_THROW(out = lang::id::normalizer::normalize(text));
    EXPECT_FALSE(out.empty());
  }
}

// Factors of a chain that ends inside a word are not tried again one by one;
// the product rule still reads its pairs. Compared without printing 100 KB.
TEST(NumericProducts, LongChainsStayLinear) {
  constexpr std::size_t kFactors = 25'000;
  const std::string chain = tests::repeat("1", kFactors, " x ");
  const std::string pairs = tests::repeat(" satu kali satu ", (kFactors - 2) / 2, " x ") + " x 1 x 1y";
  EXPECT_TRUE(expand_id(chain + "y") == pairs);
  EXPECT_TRUE(expand_id(chain) == " " + tests::repeat("satu", kFactors, " kali ") + " ");
  const std::string glued = tests::repeat("1", kFactors, "x") + "y";
  EXPECT_TRUE(expand_id(glued) == glued);
}

}  // namespace
