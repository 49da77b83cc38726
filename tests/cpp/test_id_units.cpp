// Indonesian units after a number: the letter case that tells them apart,
// machines, electrical ratings, batteries and volumes, inch marks of
// screens, engine sizes, apertures, the counters of the kitchen and the
// shop, network generations and temperature scales; each beside the
// nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/spec_numbers.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

using tests::run;

TEST(IdUnits, CaseDecidesTheUnit) {
  expect_normalized({
      {"Torsi 12 Nm", "Torsi dua belas newton meter"},
      {"Panjang gelombang 12 nm", "Panjang gelombang dua belas nanometer"},
      {"Waktu respons 5 µs", "Waktu respons lima mikrodetik"},
      {"Waktu respons 5 μs", "Waktu respons lima mikrodetik"},
      {"Ping 25 ms", "Ping dua puluh lima milidetik"},
      // The point of a type size in small letters; the firm in capitals.
      {"huruf Arial 12 pt", "huruf Arial dua belas poin"},
      {"ukuran 10,5pt", "ukuran sepuluh koma lima poin"},
      {"ada 2 PT Maju", "ada dua perseroan terbatas Maju"},
      // The hour of a rate in a small letter.
      {"kapasitas 9.000 BTU/h", "kapasitas sembilan ribu BTU per jam"},
      {"laju 60 km/h", "laju enam puluh kilometer per jam"},
  });
}

TEST(IdUnits, UnitsOfMachinesAndLabs) {
  expect_normalized({
      {"Konsumsi 1,2 kWh", "Konsumsi satu koma dua kilowatt jam"},
      // Said by their letters.
      {"Genset 5 kVA", "Genset lima ka ve a"},
      {"daya listrik 41,5 kVA", "daya listrik empat puluh satu koma lima ka ve a"},
      {"Daya listrik 1.300 VA", "Daya listrik seribu tiga ratus VA"},
      {"Tekanan ban 30 PSI", "Tekanan ban tiga puluh psi"},
      {"Bising 45 dB", "Bising empat puluh lima desibel"},
      {"Tekanan air 0,8 MPa", "Tekanan air nol koma delapan megapascal"},
      {"Feritin 8 ng/mL", "Feritin delapan nanogram per mililiter"},
      {"Glukosa 6,8 mmol/L", "Glukosa enam koma delapan milimol per liter"},
      {"Emas batangan 1 oz", "Emas batangan satu ons"},
      {"harga 30 oz", "harga tiga puluh ons"},
  });
}

TEST(IdUnits, ElectricalRatings) {
  expect_normalized({
      {"Tegangan 230 V ~ 60 Hz", "Tegangan dua ratus tiga puluh volt enam puluh hertz"},
      {"Tegangan 220V~50Hz", "Tegangan dua ratus dua puluh volt lima puluh hertz"},
      {"Arus 16 A", "Arus enam belas ampere"},
      {"Daya 2200 W 10 A", "Daya dua ribu dua ratus watt sepuluh ampere"},
      // No current nearby: the letter; no voltage before it: "kira-kira".
      {"Kelas 3 A", "Kelas tiga A"},
      {"Jarak ~5 km", "Jarak kira-kira lima kilometer"},
  });
}

TEST(IdUnits, BatteriesAndVolumes) {
  expect_normalized({
      {"baterai 72V 20Ah", "baterai tujuh puluh dua volt dua puluh ampere jam"},
      {"aki 12 V 45 Ah", "aki dua belas volt empat puluh lima ampere jam"},
      {"powerbank 10.000 mAh", "powerbank sepuluh ribu miliampere jam"},
      {"pemakaian 11-20 m³.", "pemakaian sebelas sampai dua puluh meter kubik."},
      {"Tarif Rp5.500/m³", "Tarif lima ribu lima ratus rupiah per meter kubik"},
      {"debit 2 m³/detik", "debit dua meter kubik per detik"},
      {"volume 500 cm³", "volume lima ratus sentimeter kubik"},
      {"volume 3 m3", "volume tiga meter kubik"},
      // A square keeps its reading; a cube that is no length stays a power.
      {"luas 20 m²", "luas dua puluh meter kuadrat"},
      {"x³", "x pangkat tiga"},
  });
}

TEST(IdUnits, HectopascalAfterANumber) {
  expect_normalized({
      {"tekanan minimum 990 hPa", "tekanan minimum sembilan ratus sembilan puluh hektopascal"},
      {"tekanan 1.010 hpa", "tekanan seribu sepuluh hektopascal"},
      {"tekanan 101 kPa", "tekanan seratus satu kilopascal"},
  });
}

TEST(IdUnits, InchMarksOfScreenSizes) {
  tests::expect_cases(lang::id::normalizer::normalize,
                      std::vector<tests::Case>{
                          {"Layar 6,5\" dengan resolusi tinggi", "Layar enam koma lima inci dengan resolusi tinggi"},
                          {"TV 55\u2033 harganya murah", "TV lima puluh lima inci harganya murah"},
                          {"Monitor 24\" Full HD", "Monitor dua puluh empat inci Full HD"},
                          // No screen word, a closing quotation mark, feet and inches.
                          {"Ukuran 14\" saja", "Ukuran empat belas saja"},
                          {"Dia bilang \"layar 14\" saja", "Dia bilang layar empat belas saja"},
                          {"Tinggi 5'10\"", "Tinggi lima kaki sepuluh inci"},
                      });
}

