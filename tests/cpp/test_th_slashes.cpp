// The Thai slash read by what stands on each side: a rate, a count out of
// a total, a house, document or class number, two values side by side,
// alternatives, weekdays, letters of one abbreviation, the items of a
// list and the blanks of a form; each beside the fractions and dates that
// keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace thn = lang::th::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(thn::normalize, cases); }

// The nearby forms, which keep the reading they had.
void expect_unchanged_reading(const std::vector<tests::Case>& cases) { expect_normalized(cases); }

constexpr const char* k2567 = "สองพันห้าร้อยหกสิบเจ็ด";

using tests::cat;

TEST(ThSlashes, HouseNumbersRatesAndDays) {
  expect_normalized({
      // A number with a slash.
      {"บ้านเลขที่ 45/12", "บ้าน เลขที่ สี่สิบห้า ทับ สิบสอง"},
      {"มาตรา 12/1", "มาตรา สิบสอง ทับ หนึ่ง"},
      {"คดีหมายเลขดำที่ 567/2566", "คดีหมายเลขดำที่ ห้าร้อยหกสิบเจ็ด ทับ สองพันห้าร้อยหกสิบหก"},
      {"ครั้งที่ 3/2567", cat({"ครั้งที่ สาม ทับ ", k2567})},
      {"ความดัน 130/85", "ความดัน หนึ่งร้อยสามสิบ ทับ แปดสิบห้า"},
      {"ความดันโลหิต 140/90 มม.ปรอท", "ความดันโลหิต หนึ่งร้อยสี่สิบ ทับ เก้าสิบ มิลลิเมตร ปรอท"},
      {"ที่อยู่ 99/1 ซ.5", "ที่อยู่ เก้าสิบเก้า ทับ หนึ่ง ซอย ห้า"},
      {"วัดความดันได้ 118/76", "วัดความดันได้ หนึ่งร้อยสิบแปด ทับ เจ็ดสิบหก"},
      {"ส่งของที่ 256/8 ซ.ลาดพร้าว", "ส่งของที่ สองร้อยห้าสิบหก ทับ แปด ซอย ลาดพร้าว"},
      {"ปี 2566/2567", "ปี สองพันห้าร้อยหกสิบหก ทับ สองพันห้าร้อยหกสิบเจ็ด"},
      // "Per" between units.
      {"90 กม./ชม.", "เก้าสิบ กิโลเมตร ต่อ ชั่วโมง"},
      {"120กม./ชม.", "หนึ่งร้อยยี่สิบ กิโลเมตร ต่อ ชั่วโมง"},
      {"15,000 บาท/เดือน", "หนึ่งหมื่นห้าพัน บาท ต่อ เดือน"},
      {"80 ครั้ง/นาที", "แปดสิบ ครั้ง ต่อ นาที"},
      {"1,200 บาท/คน/คืน", "หนึ่งพันสองร้อย บาท ต่อ คน ต่อ คืน"},
      {"฿500/เดือน", "ห้าร้อย บาท ต่อ เดือน"},
      {"78 มคก./ลบ.ม.", "เจ็ดสิบแปด ไมโครกรัม ต่อ ลูกบาศก์เมตร"},
      {"126 มก./ดล.", "หนึ่งร้อยยี่สิบหก มิลลิกรัม ต่อ เดซิลิตร"},
      // A day and a month after "วันที่".
      {"วันที่ 5/4 นี้", "วันที่ ห้า เมษายน นี้"},
  });
  expect_unchanged_reading({
      {"1/2 ถ้วย", "หนึ่ง ส่วน สอง ถ้วย"},
      {"3/4 ของงบ", "สาม ส่วน สี่ ของงบ"},
      {"และ/หรือ", "และ ทับ หรือ"},
      {"วัน/เดือน/ปีเกิด", "วัน ทับ เดือน ทับ ปีเกิด"},
      {"10 km/h", "สิบ กิโลเมตร ต่อ ชั่วโมง"},
      {"5/4/2567", cat({"วันที่ ห้า เมษายน พุทธศักราช ", k2567})},
  });
}

