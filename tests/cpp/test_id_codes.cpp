// Indonesian numbers that are codes: post-office boxes, postal codes,
// dashed digit groups, prepaid tokens, processor models, tariff classes
// and an "X" glued to a code; each beside the amounts and counts that
// keep their reading.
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

// The number of a post-office box is a code: digit by digit.
TEST(IdCodes, PostOfficeBoxes) {
  expect_normalized({
      {"Kirim ke Kotak Pos 1234 Jakarta", "Kirim ke Kotak Pos satu dua tiga empat Jakarta"},
      {"Alamat: PO Box 7788", "Alamat, PO Box tujuh tujuh delapan delapan"},
      {"Alamat: P.O. Box 512", "Alamat, P.O. Box lima satu dua"},
      {"Lamaran dikirim ke alamat: Kotak Pos 1234 JKT 10000.",
       "Lamaran dikirim ke alamat, Kotak Pos satu dua tiga empat Jakarta satu nol nol nol nol."},
      {"Kode pos 40115", "Kode pos empat nol satu satu lima"},
  });
}

TEST(IdCodes, PostalCodeEndingAnAddress) {
  expect_normalized({
      {"Alamat: Jl. Melati No. 7, Depok 16415.", "Alamat, jalan Melati nomor tujuh, Depok satu enam empat satu lima."},
      {"Kecamatan Tanah Abang, Jakarta Pusat, 10250.", "Kecamatan Tanah Abang, Jakarta Pusat, satu nol dua lima nol."},
      {"Kirim ke Jl. Sudirman 5, Bandung 40115, Jawa Barat",
       "Kirim ke jalan Sudirman lima, Bandung empat nol satu satu lima, Jawa Barat"},
      {"RW 05 Kel. Cempaka, Bekasi 17121", "er we nol lima kelurahan Cempaka, Bekasi satu tujuh satu dua satu"},
  });
  // A count after a city, a number after a word of the address itself or
  // after "Rp", and five digits with no word of addresses keep theirs.
  expect_normalized({
      {"Warga Jakarta 15000 orang hadir di jalan.", "Warga Jakarta lima belas ribu orang hadir di jalan."},
      {"Jl. Merdeka Blok 12345", "jalan Merdeka Blok dua belas ribu tiga ratus empat puluh lima"},
      {"Jl. Raya Bogor, Rp 15000.", "jalan Raya Bogor, lima belas ribu rupiah."},
      {"Penonton di Bandung 40115.", "Penonton di Bandung empat puluh ribu seratus lima belas."},
  });
}

TEST(IdCodes, DashedDigitGroupsAreReadDigitByDigit) {
  expect_normalized({
      {"Transfer ke 123-456-7890 ya", "Transfer ke satu dua tiga, empat lima enam, tujuh delapan sembilan nol ya"},
      {"Kirim ke 0812-3456-7890", "Kirim ke nol delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol"},
      {"formasi 4-3-3 dipakai", "formasi empat, tiga, tiga dipakai"},
      {"ID 12-345-67-8", "ID satu dua, tiga empat lima, enam tujuh, delapan"},
      {"Ekonomi kuartal II-2024 tumbuh", "Ekonomi kuartal dua dua ribu dua puluh empat tumbuh"},
      {"Data semester I - 2023", "Data semester satu dua ribu dua puluh tiga"},
  });
  // Two groups and a date with its year keep their readings.
  expect_normalized({
      {"Pesawat Boeing 737-800 itu", "Pesawat Boeing tujuh ratus tiga puluh tujuh sampai delapan ratus itu"},
      {"Pada 17-08-1945 merdeka", "Pada tujuh belas Agustus seribu sembilan ratus empat puluh lima merdeka"},
  });
}

TEST(IdCodes, PrepaidTokenDigitByDigit) {
  expect_normalized({
      {"Token listrik 20 digit Anda: 5172 0948 3316 2059 8841",
       "Token listrik dua puluh digit Anda, lima satu tujuh dua, nol sembilan empat delapan, tiga tiga satu enam, dua "
       "nol lima sembilan, delapan delapan empat satu"},
      {"Token: 1234 5678 9012 3456 7890",
       "Token, satu dua tiga empat, lima enam tujuh delapan, sembilan nol satu dua, tiga empat lima enam, tujuh delapan "
       "sembilan nol"},
      // An amount after the word stays an amount.
      {"Token 20 ribu sudah masuk", "Token dua puluh ribu sudah masuk"},
      {"Beli token Rp100.000 hari ini", "Beli token seratus ribu rupiah hari ini"},
  });
}

TEST(IdCodes, ProcessorModelNumber) {
  expect_normalized({
      {"Intel Core i7-13700H", "Intel Core i tujuh tiga belas tujuh ratus H"},
      {"prosesor i5-1240P", "prosesor i lima dua belas empat puluh P"},
      {"AMD Ryzen 7 7840HS", "AMD Ryzen tujuh tujuh puluh delapan empat puluh HS"},
      {"Core i9-14900K", "Core i sembilan empat belas sembilan ratus K"},
      {"Core i3-1205U", "Core i tiga dua belas nol lima U"},
      {"Core i5-1000G", "Core i lima sepuluh nol nol G"},
  });
  // A tier alone, a count of cores, or no tier before the number.
  tests::expect_unchanged(run<lang::id::normalizer::stage_processor_models>,
                          {"Ryzen 5 dengan 6 core", "Core 13700H", "i4-13700H", "Ryzen 7 784"});
}

TEST(IdCodes, TariffClassBeforeItsPower) {
  expect_normalized({
      {"Tarif R1/900 VA", "Tarif R satu sembilan ratus VA"},
      {"golongan B2/5.500 VA", "golongan B dua lima ribu lima ratus VA"},
      {"daya R-1/TR 1.300 VA", "daya R satu TR seribu tiga ratus VA"},
  });
  tests::expect_unchanged(run<lang::id::normalizer::stage_tariff_classes>,
                          {"R1/900 watt", "golongan R-1 1.300 VA", "A1/2 VA"});
}

TEST(IdCodes, XGluedToACodeIsALetter) {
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

}  // namespace
