// The Indonesian slash by what stands on each side: "per" in a rate at every
// step of a chain, "atau" between words, "tahun" after a law's number, two
// ratings said one after the other, a year of school or accounts, a rating
// over a scale, the fields of a listing and a pair of currencies; each with
// the nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdSlashes, TwoRatingsOfDifferentUnitsAreSaidOneAfterTheOther) {
  expect_normalized({
      {"Gunakan tegangan 220V/50Hz saja", "Gunakan tegangan dua ratus dua puluh volt, lima puluh hertz saja"},
      {"Listrik 110 V/60 Hz", "Listrik seratus sepuluh volt, enam puluh hertz"},
      {"Daya 350 W/220 V", "Daya tiga ratus lima puluh watt, dua ratus dua puluh volt"},
      // A rate per a unit keeps its "per".
      {"Rp15.000/kg", "lima belas ribu rupiah per kilogram"},
      {"Kecepatan 100 km/jam", "Kecepatan seratus kilometer per jam"},
  });
}

TEST(IdSlashes, TheHourOfARateEndingASentence) {
  expect_normalized({
      {"Kapasitas 9.000 BTU/h.", "Kapasitas sembilan ribu BTU per jam."},
      {"Kapasitas 12.000 BTU/h, hemat", "Kapasitas dua belas ribu BTU per jam, hemat"},
      {"Kapasitas 9.000 BTU/h", "Kapasitas sembilan ribu BTU per jam"},
  });
}

TEST(IdSlashes, ARatePerACodeOrAForeignCurrency) {
  expect_normalized({
      {"SMS ke operator lain Rp200/SMS.", "SMS ke operator lain dua ratus rupiah per SMS."},
      {"Rupiah melemah ke Rp16.420/US$.", "Rupiah melemah ke enam belas ribu empat ratus dua puluh rupiah per dolar AS."},
      {"Kurs Rp 16.400 / US$ hari ini", "Kurs enam belas ribu empat ratus rupiah per dolar AS hari ini"},
      {"Kurs Rp16.000/$", "Kurs enam belas ribu rupiah per dolar"},
      // A dollar amount stays an amount; an address keeps its fields.
      {"Harga US$140", "Harga seratus empat puluh dolar AS"},
      {"RT 001/RW 004", "er te nol nol satu er we nol nol empat"},
  });
}

