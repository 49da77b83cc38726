// The units of Indonesian laboratory reports, drug labels and blood
// pressure: after a number and after a unit's slash, with the micro sign,
// and the decimals of a specific gravity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

// Units of laboratory results, blood pressure and batteries, after a
// number and after a unit's slash.
TEST(IdLabUnits, LaboratoryPressureAndBatteryUnits) {
  expect_normalized({
      {"Hb 12,0-15,5 g/dL.", "Hb dua belas koma nol sampai lima belas koma lima gram per desiliter."},
      {"Gula darah 126 mg/dL", "Gula darah seratus dua puluh enam miligram per desiliter"},
      {"kolesterol 210 mg/dl.", "kolesterol dua ratus sepuluh miligram per desiliter."},
      {"satuan mg/dL", "satuan miligram per desiliter"},
      {"Tensi 130/85 mmHg.", "Tensi seratus tiga puluh per delapan puluh lima milimeter merkuri."},
      {"Baterai 5.000 mAh", "Baterai lima ribu miliampere jam"},
      {"baterai 4500mAh", "baterai empat ribu lima ratus miliampere jam"},
      {"2 dL air", "dua desiliter air"},
      // A one-letter unit before the slash, after a number.
      {"10 m/s", "sepuluh meter per detik"},
      {"2 g/L", "dua gram per liter"},
      // Sizes and units without a number keep their readings.
      {"ukuran S/M", "ukuran S atau M"},
      {"tunggu dl ya", "tunggu dl ya"},
  });
}

TEST(IdLabUnits, UnitsOfLabelsAndReports) {
  expect_normalized({
      {"100 mcg per semprot", "seratus mikrogram per semprot"},
      {"SGOT 35 U/L", "SGOT tiga puluh lima unit per liter"},
      {"baterai 100 Wh", "baterai seratus watt jam"},
      {"baterai 1,2 kWh", "baterai satu koma dua kilowatt jam"},
      {"kakao $9.800/t", "kakao sembilan ribu delapan ratus dolar per ton"},
  });
}

TEST(IdLabUnits, MicroUnitsOfTheLaboratory) {
  expect_normalized({
      {"Trombosit normal 150.000-450.000/\u00B5L.",
       "Trombosit normal seratus lima puluh ribu sampai empat ratus lima puluh ribu per mikroliter."},
      {"leukosit 5.000 sel/\u03BCL", "leukosit lima ribu sel per mikroliter"},
      {"dosis 50 \u00B5g per hari", "dosis lima puluh mikrogram per hari"},
      {"partikel 2,5 \u00B5m", "partikel dua koma lima mikrometer"},
      {"5\u00B5l", "lima mikroliter"},
      // International units, and the unit they are counted per.
      {"TSH 2,35 \u00B5IU/mL", "TSH dua koma tiga lima mikro IU per mililiter"},
      {"insulin 10 \u00B5IU / ml", "insulin sepuluh mikro IU per mililiter"},
      {"kadar 4 \u00B5mol/L", "kadar empat mikromol per liter"},
      {"50 \u00B5g/dL", "lima puluh mikrogram per desiliter"},
  });
  // A micro sign before anything else is still dropped; the plain units stay.
  expect_normalized({
      {"\u00B5Lab", "Lab"},
      {"10 mL/kg", "sepuluh mililiter per kilogram"},
  });
}

TEST(IdLabUnits, SpecificGravityKeepsItsDecimals) {
  tests::expect_cases(lang::id::normalizer::normalize, std::vector<tests::Case>{
      {"berat jenis 1.020", "berat jenis satu koma nol dua nol"},
      {"Berat jenis urin: 1.005", "Berat jenis urin, satu koma nol nol lima"},
      {"BJ 1.030 normal", "BJ satu koma nol tiga nol normal"},
      // Elsewhere the dot groups thousands.
      {"berat 1.020 kg", "berat seribu dua puluh kilogram"},
      {"jenis 1.020 item", "jenis seribu dua puluh item"},
  });
}

}  // namespace
