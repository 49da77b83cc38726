// The forms of everyday Indonesian writing, each with the nearby forms
// that keep their reading: scores, the three slashes, short forms, "x"
// after a number, clock ranges, doubled words, regnal numerals, announced
// telephone numbers, ranges with separators, dotted versions, network
// generations and pi; a title before a name at a sentence end, laboratory
// and battery units, chains of choices, label colons, chat short forms
// against acronyms, and "vs".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "lang/id/stages.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

// A stage that rewrites its text in place, as a function of it.
template <void (*Stage)(std::string&)>
std::string run(std::string text) {
  Stage(text);
  return text;
}

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdEveryday, ScoresInASentenceAboutAMatch) {
  expect_normalized({
      {"Persija menang 3-1 atas Persib", "Persija menang tiga satu atas Persib"},
      {"Persija menang 3 - 1 atas Persib.", "Persija menang tiga satu atas Persib."},
      {"Skor akhir 3\u20132 untuk Arema.", "Skor akhir tiga dua untuk Arema."},
      {"Laga berakhir imbang 0-0", "Laga berakhir imbang nol nol"},
      {"Timnas kalah 1-4 dari Jepang", "Timnas kalah satu empat dari Jepang"},
      {"Jonatan menang 21-18, 21-16.", "Jonatan menang dua puluh satu delapan belas, dua puluh satu enam belas."},
      {"(Persebaya unggul 2-1)", "Persebaya unggul dua satu"},
      {"Persib vs Persija: 2-2", "Persib versus Persija, dua dua"},
      {"3-1 untuk tuan rumah, yang menang.", "tiga satu untuk tuan rumah, yang menang."},
      // Match words with their affixes and of the same class; a colon.
      {"skornya 3 \u2013 2", "skornya tiga dua"},
      {"kemenangan 3-0", "kemenangan tiga nol"},
      {"Liga Inggris: Arsenal 3-1 Chelsea", "Liga Inggris, Arsenal tiga satu Chelsea"},
      {"Hasil akhir 1 - 1.", "Hasil akhir satu satu."},
      {"Persija menang 2:1 atas Persib.", "Persija menang dua satu atas Persib."},
      {"Skor sementara 0 : 0", "Skor sementara nol nol"},
      // A counter before the numbers makes a range.
      {"Babak kedua menit 46-90.", "Babak kedua menit empat puluh enam sampai sembilan puluh ."},
      {"Laga dimulai pukul 15:30, Persija menang 2-1.",
       "Laga dimulai pukul lima belas lewat tiga puluh menit , Persija menang dua satu."},
      // A range in the same sentence, before a counter or a month.
      {"Persib menang 4-1, usia pemainnya 24-28 tahun.",
       "Persib menang empat satu, usia pemainnya dua puluh empat sampai dua puluh delapan tahun."},
      {"Laga digelar 10-12 Mei.", "Laga digelar sepuluh sampai dua belas Mei."},
      {"Babak pertama 2-3 km dari stadion", "Babak pertama dua sampai tiga kilometer dari stadion"},
      // Without a match word, or a word that only contains one, a range.
      {"Harga naik 3-5 persen", "Harga naik tiga sampai lima persen"},
      {"Nilai 3-1", "Nilai tiga sampai satu"},
      {"Gologan 3-1", "Gologan tiga sampai satu"},
      // Another sentence.
      {"Persija menang. Nilai 3-1.", "Persija menang. Nilai tiga sampai satu ."},
  });
}