TEST(IdSlashes, TwoYearsThatFollowEachOtherAreOneYearOfSchoolOrAccounts) {
  expect_normalized({
      {"Semester ganjil TA 2025/2026", "Semester ganjil tahun ajaran dua ribu dua puluh lima dua ribu dua puluh enam"},
      {"Tahun anggaran 2023/2024", "Tahun anggaran dua ribu dua puluh tiga dua ribu dua puluh empat"},
      {"Liga musim 2024/25", "Liga musim dua ribu dua puluh empat dua puluh lima"},
      {"Tahun 1999/2000", "Tahun seribu sembilan ratus sembilan puluh sembilan dua ribu"},
      // A law's number and year, and a date, keep their readings.
      {"UU No. 6/2023", "undang-undang nomor enam tahun dua ribu dua puluh tiga"},
      {"Lahir 17/08/1945", "Lahir tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
  });
  // Two years apart are no such year.
  EXPECT_EQ(norm::normalize("Data 2024/2026").find("empat dua ribu dua puluh enam"), std::string::npos);
}

// A reading as a listener hears it: one blank between words and none before
// a comma, a full stop or a colon.
std::string heard(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    if ((c == ',' || c == '.' || c == ':') && !out.empty() && out.back() == ' ') out.pop_back();
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

void expect_heard(const std::vector<tests::Case>& cases) {
  tests::expect_cases([](const std::string& t) { return heard(norm::normalize(t)); }, cases);
}

TEST(IdSlashes, SlashReadsPerTahunOrAtau) {
  expect_normalized({
      // After an amount, a count or a unit: "per", a unit said whole.
      {"Rp15.000/kg", "lima belas ribu rupiah per kilogram"},
      {"Rp 15.000 / kg", "lima belas ribu rupiah per kilogram"},
      {"20 mm/hari", "dua puluh milimeter per hari"},
      {"Rp 500 rb/bulan", "lima ratus ribu rupiah per bulan"},
      {"Rp 1,2 jt/bln", "satu koma dua juta rupiah per bulan"},
      {"3 x/hari", "tiga kali per hari"},
      {"nadi 88 x/menit", "nadi delapan puluh delapan kali per menit"},
      {"1 tablet/hari", "satu tablet per hari"},
      {"250 m3/detik", "dua ratus lima puluh meter kubik per detik"},
      {"2 L/hari", "dua liter per hari"},
      // Two units: the unit reader's compound, as before.
      {"5 km/j", "lima kilometer per jam"},
      {"3 kg/m3", "tiga kilogram per meter kubik"},
      {"10 mg/kg", "sepuluh miligram per kilogram"},
      // A law or decree number's year.
      {"UU No. 6/2023", "undang-undang nomor enam tahun dua ribu dua puluh tiga"},
      {"Perppu No. 2/2022", "Perppu nomor dua tahun dua ribu dua puluh dua"},
      {"PP 35/2021", "PP tiga puluh lima tahun dua ribu dua puluh satu"},
      // Between two words.
      {"siswa/siswi", "siswa atau siswi"},
      {"benar / salah", "benar atau salah"},
      {"laki-laki/perempuan", "laki-laki atau perempuan"},
      {"SMA/SMK", "es em a atau SMK"},
      {"dan/atau", "dan atau"},
      {"jaringan 5G/4G", "jaringan lima ge atau empat ge"},
      {"S1/S2", "S satu atau S dua"},
      {"RT 001/RW 004", "er te nol nol satu er we nol nol empat"},
      // Dates and fractions keep their readings.
      {"17/08/1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"140/90", "seratus empat puluh per sembilan puluh"},
      {"1/2 kg", "satu per dua kilogram"},
      {"22/7", "dua puluh dua per tujuh"},
      // Without a law word no "tahun": a month and its year.
      {"pada 6/2023", "pada Juni dua ribu dua puluh tiga"},
  });
}

// Three or more words joined by slashes: "atau" at every slash.
TEST(IdSlashes, ChainsOfChoices) {
  expect_normalized({
      {"Tersedia warna hitam/putih/abu.", "Tersedia warna hitam atau putih atau abu."},
      {"Pilih merah / kuning / hijau/biru", "Pilih merah atau kuning atau hijau atau biru"},
      {"Kaos S/M/L/XL", "Kaos S atau M atau L atau XL"},
      {"lulusan SMA/SMK/MA", "lulusan es em a atau SMK atau MA"},
      {"jenjang S1/S2/S3", "jenjang S satu atau S dua atau S tiga"},
      // Two words, and units after a number, as before.
      {"siswa/siswi", "siswa atau siswi"},
      {"5 km/j", "lima kilometer per jam"},
      // After a number a chain is a compound unit and a rate.
      {"0,5 mg/kg/hari", "nol koma lima miligram per kilogram per hari"},
      {"Dosis 10 mg/kg/hari dibagi 3", "Dosis sepuluh miligram per kilogram per hari dibagi tiga"},
      {"RT 001/RW 004", "er te nol nol satu er we nol nol empat"},
  });
}

TEST(IdSlashes, ASlashBetweenTwoFieldsOnlySeparatesThem) {
  expect_heard({
      {"Rumah di hoek, LT 200/LB 180, carport 2 mobil.",
       "Rumah di hoek, luas tanah dua ratus, luas bangunan seratus delapan puluh, carport dua mobil."},
      {"Dijual rumah SHM, LT 120 / LB 90.", "Dijual rumah SHM, luas tanah seratus dua puluh, luas bangunan sembilan puluh."},
      {"LT 72 m2/LB 45 m2 nego", "luas tanah tujuh puluh dua meter persegi, luas bangunan empat puluh lima meter persegi nego"},
      {"Rumah KT 3/KM 2, carport.", "Rumah kamar tidur tiga, kamar mandi dua, carport."},
      {"Dijual rumah 3KT/2KM, SHM.", "Dijual rumah tiga kamar tidur, dua kamar mandi, SHM."},
      {"Kos 4 KT / 3 KM dekat kampus", "Kos empat kamar tidur, tiga kamar mandi dekat kampus"},
  });
  // A rate, a pair of numbers and lower-case words that are no labels keep
  // their readings.
  expect_heard({
      {"Sewa Rp 5 juta/bulan", "Sewa lima juta rupiah per bulan"},
      {"Kecepatan 100 km/jam", "Kecepatan seratus kilometer per jam"},
      {"Berat 5 lb", "Berat lima lb"},
      {"Gedung lt 3", "Gedung lt tiga"},
      {"LT 3 saja", "LT tiga saja"},
  });
}

TEST(IdSlashes, ASlashBeforeANumberAndAUnitIsPer) {
  expect_heard({
      {"eGFR 58 mL/menit/1,73 m2",
       "eGFR lima puluh delapan mililiter per menit per satu koma tujuh tiga meter persegi"},
      {"Dosis 10 mg/kg/1,73 m2", "Dosis sepuluh miligram per kilogram per satu koma tujuh tiga meter persegi"},
      {"Dosis 10 IU/1,73 m2", "Dosis sepuluh IU per satu koma tujuh tiga meter persegi"},
      {"Protein 12 g/100 g", "Protein dua belas gram per seratus gram"},
      {"Energi 250 kcal/100 ml", "Energi dua ratus lima puluh kilokalori per seratus mililiter"},
      {"Sirup 120 mg/5 ml diminum", "Sirup seratus dua puluh miligram per lima mililiter diminum"},
      {"Harga Rp 45.000/100 g", "Harga empat puluh lima ribu rupiah per seratus gram"},
  });
  // Dates, fractions, scores, rates per a word, and two ratings of a
  // device keep their readings.
  expect_heard({
      {"Tanggal 17/08/2025", "Tanggal tujuh belas Agustus dua ribu dua puluh lima"},
      {"Tambahkan 1/2 gelas air", "Tambahkan satu per dua gelas air"},
      {"Tambahkan 1/2 kg gula", "Tambahkan satu per dua kilogram gula"},
      {"Sewa Rp 5 juta/bulan", "Sewa lima juta rupiah per bulan"},
      {"Dosis 0,5 mg/kg/hari", "Dosis nol koma lima miligram per kilogram per hari"},
      {"Infus 2 mL/kg/jam", "Infus dua mililiter per kilogram per jam"},
      {"Ketel 1500 W/1,7 L", "Ketel seribu lima ratus watt, satu koma tujuh liter"},
      {"Tinggi 170 cm/65 kg", "Tinggi seratus tujuh puluh sentimeter, enam puluh lima kilogram"},
      // Networks of a generation each, no grams.
      {"Kuota 4G/5G lancar", "Kuota empat ge atau lima ge lancar"},
  });
}

TEST(IdSlashes, DecimalOverANumberKeepsItsComma) {
  expect_normalized({
      {"Rating 4,9/5 dari pembeli", "Rating empat koma sembilan dari lima dari pembeli"},
      {"Hotel ini 4,5 / 5 bintang", "Hotel ini empat koma lima dari lima bintang"},
      {"Skor rata-rata 8,7/10", "Skor rata-rata delapan koma tujuh dari sepuluh"},
      {"Hasil 4,9/5 saja", "Hasil empat koma sembilan per lima saja"},
      {"IPK 3,75/4,00 cumlaude", "IPK tiga koma tujuh lima per empat koma nol nol cumlaude"},
  });
  // A whole number over a number and a rate after an amount keep theirs.
  expect_normalized({
      {"Rating 9/10", "Rating sembilan per sepuluh"},
      {"Harga Rp1,5/kg", "Harga satu koma lima rupiah per kilogram"},
  });
}

TEST(IdSlashes, CurrencyPairs) {
  expect_normalized({
      {"Kurs USD/IDR naik", "Kurs USD IDR naik"},
      {"pasangan BTC/USDT", "pasangan BTC USDT"},
      {"168,5 sen AS/kg", "seratus enam puluh delapan koma lima sen AS per kilogram"},
  });
  // Two words that are no currencies stay a choice.
  expect_normalized({{"siswa/siswi", "siswa atau siswi"}});
}

}  // namespace
