// The parts of a Thai address: the village number after a village word and
// the postal code after a post office, beside the grades and counts that
// share their shapes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThAddresses, VillageNumberAfterAVillageWord) {
  expect_normalized({
      {"ณ ศาลาประชาคม ม.3", "ณ ศาลาประชาคม หมู่ที่ สาม"},
      {"ที่ทำการ อบต. ม.4", "ที่ทำการ องค์การบริหารส่วนตำบล หมู่ที่ สี่"},
      {"บ้านกำนัน ม.7", "บ้านกำนัน หมู่ที่ เจ็ด"},
      // In a school the same letters are a grade.
      {"นักเรียนชั้น ม.3", "นักเรียนชั้น มอ สาม"},
  });
}

TEST(ThAddresses, PostalCodeAfterAPostOffice) {
  expect_normalized({
      {"ไปรษณีย์ลาดพร้าว 10310", "ไปรษณีย์ลาดพร้าว หนึ่ง ศูนย์ สาม หนึ่ง ศูนย์"},
      {"ปณ.ลาดพร้าว 10310", "ไปรษณีย์ ลาดพร้าว หนึ่ง ศูนย์ สาม หนึ่ง ศูนย์"},
      {"ที่ทำการไปรษณีย์ หาดใหญ่ 90110", "ที่ทำการไปรษณีย์ หาดใหญ่ เก้า ศูนย์ หนึ่ง หนึ่ง ศูนย์"},
      // A count after the post office is an amount.
      {"ไปรษณีย์ส่งของ 12000 ชิ้น", "ไปรษณีย์ส่งของ หนึ่งหมื่นสองพัน ชิ้น"},
  });
}

TEST(ThAddresses, VillageNumberAfterAMarket) {
  expect_normalized({{"ตลาดนัดโคกระบือ ม.6", "ตลาดนัดโคกระบือ หมู่ที่ หก"}});
  // A grade with no market: as before.
  expect_normalized({{"นักเรียน ม.6", "นักเรียน มอ หก"}});
}

}  // namespace
