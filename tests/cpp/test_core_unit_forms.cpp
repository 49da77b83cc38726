// Units as real text writes them, through each language's whole normalizer:
// capitals, powers as signs or digits, electrical ratings and air quality,
// beside the forms that keep their readings (a name, a model, a network, a
// room count).
#include <gtest/gtest.h>

#include <string>

#include "whole_readings.hpp"

namespace {

using tests::id_heard;
using tests::th_heard;
using tests::without_spaces;

TEST(ViUnitForms, CapitalsPowersRatingsAndAirQuality) {
  tests::expect_heard({
      {"Quãng đường 15 Km, xe nặng 2 KG", "quãng đường mười lăm ki lô mét xe nặng hai ki lô gam"},
      {"Chai 500 ML, gói 100 Gr", "chai năm trăm mi li lít gói một trăm gam"},
      {"Thể tích 7 dm³, diện tích 3 dm²", "thể tích bảy đê xi mét khối diện tích ba đê xi mét vuông"},
      {"Căn hộ 75 m2, lô đất 120m²", "căn hộ bảy mươi lăm mét vuông lô đất một trăm hai mươi mét vuông"},
      {"Đường dây 500 kV và 220KV", "đường dây năm trăm ki lô vôn và hai trăm hai mươi ki lô vôn"},
      {"Máy biến áp 250 MVA, 63 kVA", "máy biến áp hai trăm năm mươi mê ga vôn am pe sáu mươi ba ki lô vôn am pe"},
      {"Sản lượng 1.200 GWh, công suất 5 GW", "sản lượng một nghìn hai trăm gi ga oát giờ công suất năm gi ga oát"},
      {"Dòng sạc 500 mA, dòng ngắn mạch 10 kA", "dòng sạc năm trăm mi li am pe dòng ngắn mạch mười ki lô am pe"},
      {"Bụi mịn 45 μg/m3, có nơi 60 ug/m³", "bụi mịn bốn mươi lăm mic rô gam trên mét khối có nơi sáu mươi mic rô gam trên mét khối"},
      {"Nồng độ CO2 410 ppm, chì 3 ppb", "nồng độ xê ô hai bốn trăm mười phần triệu chì ba phần tỷ"},
      // A unit in its own mixed case alone.
      {"Máy biến áp bao nhiêu kVA là đủ", "máy biến áp bao nhiêu ki lô vôn am pe là đủ"},
      // Not after a number, or a model, a network or a word.
      {"Mạng 5G phủ sóng", "mạng năm gờ phủ sóng"},
      {"Có 2 ma nữ", "có hai ma nữ"},
  });
}

TEST(ThUnitForms, CapitalsPowersRatingsAndAirQuality) {
  tests::expect_cases(th_heard, {
      {"ผง 100 Gr ยาว 50 Cm", "ผงหนึ่งร้อยกรัมยาวห้าสิบเซนติเมตร"},
      {"พื้นที่ 12 m² ถัง 5 m³", "พื้นที่สิบสองตารางเมตรถังห้าลูกบาศก์เมตร"},
      {"ห้อง 40 cm² ท่อ 7 dm²", "ห้องสี่สิบตารางเซนติเมตรท่อเจ็ดตารางเดซิเมตร"},
      {"ราคา 500 บาท/m² ค่าไฟ 4 บาท/kWh", "ราคาห้าร้อยบาทต่อตารางเมตรค่าไฟสี่บาทต่อกิโลวัตต์ชั่วโมง"},
      {"สถานี 250 MVA 63 kVA", "สถานีสองร้อยห้าสิบเมกะโวลต์แอมแปร์หกสิบสามกิโลโวลต์แอมแปร์"},
      {"ผลิตได้ 100 MWh หรือ 1,200 GWh", "ผลิตได้หนึ่งร้อยเมกะวัตต์ชั่วโมงหรือหนึ่งพันสองร้อยกิกะวัตต์ชั่วโมง"},
      {"กระแส 500 mA", "กระแสห้าร้อยมิลลิแอมแปร์"},
      {"ฝุ่น 45 µg/m³ บางจุด 60 ug/m3", "ฝุ่นสี่สิบห้าไมโครกรัมต่อลูกบาศก์เมตรบางจุดหกสิบไมโครกรัมต่อลูกบาศก์เมตร"},
      {"ฝุ่น 35 มคก./ลบ.ม.", "ฝุ่นสามสิบห้าไมโครกรัมต่อลูกบาศก์เมตร"},
      {"CO2 410 ppm", "COสองสี่ร้อยสิบส่วนในล้านส่วน"},
      // The letters of a data plan, said one by one, stay for the reader of
      // letters; so does a model.
      {"ค่าบริการ 0.25 บาท/KB", "ค่าบริการศูนย์จุดสองห้าบาทต่อKB"},
      {"การ์ด RTX 4090", "การ์ดRTXสี่ศูนย์เก้าศูนย์"},
  }, [](const std::string& expected) { return without_spaces(expected); });
}

// "km" in any case before a number marks a kilometre post on a road; after
// a number it is the unit.
TEST(ThUnitForms, KilometrePostsBeforeTheirNumber) {
  tests::expect_cases(th_heard, {
      {"ทางหลวง 32 ช่วง KM 75 มีงานซ่อมผิวทาง", "ทางหลวงสามสิบสองช่วงกิโลเมตรที่เจ็ดสิบห้ามีงานซ่อมผิวทาง"},
      {"รถเสียที่ Km 112 ขาออก", "รถเสียที่กิโลเมตรที่หนึ่งร้อยสิบสองขาออก"},
      {"จุดพักรถบริเวณ km.8 ถนนสายเอเชีย", "จุดพักรถบริเวณกิโลเมตรที่แปดถนนสายเอเชีย"},
      {"อุบัติเหตุช่วงKM19+300", "อุบัติเหตุช่วงกิโลเมตรที่สิบเก้าบวกสามร้อย"},
      {"ปิดช่องทาง KM 20–KM 26", "ปิดช่องทางกิโลเมตรที่ยี่สิบถึงกิโลเมตรที่ยี่สิบหก"},
      {"จุดตรวจ KM ที่ 55", "จุดตรวจกิโลเมตรที่ห้าสิบห้า"},
      // After a number, or inside a longer name, it is no post.
      {"วิ่งได้ 12 KM ใน 1 ชั่วโมง", "วิ่งได้สิบสองกิโลเมตรในหนึ่งชั่วโมง"},
      {"ห่างไป 3 km 2 แยก", "ห่างไปสามกิโลเมตรสองแยก"},
      {"ศิษย์เก่า KMITL 40 คน", "ศิษย์เก่าKMITLสี่สิบคน"},
      {"ค่าผ่านทางช่วง Km ขึ้น 5% ทุกปี", "ค่าผ่านทางช่วงKmขึ้นห้าเปอร์เซ็นต์ทุกปี"},
  }, [](const std::string& expected) { return without_spaces(expected); });
}

TEST(IdUnitForms, CapitalsPowersRatingsAndAirQuality) {
  tests::expect_cases(id_heard, {
      {"Jarak 15 Km, berat 2 KG, 100 Gr", "jarak lima belas kilometer berat dua kilogram seratus gram"},
      {"Luas 7 dm² dan 120 km2", "luas tujuh desimeter kuadrat dan seratus dua puluh kilometer persegi"},
      {"Gardu 250 MVA, PLTU 30 MW", "gardu dua ratus lima puluh megavolt ampere pltu tiga puluh megawatt"},
      {"Produksi 100 MWh atau 1.200 GWh", "produksi seratus megawatt jam atau seribu dua ratus gigawatt jam"},
      {"Arus 500 mA", "arus lima ratus miliampere"},
      {"PM2.5 45 µg/m³, 45 μg/m3, 60 ug/m3",
       "pm dua koma lima empat puluh lima mikrogram per meter kubik empat puluh lima mikrogram per meter kubik enam puluh mikrogram per meter kubik"},
      {"CO2 410 ppm", "co dua empat ratus sepuluh bagian per sejuta"},
      {"Asam folat 400 ug", "asam folat empat ratus mikrogram"},
      // A room count, a name, a connection said by its letters, a network.
      {"Rumah 3 KT 2 KM", "rumah tiga kamar tidur dua kamar mandi"},
      {"Nilai MW turun", "nilai mw turun"},
      {"Daya 1.300 VA", "daya seribu tiga ratus va"},
      {"Harga per GB", "harga per gb"},
  }, [](const std::string& expected) { return tests::heard(expected); });
}

}  // namespace
