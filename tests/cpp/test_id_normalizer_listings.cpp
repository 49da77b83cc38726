// Forms of notices, listings and reports that a reader meets every day:
// a day and a month after a word of dates, "M" for a billion and for an
// earthquake's magnitude, numbers in dashed digit groups, decimal ratings
// with a slash, pairs of players, postal codes ending an address and the
// short forms of notes; each with the nearby forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdListings, DayAndMonthAfterAWordOfDates) {
  expect_normalized({
      {"Kontrol ulang tgl 20/7 di poli.", "Kontrol ulang tanggal dua puluh Juli di poli."},
      {"Promo berlaku hingga 31/12.", "Promo berlaku hingga tiga puluh satu Desember ."},
      {"Rapat tanggal 5/3 pagi", "Rapat tanggal lima Maret pagi"},
      {"Diskon s.d. 15/8 saja", "Diskon sampai dengan lima belas Agustus saja"},
      {"buka sejak 1/6, mulai 2 / 9", "buka sejak satu Juni , mulai dua September"},
      {"deadline 30/9 ya", "deadline tiga puluh September ya"},
      {"tgl. 12/10 libur", "tanggal dua belas Oktober libur"},
      {"Hari ini 17/8 upacara", "Hari ini tujuh belas Agustus upacara"},
      {"Harga baru per 1/4 nanti", "Harga baru per satu April nanti"},
  });
  // A fraction before a counter, a unit or "harga", no date word, a day or
  // month out of range, and a month with its year keep their readings.
  expect_normalized({
      {"Harga per 1/2 kg", "Harga per satu per dua kilogram"},
      {"Diskon hingga 1/2 harga", "Diskon hingga satu per dua harga"},
      {"Tambahkan 1/2 sdt garam", "Tambahkan satu per dua sendok teh garam"},
      {"nilai 20/7 saja", "nilai dua puluh per tujuh saja"},
      {"tanggal 32/7", "tanggal tiga puluh dua per tujuh"},
      {"tanggal 20/13", "tanggal dua puluh per tiga belas"},
      {"Kartu berlaku s.d. 03/2027", "Kartu berlaku sampai dengan Maret dua ribu dua puluh tujuh"},
      {"tanggal 17/08/1945", "tanggal tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
  });
}

TEST(IdListings, CapitalMIsABillionOrAMagnitude) {
  expect_normalized({
      {"Harga 1,2 M nego", "Harga satu koma dua miliar nego"},
      {"Budget naik 15%, total 1,5M.", "Budget naik lima belas persen , total satu koma lima miliar ."},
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

TEST(IdListings, DashedDigitGroupsAreReadDigitByDigit) {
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

TEST(IdListings, DecimalOverANumberKeepsItsComma) {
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

TEST(IdListings, TwoNamesOfAPairInAMatchSentence) {
  expect_normalized({
      {"Ganda putra Fajar/Rian lolos ke perempat final.", "Ganda putra Fajar dan Rian lolos ke perempat final."},
      {"Rinov/Pitha menang 21-18 atas lawannya", "Rinov dan Pitha menang dua puluh satu delapan belas atas lawannya"},
      {"Duet Apriyani / Fadia juara", "Duet Apriyani dan Fadia juara"},
  });
  // Names with no match in their sentence, words in small letters and
  // acronyms stay a choice.
  expect_normalized({
      {"Pilih Jakarta/Bandung untuk tujuan.", "Pilih Jakarta atau Bandung untuk tujuan."},
      {"Persib menang. Pilih Senin/Selasa.", "Persib menang. Pilih Senin atau Selasa."},
      {"Skor siswa/siswi naik", "Skor siswa atau siswi naik"},
      {"Laga SMP/SMK nanti", "Laga es em pe atau SMK nanti"},
  });
}

TEST(IdListings, PostalCodeEndingAnAddress) {
  expect_normalized({
      {"Alamat: Jl. Melati No. 7, Depok 16415.", "Alamat, jalan Melati nomor tujuh , Depok satu enam empat satu lima ."},
      {"Kecamatan Tanah Abang, Jakarta Pusat, 10250.", "Kecamatan Tanah Abang, Jakarta Pusat, satu nol dua lima nol ."},
      {"Kirim ke Jl. Sudirman 5, Bandung 40115, Jawa Barat",
       "Kirim ke jalan Sudirman lima , Bandung empat nol satu satu lima , Jawa Barat"},
      {"RW 05 Kel. Cempaka, Bekasi 17121", "er we nol lima kelurahan Cempaka, Bekasi satu tujuh satu dua satu"},
  });
  // A count after a city, a number after a word of the address itself or
  // after "Rp", and five digits with no word of addresses keep theirs.
  expect_normalized({
      {"Warga Jakarta 15000 orang hadir di jalan.", "Warga Jakarta lima belas ribu orang hadir di jalan."},
      {"Jl. Merdeka Blok 12345", "jalan Merdeka Blok dua belas ribu tiga ratus empat puluh lima"},
      {"Jl. Raya Bogor, Rp 15000.", "jalan Raya Bogor, lima belas ribu rupiah."},
      {"Penonton di Bandung 40115.", "Penonton di Bandung empat puluh ribu seratus lima belas ."},
  });
}

TEST(IdListings, ShortFormsOfNotesAndReports) {
  expect_normalized({
      {"1 Ramadan 1445 H jatuh besok", "satu Ramadan seribu empat ratus empat puluh lima hijriah jatuh besok"},
      {"Idulfitri 1446H digelar", "Idulfitri seribu empat ratus empat puluh enam hijriah digelar"},
      {"Kecelakaan di Km 57 Tol", "Kecelakaan di kilometer lima puluh tujuh Tol"},
      {"macet parah di KM 66", "macet parah di kilometer enam puluh enam"},
      {"Pasien Ny. Siti Aminah", "Pasien nyonya Siti Aminah"},
      {"Transfer ke rek. 1234567", "Transfer ke rekening satu dua tiga empat lima enam tujuh"},
      {"Akhirnya lulus jg", "Akhirnya lulus juga"},
      {"Ibadah pk. 07.00 & 09.30", "Ibadah pukul tujuh dan pukul sembilan lewat tiga puluh menit"},
      {"Lowongan admin, kirim CV ke kantor", "Lowongan admin, kirim ce ve ke kantor"},
  });
  // "H" after a year of the common era and "H-3" after a Hijri year, the
  // unit "km" and bathrooms counted after a number, the short forms
  // without their full stop or number, and the firm's "CV" keep theirs.
  expect_normalized({
      {"Tahun 2024 H kosong", "Tahun dua ribu dua puluh empat H kosong"},
      {"mudik 1445 H-3", "mudik seribu empat ratus empat puluh lima H min tiga"},
      {"Jarak 5 km 10 menit", "Jarak lima kilometer sepuluh menit"},
      {"Rumah 3 KT, 2 KM 150 juta", "Rumah tiga kamar tidur , dua kamar mandi seratus lima puluh juta"},
      {"Rek BCA aman, pk 7 dan Ny Ani", "Rek BCA aman, pk tujuh dan Ny Ani"},
      {"PT dan CV di Jakarta.", "perseroan terbatas dan commanditaire vennootschap di Jakarta."},
      {"Lowongan di CV Maju Jaya", "Lowongan di commanditaire vennootschap Maju Jaya"},
  });
}

}  // namespace
