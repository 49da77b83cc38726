// Thai licence plates after the word that announces them: the letters by
// their names, the digits one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThPlates, LatinAndThaiPrefixes) {
  expect_normalized({
      {"ทะเบียน AB 1234", "ทะเบียน เอ บี หนึ่ง สอง สาม สี่"},
      // A Thai prefix is kept as written, not dropped.
      {"ทะเบียน กข 1234", "ทะเบียน กข หนึ่ง สอง สาม สี่"},
  });
}

TEST(ThPlates, ThaiPlateAfterItsWord) {
  expect_normalized({
      {"รถเก๋ง สีขาว ทะเบียน 3กข 4521 กรุงเทพมหานคร", "รถเก๋ง สีขาว ทะเบียน สาม กอ ขอ สี่ ห้า สอง หนึ่ง กรุงเทพมหานคร"},
      {"ป้ายทะเบียน 2กท 1234", "ป้ายทะเบียน สอง กอ ทอ หนึ่ง สอง สาม สี่"},
      {"ทะเบียน 1ขค 99 เชียงใหม่", "ทะเบียน หนึ่ง ขอ คอ เก้า เก้า เชียงใหม่"},
  });
  // Without the plate's word the number is an amount.
  expect_normalized({
      {"ราคา 4521 บาท", "ราคา สี่พันห้าร้อยยี่สิบเอ็ด บาท"},
  });
}

}  // namespace
