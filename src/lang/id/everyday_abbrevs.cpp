#include "lang/id/everyday_abbrevs.hpp"

#include <algorithm>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::id {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

constexpr CueSide kAny = CueSide::kAnywhere;
constexpr Next kAnything = Next::kAnything;
constexpr Next kName = Next::kName;
constexpr Next kNumber = Next::kNumber;
constexpr Next kBesideNumber = Next::kBesideNumber;

// A full stop of "min." ends the sentence before the weight ("BB min. 45
// kg"): the bounds themselves are cues.
constexpr std::string_view kBodyCues =
    "kg|cm|berat|tinggi|badan|pasien|dosis|anak|bayi|ukuran|size|bb|tb|min|minimal|maks|maksimal|donor";

// Blood pressure among the vital signs.
constexpr std::string_view kVitalCues = "mmhg|tensi|nadi|suhu|pasien|pemeriksaan";

// A house listing: the land and the floor area, each the other's cue,
// beside a measure of area. "LT 3" alone stays (a floor).
constexpr std::string_view kListingCues = "m²|m2|lt|lb|meter|luas|shm|hgb|sertifikat|kavling";

// A screenshot sent as proof in a chat.
constexpr std::string_view kProofCues = "bukti|kirim|transfer|chat|pembayaran|bayar|foto";

// Gold and jewellery, where "24K" is a fineness and no thousand.
constexpr std::string_view kGoldCues = "emas|perhiasan|gold|cincin|kalung|gelang|logam mulia|antam|karat";

// Railways: a train, its stations and crossings, its crew.
constexpr std::string_view kRailCues =
    "stasiun|tiket|jadwal|kereta|gerbong|relasi|berangkat|tiba|perlintasan|rel|lokomotif|masinis|kai|krl|"
    "anjlok|daop|peron|jpl";

// Cotton and knit, where "30s" is the count of the yarn and no seconds.
constexpr std::string_view kYarnCues = "katun|combed|carded|cotton|kaos|kaus|benang|bahan|rajut";

namespace nb = core::neighbours;

// Whether an ASCII digit stands right before byte `start`, blanks skipped:
// a count before its counter ("54 th", "1 tab", "3 dd 1").
bool after_number(core::SentenceContext& context, size_t start, size_t) {
  const std::string_view text = context.text();
  start = util::skip_blanks_back(text, start);
  return start > 0 && util::is_ascii_digit(text[start - 1]);
}

// "2 dd 1" of a prescription: a count of doses a day between two numbers.
bool between_numbers(core::SentenceContext& context, size_t start, size_t end) {
  const std::string_view text = context.text();
  end = util::skip_blanks(text, end);
  return after_number(context, start, end) && end < text.size() && util::is_ascii_digit(text[end]);
}

// A title before a name or before a further title ("Ust. H. Abdul"): a
// capital, then a small letter, or capitals that end in a title's full stop.
bool before_name_or_title(core::SentenceContext& context, size_t, size_t end) {
  const std::string_view text = context.text();
  const std::string_view word = nb::word_after(text, end, {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kBlanks});
  if (word.empty() || !util::is_ascii_upper(word[0])) return false;
  const size_t after = static_cast<size_t>(word.data() - text.data()) + word.size();
  return std::any_of(word.begin() + 1, word.end(), util::is_ascii_lower<char>) ||
         (after < text.size() && text[after] == '.');
}

// The sex after an age in a patient's line ("54 th, L."): the age's year
// word, a comma, then the letter.
bool after_an_age(core::SentenceContext& context, size_t start, size_t) {
  constexpr std::string_view kAgeYearWords[] = {"th", "thn", "tahun", "th.", "thn."};
  const std::string_view text = context.text();
  const size_t comma = util::skip_blanks_back(text, start);
  if (comma == 0 || text[comma - 1] != ',') return false;
  const std::string_view year = nb::tail_word(text, comma - 1, kAgeYearWords, nb::Gap::kBlanks);
  const size_t at = static_cast<size_t>(year.data() - text.data());
  return !year.empty() && !nb::word_char_before(text, at) && after_number(context, at, 0);
}

