// Indonesian short forms read as the words they stand for: the everyday
// ones of listings, notes, bank messages, history books, finance and health
// labels, chat and words doubled with a "2"; each beside the same letters
// where they are other words, which keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdShortForms, TheYearOfAVehicle) {
  expect_normalized({
      {"Yamaha NMAX 155 ABS th. 2021 warna hitam",
       "Yamaha NMAX seratus lima puluh lima ABS tahun dua ribu dua puluh satu warna hitam"},
      {"Honda Jazz th 2015 mulus", "Honda Jazz tahun dua ribu lima belas mulus"},
      // An age keeps its year word after the number; "th" before a number
      // that is no year stays.
      {"Pasien 54 th", "Pasien lima puluh empat tahun"},
      {"Kode th 55", "Kode th lima puluh lima"},
  });
}

TEST(IdShortForms, TheEraAfterAYearOrACentury) {
  expect_normalized({
      {"Prasasti berangka tahun 605 Saka atau 683 M.",
       "Prasasti berangka tahun enam ratus lima Saka atau enam ratus delapan puluh tiga Masehi."},
      {"Candi dibangun pada abad ke-8 M.", "Candi dibangun pada abad kedelapan Masehi."},
      {"Pada abad 14 M Islam masuk ke Nusantara.", "Pada abad empat belas Masehi Islam masuk ke Nusantara."},
      {"Kerajaan Kutai berdiri sekitar 400 M.", "Kerajaan Kutai berdiri sekitar empat ratus Masehi."},
      {"Prasasti Canggal (732 M) ditemukan", "Prasasti Canggal tujuh ratus tiga puluh dua Masehi ditemukan"},
      {"Kerajaan Majapahit runtuh sekitar 1527 M", "Kerajaan Majapahit runtuh sekitar seribu lima ratus dua puluh tujuh Masehi"},
      {"abad VIII M", "abad delapan Masehi"},
      // Without a time of history "M" is the metre; with money, "miliar".
      {"Jaraknya 683 M dari sini", "Jaraknya enam ratus delapan puluh tiga meter dari sini"},
      {"Tinggi candi tahun ini 35 M", "Tinggi candi tahun ini tiga puluh lima meter"},
      {"Anggaran tahun 2024 sebesar 500 M", "Anggaran tahun dua ribu dua puluh empat sebesar lima ratus miliar"},
  });
}

TEST(IdShortForms, AccountsTrainsAndComparisons) {
  expect_normalized({
      {"Rek. BCA a/n Budi", "Rekening BCA atas nama Budi"},
      {"ke rek. BCA", "ke rekening BCA"},
      {"Tabrakan antara KA Brantas dan truk terjadi di perlintasan.",
       "Tabrakan antara kereta api Brantas dan truk terjadi di perlintasan."},
      {"Masinis KA Argo Bromo selamat.", "Masinis kereta api Argo Bromo selamat."},
      {"Kombes Pol. Hendra Wiratama", "Komisaris Besar Polisi Hendra Wiratama"},
      {"Brigjen Pol. Ahmad", "Brigadir Jenderal Polisi Ahmad"},
      {"Ekonomi tumbuh 5,12% (yoy).", "Ekonomi tumbuh lima koma satu dua persen year on year."},
      {"Inflasi 2,5% yoy, lebih rendah", "Inflasi dua koma lima persen year on year, lebih rendah"},
  });
}

TEST(IdShortForms, AnEnglishNoAndAFieldLabel) {
  expect_normalized({
      {"Hubungi via WA only, no PHP.", "Hubungi via WA only, no PHP."},
      {"Harga pas, no nego!", "Harga pas, no nego!"},
      // "no" before a number, or with its full stop, is "nomor".
      {"no hp 0812", "nomor hp nol delapan satu dua"},
      {"No. 56", "nomor lima puluh enam"},
      {"Tarif/Daya: R1/900 VA.", "Tarif daya, R satu sembilan ratus VA."},
  });
}

