// Thai amounts of money: the baht sign and letter wherever they stand, the
// price mark, whole baht, millions and thousands written "M" and "k", and
// amounts masked past their leading digits; each beside the nearby forms
// that keep their reading.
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

TEST(ThMoney, BahtSignWhereverItStands) {
  expect_normalized({
      {"250฿", "สองร้อยห้าสิบ บาท"},
      {"250 ฿", "สองร้อยห้าสิบ บาท"},
      {"ราคา 1,290฿ ส่งฟรี", "ราคา หนึ่งพันสองร้อยเก้าสิบ บาท ส่งฟรี"},
      {"99.50฿", "เก้าสิบเก้าจุดห้าศูนย์ บาท"},
      {"50$", "ห้าสิบ ดอลลาร์"},
      {"250฿ 2 ชิ้น", "สองร้อยห้าสิบ บาท สอง ชิ้น"},  // the sign against a number is its own
      {"ราคาเป็น฿", "ราคาเป็น บาท"},
  });
  expect_unchanged_reading({{"฿250", "สองร้อยห้าสิบ บาท"}, {"฿ 1,500", "หนึ่งพันห้าร้อย บาท"}});
}

TEST(ThMoney, LoneBahtLetterAfterAnAmount) {
  expect_normalized({
      {"รับโอน 5,000.00บ ใช้ได้", "รับโอน ห้าพัน บาท ใช้ได้"},
      {"จำนวน 500บ", "จำนวน ห้าร้อย บาท"},
      {"ค่าส่ง 30 บ", "ค่าส่ง สามสิบ บาท"},
      {"ราคา 20บ.", "ราคา ยี่สิบ บาท"},
  });
  // A Thai letter after it makes it a word.
  expect_normalized({
      {"500 บริษัท", "ห้าร้อย บริษัท"},
      {"มี 3 บท", "มี สาม บท"},
  });
}

TEST(ThMoney, BahtWrittenThbAfterAnAmount) {
  expect_normalized({
      {"ใช้จ่ายผ่านบัตร 2,500.00THB ที่ร้าน", "ใช้จ่ายผ่านบัตร สองพันห้าร้อย บาท ที่ร้าน"},
      {"ยอด 150 THB", "ยอด หนึ่งร้อยห้าสิบ บาท"},
      {"ถอน 350.00บ คงเหลือ", "ถอน สามร้อยห้าสิบ บาท คงเหลือ"},
  });
  // A longer code of letters is no baht; a pair of currencies has no amount.
  expect_normalized({
      {"คู่เงิน USD/THB", "คู่เงิน USD THB"},
  });
}

TEST(ThMoney, WholeBahtAmountsSayNoZeroSatang) {
  expect_normalized({
      {"ราคา 150.00 บาท", "ราคา หนึ่งร้อยห้าสิบ บาท"},
      {"ยอดค้างชำระ 1,198.00 บาท", "ยอดค้างชำระ หนึ่งพันหนึ่งร้อยเก้าสิบแปด บาท"},
      {"รวม 599.00บาท", "รวม ห้าร้อยเก้าสิบเก้า บาท"},
      {"ค่าส่ง 40.0 บาท", "ค่าส่ง สี่สิบ บาท"},
      {"ราคา ฿150.00", "ราคา หนึ่งร้อยห้าสิบ บาท"},
      {"ราคา ฿ 1,200.00 เท่านั้น", "ราคา หนึ่งพันสองร้อย บาท เท่านั้น"},
      {"ราคา 10.00-20.00 บาท", "ราคา สิบ ถึง ยี่สิบ บาท"},
      {"ราคา ฿1,200.00-1,500.00", "ราคา หนึ่งพันสองร้อย ถึง หนึ่งพันห้าร้อย บาท"},
      {"ราคา ฿99.50-150.00", "ราคา เก้าสิบเก้าจุดห้าศูนย์ ถึง หนึ่งร้อยห้าสิบ บาท"},
      {"ราคา 100.00 บ.", "ราคา หนึ่งร้อย บาท"},
  });
  // Satang that are not zero are said; zeros elsewhere are a decimal or a
  // clock time.
  expect_normalized({
      {"ราคา 25.50 บาท", "ราคา ยี่สิบห้าจุดห้าศูนย์ บาท"},
      {"ราคา 1.005 บาท", "ราคา หนึ่งจุดศูนย์ศูนย์ห้า บาท"},
      {"น้ำหนัก 2.00 กก.", "น้ำหนัก สองจุดศูนย์ศูนย์ กิโลกรัม"},
      {"เวลา 10.00 น.", "เวลา สิบ นาฬิกา"},
      {"เวลา 20.00 น. ราคา 300 บาท", "เวลา ยี่สิบ นาฬิกา ราคา สามร้อย บาท"},
  });
}