// A reference range by sex ("L: 3,4–7,0; P: 2,4–5,7") gives both: each
// label counts only where the other stands in its sentence before a number.
const util::Regex& kMaleRange() {
  static const util::Forever<util::Regex> re(R"(\bL:[ \t]*+\d)");
  return re;
}
const util::Regex& kFemaleRange() {
  static const util::Forever<util::Regex> re(R"(\bP:[ \t]*+\d)");
  return re;
}
// "No. Reg.": the label of a registration number. The full stop of "No."
// ends the sentence for the cue words, so the word before is asked.
bool after_number_label(core::SentenceContext& context, size_t start, size_t) {
  constexpr std::string_view kNumberLabels[] = {"no.", "nomor", "no", "nomor:"};
  return nb::ends_with_word(context.text(), start, kNumberLabels);
}

// A weekday cut short before its date ("Sen, 03/11/2025"): past a comma
// and blanks, one or two digits and a date's slash, dash or dot.
bool before_a_date(core::SentenceContext& context, size_t, size_t end) {
  const std::string_view text = context.text();
  if (end < text.size() && text[end] == ',') ++end;
  end = util::skip_blanks(text, end);
  size_t digits = 0;
  while (end < text.size() && util::is_ascii_digit(text[end]) && digits < 3) ++end, ++digits;
  return (digits == 1 || digits == 2) && end + 1 < text.size() &&
         (text[end] == '/' || text[end] == '-' || text[end] == '.') && util::is_ascii_digit(text[end + 1]);
}

// The year after "th" ("th 2015"): four digits of this or the last
// millennium's second half, ending the number.
bool before_year(core::SentenceContext& context, size_t, size_t end) {
  const std::string_view text = context.text();
  end = util::skip_blanks(text, end);
  if (end + 4 > text.size() || (text.compare(end, 2, "19") != 0 && text.compare(end, 2, "20") != 0)) return false;
  return util::skip_digits(text, end + 2) == end + 4;
}

// Words of money: beside one, "M" after a number is "miliar", read later.
constexpr std::string_view kMoneyWords[] = {"rp", "harga", "anggaran", "dana", "biaya", "miliar", "rupiah", "nego"};
constexpr core::WordSet kMoneyWordSet{.words = kMoneyWords, .edge = core::WordEdge::kWordStart};

// Words of history: eras, calendars, kingdoms and dynasties.
constexpr std::string_view kEraWords[] = {"masehi", "saka", "sm", "hijriah", "prasasti", "kerajaan",
                                          "dinasti", "wangsa", "zaman"};
constexpr core::WordSet kEraWordSet{.words = kEraWords, .edge = core::WordEdge::kWholeWord};
// The same without "sm", which cannot be the cue of its own row.
constexpr std::string_view kOtherEraWords[] = {"masehi", "saka", "hijriah", "prasasti", "kerajaan",
                                               "dinasti", "wangsa", "zaman"};
constexpr core::WordSet kOtherEraWordSet{.words = kOtherEraWords, .edge = core::WordEdge::kWholeWord};

// Whether the number that starts at `first` is a year or a century by the
// word right before it ("tahun 1293", "abad 14", "abad ke-8").
// The second end of a range counts by the word before the first ("abad
// ke-13 sampai ke-14").
bool after_year_word(std::string_view text, size_t first) {
  constexpr std::string_view kYearWords[] = {"tahun", "abad", "thn"};
  constexpr std::string_view kRangeWords[] = {"sampai", "hingga"};
  if (text.substr(0, first).ends_with("ke-")) first -= 3;
  if (nb::ends_with_word(text, first, kYearWords)) return true;
  const std::string_view range = nb::tail_word(text, first, kRangeWords, nb::Gap::kBlanks);
  if (range.empty()) return false;
  const size_t end = util::skip_blanks_back(text, static_cast<size_t>(range.data() - text.data()));
  size_t start = util::skip_digits_back(text, end);
  if (start == end || end - start > 4) return false;
  if (text.substr(0, start).ends_with("ke-")) start -= 3;
  return nb::ends_with_word(text, start, kYearWords);
}