TEST(ThSlashes, RatesClassRoomsAndDocumentNumbers) {
  expect_normalized({
      // A currency per any noun.
      {"จ่ายปันผล 0.80 บาท/หุ้น", "จ่ายปันผล ศูนย์จุดแปดศูนย์ บาท ต่อ หุ้น"},
      {"ตั๋ว 500 บาท/ที่นั่ง", "ตั๋ว ห้าร้อย บาท ต่อ ที่นั่ง"},
      {"ราคา 1,000 บาท / ชิ้น", "ราคา หนึ่งพัน บาท ต่อ ชิ้น"},
      // Two Latin units after a number.
      {"ระดับน้ำตาลในเลือด 126 mg/dL", "ระดับน้ำตาลในเลือด หนึ่งร้อยยี่สิบหก มิลลิกรัม ต่อ เดซิลิตร"},
      {"ยา 5 IU/kg", "ยา ห้า IU ต่อ กิโลกรัม"},
      // A class room after a school grade.
      {"นักเรียนห้อง ม.5/3 เข้าแถว", "นักเรียนห้อง มอ ห้า ทับ สาม เข้าแถว"},
      {"ห้อง ป.6/2", "ห้อง ปอ หก ทับ สอง"},
      // A document number keeps its leading zero and says every digit.
      {"ตามหนังสือที่ กค 0702/1234 ลงวันที่", "ตามหนังสือที่ กค ศูนย์ เจ็ด ศูนย์ สอง ทับ หนึ่ง สอง สาม สี่ ลงวันที่"},
      {"ที่ นร 0505/ว 123", "ที่ นร ศูนย์ ห้า ศูนย์ ห้า ทับ ว หนึ่ง สอง สาม"},
      {"ที่ นร 0505/ว123", "ที่ นร ศูนย์ ห้า ศูนย์ ห้า ทับ ว หนึ่ง สอง สาม"},
  });
  // Fractions, dates, house numbers and letters with no number before them
  // read as they did.
  expect_normalized({
      {"ผสม 1/2 ถ้วย", "ผสม หนึ่ง ส่วน สอง ถ้วย"},
      {"วันที่ 05/04", "วันที่ ห้า เมษายน"},
      {"บ้านเลขที่ 45/12", "บ้าน เลขที่ สี่สิบห้า ทับ สิบสอง"},
      {"ค่า P/E ของตลาด", "ค่า พี อี ของตลาด"},
      {"ม.6", "มอ หก"},
      {"ม.5/2567", "มอ ห้า ทับ สองพันห้าร้อยหกสิบเจ็ด"},
  });
}

TEST(ThSlashes, BarePricePerTimeOrUnit) {
  expect_normalized({
      {"ค่าเช่า 9,500/เดือน ใกล้ตลาด", "ค่าเช่า เก้าพันห้าร้อย ต่อ เดือน ใกล้ตลาด"},
      {"บุฟเฟต์ 500/คน", "บุฟเฟต์ ห้าร้อย ต่อ คน"},
      {"จ้างรายชั่วโมง 80/ชม.", "จ้างรายชั่วโมง แปดสิบ ต่อ ชั่วโมง"},
      {"ห้องละ 1,200 / คืน", "ห้องละ หนึ่งพันสองร้อย ต่อ คืน"},
  });
  // Between two numbers, or after a house number, the slash keeps its reading.
  expect_normalized({
      {"บ้านเลขที่ 45/12", "บ้าน เลขที่ สี่สิบห้า ทับ สิบสอง"},
      {"บ้านเลขที่ 99/ห้อง 5", "บ้าน เลขที่ เก้าสิบเก้า ทับ ห้อง ห้า"},
      {"ความดัน 130/85", "ความดัน หนึ่งร้อยสามสิบ ทับ แปดสิบห้า"},
      {"แบ่ง 3/4 ของงบ", "แบ่ง สาม ส่วน สี่ ของงบ"},
  });
}

TEST(ThSlashes, RatePerWorkingDayAndPerMicrolitre) {
  expect_normalized({
      {"ลาได้ 6 วันทำงาน/ปี", "ลาได้ หก วันทำงาน ต่อ ปี"},
      {"ลาได้ 10 วันทำการ/ปี", "ลาได้ สิบ วันทำการ ต่อ ปี"},
      {"WBC 11,200 cells/µL", "WBC หนึ่งหมื่นหนึ่งพันสองร้อย cells ต่อ ไมโครลิตร"},
      {"พบ 40 copies/μL", "พบ สี่สิบ copies ต่อ ไมโครลิตร"},
      {"ระดับ 3 units/µg", "ระดับ สาม units ต่อ ไมโครกรัม"},
      // A rate chain goes on per an amount of a unit.
      {"eGFR 68 mL/min/1.73m²", "eGFR หกสิบแปด มิลลิลิตร ต่อ นาที ต่อ หนึ่งจุดเจ็ดสาม ตารางเมตร"},
  });
  // Units on both sides of a rate keep their own reading.
  expect_normalized({
      {"Cholesterol 238 mg/dL", "Cholesterol สองร้อยสามสิบแปด มิลลิกรัม ต่อ เดซิลิตร"},
      {"ราคา 5 บาท/ชิ้น", "ราคา ห้า บาท ต่อ ชิ้น"},
  });
}