TEST(IdUnits, EngineSizesOfAVehicle) {
  expect_normalized({
      {"Dijual Toyota Avanza 1.3 G MT 2018", "Dijual Toyota Avanza satu koma tiga G MT dua ribu delapan belas"},
      {"Daihatsu Gran Max Pick Up 1.5 tahun 2016", "Daihatsu Gran Max Pick Up satu koma lima tahun dua ribu enam belas"},
      {"Innova Reborn 2.4 V diesel", "Innova Reborn dua koma empat V diesel"},
      {"Honda Jazz 1.5 RS AT", "Honda Jazz satu koma lima RS AT"},
      {"Mobil 1.2 bensin irit", "Mobil satu koma dua bensin irit"},
      {"Honda HR-V 1.5L turbo", "Honda HR-V satu koma lima liter turbo"},
  });
  // Not in a sentence about a vehicle, or no trim, fuel or year after it,
  // or a magnitude after it.
  tests::expect_unchanged(run<lang::id::normalizer::stage_engine_sizes>,
                          {"Bluetooth 5.4 G", "Dijual Avanza 1.3 juta", "Dijual Avanza 1.3", "Harga mobil 1.5 M",
                           "Dijual Avanza 1.35 G", "Dijual Avanza 11.3 G",
                           "Dijual Avanza 1.5Lx"});
}

TEST(IdUnits, ApertureOfALens) {
  expect_normalized({
      {"Kamera 50 MP f/1.8 dengan OIS", "Kamera lima puluh MP f satu koma delapan dengan OIS"},
      {"lensa F/2.2 ultrawide", "lensa f dua koma dua ultrawide"},
      {"bukaan f/2 pada kamera depan", "bukaan f dua pada kamera depan"},
  });
  // A whole stop needs a camera word; a slash glued to a word is a path.
  tests::expect_unchanged(run<lang::id::normalizer::stage_apertures>, {"nilai f/2 saja", "pdf/1.8", "f/1.85"});
}

TEST(IdUnits, KitchenPharmacyAndShopCountersAfterANumber) {
  expect_normalized({
      {"Siapkan 2 sdm gula pasir", "Siapkan dua sendok makan gula pasir"},
      {"Masukkan 1 sdt kaldu bubuk", "Masukkan satu sendok teh kaldu bubuk"},
      {"Catatan: 1 sdm = 15 ml", "Catatan, satu sendok makan sama dengan lima belas mililiter"},
      {"Tambahkan 3 btr telur, kocok lepas.", "Tambahkan tiga butir telur, kocok lepas."},
      {"Iris 2-3 bh cabai rawit.", "Iris dua sampai tiga buah cabai rawit."},
      {"dan 2 lbr daun salam", "dan dua lembar daun salam"},
      {"Tetes mata 2 tts tiap 6 jam", "Tetes mata dua tetes tiap enam jam"},
      {"stok tinggal 3 pcs", "stok tinggal tiga pieces"},
      {"2 Sdm gula", "dua sendok makan gula"},
      {"3btr telur", "tiga butir telur"},
      {"Rp5.000/bh", "lima ribu rupiah per buah"},
      {"Gunakan 500 gr daging", "Gunakan lima ratus gram daging"},
  });
  // Without a number, or in capitals ("SDM" are people), they stay.
  expect_normalized({
      {"menyiapkan 200 SDM terlatih", "menyiapkan dua ratus SDM terlatih"},
      {"kualitas SDM/SDA", "kualitas SDM atau SDA"},
      {"sdm dan sdt", "sdm dan sdt"},
  });
}

TEST(IdUnits, AUnitAfterPerWithoutANumber) {
  expect_normalized({
      {"Rp25.000 per kg", "dua puluh lima ribu rupiah per kilogram"},
      {"Ongkos kirim per kg berikutnya", "Ongkos kirim per kilogram berikutnya"},
      {"harga per ml", "harga per mililiter"},
      {"dijual per liter", "dijual per liter"},
  });
  // Words after "per", and an acronym in capitals, stay.
  tests::expect_unchanged(norm::normalize,
                          std::vector<std::string>{"per orang", "per hari", "Harga per GB turun", "per se"});
}

TEST(IdUnits, NetworkGenerationsPiAndScales) {
  expect_normalized({
      {"Jaringan 5G", "Jaringan lima ge"},
      {"4G LTE", "empat ge LTE"},
      {"(3G)", "tiga ge"},
      {"5 g", "lima gram"},
      {"500g", "lima ratus gram"},
      {"5 G", "lima gram"},
      {"25G", "dua puluh lima gram"},
      {"internet 5G 1-2 Gbps", "internet lima ge satu sampai dua gigabit per detik"},
      {"20 Mbps", "dua puluh megabit per detik"},
      {"\u03C0", "pi"},
      {"\u03C0/2", "pi per dua"},
      {"2\u03C0r", "dua pi r"},
      {"25-33\u00B0C", "dua puluh lima sampai tiga puluh tiga derajat Celsius"},
      {"-2 \u00B0C", "minus dua derajat Celsius"},
      {"100\u00B0F", "seratus derajat Fahrenheit"},
      {"45\u00B0", "empat puluh lima derajat"},
      {"H-3 Lebaran", "H min tiga Lebaran"},
      {"U-23", "U dua puluh tiga"},
  });
}

}  // namespace