// The era after a year or a century ("683 M", "800-an M", "abad ke-8 M",
// "abad VIII M"): a whole number of at most four digits, or a Roman numeral, right
// before it, after a word of years or centuries or in a sentence about
// history, and never in one about money.
bool after_a_year(core::SentenceContext& context, size_t start, size_t) {
  const std::string_view text = context.text();
  size_t end = util::skip_blanks_back(text, start);
  // A decade or a century of them ("800-an M").
  if (text.substr(0, end).ends_with("-an")) end -= 3;
  size_t first = util::skip_digits_back(text, end);
  if (first == end) {
    while (first > 0 && std::string_view("IVXLC").find(text[first - 1]) != std::string_view::npos) --first;
    if (first == end) return false;
  } else if (end - first > 4) {
    return false;
  }
  if (first > 0 && (text[first - 1] == '.' || text[first - 1] == ',' || nb::word_char_before(text, first))) return false;
  return (after_year_word(text, first) || context.holds(start, kEraWordSet)) && !context.holds(start, kMoneyWordSet);
}

// "SM" is the era before Christ only after a year or a century in a
// sentence about history; its own letters say nothing of the sentence.
bool before_christ(core::SentenceContext& context, size_t start, size_t end) {
  (void)end;
  const std::string_view text = context.text();
  const size_t year_end = util::skip_blanks_back(text, start);
  const size_t first = util::skip_digits_back(text, year_end);
  if (first == year_end || year_end - first > 4 || year_end == start) return false;
  if (first > 0 && (text[first - 1] == '.' || text[first - 1] == ',' || nb::word_char_before(text, first))) return false;
  // The other end of a range in the era after Christ ("200 SM–100 M"),
  // looked for only a few words on.
  constexpr size_t kRangeReach = 24;
  const bool era_after = text.substr(start, kRangeReach).find(" M") != std::string_view::npos;
  return (after_year_word(text, first) || context.holds(start, kOtherEraWordSet) || era_after) &&
         !context.holds(start, kMoneyWordSet);
}

bool beside_female_range(core::SentenceContext& context, size_t start, size_t) {
  return context.first_match(start, kFemaleRange()).has_value();
}
bool beside_male_range(core::SentenceContext& context, size_t start, size_t) {
  return context.first_match(start, kMaleRange()).has_value();
}

