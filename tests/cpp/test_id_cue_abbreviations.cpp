// Everyday Indonesian abbreviations, titles, degrees and short months read
// as the words they stand for; an ambiguous one without its cue and the
// look-alikes around them keep their reading.
#include <gtest/gtest.h>

#include <string>

#include "cue_rows.hpp"
#include "lang/id/everyday_abbrevs.hpp"
#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

std::string normalize(const std::string& text) { return norm::normalize(text); }

TEST(IdCueAbbreviations, RowsInTheirSentences) {
  tests::expect_cases(normalize, {
      {"Lihat hal. 12", "Lihat halaman dua belas"},
      {"Ngakak baca komen di hal. 3 wkwkwk", "Ngakak baca komen di halaman tiga wkwkwk"},
            {"H. Ahmad datang", "Haji Ahmad datang"},
      {"Hj. Siti datang", "Hajah Siti datang"},
      {"dr. Rina, Sp.A", "dokter Rina, spesialis anak"},
      {"Budi Santoso, S.Kom.", "Budi Santoso, Sarjana Komputer"},
      {"Ani, M.Sc.", "Ani, Master of Science"},
      {"dr. Dewi, Sp.PD", "dokter Dewi, spesialis penyakit dalam"},
      {"Desa di ketinggian 1.200 m dpl", "Desa di ketinggian seribu dua ratus meter di atas permukaan laut"},
  });
}

TEST(IdCueAbbreviations, ShortMonthsWithoutAFullStopBeforeANumber) {
  tests::expect_cases(normalize, {
      {"Agt 2026", "Agustus dua ribu dua puluh enam"},
      {"Minggu, 21 Des 2025", "Minggu, dua puluh satu Desember dua ribu dua puluh lima"},
      {"paling lambat 30 Sept 2025", "paling lambat tiga puluh September dua ribu dua puluh lima"},
      {"Jan 2027", "Januari dua ribu dua puluh tujuh"},
  });
}

TEST(IdCueAbbreviations, ShortMonthsWithoutAFullStopAfterADay) {
  tests::expect_cases(normalize, {
      {"Promo berakhir 12 Des, buruan", "Promo berakhir dua belas Desember, buruan"},
      {"berlaku sampai 30 Sept, ya", "berlaku sampai tiga puluh September, ya"},
      {"Tiba 3 Agt pagi", "Tiba tiga Agustus pagi"},
  });
  // Without a number beside it a month's short form is a word or a name.
  tests::expect_cases(normalize, {{"Des bilang oke", "Des bilang oke"}});
}

TEST(IdCueAbbreviations, LabelsOfGoodsAndListings) {
  tests::expect_cases(normalize, {
      {"Exp. Date: 03/2027", "expiry date, Maret dua ribu dua puluh tujuh"},
      {"EXP DATE 05/2027", "expiry date Mei dua ribu dua puluh tujuh"},
      {"Mfg. Date: 01/2025", "manufacturing date, Januari dua ribu dua puluh lima"},
      {"nomor seri (S/N) terhapus", "nomor seri S N terhapus"},
      {"Dijual rumah LT 120 m² LB 150 m²",
       "Dijual rumah luas tanah seratus dua puluh meter kuadrat luas bangunan seratus lima puluh meter kuadrat"},
      // The neighbours: an expiry month, a size choice, a floor.
      {"Exp. 08/2026", "kedaluwarsa Agustus dua ribu dua puluh enam"},
      {"ukuran S/M", "ukuran S atau M"},
      {"Mall LT 3", "Mall LT tiga"},
      {"Kamar di lt. 8", "Kamar di lantai delapan"},
  });
}

TEST(IdCueAbbreviations, CuesDecide) {
  tests::expect_cases(normalize, {
      {"Pasien Suminah BB 54 kg", "Pasien Suminah berat badan lima puluh empat kilogram"},
      {"Penumpang Tn. Agus Salim", "Penumpang Tuan Agus Salim"},
      {"Sudah ke rek. BCA", "Sudah ke rekening BCA"},
      {"Barang bagus, tp lama", "Barang bagus, tapi lama"},
      {"Peserta usia 56 th wajib", "Peserta usia lima puluh enam tahun wajib"},
  });
}

