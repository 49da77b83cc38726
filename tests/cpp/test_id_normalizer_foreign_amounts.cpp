// Amounts and units of bank messages, exchange rates, spec sheets and
// bills through the whole Indonesian normalizer: currency codes after an
// amount, the decimal point of a foreign amount, the ampere-hour and the
// cube of a length; each beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

void expect_normalized(const std::vector<tests::Case>& cases) {
  tests::expect_cases(lang::id::normalizer::normalize, cases);
}

TEST(IdForeignAmounts, CurrencyCodesAfterTheAmountAreSaid) {
  expect_normalized({
      {"Kurs 1 SGD kira-kira", "Kurs satu dolar Singapura kira-kira"},
      {"biaya 50 USD per malam", "biaya lima puluh dolar AS per malam"},
      {"nilai 2,5 juta JPY", "nilai dua koma lima juta yen"},
      {"Tiket 35 MYR.", "Tiket tiga puluh lima ringgit ."},
      {"setara 7.900.000 IDR", "setara tujuh juta sembilan ratus ribu rupiah"},
      // A code before its amount stays there; an English decimal point in
      // the amount is its comma.
      {"Transaksi USD 12.99 berhasil", "Transaksi USD dua belas koma sembilan sembilan berhasil"},
      {"harga USD 1,200.50", "harga USD seribu dua ratus koma lima nol"},
      {"ekspor USD 1,2 miliar", "ekspor USD satu koma dua miliar"},
      // The sign of a dollar takes the same decimal point.
      {"langganan US$12.99 sebulan", "langganan dua belas koma sembilan sembilan dolar AS sebulan"},
      {"harga $1.500", "harga seribu lima ratus dolar"},
  });
}

TEST(IdForeignAmounts, TheDecimalPointOfAForeignAmount) {
  tests::expect_cases(lang::id::normalizer::foreign_amount, {
                                                                 {"12.99", "12,99"},
                                                                 {"0.5", "0,5"},
                                                                 {"1,200.50", "1200,50"},
                                                                 {"1.200,50", "1200,50"},
                                                                 {"1.500", "1.500"},
                                                                 {"1.500.000", "1.500.000"},
                                                                 {"12,5", "12,5"},
                                                                 {"12", "12"},
                                                             });
}

TEST(IdForeignAmounts, CodesWithoutAnAmountStay) {
  expect_normalized({
      {"Kurs USD menguat", "Kurs USD menguat"},
      {"USDT naik 5%", "USDT naik lima persen"},
  });
}

TEST(IdForeignAmounts, BatteriesAndVolumes) {
  expect_normalized({
      {"baterai 72V 20Ah", "baterai tujuh puluh dua volt dua puluh ampere jam"},
      {"aki 12 V 45 Ah", "aki dua belas volt empat puluh lima ampere jam"},
      {"powerbank 10.000 mAh", "powerbank sepuluh ribu miliampere jam"},
      {"pemakaian 11-20 m³.", "pemakaian sebelas sampai dua puluh meter kubik ."},
      {"Tarif Rp5.500/m³", "Tarif lima ribu lima ratus rupiah per meter kubik"},
      {"debit 2 m³/detik", "debit dua meter kubik per detik"},
      {"volume 500 cm³", "volume lima ratus sentimeter kubik"},
      {"volume 3 m3", "volume tiga meter kubik"},
      // A square keeps its reading; a cube that is no length stays a power.
      {"luas 20 m²", "luas dua puluh meter kuadrat"},
      {"x³", "x pangkat tiga"},
  });
}

}  // namespace
