// Vietnamese forms of shop, lab and sport text: letters of clothing sizes
// beside the side letters of a box, acronyms of genetic material spelled
// like the tests beside them, and a runner's pace written with prime marks.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/pipeline.hpp"
#include "table_cases.hpp"

namespace {

std::string normalize_vi(const std::string& text) { return lang::vi::clean_vietnamese_text_ctx(text, false); }

TEST(ViSizesAndSides, SizeLettersAreNoBoxSides) {
  tests::expect_cases(normalize_vi, {
      {"đủ size S M L XL", "đủ size ét mờ lờ ích lờ"},
      {"còn size M L XL", "còn size mờ lờ ích lờ"},
      {"size S XS", "size ét ích ét"},
      // The sides of a box still read as a product of their names.
      {"Kích thước D x R x C", "kích thước dài nhân rộng nhân cao"},
      {"Kích thước L x W x H", "kích thước dài nhân rộng nhân cao"},
      {"kích thước LxWxH", "kích thước dài nhân rộng nhân cao"},
  });
}

TEST(ViAcronyms, GeneticMaterialIsSpelledLikeItsTests) {
  tests::expect_cases(normalize_vi, {
      {"không phát hiện DNA HPV", "không phát hiện <en>d n a</en> <en>h p v</en>"},
      {"xét nghiệm RNA virus", "xét nghiệm <en>r n a</en> virus"},
  });
}

TEST(ViPaces, MinutesAndSecondsWithPrimeMarks) {
  tests::expect_cases(normalize_vi, {
      {"pace trung bình 5'33\"/km", "pace trung bình năm phút ba mươi ba giây trên ki lô mét"},
      {"pace 4'50\"/km", "pace bốn phút năm mươi giây trên ki lô mét"},
      {"pace 6\u201905\u201D/km", "pace sáu phút năm giây trên ki lô mét"},
      {"pace 5'33/km", "pace năm phút ba mươi ba giây trên ki lô mét"},
      {"Chạy 10 km với thành tích 52'07\".", "chạy mười ki lô mét với thành tích năm mươi hai phút bảy giây."},
  });
}

}  // namespace
