// Indonesian titles before a name: "Dr." is the degree or the physician by
// its sentence, "dr." is the physician or "dari", and a title may stand
// before another title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

// "Dr." before a one-word name that ends its sentence or clause.
TEST(IdTitles, TitleBeforeANameAtTheEnd) {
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

// "Dr." is the degree, "doktor", unless its sentence is about medicine;
// "dr." in small letters is always the physician.
TEST(IdTitles, DoctorByDegreeOrByMedicine) {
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

TEST(IdTitles, TitlesBeforeATitleAndChatShortForms) {
  expect_normalized({
      {"Khatib: Ust. H. Abdul Rahman", "Khatib, Ustaz Haji Abdul Rahman"},
      {"Ust. Abdul", "Ustaz Abdul"},
      {"Btw, gimana kabarnya", "By the way, gimana kabarnya"},
      {"Gue avg di 4.200", "Gue average di empat ribu dua ratus"},
  });
  tests::expect_unchanged(norm::normalize, std::vector<std::string>{"Ust. ABC"});
}

}  // namespace
