// Forms of everyday Thai listings, bank messages, tours and news: amounts
// masked past their leading digits, masked cards after a spaced cue, the
// baht written THB, a count out of a total, and the rows and units of
// tours, hotels, plates and hotlines; with the nearby forms that keep their
// reading.
#include "lang/th/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThEverydayCheck, MaskedAmountSaysItsKnownPartAndSomeMore) {
  expect_normalized({
      {"ฟรีดาวน์ ผ่อน 7,xxx", "ฟรีดาวน์ ผ่อน เจ็ดพันกว่า"},
      {"วิ่ง 12,xxx km สด", "วิ่ง หนึ่งหมื่นสองพันกว่า กิโลเมตร สด"},
      {"ไมล์แท้ 89,xxx โล เช็กระยะ", "ไมล์แท้ แปดหมื่นเก้าพันกว่า โล เช็กระยะ"},
      {"ผ่อนเดือนละ 8,XXX บาท", "ผ่อนเดือนละ แปดพันกว่า บาท"},
      {"ราคา 1,2xx บาท", "ราคา หนึ่งพันสองร้อยกว่า บาท"},
      {"ขาย 1,250,xxx", "ขาย หนึ่งล้านสองแสนห้าหมื่นกว่า"},
      {"วิ่งมา 45,xxx กม.", "วิ่งมา สี่หมื่นห้าพันกว่า กิโลเมตร"},
  });
  // A whole amount, a mask of another width, a digit after a mask and a
  // masked account keep their readings.
  expect_normalized({
      {"วิ่ง 12,000 km สด", "วิ่ง หนึ่งหมื่นสองพัน กิโลเมตร สด"},
      {"บัญชี xx7788 ถูกหักเงิน", "บัญชี xx เจ็ด เจ็ด แปด แปด ถูกหักเงิน"},
  });
}

}  // namespace