TEST(IdEveryday, SlashReadsPerTahunOrAtau) {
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

TEST(IdEveryday, EverydayShortForms) {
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
      {"Kode pos Kec. Tebet adalah 12820.", "Kode pos kecamatan Tebet adalah satu dua delapan dua nol ."},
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

TEST(IdEveryday, TimesAfterANumber) {
  expect_normalized({
      {"Minum obat 3x sehari", "Minum obat tiga kali sehari"},
      {"12x cicilan", "dua belas kali cicilan"},
      {"2 x seminggu", "dua kali seminggu"},
      {"3X sehari.", "tiga kali sehari."},
      {"Bayar 3x", "Bayar tiga kali"},
      // Products keep their reading.
      {"3 x 4", "tiga kali empat"},
      {"160x200 cm", "seratus enam puluh kali dua ratus sentimeter"},
      {"2 x 45 menit", "dua kali empat puluh lima menit"},
      {"3X4", "tiga X empat"},
      {"0x1F", "nol x satu F"},
  });
}

TEST(IdEveryday, ClockRangesAndScheduleTimes) {
  expect_normalized({
      {"Jadwal 07.30-15.00", "Jadwal pukul tujuh lewat tiga puluh menit sampai pukul lima belas"},
      {"Senin\u2013Jumat 08.00-16.00", "Senin sampai Jumat pukul delapan sampai pukul enam belas"},
      {"buka 09.00 \u2013 21.00.", "buka pukul sembilan sampai pukul dua puluh satu ."},
      {"Shift malam: 22.00-06.00", "Shift malam, pukul dua puluh dua sampai pukul enam"},
      {"mulai 19.00 s.d. 22.00 WIB", "mulai pukul sembilan belas sampai dengan pukul dua puluh dua WIB"},
      {"pukul 10.00 hingga 12.30", "pukul sepuluh hingga pukul dua belas lewat tiga puluh menit"},
      // A single dotted time after a prayer or schedule word.
      {"imsak 04.29, magrib 17.53",
       "imsak pukul empat lewat dua puluh sembilan menit , magrib pukul tujuh belas lewat lima puluh tiga menit"},
      {"Imsak: 04.30", "Imsak, pukul empat lewat tiga puluh menit"},
      {"Ujian dimulai 07.45", "Ujian dimulai pukul tujuh lewat empat puluh lima menit"},
      {"Perpustakaan tutup 15.30.", "Perpustakaan tutup pukul lima belas lewat tiga puluh menit ."},
      // A two-digit hour, or a leading zero, is a clock time by its shape.
      {"Berangkat 06.30, sampai 09.45.",
       "Berangkat pukul enam lewat tiga puluh menit , sampai pukul sembilan lewat empat puluh lima menit ."},
      {"Misa pukul 06.00, 08.00, dan 10.00.", "Misa pukul enam , pukul delapan , dan pukul sepuluh ."},
      {"Ujian 07.30 s.d 09.00", "Ujian pukul tujuh lewat tiga puluh menit sampai dengan pukul sembilan"},
      {"macOS 10.15", "macOS sepuluh titik lima belas"},
      {"Naik 12.50%", "Naik dua belas titik lima puluh persen"},
      // Day and month names.
      {"Senin\u2013Jumat", "Senin sampai Jumat"},
      {"senin-jumat", "senin sampai jumat"},
      {"Senin \u2013 Sabtu", "Senin sampai Sabtu"},
      {"Juni\u2013Agustus", "Juni sampai Agustus"},
      {"Jan-Mar 2025", "Januari sampai Maret dua ribu dua puluh lima"},
      {"Jum'at\u2013Minggu", "Jumat sampai Minggu"},
      // Single clock times with "pukul", and what is no clock time.
      {"pukul 08.20", "pukul delapan lewat dua puluh menit"},
      {"pukul 7:30", "pukul tujuh lewat tiga puluh menit"},
      {"mulai 24.61", "mulai dua puluh empat titik enam puluh satu"},
      {"Senin-Maret", "Senin-Maret"},
      {"Jakarta\u2013Bandung", "Jakarta Bandung"},
      {"1.500-2.000 orang", "seribu lima ratus sampai dua ribu orang"},
  });
}

TEST(IdEveryday, DoubledWordsWrittenWithTwo) {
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

TEST(IdEveryday, RegnalNumeralsAfterANameAndInContext) {
  expect_normalized({
      {"Raja Charles III", "Raja Charles tiga"},
      {"Paus Benediktus XVI.", "Paus Benediktus enam belas ."},
      {"Sri Sultan Hamengkubuwono IX", "Sri Sultan Hamengkubuwono sembilan"},
      {"Perang Dunia II", "Perang Dunia dua"},
      {"Bab V", "Bab lima"},  // a word of rank: its numeral is read, one letter too
      // A single letter elsewhere and other capitals stay.
      {"Tim X", "Tim X"},
      {"Kartu XL", "Kartu XL"},
      {"Gg. III No. 12", "gang tiga nomor dua belas"},
  });
}

TEST(IdEveryday, AnnouncedTelephoneNumbers) {
  expect_normalized({
      {"call center 1500-123", "call center satu lima nol nol, satu dua tiga"},
      {"hubungi 1500-456", "hubungi satu lima nol nol, empat lima enam"},
      {"(021) 555-7788", "nol dua satu, lima lima lima, tujuh tujuh delapan delapan"},
      {"Hotline darurat 119 siap 24 jam",
       "Hotline darurat satu satu sembilan siap dua puluh empat jam"},
      {"Call center PLN 123", "Call center pe el en satu dua tiga"},
      {"Hubungi kami di (0361) 751-234", "Hubungi kami di nol tiga enam satu, tujuh lima satu, dua tiga empat"},
      {"Telepon: 112.", "Telepon, satu satu dua ."},
      {"Hubungi CS kami di 1500-888", "Hubungi CS kami di satu lima nol nol, delapan delapan delapan"},
      {"call centre 14000", "call centre satu empat nol nol nol"},
      // Codes are read like telephone numbers; a plate-like code is spelled.
      {"kode OTP 123456", "kode OTP satu dua tiga empat lima enam"},
      {"kode verifikasi 4821", "kode verifikasi empat delapan dua satu"},
      {"kode AB 123", "kode a be satu dua tiga"},
      // Not a telephone number: a short count, a range, a clock time.
      {"telepon 2 kali", "telepon dua kali"},
      {"hubungi 3 orang", "hubungi tiga orang"},
      {"1500-123", "seribu lima ratus sampai seratus dua puluh tiga"},
      {"hubungi jam 08.00", "hubungi jam delapan"},
      {"hubungi kami tanggal 12/05/2024", "hubungi kami tanggal dua belas Mei dua ribu dua puluh empat"},
  });
}

TEST(IdEveryday, RangesWithSeparatorsKeepThem) {
  expect_normalized({
      {"2,5-4,0 mg", "dua koma lima sampai empat koma nol miligram"},
      {"2,5 - 4,0 mg", "dua koma lima sampai empat koma nol miligram"},
      {"2,5\u20134 m", "dua koma lima sampai empat meter"},
      {"1.500-2.000 orang", "seribu lima ratus sampai dua ribu orang"},
      {"2,5-1,5 = 1", "dua koma lima minus satu koma lima sama dengan satu"},
      // Ranges of money and of measurements keep their range word.
      {"Rp250.000-Rp1.500.000", "dua ratus lima puluh ribu sampai satu juta lima ratus ribu rupiah"},
      {"Rp 10.000-15.000.", "sepuluh ribu sampai lima belas ribu rupiah."},
      {"Harga Rp 10-15 ribu", "Harga sepuluh sampai lima belas ribu rupiah"},
      {"Rp 1jt - 2jt", "satu juta sampai dua juta rupiah"},
      {"gaji 5jt-7jt", "gaji lima juta sampai tujuh juta"},
      {"diskon 10%\u201320%", "diskon sepuluh persen sampai dua puluh persen"},
      {"Suhu 30\u00B0C-35\u00B0C", "Suhu tiga puluh derajat Celsius sampai tiga puluh lima derajat Celsius"},
      {"2,5 mg\u20135 mg", "dua koma lima miligram sampai lima miligram"},
      {"1 bulan - 2 bulan", "satu bulan sampai dua bulan"},
      {"5 kg - 3 kg = 2 kg", "lima kilogram minus tiga kilogram sama dengan dua kilogram"},
      // Whole numbers as before.
      {"10-20", "sepuluh sampai dua puluh"},
      {"0,5", "nol koma lima"},
  });
}

TEST(IdEveryday, DottedVersionsKeepEveryDot) {
  expect_normalized({
      {"Versi 2.3.1", "Versi dua titik tiga titik satu"},
      {"versi 10.0.15 dirilis", "versi sepuluh titik nol titik lima belas dirilis"},
      {"Python 3.12", "Python tiga titik dua belas"},
      {"192.168.1.1", "seratus sembilan puluh dua titik seratus enam puluh delapan titik satu titik satu"},
      {"v1.01", "v satu titik nol satu"},
      // Thousands, dates and clock times keep their readings.
      {"1.500.000", "satu juta lima ratus ribu"},
      {"17.08.1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"pukul 14.30", "pukul empat belas lewat tiga puluh menit"},
  });
}

TEST(IdEveryday, NetworkGenerationsPiAndScales) {
  expect_normalized({
      {"Jaringan 5G", "Jaringan lima ge"},
      {"4G LTE", "empat ge LTE"},
      {"(3G)", "tiga ge"},
      {"5 g", "lima gram"},
      {"500g", "lima ratus gram"},
      {"5 G", "lima gram"},
      {"25G", "dua puluh lima gram"},
      {"internet 5G 1-2 Gbps", "internet lima ge satu sampai dua gigabit per detik"},
      {"20 Mbps", "dua puluh megabit per detik"},
      {"\u03C0", "pi"},
      {"\u03C0/2", "pi per dua"},
      {"2\u03C0r", "dua pi r"},
      {"25-33\u00B0C", "dua puluh lima sampai tiga puluh tiga derajat Celsius"},
      {"-2 \u00B0C", "minus dua derajat Celsius"},
      {"100\u00B0F", "seratus derajat Fahrenheit"},
      {"45\u00B0", "empat puluh lima derajat"},
      {"H-3 Lebaran", "H min tiga Lebaran"},
      {"U-23", "U dua puluh tiga"},
  });
}

// "Dr." before a one-word name that ends its sentence or clause.
TEST(IdEveryday, TitleBeforeANameAtTheEnd) {
  expect_normalized({
      {"Seminar dibuka oleh Prof. Dr. Sutanto.", "Seminar dibuka oleh profesor doktor Sutanto."},
      {"Dosen pembimbing: Dr. Ratna.", "Dosen pembimbing, doktor Ratna."},
      {"Dr. Ratna, Sp.A", "dokter Ratna, spesialis anak"},
      {"Diperiksa dr. Budi!", "Diperiksa dokter Budi!"},
      {"Dr. Andi. Beliau datang.", "doktor Andi. Beliau datang."},
      {"DR. Sutanto.", "doktor Sutanto."},
      // No capitalised word after it: still "dari".
      {"Saya dr Jakarta.", "Saya dari Jakarta."},
      {"surat dr. kantor.", "surat dari kantor."},
      {"pulang dr.", "pulang dari"},
  });
}

// Units of laboratory results, blood pressure and batteries, after a
// number and after a unit's slash.
TEST(IdEveryday, LaboratoryPressureAndBatteryUnits) {
  expect_normalized({
      {"Hb 12,0-15,5 g/dL.", "Hb dua belas koma nol sampai lima belas koma lima gram per desiliter ."},
      {"Gula darah 126 mg/dL", "Gula darah seratus dua puluh enam miligram per desiliter"},
      {"kolesterol 210 mg/dl.", "kolesterol dua ratus sepuluh miligram per desiliter ."},
      {"satuan mg/dL", "satuan miligram per desiliter"},
      {"Tensi 130/85 mmHg.", "Tensi seratus tiga puluh per delapan puluh lima milimeter merkuri ."},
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

// Three or more words joined by slashes: "atau" at every slash.
TEST(IdEveryday, ChainsOfChoices) {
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

// A colon after a number with a blank after it closes a label: a pause.
TEST(IdEveryday, LabelColonBeforeANumber) {
  expect_normalized({
      {"Tahap 2: 45 orang lolos.", "Tahap dua , empat puluh lima orang lolos."},
      {"Gelombang 3:  120 peserta", "Gelombang tiga , seratus dua puluh peserta"},
      {"Hotline Covid-19: 119", "Hotline Covid sembilan belas , satu satu sembilan"},
      {"Call center BPJS Kesehatan: 165", "Call center BPJS Kesehatan, satu enam lima"},
      {"Hotline: 119", "Hotline, satu satu sembilan"},
      // Ratios, scores and clock times keep their readings.
      {"Perbandingan 1:2", "Perbandingan satu banding dua"},
      {"skala 1:100", "skala satu banding seratus"},
      {"skala 1: 50", "skala satu banding lima puluh"},
      {"Rasio 3 : 2", "Rasio tiga banding dua"},
      {"Nilai 3:2", "Nilai tiga banding dua"},
      {"Persija menang 2: 1 atas Persib.", "Persija menang dua satu atas Persib."},
      {"Skor 3 : 2", "Skor tiga dua"},
      {"pukul 10:30", "pukul sepuluh lewat tiga puluh menit"},
      {"Catatan: 5 orang", "Catatan, lima orang"},
  });
}

// Chat short forms in lower case; their letters in capitals are an
// acronym, left for the phonemizer to spell.
TEST(IdEveryday, ChatShortFormsAndAcronyms) {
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

// "vs" between two words is "versus"; it still marks a match.
TEST(IdEveryday, VersusBetweenTwoNames) {
  expect_normalized({
      {"Real Madrid vs Barcelona 4-1", "Real Madrid versus Barcelona empat satu"},
      {"Persib vs. Persija", "Persib versus Persija"},
      {"Persib vs. Persija berakhir 0-0", "Persib versus Persija berakhir nol nol"},
      {"PERSIB VS PERSIJA", "PERSIB versus PERSIJA"},
      {"harga vs kualitas", "harga versus kualitas"},
      {"vs", "vs"},
      {"Lawan: vs", "Lawan, vs"},
  });
}

// 100 KB of the worst input for each new pattern, read in one call.
TEST(IdEveryday, AdversarialInputsStayLinear) {
  constexpr std::size_t n = 20'000;
  const std::string groups = tests::repeat("1.", 5 * n) + "x-2";
  EXPECT_EQ(run<norm::stage_separated_ranges>(groups), groups);
  const std::string commas = tests::repeat("1,", 5 * n) + "/1";
  EXPECT_EQ(run<norm::stage_slashes>(commas), commas);
  EXPECT_EQ(run<norm::stage_slashes>(tests::repeat("1,", 5 * n) + "/kg"), tests::repeat("1,", 5 * n) + " per kilogram ");
  EXPECT_EQ(run<norm::stage_slashes>(tests::repeat("a", 5 * n) + "/"), tests::repeat("a", 5 * n) + "/");
  EXPECT_EQ(norm::normalize(tests::repeat("hubungi ", n / 2) + "12"),
            tests::repeat("hubungi ", n / 2) + "dua belas");
  EXPECT_EQ(norm::normalize("telepon " + tests::repeat("1 ", 2 * n) + "x"),
            "telepon " + tests::repeat("satu, ", 2 * n - 1) + "satu x");
  // Each pair is a range; the dash between two pairs, spaced now, a pause.
  EXPECT_EQ(norm::normalize(tests::repeat("Senin-", n)), tests::repeat("Senin sampai Senin, ", n / 2 - 1) + "Senin sampai Senin");
  EXPECT_EQ(norm::normalize(tests::repeat("dr. ", n)), tests::repeat("dari ", n - 1) + "dari");
  EXPECT_EQ(norm::normalize("Dr." + tests::repeat(" H.", n)), "dari" + tests::repeat(" H.", n));
  EXPECT_EQ(norm::normalize(tests::repeat("kupu2", n)), "kupu" + tests::repeat(" dua kupu", n - 1) + " dua");
  EXPECT_EQ(norm::normalize(tests::repeat("3x sehari ", n)), tests::repeat("tiga kali sehari ", n - 1) + "tiga kali sehari");
  const std::string blanks(5 * n, ' ');
  EXPECT_EQ(norm::normalize("5 kg" + blanks + "-x"), "lima kilogram x");
  EXPECT_EQ(norm::normalize("Rp 1" + blanks + "- y"), "satu rupiah, y");
  EXPECT_EQ(norm::normalize("Charles" + blanks + "III"), "Charles tiga");
  EXPECT_EQ(norm::normalize(tests::repeat("kode ", n) + "123"), tests::repeat("kode ", n) + "satu dua tiga");
  EXPECT_EQ(run<norm::stage_slashes>(tests::repeat("a/", 5 * n) + "1"), tests::repeat("a atau ", 5 * n - 1) + "a/1");
  EXPECT_EQ(run<norm::stage_label_colons>(tests::repeat("1: ", 5 * n)), tests::repeat("1, ", 5 * n - 1) + "1: ");
  EXPECT_EQ(run<norm::stage_versus>(tests::repeat("vs ", 5 * n)), "vs " + tests::repeat(" versus  ", 5 * n - 2) + "vs ");
}

// "Dr." is the degree, "doktor", unless its sentence is about medicine;
// "dr." in small letters is always the physician.
TEST(IdEveryday, DoctorByDegreeOrByMedicine) {
  expect_normalized({
      {"Dosen pengampu: Dr. Hendra Wijaya", "Dosen pengampu, doktor Hendra Wijaya"},
      {"Sidang dipimpin DR. Sutanto", "Sidang dipimpin doktor Sutanto"},
      {"Dr. Hendra praktik di klinik", "dokter Hendra praktik di klinik"},
      {"Kontrol ke Dr. Hendra di klinik", "Kontrol ke dokter Hendra di klinik"},
      {"IGD RSUD Dr. Soetomo buka", "IGD RSUD dokter Soetomo buka"},
      {"Dr. Ahmad, Sp.PD", "dokter Ahmad, spesialis penyakit dalam"},
      {"Seminar oleh dr. Hendra", "Seminar oleh dokter Hendra"},
  });
}

// "pk" before a clock time is "pukul", said once, with or without its dot;
// the horsepower of an air conditioner stays.
TEST(IdEveryday, PkBeforeAClockTime) {
  expect_normalized({
      {"Kebaktian dimulai pk 08.00 tepat", "Kebaktian dimulai pukul delapan tepat"},
      {"dicoba ulang besok pk 09.00-17.00", "dicoba ulang besok pukul sembilan sampai pukul tujuh belas"},
      {"Rapat pk 9:30", "Rapat pukul sembilan lewat tiga puluh menit"},
      {"Rapat pk. 10", "Rapat pukul sepuluh"},
      {"AC 1 PK", "AC satu PK"},
  });
}

// The number of a post-office box is a code: digit by digit.
TEST(IdEveryday, PostOfficeBoxes) {
  expect_normalized({
      {"Kirim ke Kotak Pos 1234 Jakarta", "Kirim ke Kotak Pos satu dua tiga empat Jakarta"},
      {"Alamat: PO Box 7788", "Alamat, PO Box tujuh tujuh delapan delapan"},
      {"Alamat: P.O. Box 512", "Alamat, P.O. Box lima satu dua"},
      {"Lamaran dikirim ke alamat: Kotak Pos 1234 JKT 10000.",
       "Lamaran dikirim ke alamat, Kotak Pos satu dua tiga empat Jakarta satu nol nol nol nol ."},
      {"Kode pos 40115", "Kode pos empat nol satu satu lima"},
  });
}

}  // namespace
