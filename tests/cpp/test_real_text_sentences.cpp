// Sentences of the kinds that software messages and news carry, through the
// Thai and Indonesian normalizers, phonemizers and audits: clock times,
// money, telephone numbers, minus signs, prose dashes, ฤ and tone-marked
// closed syllables, quoted symbols.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/dict.hpp"
#include "lang/id/audit.hpp"
#include "lang/id/mod.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/audit.hpp"
#include "lang/th/mod.hpp"
#include "lang/th/normalizer.hpp"
#include "table_cases.hpp"

namespace {

using core::dict::PhonemeDict;

// Looks up a fixture dictionary by file name, loading it only the first time and keeping it in a
// function-local static list for the rest of the run. The search is linear, which suits the few
// names the tests use. The list may reallocate as it grows, but each dictionary sits behind its
// own unique_ptr, so references returned earlier keep pointing at the same object.
const PhonemeDict& fixture(const std::string& name) {
  static std::vector<std::pair<std::string, std::unique_ptr<PhonemeDict>>> loaded;
  for (const auto& [n, d] : loaded)
    if (n == name) return *d;
  auto result = PhonemeDict::load(std::string(TARVEK_FIXTURE_DIR) + "/" + name);
  // get_if yields a pointer only when the variant holds a LoadError. A bad fixture then fails the
  // test with the loader's own message, and nothing is cached, so a later call retries the load.
  if (auto* error = std::get_if<core::dict::LoadError>(&result)) throw std::runtime_error(error->message);
  // The loaded dictionary is moved out of the variant onto the heap, so its address stays fixed
  // while the list changes.
  loaded.emplace_back(name, std::make_unique<PhonemeDict>(std::move(std::get<PhonemeDict>(result))));
  return *loaded.back().second;
}

// Latin runs come back bracketed, so that a test sees what reached it.
std::string english(std::string_view text) {
  std::string out = "<";  // (GCC 12 warns wrongly about "<" + std::string(...))
  out += text;
  // For example, "abc" comes back as "<abc>". Any bracketed run in a phonemized result therefore
  // shows that the phonemizer handed that text to this callback.
  return out += ">";
}

// Each pair is an input and the exact string the normalizer must return. Details such as the space
// before the final full stop after a spelled-out digit run or "kilometer" belong to the expected
// text.
TEST(RealTextSentences, IndonesianNormalized) {
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Rapat dimulai pukul 09.30 WIB di Gedung B.",
       "Rapat dimulai pukul sembilan lewat tiga puluh menit WIB di Gedung B."},
      {"Layanan tutup pukul 22.00 - 06.00 WITA.", "Layanan tutup pukul dua puluh dua sampai pukul enam WITA."},
      {"Jam operasional: 08.00-17.00 WIB.", "Jam operasional, pukul delapan sampai pukul tujuh belas WIB."},
      {"Gempa bermagnitudo 5,6 terjadi pukul 14.05 WIT.",
       "Gempa bermagnitudo lima koma enam terjadi pukul empat belas lewat lima menit WIT."},
      {"Pada 17-08-2024 pukul 08.00 WIB, upacara dimulai.",
       "Pada tujuh belas Agustus dua ribu dua puluh empat pukul delapan WIB, upacara dimulai."},
      {"Harga tiket Rp 1,5 juta per orang.", "Harga tiket satu koma lima juta rupiah per orang."},
      {"Anggaran Rp 2 T untuk 34 provinsi.", "Anggaran dua triliun rupiah untuk tiga puluh empat provinsi."},
      {"Transfer Rp500rb ke rekening 0123456789.",
       "Transfer lima ratus ribu rupiah ke rekening nol satu dua tiga empat lima enam tujuh delapan sembilan ."},
      {"Hubungi kami di 0812-3456-7890 atau +62 21 555 0199.",
       "Hubungi kami di nol delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol atau plus enam "
       "dua, dua satu, lima lima lima, nol satu sembilan sembilan ."},
      {"Suhu turun hingga \u22123 derajat.", "Suhu turun hingga minus tiga derajat."},
      {"Nilai x \u2212 7 harus positif.", "Nilai x minus tujuh harus positif."},
      {"File tidak ditemukan \u2014 periksa kembali nama file.",
       "File tidak ditemukan, periksa kembali nama file."},
      {"Pembayaran gagal - silakan coba lagi.", "Pembayaran gagal, silakan coba lagi."},
      {"Jarak Jakarta - Bandung sekitar 150 km.", "Jarak Jakarta, Bandung sekitar seratus lima puluh kilometer ."},
      {"Diskon 50% untuk 100 pelanggan pertama!", "Diskon lima puluh persen untuk seratus pelanggan pertama!"},
      {"Tekan tombol 'Simpan' untuk melanjutkan.", "Tekan tombol Simpan untuk melanjutkan."},
      {"Versi 2.5 dirilis pada 1.500 perangkat.", "Versi dua titik lima dirilis pada seribu lima ratus perangkat."},
  });
}

// Phonemizes with a named fixture dictionary. The callback lets a test see any run the phonemizer
// hands to the English path.
TEST(RealTextSentences, IndonesianPhonemized) {
  const PhonemeDict& dict = fixture("id_no_sections.trvk");
  // A fresh Indonesian object is built on every call, so no state carries over from one case to
  // the next.
  const auto phonemize = [&](std::string_view text) { return lang::id::Indonesian().phonemize_with(text, dict, english); };
  tests::expect_cases(phonemize, {
      {"Rapat pukul 14.30 WIB.", "ra pat pu kul əm pat bə las lə wat ti ɡa pu luh mə nit wib."},
      {"Rp1jt", "sa tu d͡ʒu ta ru pi ah"},
      {"0812-3456", "nol də la pan sa tu du a, ti ɡa əm pat li ma ə nam"},
      {"Gagal \u2014 coba lagi.", "ɡa ɡal, t͡ʃo ba la ɡi."},
      {"Suhu \u22123 derajat", "su hu mi nus ti ɡa də ra d͡ʒat"},
      {"+62 812", "plus ə nam du a, də la pan sa tu du a"},
  });
}

TEST(RealTextSentences, IndonesianAudited) {
  // The flagged characters are expected in the order they occur in the text. In the second case,
  // guillemets, an accented letter and an en dash must all pass, giving an empty list.
  EXPECT_EQ(lang::id::audit("Nama berkas tidak boleh berisi '#' atau '\\'."), (std::vector<char32_t>{U'#', U'\\'}));
  EXPECT_EQ(lang::id::audit("Kafe \u00ABcaf\u00E9\u00BB buka 08.00\u201317.00 WIB, hubungi 0812-3456-7890."),
            std::vector<char32_t>{});
}

}  // namespace