TEST(ThSlashes, CountOutOfATotalSaysJak) {
  expect_normalized({
      {"งวดที่ 37/360 จำนวน 15,200 บาท", "งวดที่ สามสิบเจ็ด จาก สามร้อยหกสิบ จำนวน หนึ่งหมื่นห้าพันสองร้อย บาท"},
      {"ยิงเข้ากรอบ 7/15 ครั้ง", "ยิงเข้ากรอบ เจ็ด จาก สิบห้า ครั้ง"},
      {"ยิงเข้ากรอบ 7/15", "ยิงเข้ากรอบ เจ็ด จาก สิบห้า"},
      {"ตอบถูก 8/10 ข้อ", "ตอบถูก แปด จาก สิบ ข้อ"},
      {"ยิงประตูได้ 3 / 9 ครั้ง", "ยิงประตูได้ สาม จาก เก้า ครั้ง"},
  });
  // A fraction and a house number keep their readings.
  expect_normalized({
      {"ใช้แป้ง 1/2 ถ้วย", "ใช้แป้ง หนึ่ง ส่วน สอง ถ้วย"},
      {"บ้านเลขที่ 12/3", "บ้าน เลขที่ สิบสอง ทับ สาม"},
      {"สัดส่วน 3/4", "สัดส่วน สาม ส่วน สี่"},
  });
}

TEST(ThSlashes, SlashesBetweenValues) {
  expect_normalized({
      // Memory: RAM and storage, or the sizes a model comes in.
      {"รุ่น 8/256GB", "รุ่น แปด ทับ สองร้อยห้าสิบหก กิกะไบต์"},
      {"RAM 12/512 GB", "RAM สิบสอง ทับ ห้าร้อยสิบสอง กิกะไบต์"},
      {"ความจุ 128/256/512GB", "ความจุ หนึ่งร้อยยี่สิบแปด หรือ สองร้อยห้าสิบหก หรือ ห้าร้อยสิบสอง กิกะไบต์"},
      {"ความจุ 4/64GB", "ความจุ สี่ ทับ หกสิบสี่ กิกะไบต์"},
      // A bid and an ask in a sentence about exchange rates.
      {"เงินบาทเปิดที่ 34.25/27 บาทต่อดอลลาร์", "เงินบาทเปิดที่ สามสิบสี่จุดสองห้า ถึง สอง เจ็ด บาทต่อดอลลาร์"},
      {"ค่าเงินเยน 0.2310/15", "ค่าเงินเยน ศูนย์จุดสองสามหนึ่งศูนย์ ถึง หนึ่ง ห้า"},
      // Two labelled values side by side.
      {"Single-Core 2,210 / Multi-Core 6,845", "Single Core สองพันสองร้อยสิบ , Multi Core หกพันแปดร้อยสี่สิบห้า"},
      {"ชนะ 3 / แพ้ 2", "ชนะ สาม , แพ้ สอง"},
      // A rate chain: every slash per.
      {"ค่าทิป 1,500 บาท/ท่าน/ทริป", "ค่าทิป หนึ่งพันห้าร้อย บาท ต่อ ท่าน ต่อ ทริป"},
      {"ค่าเรือ 300 บาท/คน/รอบ", "ค่าเรือ สามร้อย บาท ต่อ คน ต่อ รอบ"},
  });
  // A fraction, a price per a unit and a decimal score stay as they were.
  expect_normalized({
      {"ใช้ 1/2 ถ้วย", "ใช้ หนึ่ง ส่วน สอง ถ้วย"},
      {"ราคา 5/10 บาท", "ราคา ห้า ส่วน สิบ บาท"},
      {"8GB/256GB", "แปด กิกะไบต์ ทับ สองร้อยห้าสิบหก กิกะไบต์"},
  });
}

