// Thai slashes and signs read by what they join: a rate per a working day
// or a microlitre, speeds down and up, shares of a hundred, "24/7", a
// registration number after its class code, capitals paired by a slash;
// the change arrow, casual thousands in a range, "5G", the sides of a box
// added up, mixed numbers before a measure, named ratios; and the state
// enterprises, levels, match results and SMS numbers of everyday text.
// Each with the nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

TEST(ThSlashForms, RatePerWorkingDayAndPerMicrolitre) {
  expect_normalized({
      {"ลาได้ 6 วันทำงาน/ปี", "ลาได้ หก วันทำงาน ต่อ ปี"},
      {"ลาได้ 10 วันทำการ/ปี", "ลาได้ สิบ วันทำการ ต่อ ปี"},
      {"WBC 11,200 cells/µL", "WBC หนึ่งหมื่นหนึ่งพันสองร้อย cells ต่อ ไมโครลิตร"},
      {"พบ 40 copies/μL", "พบ สี่สิบ copies ต่อ ไมโครลิตร"},
      {"ระดับ 3 units/µg", "ระดับ สาม units ต่อ ไมโครกรัม"},
      // A rate chain goes on per an amount of a unit.
      {"eGFR 68 mL/min/1.73m²", "eGFR หกสิบแปด มิลลิลิตร ต่อ นาที ต่อ หนึ่งจุดเจ็ดสาม เมตร กำลังสอง"},
  });
  // Units on both sides of a rate keep their own reading.
  expect_normalized({
      {"Cholesterol 238 mg/dL", "Cholesterol สองร้อยสามสิบแปด มิลลิกรัม ต่อ เดซิลิตร"},
      {"ราคา 5 บาท/ชิ้น", "ราคา ห้า บาท ต่อ ชิ้น"},
  });
}

TEST(ThSlashForms, NumbersWithASlashThatAreNoFraction) {
  expect_normalized({
      // Speeds down and up before a data rate.
      {"เน็ต 1000/500 Mbps", "เน็ต หนึ่งพัน ทับ ห้าร้อย Mbps"},
      {"เน็ต 300/300Mbps", "เน็ต สามร้อย ทับ สามร้อย Mbps"},
      {"ไฟเบอร์ 2/1 Gbps", "ไฟเบอร์ สอง ทับ หนึ่ง Gbps"},
      // Shares of a hundred.
      {"แบ่งกัน 50/50", "แบ่งกัน ห้าสิบ ห้าสิบ"},
      {"สัดส่วน 70/30 ผู้ซื้อจ่าย", "สัดส่วน เจ็ดสิบ สามสิบ ผู้ซื้อจ่าย"},
      // Open every hour of every day.
      {"เปิด 24/7", "เปิด ยี่สิบสี่ ชั่วโมง เจ็ด วัน"},
      {"บริการ 24 / 7 ค่ะ", "บริการ ยี่สิบสี่ ชั่วโมง เจ็ด วัน ค่ะ"},
      // A registration number after its class code.
      {"ทะเบียนยาเลขที่ 1A 234/60", "ทะเบียนยา เลขที่ หนึ่ง เอ สองร้อยสามสิบสี่ ทับ หกสิบ"},
      {"เลขที่ 2C 15/57", "เลขที่ สอง ซี สิบห้า ทับ ห้าสิบเจ็ด"},
  });
  // Fractions, other sums, a date of July and a house number keep their
  // readings.
  expect_normalized({
      {"ใช้ 1/2 ถ้วย", "ใช้ หนึ่ง ส่วน สอง ถ้วย"},
      {"ได้ 40/50", "ได้ สี่สิบ ส่วน ห้าสิบ"},
      {"วันที่ 24/7", "วันที่ ยี่สิบสี่ กรกฎาคม"},
      {"บ้านเลขที่ 50/50", "บ้าน เลขที่ ห้าสิบ ทับ ห้าสิบ"},
      {"ใช้ 3/4 ส่วน", "ใช้ สาม ส่วน สี่ ส่วน"},
  });
}

TEST(ThSlashForms, CapitalsPairedByASlash) {
  expect_normalized({
      {"USDT/THB ตอนนี้", "USDT THB ตอนนี้"},
      {"คู่ BTC/USDT", "คู่ BTC USDT"},
      {"P/BV ต่ำ", "พี BV ต่ำ"},
      {"ค่า EV/S สูง", "ค่า EV เอส สูง"},
  });
  // Two names that are no trading pair are alternatives.
  expect_normalized({
      {"ส่งผ่าน Shopee/Lazada", "ส่งผ่าน Shopee หรือ Lazada"},
      {"ค่าย AIS/TRUE", "ค่าย AIS หรือ TRUE"},
  });
}

TEST(ThSlashForms, DatesWithAYearOfTwoDigits) {
  expect_normalized({
      {"ราคา ณ 12/03/68 กก.ละ 68 บาท", "ราคา ณ สิบสอง มีนาคม หกสิบแปด กิโลกรัม ละ หกสิบแปด บาท"},
      {"ประกาศ 1/10/67", "ประกาศ หนึ่ง ตุลาคม หกสิบเจ็ด"},
      {"ส่งของ 31/12/24 แล้ว", "ส่งของ สามสิบเอ็ด ธันวาคม ยี่สิบสี่ แล้ว"},
  });
  // No such day or month, or a longer chain: as before.
  expect_normalized({
      {"ค่า 60/90/12", "ค่า หกสิบ เก้าสิบ สิบสอง"},
      {"ค่า 12/13/68", "ค่า สิบสอง สิบสาม หกสิบแปด"},
  });
}

