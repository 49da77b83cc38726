// Forms of shop listings, recipes, finance news and labels, each with the
// nearby forms that keep their reading: "k" for thousand, the kitchen and
// pharmacy counters, finance and telephone short forms, period numerals,
// codes ending in "X", month and year with a slash, products with a
// decimal comma, fraction glyphs and mixed numbers, currency signs, the
// micro sign, room counts of a house listing and "@" for "each".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdShop, KGluedToANumberIsAThousand) {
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

TEST(IdShop, KitchenPharmacyAndShopCountersAfterANumber) {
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

TEST(IdShop, FinanceAndTelephoneShortForms) {
  expect_normalized({
      {"BI Rate naik 25 bps menjadi 6,25%", "BI Rate naik dua puluh lima basis poin menjadi enam koma dua lima persen"},
      {"Bunga deposito 4,5% p.a. untuk tenor 12 bulan.",
       "Bunga deposito empat koma lima persen per tahun untuk tenor dua belas bulan."},
      {"bunga 6 % p.a", "bunga enam persen per tahun"},
      {"Darurat hubungi 119 ext. 9", "Darurat hubungi satu satu sembilan ekstensi sembilan"},
      {"Ext 45", "ekstensi empat puluh lima"},
      {"Exp. 10 Jan. 2027", "kedaluwarsa sepuluh Januari dua ribu dua puluh tujuh"},
  });
  // "p.a." away from a percent, "ext" and "Exp." before no number stay.
  expect_normalized({
      {"p.a. saja", "p.a. saja"},
      {"file ext lain", "file ext lain"},
      {"Exp. saja", "Exp. saja"},
      // The label of an expiry date is said as its words.
      {"Exp. date", "expiry date"},
  });
}

TEST(IdShop, MonthsCutShortWithAFullStop) {
  expect_normalized({
      {"Deadline submit report tgl 30 Sept.", "Deadline submit report tanggal tiga puluh September"},
      {"Jan. 2025", "Januari dua ribu dua puluh lima"},
      {"Feb. 2024", "Februari dua ribu dua puluh empat"},
      {"17 Agu. 1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"5 Okt. 2023", "lima Oktober dua ribu dua puluh tiga"},
      {"Nop. 2023", "November dua ribu dua puluh tiga"},
      {"10 Nov. 2023", "sepuluh November dua ribu dua puluh tiga"},
      {"1 Des. 2024", "satu Desember dua ribu dua puluh empat"},
  });
  // With no number beside them they may be other words: left as written.
  expect_normalized({
      {"Okt. lalu", "Okt. lalu"},
      {"Pak Jan. Dia datang", "Pak Jan. Dia datang"},
  });
}

TEST(IdShop, RomanNumeralsAfterPeriodAndStageNouns) {
  expect_normalized({
      {"Pertumbuhan ekonomi kuartal II 2024", "Pertumbuhan ekonomi kuartal dua dua ribu dua puluh empat"},
      {"IHSG sesi I ditutup menguat", "IHSG sesi satu ditutup menguat"},
      {"pada triwulan III.", "pada triwulan tiga ."},
      {"Laporan semester I 2024", "Laporan semester satu dua ribu dua puluh empat"},
      {"Pembangunan tahap II dimulai", "Pembangunan tahap dua dimulai"},
      {"Kuartal IV", "Kuartal empat"},
      {"caturwulan II", "caturwulan dua"},
      {"pendaftaran gelombang XII", "pendaftaran gelombang dua belas"},
      {"pembayaran termin IV", "pembayaran termin empat"},
  });
  // Words in lower case, numerals in no standard form and a letter that
  // is no numeral stay.
  expect_normalized({
      {"tahap di mana", "tahap di mana"},
      {"sesi mc dimulai", "sesi mc dimulai"},
      {"tahap IIII", "tahap IIII"},
      {"tahap C", "tahap C"},
      {"semester MIX", "semester MIX"},
  });
}

TEST(IdShop, XGluedToACodeIsALetter) {
  expect_normalized({
      {"RAM 12GB LPDDR5X, storage 512 GB", "RAM dua belas gigabita LPDDR lima X, storage lima ratus dua belas gigabita"},
      {"kartu RTX4090X", "kartu RTX empat ribu sembilan puluh X"},
  });
  // A number that stands alone keeps "kali"; a product keeps its reading.
  expect_normalized({
      {"Minum obat 3x sehari", "Minum obat tiga kali sehari"},
      {"12X cicilan", "dua belas kali cicilan"},
      {"(2x) seminggu", "dua kali seminggu"},
      {"Ukuran 3x4 meter", "Ukuran tiga kali empat meter"},
  });
}

TEST(IdShop, MonthAndYearWithASlash) {
  expect_normalized({
      {"Baik digunakan sebelum 12/2025.", "Baik digunakan sebelum Desember dua ribu dua puluh lima ."},
      {"Exp. 08/2026", "kedaluwarsa Agustus dua ribu dua puluh enam"},
      {"Kartu berlaku s.d. 03/2027", "Kartu berlaku sampai dengan Maret dua ribu dua puluh tujuh"},
      {"dibuat 1 / 1999", "dibuat Januari seribu sembilan ratus sembilan puluh sembilan"},
  });
  // Law numbers keep "tahun", dates and rates their readings; no month 13,
  // no scale.
  expect_normalized({
      {"UU No. 6/2023", "undang-undang nomor enam tahun dua ribu dua puluh tiga"},
      {"Perpres No. 82/2018", "Perpres nomor delapan puluh dua tahun dua ribu delapan belas"},
      {"17/08/1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"Rp15.000/kg", "lima belas ribu rupiah per kilogram"},
      {"skala 1/2000", "skala satu per dua ribu"},
      {"13/2025", "tiga belas per dua ribu dua puluh lima"},
      {"0/2025", "nol per dua ribu dua puluh lima"},
      {"12/2100", "dua belas per dua ribu seratus"},
  });
}

TEST(IdShop, ProductsWithADecimalComma) {
  expect_normalized({
      {"Ruang tamu 4x6 m dan dapur 2,5x3 m.", "Ruang tamu empat kali enam meter dan dapur dua koma lima kali tiga meter ."},
      {"Ukuran kasur 1,6 x 2 m", "Ukuran kasur satu koma enam kali dua meter"},
      {"4 \u00D7 6,5 m", "empat kali enam koma lima meter"},
      {"2,5X3,5 m2", "dua koma lima kali tiga koma lima meter persegi"},
      {"0,5 x 1,2 x 2 m", "nol koma lima kali satu koma dua kali dua meter"},
  });
  // Without a comma, or with a factor alone, the readings stay.
  expect_normalized({
      {"kamar 3x4 meter", "kamar tiga kali empat meter"},
      {"1,5x sehari", "satu koma lima kali sehari"},
  });
}

TEST(IdShop, HalvesAndQuartersOfRecipes) {
  expect_normalized({
      {"Tambahkan \u00BD sdt merica bubuk.", "Tambahkan setengah sendok teh merica bubuk."},
      {"\u00BE gelas air", "tiga perempat gelas air"},
      {"\u00BC kg gula", "seperempat kilogram gula"},
      {"1\u00BD liter", "satu setengah liter"},
      {"Campurkan 1 1/2 cangkir susu cair.", "Campurkan satu setengah cangkir susu cair."},
      {"2 1/4 kg tepung", "dua seperempat kilogram tepung"},
      {"1 3/4 jam", "satu tiga perempat jam"},
      {"1 1/2 m2", "satu setengah meter persegi"},
      // A range keeps its dash as "sampai", on either side of the glyph.
      {"3 kali sehari \u00BD\u20131 tablet", "tiga kali sehari setengah sampai satu tablet"},
      {"rebus 1-1\u00BD jam", "rebus satu sampai satu setengah jam"},
      {"\u00BC - \u00BD sdt garam", "seperempat sampai setengah sendok teh garam"},
      {"\u00BD\u20142 kg", "setengah sampai dua kilogram"},
  });
  // A plain fraction, other mixed numbers and dates keep their readings.
  expect_normalized({
      {"1/2 kg", "satu per dua kilogram"},
      {"Siapkan 3/4 cangkir", "Siapkan tiga per empat cangkir"},
      {"1 1/3 cangkir", "satu satu per tiga cangkir"},
      {"17/08/1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"tanggal 1/2/2024", "tanggal satu Februari dua ribu dua puluh empat"},
  });
}

TEST(IdShop, CurrencySignsAreSaidAfterTheAmount) {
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

TEST(IdShop, MicroUnitsOfTheLaboratory) {
  expect_normalized({
      {"Trombosit normal 150.000-450.000/\u00B5L.",
       "Trombosit normal seratus lima puluh ribu sampai empat ratus lima puluh ribu per mikroliter ."},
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

TEST(IdShop, RoomsOfAHouseListing) {
  expect_normalized({
      {"Dijual rumah 2 lantai, 3 KT, 2 KM.", "Dijual rumah dua lantai, tiga kamar tidur , dua kamar mandi ."},
      {"Rumah 4KT 3KM siap huni", "Rumah empat kamar tidur tiga kamar mandi siap huni"},
      {"KT 3, KM 2, carport", "kamar tidur tiga , kamar mandi dua , carport"},
  });
  // "KM" without the bedrooms is the kilometre, after a number or before
  // one as a toll road's marker.
  expect_normalized({
      {"jarak 5 KM", "jarak lima kilometer"},
      {"Tol Cikampek KM 47", "Tol Cikampek kilometer empat puluh tujuh"},
      {"5 KM dan KT", "lima kilometer dan KT"},
  });
}

TEST(IdShop, AtSignBeforeAnAmountIsEach) {
  expect_normalized({
      {"Isi 12 sachet @ 25 g.", "Isi dua belas sachet masing-masing dua puluh lima gram ."},
      {"3 kotak @Rp5.000", "tiga kotak masing-masing lima ribu rupiah"},
      {"2 dus @ Rp 50.000", "dua dus masing-masing lima puluh ribu rupiah"},
  });
  // E-mail addresses and handles keep "at".
  expect_normalized({
      {"Email ke cs@tokobaru.co.id", "Email ke cs at tokobaru titik co titik id"},
      {"user@123mail.com", "user at seratus dua puluh tiga mail titik com"},
      {"follow @budi", "follow at budi"},
  });
}

}  // namespace