TEST(IdShortForms, EverydayShortForms) {
  expect_normalized({
      {"Gaji 5 jt", "Gaji lima juta"},
      {"gaji 5-7 jt", "gaji lima sampai tujuh juta"},
      {"transfer 150rb aja", "transfer seratus lima puluh ribu aja"},
      {"Tlp. 021-555", "telepon nol dua satu, lima lima lima"},
      {"Lt. 3", "lantai tiga"},
      {"Gg. Mawar", "gang Mawar"},
      {"s.d. Jumat", "sampai dengan Jumat"},
      {"3 s/d 5 hari", "tiga sampai dengan lima hari"},
      {"a.n. Budi", "atas nama Budi"},
      {"Jl. Jend. Sudirman Kav. 21", "jalan jenderal Sudirman kaveling dua puluh satu"},
      {"maks. 30 pasien", "maksimal tiga puluh pasien"},
      {"min. pembelian 10 dus", "minimal pembelian sepuluh dus"},
      {"Dr. Andi", "doktor Andi"},
      {"dr. Ratna Sari", "dokter Ratna Sari"},
      {"drg. Sinta", "dokter gigi Sinta"},
      {"Dr. H. Ahmad", "doktor Haji Ahmad"},
      {"Dr. (HC) Andi", "doktor HC Andi"},
      {"Kode pos 40115", "Kode pos empat nol satu satu lima"},
      {"Kode pos Kec. Tebet adalah 12820.", "Kode pos kecamatan Tebet adalah satu dua delapan dua nol."},
      // Short forms that are other words elsewhere.
      {"dr Andi", "dari Andi"},
      {"surat dr. kantor", "surat dari kantor"},
      {"hari min.", "hari Minggu"},
      {"gg banget", "gg banget"},
      {"Rp 5 jutaan", "lima jutaan"},
      {"Drs. Sutrisno", "doktorandus Sutrisno"},
      // A common word is no code.
      {"kode pos 12345 kode ABC 123", "kode pos satu dua tiga empat lima kode a be ce satu dua tiga"},
      {"nomor urut 12", "nomor urut dua belas"},
  });
}

TEST(IdShortForms, ShortFormsOfNotesAndReports) {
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
      {"Rumah 3 KT, 2 KM 150 juta", "Rumah tiga kamar tidur, dua kamar mandi seratus lima puluh juta"},
      {"Rek BCA aman, pk 7 dan Ny Ani", "Rek BCA aman, pk tujuh dan Ny Ani"},
      {"PT dan CV di Jakarta.", "perseroan terbatas dan commanditaire vennootschap di Jakarta."},
      {"Lowongan di CV Maju Jaya", "Lowongan di commanditaire vennootschap Maju Jaya"},
  });
}

