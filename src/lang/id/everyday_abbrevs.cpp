#include "lang/id/everyday_abbrevs.hpp"

#include "util/forever.hpp"

namespace lang::id {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

constexpr CueSide kAny = CueSide::kAnywhere;
constexpr Next kName = Next::kName;
constexpr Next kNumber = Next::kNumber;

constexpr std::string_view kBodyCues = "kg|cm|berat|tinggi|badan|pasien|dosis|anak|bayi|ukuran|size|bb|tb";

constexpr CueRow kRows[] = {
    // Titles before a name.
    {"H.", "Haji", "", kAny, kName},
    {"Hj.", "Hajah", "", kAny, kName},
    {"KH.", "Kiai Haji", "", kAny, kName},
    {"K.H.", "Kiai Haji", "", kAny, kName},
    {"Tn.", "Tuan", "", kAny, kName},
    {"Nn.", "Nona", "", kAny, kName},
    {"An.", "Anak", "", kAny, kName},
    {"Alm.", "Almarhum", "", kAny, kName},
    {"Almh.", "Almarhumah", "", kAny, kName},
    {"Ust.", "Ustaz", "", kAny, kName},
    {"Ustz.", "Ustazah", "", kAny, kName},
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
    {"A.Md.", "Ahli Madya"},
    {"M.M.", "Magister Manajemen"},
    {"M.Pd.", "Magister Pendidikan"},
    {"M.Si.", "Magister Sains"},
    {"M.H.", "Magister Hukum"},
    {"M.Kes.", "Magister Kesehatan"},
    {"M.Sc.", "Master of Science"},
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
    // Months written short without a full stop, before a year or a day.
    {"Jan", "Januari", "", kAny, kNumber},
    {"Feb", "Februari", "", kAny, kNumber},
    {"Mar", "Maret", "", kAny, kNumber},
    {"Apr", "April", "", kAny, kNumber},
    {"Jun", "Juni", "", kAny, kNumber},
    {"Jul", "Juli", "", kAny, kNumber},
    {"Agt", "Agustus", "", kAny, kNumber},
    {"Agu", "Agustus", "", kAny, kNumber},
    {"Ags", "Agustus", "", kAny, kNumber},
    {"Sep", "September", "", kAny, kNumber},
    {"Sept", "September", "", kAny, kNumber},
    {"Okt", "Oktober", "", kAny, kNumber},
    {"Nov", "November", "", kAny, kNumber},
    {"Nop", "November", "", kAny, kNumber},
    {"Des", "Desember", "", kAny, kNumber},
    // Documents, school and work.
    {"hal.", "halaman", "", kAny, kNumber},
    {"Hal.", "Halaman", "", kAny, kNumber},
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
    {"th", "tahun", "usia|umur|lahir|sejak|selama|berusia"},
    // Heights above the sea.
    {"mdpl", "meter di atas permukaan laut"},
    {"dpl", "di atas permukaan laut"},
    // Commerce, banking and the kitchen.
    {"rek.", "rekening"},
    {"rekber", "rekening bersama"},
    {"hrg", "harga"},
    {"bks", "bungkus"},
    {"btl", "botol"},
    {"ltr", "liter"},
    {"lsn", "lusin"},
    {"btg", "batang"},
    {"ptg", "potong"},
    {"gls", "gelas"},
    // Transport.
    {"KA", "kereta api", "stasiun|tiket|jadwal|kereta|gerbong|relasi|berangkat|tiba"},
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
};

}  // namespace

std::span<const CueRow> everyday_abbrev_rows() { return kRows; }

std::string read_everyday_abbrevs(std::string_view text) {
  static const util::Forever<core::cue_abbrevs::CueReader> reader(std::span<const CueRow>(kRows),
                                                                   core::cue_abbrevs::Script{});
  return reader->read(text);
}

}  // namespace lang::id