constexpr CueRow kRows[] = {
    // Titles before a name.
    {"H.", "Haji", "", kAny, kName},
    {"Hj.", "Hajah", "", kAny, kName},
    {"KH.", "Kiai Haji", "", kAny, kName},
    {"K.H.", "Kiai Haji", "", kAny, kName},
    {"KH", "Kiai Haji", "", kAny, kName},
    {"Tn.", "Tuan", "", kAny, kName},
    {"Nn.", "Nona", "", kAny, kName},
    {"An.", "Anak", "", kAny, kName},
    {"Alm.", "Almarhum", "", kAny, kName},
    {"Almh.", "Almarhumah", "", kAny, kName},
    {"Ust.", "Ustaz", "", kAny, kName},
    {"Ust.", "Ustaz", "", kAny, kAnything, before_name_or_title},
    {"Ustz.", "Ustazah", "", kAny, kName},
    {"Ustz.", "Ustazah", "", kAny, kAnything, before_name_or_title},
    {"Pdt.", "Pendeta", "", kAny, kName},
    {"Plt.", "Pelaksana Tugas"},
    {"Plh.", "Pelaksana Harian"},
    // Ranks, before a name or a post.
    {"Letjen", "Letnan Jenderal"},
    {"Mayjen", "Mayor Jenderal"},
    {"Brigjen", "Brigadir Jenderal"},
    {"Kol.", "Kolonel", "", kAny, kName},
    {"Letkol", "Letnan Kolonel"},
    {"Kapt.", "Kapten", "", kAny, kName},
    {"Lettu", "Letnan Satu"},
    {"Letda", "Letnan Dua"},
    {"Laksda", "Laksamana Muda"},
    {"Laksdya", "Laksamana Madya"},
    {"Marsda", "Marsekal Muda"},
    {"Kombes", "Komisaris Besar"},
    // The police after a rank, before the officer's name ("Kombes Pol.
    // Hendra").
    {"Pol.", "Polisi", "", kAny, kName},
    {"Kompol", "Komisaris Polisi"},
    {"Iptu", "Inspektur Polisi Satu"},
    {"Ipda", "Inspektur Polisi Dua"},
    {"Aiptu", "Ajun Inspektur Polisi Satu"},
    {"Aipda", "Ajun Inspektur Polisi Dua"},
    {"Bripka", "Brigadir Polisi Kepala"},
    {"Brigpol", "Brigadir Polisi"},
    {"Briptu", "Brigadir Polisi Satu"},
    {"Bripda", "Brigadir Polisi Dua"},
    {"Serma", "Sersan Mayor"},
    {"Serka", "Sersan Kepala"},
    {"Sertu", "Sersan Satu"},
    {"Serda", "Sersan Dua"},
    {"Praka", "Prajurit Kepala"},
    {"Pratu", "Prajurit Satu"},
    {"Prada", "Prajurit Dua"},
    {"Irjen", "Inspektur Jenderal"},
    {"Komjen", "Komisaris Jenderal"},
    {"Laksma", "Laksamana Pertama"},
    {"Marsma", "Marsekal Pertama"},
    {"Marsdya", "Marsekal Madya"},
    {"Peltu", "Pembantu Letnan Satu"},
    {"Pelda", "Pembantu Letnan Dua"},
    {"Kopka", "Kopral Kepala"},
    {"Koptu", "Kopral Satu"},
    {"Kopda", "Kopral Dua"},
    {"Bharaka", "Bhayangkara Kepala"},
    {"Bharatu", "Bhayangkara Satu"},
    {"Bharada", "Bhayangkara Dua"},
    // Degrees after a name, with or without their last full stop.
    {"S.Kom.", "Sarjana Komputer"},
    {"S.Kom", "Sarjana Komputer"},
    {"S.H.", "Sarjana Hukum"},
    {"S.E.", "Sarjana Ekonomi"},
    {"S.T.", "Sarjana Teknik"},
    {"S.Pd.", "Sarjana Pendidikan"},
    {"S.Pd", "Sarjana Pendidikan"},
    {"S.Sos.", "Sarjana Sosial"},
    {"S.Si.", "Sarjana Sains"},
    {"S.Ked.", "Sarjana Kedokteran"},
    {"S.Farm.", "Sarjana Farmasi"},
    {"S.Psi.", "Sarjana Psikologi"},
    {"S.Ag.", "Sarjana Agama"},
    {"S.Hum.", "Sarjana Humaniora"},
    {"S.Kep.", "Sarjana Keperawatan"},
    {"S.I.Kom.", "Sarjana Ilmu Komunikasi"},
    {"S.Ars.", "Sarjana Arsitektur"},
    {"S.Hut.", "Sarjana Kehutanan"},
    {"S.Pt.", "Sarjana Peternakan"},
    {"S.Gz.", "Sarjana Gizi"},
    {"S.Ds.", "Sarjana Desain"},
    {"S.Sn.", "Sarjana Seni"},
    {"S.IP.", "Sarjana Ilmu Politik"},
    {"S.Th.", "Sarjana Teologi"},
    {"S.Ak.", "Sarjana Akuntansi"},
    {"S.KM.", "Sarjana Kesehatan Masyarakat"},
    {"A.Md.", "Ahli Madya"},
    {"M.M.", "Magister Manajemen"},
    {"M.Pd.", "Magister Pendidikan"},
    {"M.Si.", "Magister Sains"},
    {"M.H.", "Magister Hukum"},
    {"M.Kes.", "Magister Kesehatan"},
    {"M.Sc.", "Master of Science"},
    {"M.Kom.", "Magister Komputer"},
    {"M.Kom", "Magister Komputer"},
    {"M.Ak.", "Magister Akuntansi"},
    {"M.Eng.", "Master of Engineering"},
    {"M.Hum.", "Magister Humaniora"},
    {"M.Ag.", "Magister Agama"},
    {"M.Kn.", "Magister Kenotariatan"},
    {"M.Psi.", "Magister Psikologi"},
    {"M.Farm.", "Magister Farmasi"},
    {"M.Kep.", "Magister Keperawatan"},
    // Specialists after a doctor's name.
    {"Sp.A", "spesialis anak"},
    {"Sp.PD", "spesialis penyakit dalam"},
    {"Sp.OG", "spesialis obstetri dan ginekologi"},
    {"Sp.B", "spesialis bedah"},
    {"Sp.BS", "spesialis bedah saraf"},
    {"Sp.JP", "spesialis jantung dan pembuluh darah"},
    {"Sp.M", "spesialis mata"},
    {"Sp.THT", "spesialis telinga hidung tenggorokan"},
    {"Sp.KK", "spesialis kulit dan kelamin"},
    {"Sp.S", "spesialis saraf"},
    {"Sp.N", "spesialis neurologi"},
    {"Sp.P", "spesialis paru"},
    {"Sp.Rad", "spesialis radiologi"},
    {"Sp.An", "spesialis anestesiologi"},
    {"Sp.KJ", "spesialis kedokteran jiwa"},
    {"Sp.OT", "spesialis ortopedi dan traumatologi"},
    {"Sp.U", "spesialis urologi"},
    {"Sp.GK", "spesialis gizi klinik"},
    {"Sp.PK", "spesialis patologi klinik"},
    {"Sp.KFR", "spesialis kedokteran fisik dan rehabilitasi"},
    {"Sp.BA", "spesialis bedah anak"},
    {"Sp.PA", "spesialis patologi anatomik"},
    {"Sp.MK", "spesialis mikrobiologi klinik"},
    {"Sp.FM", "spesialis forensik dan medikolegal"},
    {"Sp.DV", "spesialis dermatologi dan venereologi"},
    {"Sp.EM", "spesialis emergensi medik"},
    {"Sp.Ok", "spesialis kedokteran okupasi"},
    {"Sp.And", "spesialis andrologi"},
    {"Sp.Ort", "spesialis ortodonti"},
    {"Sp.Pros", "spesialis prostodonsia"},
    {"Sp.KGA", "spesialis kedokteran gigi anak"},
    {"Sp.BM", "spesialis bedah mulut"},
    // Months written short without a full stop, beside a day or a year.
    {"Jan", "Januari", "", kAny, kBesideNumber},
    {"Feb", "Februari", "", kAny, kBesideNumber},
    {"Mar", "Maret", "", kAny, kBesideNumber},
    {"Apr", "April", "", kAny, kBesideNumber},
    {"Jun", "Juni", "", kAny, kBesideNumber},
    {"Jul", "Juli", "", kAny, kBesideNumber},
    {"Agt", "Agustus", "", kAny, kBesideNumber},
    {"Agu", "Agustus", "", kAny, kBesideNumber},
    {"Ags", "Agustus", "", kAny, kBesideNumber},
    {"Sep", "September", "", kAny, kBesideNumber},
    {"Sept", "September", "", kAny, kBesideNumber},
    {"Okt", "Oktober", "", kAny, kBesideNumber},
    {"Nov", "November", "", kAny, kBesideNumber},
    {"Nop", "November", "", kAny, kBesideNumber},
    {"Des", "Desember", "", kAny, kBesideNumber},
    // A weekday cut short before a date, on tickets and schedules.
    {"Sen", "Senin", "", kAny, kAnything, before_a_date},
    // Documents, school and work.
    {"hal.", "halaman", "", kAny, kNumber},
    {"Hal.", "Halaman", "", kAny, kNumber},
    {"hlm.", "halaman", "", kAny, kNumber},
    {"Hlm.", "Halaman", "", kAny, kNumber},
    {"cet.", "cetakan", "", kAny, kNumber},
    {"vol.", "volume", "", kAny, kNumber},
    {"jil.", "jilid", "", kAny, kNumber},
    // The year of a law or decree ("Perpres No. 12 Th. 2021").
    {"Th.", "Tahun", "", kAny, kNumber},
    // The year of a vehicle in a listing ("th. 2021", "th 2015").
    {"th.", "tahun", "", kAny, kNumber},
    {"th", "tahun", "", kAny, kAnything, before_year},
    // The era after a year or a century, in a sentence about a time.
    {"M", "Masehi", "", kAny, kAnything, after_a_year},
    {"SM", "Sebelum Masehi", "", kAny, kAnything, before_christ},
    {"gol.", "golongan", "pangkat|pns|asn|pegawai|nip|jabatan|darah|ruang"},
    {"Gol.", "Golongan", "pangkat|pns|asn|pegawai|nip|jabatan|darah|ruang"},
    {"mis.", "misalnya"},
    {"ttd.", "tertanda"},
    {"psl.", "pasal", "", kAny, kNumber},
    {"ay.", "ayat", "", kAny, kNumber},
    {"Fak.", "Fakultas", "", kAny, kName},
    {"Univ.", "Universitas", "", kAny, kName},
    {"Jur.", "Jurusan", "", kAny, kName},
    {"kls", "kelas"},
    {"mhs", "mahasiswa"},
    {"TA", "tahun ajaran", "semester|sekolah|ajaran|kelas|siswa|genap|ganjil"},
    {"SK", "surat keputusan", "nomor|no|tentang|pengangkatan|menerbitkan|diterbitkan|keputusan"},
    {"Tbk", "Terbuka"},
    {"Tbk.", "Terbuka"},
    // Health.
    {"RS", "rumah sakit", "pasien|rawat|inap|dokter|klaim|rujukan|rekanan|dirawat|keluar|masuk|igd"},
    {"BB", "berat badan", kBodyCues},
    {"TB", "tinggi badan", kBodyCues},
    {"a.c.", "sebelum makan"},
    {"p.c.", "sesudah makan"},
    {"tab.", "tablet"},
    {"kaps.", "kapsul"},
    {"TD", "tekanan darah", kVitalCues},
    {"th", "tahun", "usia|umur|lahir|sejak|selama|berusia"},
    {"th", "tahun", "", kAny, kAnything, after_number},
    // The level of a health facility ("Faskes Tk. I"); its numeral follows.
    {"Tk.", "tingkat", "faskes|rujukan|puskesmas|klinik|rs|rumah sakit|bpjs|jkn"},
    // Drug labels and prescriptions: "2 dd 1 kapsul", "1 tab".
    {"Reg.", "registrasi", "no|nomor|bpom|dinkes|izin|obat"},
    {"Reg.", "registrasi", "", kAny, kAnything, after_number_label},
    {"dd", "kali sehari", "", kAny, kAnything, between_numbers},
    {"tab", "tablet", "", kAny, kAnything, after_number},
    // The sex of a patient after an age, and the two columns of a range
    // by sex in a laboratory report.
    {"L.", "laki-laki", "", kAny, kAnything, after_an_age},
    {"L:", "laki-laki:", "", kAny, kNumber, beside_female_range},
    {"P:", "perempuan:", "", kAny, kNumber, beside_male_range},
    // Labels of goods and equipment.
    {"Exp. Date", "expiry date"},
    {"Exp Date", "expiry date"},
    {"EXP. DATE", "expiry date"},
    {"EXP DATE", "expiry date"},
    {"Exp. date", "expiry date"},
    {"Mfg. Date", "manufacturing date"},
    {"MFG DATE", "manufacturing date"},
    {"Mfg Date", "manufacturing date"},
    // A serial or part number's label is one code, its letters said.
    {"S/N", "S N"},
    {"P/N", "P N"},
    // A ministry of two names joined by a slash is one body.
    {"ATR/BPN", "ATR BPN"},
    // The field of an electricity bill that gives the class and the power.
    {"Tarif/Daya", "Tarif daya"},
    // Real estate.
    {"LT", "luas tanah", kListingCues, kAny, kNumber},
    {"LB", "luas bangunan", kListingCues, kAny, kNumber},
    // Heights above the sea.
    {"mdpl", "meter di atas permukaan laut"},
    {"dpl", "di atas permukaan laut"},
    // Commerce, banking and the kitchen.
    {"rek.", "rekening"},
    {"Rek.", "Rekening"},
    {"rekber", "rekening bersama"},
    {"hrg", "harga"},
    {"bks", "bungkus"},
    {"btl", "botol"},
    {"ltr", "liter"},
    {"lsn", "lusin"},
    {"btg", "batang"},
    {"ptg", "potong"},
    {"gls", "gelas"},
    {"ikt", "ikat"},
    {"sck", "secukupnya"},
    {"brg", "barang"},
    // Transport.
    {"KA", "kereta api", kRailCues},
    // Cities, on tickets, parcels and in travel chat.
    {"Jkt", "Jakarta"},
    {"JKT", "Jakarta"},
    {"Sby", "Surabaya"},
    {"Bdg", "Bandung"},
    {"Mlg", "Malang"},
    {"Mdn", "Medan"},
    // The fineness of gold, and the count of a cotton yarn ("combed 30s").
    {"24K", "dua puluh empat karat", kGoldCues},
    {"30s", "tiga puluh es", kYarnCues},
    // Chat.
    {"tp", "tapi"},
    {"brp", "berapa"},
    {"gmn", "gimana"},
    {"sy", "saya"},
    {"bs", "bisa"},
    {"msh", "masih"},
    {"udh", "udah"},
    {"trs", "terus"},
    {"lg", "lagi"},
    {"bnyk", "banyak"},
    {"dmn", "di mana"},
    {"kpn", "kapan"},
    {"knp", "kenapa"},
    {"gpp", "nggak apa-apa"},
    {"mksh", "makasih"},
    {"trims", "terima kasih"},
    {"smg", "semoga"},
    {"ttp", "tetap"},
    {"skrg", "sekarang"},
    {"bsk", "besok"},
    {"kmrn", "kemarin"},
    {"sblm", "sebelum"},
    {"stlh", "setelah"},
    {"bnr", "benar"},
    {"thd", "terhadap"},
    {"bgmn", "bagaimana"},
    {"kyk", "kayak"},
    {"bbrp", "beberapa"},
    {"pdhl", "padahal"},
    {"tlg", "tolong"},
    {"mkn", "makan"},
    {"cth", "contoh"},
    {"nnt", "nanti"},
    {"blh", "boleh"},
    {"bgs", "bagus"},
    {"ss", "screenshot", kProofCues},
    {"Btw", "By the way"},
    // Economic statistics compare a period with the one a year before.
    {"yoy", "year on year"},
    {"avg", "average"},
};

}  // namespace

std::span<const CueRow> everyday_abbrev_rows() { return kRows; }

std::string read_everyday_abbrevs(std::string_view text) {
  return core::cue_abbrevs::read_table<kRows>(text);
}

}  // namespace lang::id