TEST(IdShortForms, FinanceAndTelephoneShortForms) {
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

TEST(IdShortForms, RoomsOfAHouseListing) {
  expect_normalized({
      {"Dijual rumah 2 lantai, 3 KT, 2 KM.", "Dijual rumah dua lantai, tiga kamar tidur, dua kamar mandi."},
      {"Rumah 4KT 3KM siap huni", "Rumah empat kamar tidur tiga kamar mandi siap huni"},
      {"KT 3, KM 2, carport", "kamar tidur tiga, kamar mandi dua, carport"},
  });
  // "KM" without the bedrooms is the kilometre, after a number or before
  // one as a toll road's marker.
  expect_normalized({
      {"jarak 5 KM", "jarak lima kilometer"},
      {"Tol Cikampek KM 47", "Tol Cikampek kilometer empat puluh tujuh"},
      {"5 KM dan KT", "lima kilometer dan KT"},
  });
}

TEST(IdShortForms, PrescriptionCountsOfDosesAndTablets) {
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

TEST(IdShortForms, FacilityLevelsRegistrationsAndTrimesters) {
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

TEST(IdShortForms, BodyWeightBeforeALimit) {
  expect_normalized({
      {"BB min. 45 kg", "berat badan minimal empat puluh lima kilogram"},
      {"BB maks. 120 kg", "berat badan maksimal seratus dua puluh kilogram"},
  });
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Kode BB tidak valid"});
}

TEST(IdShortForms, TheSexOfAPatientAndOfAReferenceRange) {
  expect_normalized({
      {"Pasien: Tn. Budi, 54 th, L.", "Pasien, Tuan Budi, lima puluh empat tahun, laki-laki"},
      {"Pasien Sari, 31 thn., L.", "Pasien Sari, tiga puluh satu tahun, laki-laki"},
      {"Hb (L: 13; P: 12)", "Hb laki-laki, tiga belas, perempuan, dua belas"},
  });
  // A size, and a label without the other half, keep their letters.
  expect_normalized({{"Kolom P: kosong", "Kolom P, kosong"}});
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Ukuran L, warna hitam"});
}

TEST(IdShortForms, ClottingTimeIsNoFirm) {
  expect_normalized({
      {"INR 1,1; PT 12,5 detik", "INR satu koma satu, PT dua belas koma lima detik"},
  });
  EXPECT_NE(norm::normalize("PT Maju Jaya").find("perseroan terbatas"), std::string::npos);
}

// Chat short forms in lower case; their letters in capitals are an
// acronym, left for the phonemizer to spell.
TEST(IdShortForms, ChatShortFormsAndAcronyms) {
  expect_normalized({
      {"hati2 di jalan ya, jgn ngebut", "hati-hati di jalan ya, jangan ngebut"},
      {"Jgn lupa, enak bgt", "jangan lupa, enak banget"},
      {"pd hari itu", "pada hari itu"},
      {"Pd hari itu", "pada hari itu"},
      {"Dengan Dr. Ahmad, Sp.PD sebagai narasumber.", "Dengan dokter Ahmad, spesialis penyakit dalam sebagai narasumber."},
      {"Ketua PD Muhammadiyah", "Ketua PD Muhammadiyah"},
      {"Dia PD banget orangnya.", "Dia PD banget orangnya."},
      {"lapor SPT dan cek DPT", "lapor SPT dan cek DPT"},
      {"divisi HR", "divisi HR"},
      {"spt biasa", "seperti biasa"},
      // Other short forms in capitals keep their words.
      {"YG PENTING", "yang PENTING"},
      {"DLL.", "dan lain-lain"},
      {"PT Maju", "perseroan terbatas Maju"},
  });
}

TEST(IdShortForms, DoubledWordsWrittenWithTwo) {
  expect_normalized({
      {"kupu2", "kupu-kupu"},
      {"makasih, sama2 ya", "makasih, sama-sama ya"},
      {"pelan2 aja", "pelan-pelan aja"},
      {"teman2nya datang", "teman-temannya datang"},
      {"mudah2an cerah", "mudah-mudahan cerah"},
      {"sebaik2nya", "sebaik-baiknya"},
      {"kedua2nya", "kedua-duanya"},
      {"kepala2nya", "kepala-kepalanya"},
      {"Buah2an", "Buah-buahan"},
      {"Anak2 bermain. Hati2 ya", "Anak-anak bermain. Hati-hati ya"},
      // A sentence that ends inside a quotation; a capital in mid-sentence
      // is a name or a code.
      {"Dia bilang \"pergi.\" Anak2 senang", "Dia bilang pergi. Anak-anak senang"},
      {"Dia bilang Anak2 senang", "Dia bilang Anak dua senang"},
      // Codes, formulas and names keep their readings.
      {"B2", "B dua"},
      {"H2O", "H dua O"},
      {"mp3", "mp tiga"},
      {"covid19", "covid sembilan belas"},
      {"ab2", "ab dua"},
      {"Kamera Gen2", "Kamera Gen dua"},
      {"KUPU2", "KUPU dua"},
  });
}

}  // namespace
