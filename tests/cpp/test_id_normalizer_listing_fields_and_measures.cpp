// Two forms of the Indonesian slash: between the fields of a house listing
// it only separates them ("LT 200/LB 180"); before a number and a unit in a
// rate it is "per" at every step of the chain ("mL/menit/1,73 m²"). Each
// with the nearby forms that keep their reading. Spacing and the blank
// before a punctuation mark aside, as a listener hears them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

// The text as heard: one blank between words, none before a comma, a full
// stop or a colon.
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
  tests::expect_cases([](const std::string& t) { return heard(lang::id::normalizer::normalize(t)); }, cases);
}

TEST(IdListingFields, ASlashBetweenTwoFieldsOnlySeparatesThem) {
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

TEST(IdMeasureRates, ASlashBeforeANumberAndAUnitIsPer) {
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

}  // namespace
