// Short forms of drug labels, prescriptions, patient lines and laboratory
// reports, the units they are written with, and a title before a title;
// each with the nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdHealthLabels, PrescriptionCountsOfDosesAndTablets) {
  expect_normalized({
      {"2 dd 1 kapsul", "dua kali sehari satu kapsul"},
      {"3 dd 1 tab sesudah makan", "tiga kali sehari satu tablet sesudah makan"},
      {"3dd1 kapsul", "tiga dd satu kapsul"},  // glued: a code, as before
      {"minum 1 tab tiap pagi", "minum satu tablet tiap pagi"},
      {"Diminum 2 tab sehari", "Diminum dua tablet sehari"},
  });
  // Without the counts around them they are other words.
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"buka tab baru", "folder dd kosong"});
}

TEST(IdHealthLabels, FacilityLevelsRegistrationsAndTrimesters) {
  expect_normalized({
      {"rujukan dari Faskes Tk. I", "rujukan dari Faskes tingkat satu"},
      {"dirawat di Faskes Tk. II", "dirawat di Faskes tingkat dua"},
      {"ibu hamil trimester I", "ibu hamil trimester satu"},
      {"USG trimester III", "USG trimester tiga"},
      {"Perpres No. 12 Th. 2021", "Perpres nomor dua belas Tahun dua ribu dua puluh satu"},
  });
  // "Tk." with no health word about it is a kindergarten's or a shop's.
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Tk. Makmur Jaya", "Th. Anwar"});
}

TEST(IdHealthLabels, BodyWeightBeforeALimit) {
  expect_normalized({
      {"BB min. 45 kg", "berat badan minimal empat puluh lima kilogram"},
      {"BB maks. 120 kg", "berat badan maksimal seratus dua puluh kilogram"},
  });
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Kode BB tidak valid"});
}

TEST(IdHealthLabels, TheSexOfAPatientAndOfAReferenceRange) {
  expect_normalized({
      {"Pasien: Tn. Budi, 54 th, L.", "Pasien, Tuan Budi, lima puluh empat tahun, laki-laki"},
      {"Pasien Sari, 31 thn., L.", "Pasien Sari, tiga puluh satu tahun , laki-laki"},
      {"Hb (L: 13; P: 12)", "Hb laki-laki, tiga belas , perempuan, dua belas"},
  });
  // A size, and a label without the other half, keep their letters.
  expect_normalized({{"Kolom P: kosong", "Kolom P, kosong"}});
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Ukuran L, warna hitam"});
}

TEST(IdHealthLabels, UnitsOfLabelsAndReports) {
  expect_normalized({
      {"100 mcg per semprot", "seratus mikrogram per semprot"},
      {"SGOT 35 U/L", "SGOT tiga puluh lima unit per liter"},
      {"baterai 100 Wh", "baterai seratus watt jam"},
      {"baterai 1,2 kWh", "baterai satu koma dua kilowatt jam"},
      {"kakao $9.800/t", "kakao sembilan ribu delapan ratus dolar per ton"},
  });
}

TEST(IdHealthLabels, AUnitAfterPerWithoutANumber) {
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

TEST(IdHealthLabels, TitlesBeforeATitleAndChatShortForms) {
  expect_normalized({
      {"Khatib: Ust. H. Abdul Rahman", "Khatib, Ustaz Haji Abdul Rahman"},
      {"Ust. Abdul", "Ustaz Abdul"},
      {"Btw, gimana kabarnya", "By the way, gimana kabarnya"},
      {"Gue avg di 4.200", "Gue average di empat ribu dua ratus"},
  });
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Ust. ABC"});
}

TEST(IdHealthLabels, PacesRatiosArrowsAndRoughShares) {
  expect_normalized({
      {"pace 6:30/km", "pace enam tiga puluh per kilometer"},
      {"pace 5:05/km", "pace lima nol lima per kilometer"},
      {"konsumsi BBM 1:12", "konsumsi BBM satu banding dua belas"},
      {"perbandingan 1:3", "perbandingan satu banding tiga"},
      {"Cooldown 40s -> 36s", "Cooldown empat puluh detik menjadi tiga puluh enam detik"},
      {"harga 10% -> 15%", "harga sepuluh persen menjadi lima belas persen"},
      {"Jakarta -> Bandung", "Jakarta ke Bandung"},
      {"cuan 10%an", "cuan sepuluh persenan"},
  });
  // A clock time stays one; a ratio needs its word.
  expect_normalized({
      {"berangkat 6:30", "berangkat pukul enam lewat tiga puluh menit"},
  });
}

TEST(IdHealthLabels, SidesWrittenAsWordsAndCurrencyPairs) {
  expect_normalized({
      {"Tinggi x Lebar x Dalam", "tinggi kali lebar kali dalam"},
      {"panjang x lebar", "panjang kali lebar"},
      {"Kurs USD/IDR naik", "Kurs USD IDR naik"},
      {"pasangan BTC/USDT", "pasangan BTC USDT"},
      {"168,5 sen AS/kg", "seratus enam puluh delapan koma lima sen AS per kilogram"},
  });
  // Two words that are no currencies stay a choice.
  expect_normalized({{"siswa/siswi", "siswa atau siswi"}});
}

TEST(IdHealthLabels, RangesOfRoomsAndRomanCounts) {
  expect_normalized({
      {"ruang C.301–C.305", "ruang C tiga ratus satu sampai C tiga ratus lima"},
      {"kursi A12-A15", "kursi A dua belas sampai A lima belas"},
      {"Cefadroxil No. XV", "Cefadroxil nomor lima belas"},
      {"format Bo5", "format best of five"},
      {"seri BO3", "seri best of three"},
  });
  // Two letters that differ are two codes, not a range.
  EXPECT_EQ(norm::normalize("A12-B15").find("sampai"), std::string::npos);
}

TEST(IdHealthLabels, ClottingTimeIsNoFirm) {
  expect_normalized({
      {"INR 1,1; PT 12,5 detik", "INR satu koma satu , PT dua belas koma lima detik"},
  });
  EXPECT_NE(norm::normalize("PT Maju Jaya").find("perseroan terbatas"), std::string::npos);
}

}  // namespace