TEST(ThMoney, PriceMark) {
  expect_normalized({
      {"ขายยกแปลง ตารางวาละ 85,000.-", "ขายยกแปลง ตารางวาละ แปดหมื่นห้าพัน บาท"},
      {"ลดเหลือ 4,990.- จากปกติ 5,990.-", "ลดเหลือ สี่พันเก้าร้อยเก้าสิบ บาท จากปกติ ห้าพันเก้าร้อยเก้าสิบ บาท"},
      {"ราคาเพียง 199.- ส่งฟรี", "ราคาเพียง หนึ่งร้อยเก้าสิบเก้า บาท ส่งฟรี"},
  });
  // The currency is said once where it is also written.
  expect_normalized({
      {"ราคา 12,500.- บาท", "ราคา หนึ่งหมื่นสองพันห้าร้อย . บาท"},
      {"ราคา \u0E3F199.-", "ราคา หนึ่งร้อยเก้าสิบเก้า บาท ."},
  });
}

TEST(ThMoney, MillionMarkInASentenceAboutMoney) {
  expect_normalized({
      {"งบโปรเจกต์นี้ 2.5M นะ", "งบโปรเจกต์นี้ สองจุดห้า ล้าน นะ"},
      {"งบ 2.5M บาท", "งบ สองจุดห้า ล้าน บาท"},
      {"ราคา 1.2M", "ราคา หนึ่งจุดสอง ล้าน"},
      {"ราคา 1.2 M", "ราคา หนึ่งจุดสอง ล้าน"},
      {"ขายได้ 3M บาท", "ขายได้ สาม ล้าน บาท"},
      // The currency is said after the million.
      {"ระดมทุนได้ $3M", "ระดมทุนได้ สาม ล้าน ดอลลาร์"},
      {"คอนโด ราคา ฿4.5M", "คอนโด ราคา สี่จุดห้า ล้าน บาท"},
  });
  // Small m, another unit, or no money in the sentence: the metre or the
  // unit as before.
  expect_normalized({
      {"งบ 2.5m", "งบ สองจุดห้า เมตร"},
      {"วิ่ง 100M", "วิ่ง หนึ่งร้อย เมตร"},
      {"วิ่ง 100m", "วิ่ง หนึ่งร้อย เมตร"},
      {"ราคา 5MB", "ราคา ห้า เมกะไบต์"},
  });
  // A money word counts earlier on the line of the mark or right after it:
  // not on an earlier line, nor later on its own.
  expect_normalized({
      {"งบ\nวิ่ง 100M", "งบ วิ่ง หนึ่งร้อย เมตร"},
      {"สวัสดีครับทุกคน\nวิ่ง 100M แล้วงบ", "สวัสดีครับทุกคน วิ่ง หนึ่งร้อย เมตร แล้วงบ"},
      {"สวัสดีครับทุกคน\nงบ 2.5M", "สวัสดีครับทุกคน งบ สองจุดห้า ล้าน"},
  });
}

TEST(ThMoney, KAfterACurrencySignIsAThousand) {
  expect_normalized({
      {"BTC ทะลุ $100k แล้ว", "BTC ทะลุ หนึ่งแสน ดอลลาร์ แล้ว"},
      {"งบ ฿2.5K", "งบ สองพันห้าร้อย บาท"},
      {"เป้า $1,200k", "เป้า หนึ่งล้านสองแสน ดอลลาร์"},
      // Without a sign the k is read as written; a unit stays a unit.
      {"เงินเดือน 25K ขึ้นไป", "เงินเดือน ยี่สิบห้า เค ขึ้นไป"},
      {"จอ 4K", "จอ สี่ เค"},
  });
}

TEST(ThMoney, CasualThousandsInARangeOrARate) {
  expect_normalized({
      {"เงินเดือน 35K-50K", "เงินเดือน สามสิบห้า เค ถึง ห้าสิบ เค"},
      {"เงินเดือน 20k - 25k", "เงินเดือน ยี่สิบ เค ถึง ยี่สิบห้า เค"},
      {"เช่า 25k/เดือน", "เช่า ยี่สิบห้า เค ต่อ เดือน"},
      {"เช่า 8.5k/เดือน", "เช่า แปดจุดห้า เค ต่อ เดือน"},
  });
  // A unit starting with k, or a currency sign before the amount: as before.
  expect_normalized({
      {"หนัก 5kg", "หนัก ห้า กิโลกรัม"},
      {"งบ $100k", "งบ หนึ่งแสน ดอลลาร์"},
  });
}

TEST(ThMoney, MaskedAmountSaysItsKnownPartAndSomeMore) {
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
