// Indonesian amounts of money: the rupiah with a magnitude word, "k" for a
// thousand, "M" for a billion, currency signs and codes said after their
// amount, and the decimal point of a foreign amount; each beside the
// nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

// A magnitude word after a rupiah amount is said before the currency word.
TEST(IdMoney, RupiahWithAMagnitudeWord) {
  expect_normalized({
      {"Rp 2,5 juta", "dua koma lima juta rupiah"},
      {"Rp1jt", "satu juta rupiah"},
      {"Rp 500 ribu", "lima ratus ribu rupiah"},
      {"Rp100rb", "seratus ribu rupiah"},
      {"rp 15 RB", "lima belas ribu rupiah"},
      {"Rp 1,2 M", "satu koma dua miliar rupiah"},
      {"Rp 3 T", "tiga triliun rupiah"},
      {"Rp. 10 Miliar", "sepuluh miliar rupiah"},
      {"Dana Rp 2 triliun.", "Dana dua triliun rupiah."},
      {"Rp 1.500 jt", "seribu lima ratus juta rupiah"},
      // A rough sum: the magnitude with its suffix, and no currency word.
      {"Rp 5 jutaan", "lima jutaan"},
      {"Rp 20 ribuan", "dua puluh ribuan"},
      // Without a magnitude word, or with a word that only begins like one.
      {"Rp 5.000", "lima ribu rupiah"},
      {"Rp 5.000.", "lima ribu rupiah."},
      {"Rp 5 Mobil", "lima rupiah Mobil"},
      {"Rp 5 m", "lima rupiah m"},
      {"2,5 juta orang", "dua koma lima juta orang"},
  });
}

TEST(IdMoney, KGluedToANumberIsAThousand) {
  expect_normalized({
      {"Harga spesial Rp49k aja", "Harga spesial empat puluh sembilan ribu rupiah aja"},
      {"Harga skincare ini 89k doang", "Harga skincare ini delapan puluh sembilan ribu doang"},
      {"Rp 49K saja", "empat puluh sembilan ribu rupiah saja"},
      {"ongkir 1,5k", "ongkir satu koma lima ribu"},
      {"parkir 4k", "parkir empat ribu"},
      {"Rp 20k-35k", "dua puluh ribu sampai tiga puluh lima ribu rupiah"},
      // already read before: keep
      {"cashback 25rb", "cashback dua puluh lima ribu"},
      {"jarak 5km", "jarak lima kilometer"},
      {"berat 5 kg", "berat lima kilogram"},
  });
  // Screens and races in capitals, a lone 4 or 8 beside a screen word, and
  // a k inside a code stay as written.
  expect_normalized({
      {"Monitor resolusi 4K", "Monitor resolusi empat K"},
      {"rekam video 8k", "rekam video delapan k"},
      {"lari 10K", "lari sepuluh K"},
      {"kode A3k", "kode A tiga k"},
  });
}

TEST(IdMoney, CapitalMIsABillionOrAMagnitude) {
  expect_normalized({
      {"Harga 1,2 M nego", "Harga satu koma dua miliar nego"},
      {"Budget naik 15%, total 1,5M.", "Budget naik lima belas persen, total satu koma lima miliar."},
      {"Rumah dijual 2M saja", "Rumah dijual dua miliar saja"},
      {"Harga Rp1,2 M nego", "Harga satu koma dua miliar rupiah nego"},
      {"Gempa M 5,6 mengguncang Cianjur", "Gempa magnitudo lima koma enam mengguncang Cianjur"},
      {"Menurut BMKG, lindu M5,0 terasa", "Menurut BMKG, lindu magnitudo lima koma nol terasa"},
  });
  // The metre in small letters, "M" with no money word, a square metre,
  // and "M" before a number in a text about no earthquake stay.
  expect_normalized({
      {"Harga 1,5 m kain", "Harga satu koma lima meter kain"},
      {"Kolam renang 50 M dalam", "Kolam renang lima puluh meter dalam"},
      {"Harga 10 M2 tanah", "Harga sepuluh meter persegi tanah"},
      {"Kode M 5 di Jakarta", "Kode M lima di Jakarta"},
  });
}

TEST(IdMoney, CurrencySignsAreSaidAfterTheAmount) {
  expect_normalized({
      {"Harga iPhone di AS mulai $799.", "Harga iPhone di AS mulai tujuh ratus sembilan puluh sembilan dolar."},
      {"Cadangan devisa sebesar US$140,2 miliar", "Cadangan devisa sebesar seratus empat puluh koma dua miliar dolar AS"},
      {"Brent naik ke US$82,4 per barel", "Brent naik ke delapan puluh dua koma empat dolar AS per barel"},
      {"Tiket mulai \u20AC45 saja", "Tiket mulai empat puluh lima euro saja"},
      {"\u00A31.200", "seribu dua ratus pound"},
      {"\u00A5 500 ribu", "lima ratus ribu yen"},
      {"hadiah $5k", "hadiah lima ribu dolar"},
      {"$5 - $10 juta", "lima sampai sepuluh juta dolar"},
      // The short magnitudes, "M" and "T" in capitals as with the rupiah.
      {"tembus US$3,5 T", "tembus tiga koma lima triliun dolar AS"},
      {"nilai $2 M", "nilai dua miliar dolar"},
      {"cuma $50 jt", "cuma lima puluh juta dolar"},
  });
  // A sign before no amount is still said; rupiah, written codes and a
  // letter that starts a word keep their readings.
  expect_normalized({
      {"tanda $ saja", "tanda dolar saja"},
      {"Rp 2,5 juta", "dua koma lima juta rupiah"},
      {"USD 22,5 miliar", "USD dua puluh dua koma lima miliar"},
      {"harga $5 T-shirt", "harga lima dolar T-shirt"},
  });
}

TEST(IdMoney, CurrencyCodesAfterTheAmountAreSaid) {
  expect_normalized({
      {"Kurs 1 SGD kira-kira", "Kurs satu dolar Singapura kira-kira"},
      {"biaya 50 USD per malam", "biaya lima puluh dolar AS per malam"},
      {"nilai 2,5 juta JPY", "nilai dua koma lima juta yen"},
      {"Tiket 35 MYR.", "Tiket tiga puluh lima ringgit."},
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

TEST(IdMoney, TheDecimalPointOfAForeignAmount) {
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

TEST(IdMoney, CurrencyCodesWithoutAnAmountStay) {
  expect_normalized({
      {"Kurs USD menguat", "Kurs USD menguat"},
      {"USDT naik 5%", "USDT naik lima persen"},
  });
}

}  // namespace