TEST(IdCueAbbreviations, WithoutTheirCueOrNextWordNothingChanges) {
  tests::expect_cases(normalize, {
      // A goal at a sentence end, then a new sentence.
      {"Ia mencetak gol. Tim menang.", "Ia mencetak gol. Tim menang."},
      // "hal." ends the sentence: the word "hal".
      {"Itu soal lain hal.", "Itu soal lain hal."},
      // "H." with no name after it; a month name as a name.
      {"Jan datang", "Jan datang"},
      {"Mar datang", "Mar datang"},
  });
  // A rank of a civil servant.
  EXPECT_NE(normalize("Pegawai gol. IIIa").find("golongan"), std::string::npos);
  // Inside a longer word or glued to digits.
  EXPECT_EQ(normalize("Hotel Sp.Ax").find("spesialis"), std::string::npos);
  EXPECT_EQ(normalize("kode Agt2026").find("Agustus"), std::string::npos);
}

TEST(IdCueAbbreviations, RowsOfEveryFieldInTheirSentences) {
  tests::expect_cases(normalize, {
      {"Pengajian bersama KH Ahmad Fauzi malam ini", "Pengajian bersama Kiai Haji Ahmad Fauzi malam ini"},
      {"Irjen Fadil dan Bharada Eliezer hadir", "Inspektur Jenderal Fadil dan Bhayangkara Dua Eliezer hadir"},
      {"Dosen pembimbing Hendra, M.Kom. hadir", "Dosen pembimbing Hendra, Magister Komputer hadir"},
      {"Rizal, M.Kom", "Rizal, Magister Komputer"},
      {"Raka, S.Ars. dan Ani, S.KM. hadir", "Raka, Sarjana Arsitektur dan Ani, Sarjana Kesehatan Masyarakat hadir"},
      {"drg. Lia, Sp.Ort praktik sore", "dokter gigi Lia, spesialis ortodonti praktik sore"},
      {"dr. Hasto, Sp.FM memeriksa", "dokter Hasto, spesialis forensik dan medikolegal memeriksa"},
      {"Kutipan dari hlm. 112 buku itu", "Kutipan dari halaman seratus dua belas buku itu"},
      {"jurnal vol. 8 dan jil. 2", "jurnal volume delapan dan jilid dua"},
      {"Tambahkan garam sck lalu aduk", "Tambahkan garam secukupnya lalu aduk"},
      {"Ongkir ke Sby berapa kak?", "Ongkir ke Surabaya berapa kak?"},
      {"Sikap warganet thd kasus ini", "Sikap warganet terhadap kasus ini"},
      {"Kak tlg dicek, kualitasnya bgs kok", "Kak tolong dicek, kualitasnya bagus kok"},
  });
}

TEST(IdCueAbbreviations, AnAmbiguousRowWithoutItsCueKeepsTodaysReading) {
  tests::expect_cases(normalize, {
      // Blood pressure among the vital signs, a screenshot sent as proof.
      {"Pasien TD normal, nadi teratur", "Pasien tekanan darah normal, nadi teratur"},
      {"Kode TD tidak valid", "Kode TD tidak valid"},
      {"Udah ss bukti transfer ya", "Udah screenshot bukti transfer ya"},
      {"Kaos ss ukuran kecil", "Kaos ss ukuran kecil"},
      // A title needs a name after it; a volume, a number.
      {"Kode KH di tiket", "Kode KH di tiket"},
      {"Atur vol. musiknya", "Atur vol. musiknya"},
      // A return ticket stays as written, as the older tables read it.
      {"Tiket PP Jakarta Bali", "Tiket PP Jakarta Bali"},
  });
  // A city's short form inside a name with digits is no city.
  EXPECT_EQ(normalize("Konser JKT48 malam ini").find("Jakarta"), std::string::npos);
  // Semoga at the start of a chat line is no city.
  EXPECT_EQ(normalize("Smg lekas sembuh").find("Semarang"), std::string::npos);
}

TEST(IdCueAbbreviations, EveryRowIsReadInASentenceOfTheAcceptanceTables) {
  tests::expect_every_row_in_a_sentence(
      lang::id::everyday_abbrev_rows(),
      {TARVEK_TEST_DATA_DIR "/id_acceptance.tsv", TARVEK_TEST_DATA_DIR "/id_abbrev_acceptance.tsv",
       TARVEK_TEST_DATA_DIR "/genres/id_fix.tsv", TARVEK_TEST_DATA_DIR "/genres/id_check.tsv",
       TARVEK_TEST_DATA_DIR "/genres/everyday/id_fix.tsv"},
      true);
}

TEST(IdCueAbbreviations, EveryRowIsReadBesideItsCue) {
  tests::expect_every_row_read(lang::id::everyday_abbrev_rows(), {"Budi", "12"}, normalize,
                               [](std::string_view said) { return std::string(said); });
}

}  // namespace