TEST(ThSlashes, SerialsSeasonsAndLanes) {
  expect_normalized({
      // The serial of a receipt or an invoice keeps its leading zeros.
      {"เลขที่ใบเสร็จ INV-2569/00482", "เลขที่ ใบเสร็จ INV สองพันห้าร้อยหกสิบเก้า ทับ ศูนย์ ศูนย์ สี่ แปด สอง"},
      {"ใบสั่งซื้อ PO-2024/0015", "ใบสั่งซื้อ PO สองพันยี่สิบสี่ ทับ ศูนย์ ศูนย์ หนึ่ง ห้า"},
      // A season or crop year and the next one.
      {"ฤดูการผลิต 2567/68", "ฤดูการผลิต สองพันห้าร้อยหกสิบเจ็ด ทับ หกสิบแปด"},
      {"ฤดูกาล 2024/25", "ฤดูกาล สองพันยี่สิบสี่ ทับ ยี่สิบห้า"},
      {"ปีการผลิต 2569/70 ดีขึ้น", "ปีการผลิต สองพันห้าร้อยหกสิบเก้า ทับ เจ็ดสิบ ดีขึ้น"},
      // The number of a lane, its name between.
      {"ซ.กิ่งแก้ว 25/1", "ซอย กิ่งแก้ว ยี่สิบห้า ทับ หนึ่ง"},
      {"ซอยสุขุมวิท 101/1", "ซอยสุขุมวิท หนึ่งร้อยเอ็ด ทับ หนึ่ง"},
      {"ตรอก วัดโพธิ์ 3/2", "ตรอก วัดโพธิ์ สาม ทับ สอง"},
  });
  // Fractions and dates stay what they are.
  expect_normalized({
      {"ใช้แป้ง 3/4 ถ้วย", "ใช้แป้ง สาม ส่วน สี่ ถ้วย"},
      {"ซอย 5 ยาว 1/2 กิโลเมตร", "ซอย ห้า ยาว หนึ่ง ส่วน สอง กิโลเมตร"},
      {"วันที่ 5/04", "วันที่ ห้า เมษายน"},
  });
}

TEST(ThSlashes, SpeedsSharesAndRegistrations) {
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

TEST(ThSlashes, CapitalsPairedByASlash) {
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

TEST(ThSlashes, TwoLettersWithASlashAreOneAbbreviation) {
  expect_normalized({
      {"หมายเลข S/N 123", "หมายเลข เอส เอ็น หนึ่งร้อยยี่สิบสาม"},
      {"แอร์ A/C เสีย", "แอร์ เอ ซี เสีย"},
      {"ค่า P/E ต่ำ", "ค่า พี อี ต่ำ"},
      {"มีไซส์ S/M/L", "มีไซส์ เอส เอ็ม แอล"},
      // Words on both sides are alternatives.
      {"กดปุ่ม ON/OFF", "กดปุ่ม ON หรือ OFF"},
  });
}

TEST(ThSlashes, SlashBetweenWeekdaysMeansBoth) {
  expect_normalized({
      {"เก็บขยะวันจันทร์/พฤหัสบดี", "เก็บขยะวันจันทร์ และ พฤหัสบดี"},
      {"เปิดวันเสาร์ / อาทิตย์", "เปิดวันเสาร์ และ อาทิตย์"},
      {"เรียนวันอังคาร/พุธ/ศุกร์", "เรียนวันอังคาร และ พุธ และ ศุกร์"},
      // Words that are no weekdays are alternatives; a week after an
      // amount is a rate.
      {"เพศชาย/หญิง", "เพศชาย หรือ หญิง"},
      {"ค่าจ้าง 500 บาท/อาทิตย์", "ค่าจ้าง ห้าร้อย บาท ต่อ อาทิตย์"},
  });
}

TEST(ThSlashes, SpacedSlashSetsItemsOfAListApart) {
  expect_normalized({
      {"นัดที่ 1 16.00 น. / นัดที่ 2 18.30 น.",
       "นัดที่ หนึ่ง สิบหก นาฬิกา , นัดที่ สอง สิบแปด นาฬิกา สามสิบ นาที"},
      {"คุณแม่ 10,000.- / คุณวิชัย 5,000.-", "คุณแม่ หนึ่งหมื่น บาท , คุณวิชัย ห้าพัน บาท"},
      // Two words alone on each side are alternatives.
      {"ห้องประชุม / ห้องสมุด", "ห้องประชุม หรือ ห้องสมุด"},
      // A rate and a fraction keep their words with blanks around the slash.
      {"ราคา 100 บาท / เดือน", "ราคา หนึ่งร้อย บาท ต่อ เดือน"},
      {"ใช้ 1 / 2 ถ้วย", "ใช้ หนึ่ง ส่วน สอง ถ้วย"},
  });
}

TEST(ThSlashes, BlankFormSlashesAreSilent) {
  for (const char* input : {"วันที่ ..../..../....", "วันที่ ......../......../........", "ลงชื่อ ____/____/____",
                            "วันเกิด …/…/…", "วันที่ .... / .... / ...."}) {
    const std::string out = thn::normalize(input);
    EXPECT_EQ(out.find("ทับ"), std::string::npos) << input << " -> " << out;
    EXPECT_EQ(out.find('/'), std::string::npos) << input << " -> " << out;
  }
  expect_normalized({{"ลงชื่อ ____/____/____", "ลงชื่อ"}});
}

}  // namespace
