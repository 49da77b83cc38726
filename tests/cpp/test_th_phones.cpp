// Thai telephone numbers, hotlines and extensions, read digit by digit
// after the words that announce them; a count or an amount after the same
// words keeps its reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

// The nearby forms, which keep the reading they had.
void expect_unchanged_reading(const std::vector<tests::Case>& cases) { expect_normalized(cases); }

TEST(ThPhones, PhoneNumbersAndHotlines) {
  expect_normalized({
      {"สายด่วน 1330", "สายด่วน หนึ่ง สาม สาม ศูนย์"},
      {"โทร 1669 ได้ตลอด", "โทร หนึ่ง หก หก เก้า ได้ตลอด"},
      {"โทร. 191", "โทรศัพท์ หนึ่ง เก้า หนึ่ง"},
      {"call center: 1122", "call center, หนึ่ง หนึ่ง สอง สอง"},
      {"โทร 0-2123-4567", "โทร ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      {"+66 53 123 456", "บวก หก หก ห้า สาม หนึ่ง สอง สาม สี่ ห้า หก"},
      {"08 1234 5678", "ศูนย์ แปด หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด"},
      {"089-765-4321", "ศูนย์ แปด เก้า เจ็ด หก ห้า สี่ สาม สอง หนึ่ง"},
      {"สายด่วนประกันสังคม 1506", "สายด่วนประกันสังคม หนึ่ง ห้า ศูนย์ หก"},
      {"สายด่วน1330", "สายด่วน หนึ่ง สาม สาม ศูนย์"},
      {"โทร02-123-4567", "โทร ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด"},
      // A postal code after the province that ends an address.
      {"อ.หาดใหญ่ จ.สงขลา 90110", "อำเภอ หาดใหญ่ จังหวัด สงขลา เก้า ศูนย์ หนึ่ง หนึ่ง ศูนย์"},
      {"เขตบางกะปิ กทม. 10240", "เขตบางกะปิ กรุงเทพมหานคร หนึ่ง ศูนย์ สอง สี่ ศูนย์"},
      {"รหัสไปรษณีย์ 50200", "รหัสไปรษณีย์ ห้า ศูนย์ สอง ศูนย์ ศูนย์"},
  });
  expect_unchanged_reading({
      {"โทร 100 ครั้ง", "โทร หนึ่งร้อย ครั้ง"},
      {"มี 1330 คน", "มี หนึ่งพันสามร้อยสามสิบ คน"},
      {"0-5", "ศูนย์ ถึง ห้า"},
      {"โทร 1,330", "โทร หนึ่งพันสามร้อยสามสิบ"},
      {"จ.ขอนแก่น มี 12345 คน", "จังหวัด ขอนแก่น มี หนึ่งหมื่นสองพันสามร้อยสี่สิบห้า คน"},
      {"ปี 25000", "ปี สองหมื่นห้าพัน"},
  });
}

TEST(ThPhones, HotlinesAndExtensions) {
  expect_normalized({
      {"สอบถามได้ที่สายด่วนกรมควบคุมโรค 1422", "สอบถามได้ที่สายด่วนกรมควบคุมโรค หนึ่ง สี่ สอง สอง"},
      {"ติดต่อสายด่วน 1669", "ติดต่อสายด่วน หนึ่ง หก หก เก้า"},
      {"ติดต่อสอบถาม โทร. 02-123-4567 ต่อ 1105",
       "ติดต่อสอบถาม โทรศัพท์ ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด ต่อ หนึ่ง หนึ่ง ศูนย์ ห้า"},
      {"โทร 02 123 4567 ต่อ 205", "โทร ศูนย์ สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด ต่อ สอง ศูนย์ ห้า"},
      {"โทร +66 2 123 4567 ต่อ 11", "โทร บวก หก หก สอง หนึ่ง สอง สาม สี่ ห้า หก เจ็ด ต่อ หนึ่ง หนึ่ง"},
  });
  // "ต่อ" after no phone number, and a count in a phrase that only holds
  // the word, read as they did.
  expect_normalized({
      {"ชนะ 3 ต่อ 2", "ชนะ สาม ต่อ สอง"},
      {"ราคา 500 ต่อ 1 ชิ้น", "ราคา ห้าร้อย ต่อ หนึ่ง ชิ้น"},
      {"คนดูสายด่วนมีกว่า 1500 คน", "คนดูสายด่วนมีกว่า หนึ่งพันห้าร้อย คน"},
  });
}

TEST(ThPhones, EmergencyNumberAfterReportOrNumberWord) {
  expect_normalized({
      {"พบเห็นแจ้ง 191", "พบเห็นแจ้ง หนึ่ง เก้า หนึ่ง"},
      {"เจ็บป่วยฉุกเฉินแจ้ง 1669 ได้ตลอด 24 ชั่วโมง",
       "เจ็บป่วยฉุกเฉินแจ้ง หนึ่ง หก หก เก้า ได้ตลอด ยี่สิบสี่ ชั่วโมง"},
      {"เบอร์ 1669", "เบอร์ หนึ่ง หก หก เก้า"},
  });
  // A count after the word, or a longer phrase that starts with it.
  expect_normalized({
      {"แจ้ง 300 คน", "แจ้ง สามร้อย คน"},
      {"แจ้งยอด 1500", "แจ้งยอด หนึ่งพันห้าร้อย"},
      {"แจ้งยอด 1500 บาท", "แจ้งยอด หนึ่งพันห้าร้อย บาท"},
  });
}

TEST(ThPhones, SecondHotlineAfterALabel) {
  expect_normalized({
      {"แจ้งไฟฟ้าขัดข้องโทร 1130 (MEA) หรือ 1129 (PEA)",
       "แจ้งไฟฟ้าขัดข้องโทร หนึ่ง หนึ่ง สาม ศูนย์ MEA หรือ หนึ่ง หนึ่ง สอง เก้า PEA"},
      {"สายด่วน 1669 (สพฉ) และ 1554 (EMS)", "สายด่วน หนึ่ง หก หก เก้า สพฉ และ หนึ่ง ห้า ห้า สี่ EMS"},
  });
  // Without a hotline word the numbers are amounts.
  expect_normalized({
      {"ขาย 1130 (ABC) หรือ 1129 บาท", "ขาย หนึ่งพันหนึ่งร้อยสามสิบ ABC หรือ หนึ่งพันหนึ่งร้อยยี่สิบเก้า บาท"},
  });
}

}  // namespace