TEST(ThSignForms, ChangeArrowBetweenAmounts) {
  expect_normalized({
      {"คูลดาวน์ 120 → 100 วินาที", "คูลดาวน์ หนึ่งร้อยยี่สิบ เป็น หนึ่งร้อย วินาที"},
      {"HP 560→590", "HP ห้าร้อยหกสิบ เป็น ห้าร้อยเก้าสิบ"},
      {"ดอกเบี้ย 5% → 6%", "ดอกเบี้ย ห้า เปอร์เซ็นต์ เป็น หก เปอร์เซ็นต์"},
  });
  // Between places the arrow stays a way from one to the other.
  expect_normalized({
      {"กรุงเทพ → เชียงใหม่", "กรุงเทพ ถึง เชียงใหม่"},
  });
}

TEST(ThSignForms, CasualThousandsInARangeOrARate) {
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

TEST(ThSignForms, NetworkGenerationsAndSidesAddedUp) {
  expect_normalized({
      {"แพ็กเกจ 5G ไม่ลดสปีด", "แพ็กเกจ ห้า จี ไม่ลดสปีด"},
      {"รองรับ 4G", "รองรับ สี่ จี"},
      {"ขนาดรวม (ก+ย+ส) ไม่เกิน 120 ซม.", "ขนาดรวม กว้าง บวก ยาว บวก สูง ไม่เกิน หนึ่งร้อยยี่สิบ เซนติเมตร"},
      {"ก + ย ไม่เกิน 60", "กว้าง บวก ยาว ไม่เกิน หกสิบ"},
  });
  // Grams in small letters, and a sum of numbers, keep their readings.
  expect_normalized({
      {"น้ำตาล 5g", "น้ำตาล ห้า กรัม"},
      {"เน็ต 40GB", "เน็ต สี่สิบ กิกะไบต์"},
  });
}

TEST(ThSignForms, MixedNumbersBeforeAMeasure) {
  expect_normalized({
      {"น้ำตาล 1 1/2 ช้อนโต๊ะ", "น้ำตาล หนึ่ง ช้อนโต๊ะ ครึ่ง"},
      {"แป้ง 2 1/2 ถ้วย", "แป้ง สอง ถ้วย ครึ่ง"},
      {"เกลือ 1 1/4 ช้อนชา", "เกลือ หนึ่ง กับ หนึ่ง ส่วน สี่ ช้อนชา"},
  });
  // No measure after it: a number and a fraction as before.
  expect_normalized({
      {"ข้อ 1 1/2", "ข้อ หนึ่ง หนึ่ง ส่วน สอง"},
  });
}

TEST(ThSignForms, NamedRatios) {
  expect_normalized({
      {"อัตราส่วนแป้ง:น้ำ = 1:1.5", "อัตราส่วนแป้ง ต่อ น้ำ เท่ากับ หนึ่ง ต่อ หนึ่งจุดห้า"},
      {"สัดส่วนข้าว:น้ำ = 1:2", "สัดส่วนข้าว ต่อ น้ำ เท่ากับ หนึ่ง ต่อ สอง"},
  });
}

TEST(ThEverydayForms, StateEnterprisesLevelsResultsAndSmsNumbers) {
  expect_normalized({
      {"กฟภ. แจ้งดับไฟ", "การไฟฟ้าส่วนภูมิภาค แจ้งดับไฟ"},
      {"กฟน. แจ้งดับไฟ", "การไฟฟ้านครหลวง แจ้งดับไฟ"},
      {"กปน. แจ้งน้ำไม่ไหล", "การประปานครหลวง แจ้งน้ำไม่ไหล"},
      {"กปภ. สาขาเชียงใหม่", "การประปาส่วนภูมิภาค สาขาเชียงใหม่"},
      {"Lv.30 ขึ้นไป", "เลเวล สามสิบ ขึ้นไป"},
      {"ตัวละคร LV. 45", "ตัวละคร เลเวล สี่สิบห้า"},
      {"ผลการแข่งขัน BRU 2-0 PSG", "ผลการแข่งขัน BRU สอง ต่อ ศูนย์ PSG"},
      {"ผลแข่ง FS 1-2 TLN", "ผลแข่ง FS หนึ่ง ต่อ สอง TLN"},
      {"ส่ง SMS มาที่ 4545", "ส่ง SMS มาที่ สี่ ห้า สี่ ห้า"},
      {"พิมพ์ส่ง SMS ไปที่ 1175", "พิมพ์ส่ง SMS ไปที่ หนึ่ง หนึ่ง เจ็ด ห้า"},
      {"ตลาดนัดโคกระบือ ม.6", "ตลาดนัดโคกระบือ หมู่ที่ หก"},
  });
  // A contest on a range of days or of a number of people, a place
  // with no SMS, a grade with no market: as before.
  expect_normalized({
      {"แข่งขันวันที่ 3-4", "แข่งขันวันที่ สาม ถึง สี่"},
      {"แข่งขัน 3-5 คน", "แข่งขัน สาม ถึง ห้า คน"},
      {"เดินมาที่ 4545", "เดินมาที่ สี่พันห้าร้อยสี่สิบห้า"},
      {"นักเรียน ม.6", "นักเรียน มอ หก"},
  });
}

}  // namespace
